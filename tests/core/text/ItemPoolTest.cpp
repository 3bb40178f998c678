#include "text/ItemPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "text/ParList.h"

using namespace zonemap;

namespace {

struct TPiece {
  unsigned char* Memory;
  std::size_t Size;
  unsigned char Mark;
};

bool Holds(const TPiece& piece) {
  return std::all_of(piece.Memory, piece.Memory + piece.Size,
                     [&](unsigned char b) { return b == piece.Mark; });
}

}  // namespace

// Pieces of every size, small and large, taken and given back in random order: no
// two pieces that live at the same time share a byte, and what is written into one
// stays until it is given back.
TEST(ItemPool, PiecesInUseNeverOverlapAndKeepTheirContents) {
  std::mt19937 random(7);
  std::uniform_int_distribution<std::size_t> size(1, 600);
  std::vector<TPiece> live;
  for (int step = 0; step < 20000; ++step) {
    if (!live.empty() && random() % 3 == 0) {
      const std::size_t at = random() % live.size();
      ASSERT_TRUE(Holds(live[at])) << "step " << step;
      GiveItemMemory(live[at].Memory, live[at].Size);
      live[at] = live.back();
      live.pop_back();
    } else {
      TPiece piece{nullptr, size(random), static_cast<unsigned char>(step)};
      piece.Memory = static_cast<unsigned char*>(TakeItemMemory(piece.Size));
      ASSERT_NE(piece.Memory, nullptr);
      ASSERT_EQ(reinterpret_cast<std::uintptr_t>(piece.Memory) % alignof(std::max_align_t), 0u);
      std::memset(piece.Memory, piece.Mark, piece.Size);
      live.push_back(piece);
    }
  }
  for (const TPiece& piece : live) {
    EXPECT_TRUE(Holds(piece));
    GiveItemMemory(piece.Memory, piece.Size);
  }
  GiveItemMemory(nullptr, 16);  // nothing to give back
}

// Records of lists of every kind come from the store and go back to it through their
// own destructors, also when a list is released through its base.
TEST(ItemPool, ListsAndRecordsOfSubclassesLiveAndDieWhole) {
  struct TBigItem : TParItem {
    std::string Extra = std::string(100, 'x');
  };
  std::vector<std::unique_ptr<TParList>> lists;
  for (int i = 0; i < 200; ++i) {
    auto list = std::make_unique<TParList>();
    for (int j = 0; j < 50; ++j) {
      if (j % 2) {
        list->AddItem(std::make_unique<TBigItem>());
      } else {
        auto item = TParList::NewItem();
        item->First = std::string(40, static_cast<char>('a' + j % 26));
        item->Second = TParInt{i * 1000 + j};
        list->AddItem(std::move(item));
      }
    }
    lists.push_back(std::move(list));
  }
  for (std::size_t i = 0; i < lists.size(); i += 2) lists[i].reset();
  for (std::size_t i = 1; i < lists.size(); i += 2) {
    const TParList& list = *lists[i];
    for (int j = 0; j < 50; ++j) {
      if (j % 2) {
        EXPECT_EQ(static_cast<const TBigItem*>(list.ItemAt(j))->Extra, std::string(100, 'x'));
      } else {
        EXPECT_EQ(list.ItemAt(j)->FirstText(), std::string(40, static_cast<char>('a' + j % 26)));
        EXPECT_EQ(list.ItemAt(j)->SecondInt(), static_cast<TParInt>(i) * 1000 + j);
      }
    }
  }
}

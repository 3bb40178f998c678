/*
 * Checks how TParList orders, owns and copies its records, and how TTreeList does so when rows
 * hold child lists. Records come in as unique pointers and are released through FreeItem. Sorted
 * and Duplicates decide where AddItem puts a record and whether it takes it at all. TLogList
 * orders records by number and can log each release, which lets the tests follow both the order
 * and the ownership.
 */
#include "text/ParList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/TreeList.h"

using namespace zonemap;

namespace {

// A list of integer positions that logs what it releases, like the guideline lists.
class TLogList : public TParList {
public:
  std::vector<TParInt>* Freed = nullptr;

  TLogList(bool sorted, bool duplicates, std::vector<TParInt>* freed = nullptr) : Freed(freed) {
    Sorted = sorted;
    Duplicates = duplicates;
  }
  // Clearing has to happen here: once this destructor is done, virtual calls from the base
  // destructor no longer reach the FreeItem below, and the last records would be missing from the
  // log.
  ~TLogList() override { ClearItems(); }

  // Returns the index the record got, or -1 when it was refused; the refused record then dies with
  // the local pointer.
  int Add(TParInt position, std::uint8_t tag = 0) {
    auto item = NewItem();
    item->First = position;
    item->Flag = tag;
    return AddItem(std::move(item));
  }
  std::vector<TParInt> Positions() const {
    std::vector<TParInt> result;
    for (int i = 0; i < Count(); ++i) result.push_back(FirstIntAt(i));
    return result;
  }

  void FreeItem(int i) override {
    // The position is read before the base version releases the record.
    if (Freed && ItemAt(i)) Freed->push_back(FirstIntAt(i));
    TParList::FreeItem(i);
  }
  int CompareItems(const TParItem& a, const TParItem& b) const override {
    // Comparing instead of subtracting cannot overflow. Flag plays no part, so records that differ
    // only there count as equal.
    return a.FirstInt() < b.FirstInt() ? -1 : a.FirstInt() > b.FirstInt() ? 1 : 0;
  }
};

TEST(ParList, NewListAndItemsStartEmpty) {
  TParList list;
  EXPECT_EQ(list.Count(), 0);
  EXPECT_FALSE(list.Sorted);
  EXPECT_TRUE(list.Duplicates);
  auto item = TParList::NewItem();
  EXPECT_EQ(item->Flag, 0);
  EXPECT_EQ(item->FirstInt(), 0);
  EXPECT_EQ(item->SecondText(), "");  // an absent text reads as empty
  EXPECT_EQ(list.AddNewItem(), 0);
  EXPECT_EQ(list.AddItem(TParList::NewNamedItem("x")), 1);
  EXPECT_EQ(list.NameAt(1), "x");
  EXPECT_EQ(list.NameAt(0), "");
}

TEST(ParList, UnsortedAddAppendsEvenWhenEqual) {
  TLogList list(false, false);
  // Duplicates is false, yet the second 5 stays: an unsorted list does not look for equal records.
  for (TParInt p : {5, 1, 5}) list.Add(p);
  EXPECT_EQ(list.Positions(), (std::vector<TParInt>{5, 1, 5}));
}

TEST(ParList, SortedAddInsertsInOrder) {
  struct TCase {
    bool Duplicates;
    std::vector<TParInt> Added;
    std::vector<int> Indexes;
    std::vector<TParInt> Result;
  };
  // Each index is the place at the moment of adding, and later inserts can shift it: 30 gets 0 and
  // ends up at 2. A second 10 gives -1 when duplicates are refused and otherwise goes behind the
  // first.
  const std::vector<TCase> cases = {
      {false, {30, 10, 20, 40}, {0, 0, 1, 3}, {10, 20, 30, 40}},
      {false, {10, 10, -5}, {0, -1, 0}, {-5, 10}},
      {true, {10, 10, 5, 10}, {0, 1, 0, 3}, {5, 10, 10, 10}},
  };
  for (const auto& c : cases) {
    TLogList list(true, c.Duplicates);
    std::vector<int> indexes;
    for (TParInt p : c.Added) indexes.push_back(list.Add(p));
    EXPECT_EQ(indexes, c.Indexes);
    EXPECT_EQ(list.Positions(), c.Result);
  }
}

TEST(ParList, EqualItemGoesAfterTheEqualOnes) {
  TLogList list(true, true);
  list.Add(1);
  list.Add(2, 1);
  list.Add(3);
  // The tags tell the equal records apart: the new one lands at 2, behind the old one at 1, so
  // equal records keep the order they were added in.
  EXPECT_EQ(list.Add(2, 2), 2);
  EXPECT_EQ(list.ItemAt(1)->Flag, 1);
  EXPECT_EQ(list.ItemAt(2)->Flag, 2);
}

TEST(ParList, RefusedItemStaysWithTheCaller) {
  TLogList list(true, false);
  list.Add(7);
  auto item = TParList::NewItem();
  item->First = 7;
  item->Flag = 9;
  // std::move only offers the record. AddItem must leave the pointer untouched when it refuses, or
  // the checks below would find it null.
  EXPECT_EQ(list.AddItem(std::move(item)), -1);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->Flag, 9);
  EXPECT_EQ(list.Count(), 1);
}

TEST(ParList, DeleteAndClearReleaseThroughFreeItem) {
  std::vector<TParInt> freed;
  {
    // The log is declared outside this block because the list's destructor still writes to it.
    TLogList list(false, true, &freed);
    for (TParInt p : {1, 2, 3, 4}) list.Add(p);
    list.DeleteItem(1);
    EXPECT_EQ(list.Positions(), (std::vector<TParInt>{1, 3, 4}));
    EXPECT_EQ(freed, (std::vector<TParInt>{2}));
    list.ClearItems();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(freed, (std::vector<TParInt>{2, 4, 3, 1}));  // from the last one down
    list.Add(8);
  }
  EXPECT_EQ(freed.back(), 8);  // destroying the list releases what it holds
}

TEST(ParList, RemoveDuplicatesKeepsFirstOfEach) {
  std::vector<TParInt> freed;
  TLogList list(false, true, &freed);
  for (TParInt p : {3, 1, 3, 2, 1, 3}) list.Add(p);
  list.RemoveDuplicates();
  EXPECT_EQ(list.Positions(), (std::vector<TParInt>{3, 1, 2}));
  // Two of the 3s and one 1 are dropped, each through FreeItem.
  EXPECT_EQ(freed.size(), 3u);
}

TEST(ParList, Sort) {
  TLogList withDuplicates(false, true);
  for (TParInt p : {5, -2, 5, 0}) withDuplicates.Add(p);
  // Sort puts the records in order even though the list is not kept sorted, and both 5s stay.
  withDuplicates.Sort();
  EXPECT_EQ(withDuplicates.Positions(), (std::vector<TParInt>{-2, 0, 5, 5}));

  // A line dragged onto another one merges with it when the list is put in order.
  TLogList lines(true, false);
  for (TParInt p : {10, 20, 30}) lines.Add(p);
  auto dragged = TParList::NewItem();
  dragged->First = TParInt{20};
  // InsertItem puts the record where it is told, even in a sorted list. The order is broken until
  // Sort, which also drops one of the two 20s because Duplicates is false.
  lines.InsertItem(0, std::move(dragged));
  lines.Sort();
  EXPECT_EQ(lines.Positions(), (std::vector<TParInt>{10, 20, 30}));
}

TEST(ParList, AssignCopiesThroughCopyItemAndReleasesTheOld) {
  std::vector<TParInt> freed;
  TLogList source(true, false);
  for (TParInt p : {1, 2, 3}) source.Add(p);
  source.SetFlagAt(1, true);
  TLogList target(false, true, &freed);
  target.Add(99);
  target.Assign(source);
  EXPECT_EQ(target.Positions(), (std::vector<TParInt>{1, 2, 3}));
  EXPECT_TRUE(target.FlagAt(1));
  EXPECT_EQ(freed, (std::vector<TParInt>{99}));
  target.SetFirstIntAt(0, 50);
  EXPECT_EQ(source.FirstIntAt(0), 1);  // the items are copies

  target.Assign(target);  // into itself: nothing is lost
  EXPECT_EQ(target.Positions(), (std::vector<TParInt>{50, 2, 3}));
}

TEST(ParList, IndexOfName) {
  TParList list;
  for (const char* name : {"Alt", "Coords", "coords"}) list.AddItem(TParList::NewNamedItem(name));
  // Without case only the stored name is folded: COORDS finds Coords at 1, ahead of the coords at
  // 2.
  EXPECT_EQ(list.IndexOfName("COORDS", false), 1);
  EXPECT_EQ(list.IndexOfName("coords", true), 2);
  EXPECT_EQ(list.IndexOfName("coords", false), -1);  // the caller passes upper case
  EXPECT_EQ(list.IndexOfName("Href", true), -1);
}

TEST(ParList, TextsAndNumbersInTheFields) {
  TParList list;
  list.AddNewItem();
  list.SetNameAt(0, "a");
  list.SetValueAt(0, "b");
  list.SetNameAt(0, "c");
  EXPECT_EQ(list.NameAt(0), "c");
  EXPECT_EQ(list.ValueAt(0), "b");
  // The field holds either a text or a number, so storing -7 replaces the text b.
  list.SetSecondIntAt(0, -7);
  EXPECT_EQ(list.SecondIntAt(0), -7);
  EXPECT_EQ(list.ValueAt(0), "");  // a number read as text
  EXPECT_THROW(list.NameAt(1), std::out_of_range);
}

class TTreeListTest : public ::testing::Test {
protected:
  // Coords (Left, Top), Href
  void SetUp() override {
    Table.AddItem(TParList::NewNamedItem("Coords"));
    Table.AddItem(TParList::NewNamedItem("Href"));
    auto children = std::make_unique<TTreeList>();
    children->AddItem(TParList::NewNamedItem("Left"));
    children->AddItem(TParList::NewNamedItem("Top"));
    Table.SetChildrenAt(0, std::move(children));
  }
  TTreeList Table;
};

TEST_F(TTreeListTest, AssignIsDeep) {
  TTreeList copy;
  copy.Assign(Table);
  ASSERT_EQ(copy.Count(), 2);
  ASSERT_NE(copy.ChildrenAt(0), nullptr);
  // Different pointers show that the child list was copied and not shared; a shared one would
  // carry the renaming below back into Table.
  EXPECT_NE(copy.ChildrenAt(0), Table.ChildrenAt(0));
  EXPECT_EQ(copy.ChildrenAt(1), nullptr);
  copy.ChildrenAt(0)->SetNameAt(0, "Right");
  copy.SetFlagAt(0, true);
  EXPECT_EQ(Table.ChildrenAt(0)->NameAt(0), "Left");
  EXPECT_FALSE(Table.FlagAt(0));
  EXPECT_EQ(copy.ChildrenAt(0)->NameAt(1), "Top");
}

TEST_F(TTreeListTest, AssignFromOwnChildList) {
  // The Coords row owns the list passed in, so Assign needs its copies ready before it releases
  // the old rows, or it would read freed records.
  Table.Assign(*Table.ChildrenAt(0));  // the source dies with the old rows
  ASSERT_EQ(Table.Count(), 2);
  EXPECT_EQ(Table.NameAt(0), "Left");
  EXPECT_EQ(Table.NameAt(1), "Top");
}

}  // namespace

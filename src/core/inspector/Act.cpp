#include "inspector/Act.h"

namespace zonemap {

namespace {

// The record of the one item: the area in place of a number in Second.
struct TActItem final : TParItem {
  TArea* Area = nullptr;
};

}  // namespace

TArea* TAct::Area() const {
  if (Count() == 0) return nullptr;
  const auto* item = dynamic_cast<const TActItem*>(ItemAt(0));
  return item ? item->Area : nullptr;
}

void TAct::SetArea(TArea* area) {
  if (!area) {
    ClearItems();
    return;
  }
  auto* item = Count() > 0 ? dynamic_cast<TActItem*>(ItemAt(0)) : nullptr;
  if (!item) {
    ClearItems();
    auto made = std::make_unique<TActItem>();
    item = made.get();
    AddItem(std::move(made));
  }
  item->Area = area;
}

std::unique_ptr<TParItem> TAct::CopyItem(const TParItem* item) const {
  if (!item) return nullptr;
  auto copy = std::make_unique<TActItem>();
  CopyFields(*item, *copy);
  if (const auto* from = dynamic_cast<const TActItem*>(item)) copy->Area = from->Area;
  return copy;
}

}  // namespace zonemap

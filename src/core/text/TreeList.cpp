/*
 * Copies rows of a name tree along with their subtrees, and reads or replaces the child list a row
 * owns.
 */
#include "text/TreeList.h"

#include <utility>

namespace zonemap {

std::unique_ptr<TParItem> TTreeList::CopyItem(const TParItem* item) const {
  if (!item) return nullptr;
  auto copy = NewItem();
  CopyFields(*item, *copy);
  // A row without a child list stays without one, while an empty list is copied as an empty list.
  if (item->Children) {
    copy->Children = std::make_unique<TTreeList>();
    copy->Children->Assign(*item->Children);
  }
  return copy;
}

TTreeList* TTreeList::ChildrenAt(int i) const {
  const TParItem* item = ItemAt(i);
  return item ? item->Children.get() : nullptr;
}

// If there is no row i, the list passed in is destroyed on return.
void TTreeList::SetChildrenAt(int i, std::unique_ptr<TTreeList> children) {
  if (TParItem* item = ItemAt(i)) item->Children = std::move(children);
}

}  // namespace zonemap

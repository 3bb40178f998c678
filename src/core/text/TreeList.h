#pragma once
// TTreeList: a tree of names. Each row has its name in First and its owned child list
// in Children (or none); Flag is free for the user (the inspector keeps a row's
// Expanded mark there). Copies are deep.

#include <memory>

#include "text/ParList.h"

namespace zonemap {

class TTreeList : public TParList {
public:
  // The row's name, Flag and a deep copy of its child list.
  std::unique_ptr<TParItem> CopyItem(const TParItem* item) const override;

  // The child list of row i, or none.
  TTreeList* ChildrenAt(int i) const;
  // Gives row i the child list (releasing the one it had).
  void SetChildrenAt(int i, std::unique_ptr<TTreeList> children);
};

}  // namespace zonemap

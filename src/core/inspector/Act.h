#pragma once
// TAct: the selection context of the Area Inspector. It holds at most one item, which
// names the area the inspector shows; with no item no area is selected. The lists of
// the inspector read and write through it, so that they never hold an area of their
// own. Only the inspector's SelectArea changes it.

#include <memory>

#include "text/ParList.h"

namespace zonemap {

class TArea;

class TAct : public TParList {
public:
  // The area shown, or null.
  TArea* Area() const;
  // Makes area the one shown (the item is made when the context is empty); null
  // removes the item. The area is not owned.
  void SetArea(TArea* area);

  // Copies carry the area along.
  std::unique_ptr<TParItem> CopyItem(const TParItem* item) const override;
};

}  // namespace zonemap

#include "inspector/AreaList.h"

#include "document/Edits.h"
#include "inspector/Act.h"
#include "model/Area.h"

namespace zonemap {

TArea* TAreaList::Area() const { return Context ? Context->Area() : nullptr; }

std::string TAreaList::GetItemValue(std::string_view name) const {
  const TArea* area = Area();
  if (!area) return {};
  return area->GetAttr(TArea::AttrIndex(name));
}

void TAreaList::SetItemValue(std::string_view name, const std::string& value) {
  // SetAttr ignores the read-only and unknown names, renames for the ID and updates
  // the status bar for the ID and ALT.
  if (TArea* area = Area()) SetAreaAttr(*area, TArea::AttrIndex(name), value);
}

}  // namespace zonemap

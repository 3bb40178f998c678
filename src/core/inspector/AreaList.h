#pragma once
// TAreaList: an inspector list whose rows are AREA attributes of the selected area.
// A row reads the attribute of its name (compared without case) and storing sets it:
// Id renames the area, Shape and Coords are read-only, and a name that is no area
// attribute reads empty and stores nothing. With no area selected nothing is read or
// stored.

#include "inspector/InspList.h"

namespace zonemap {

class TAct;
class TArea;

class TAreaList : public TInspList {
public:
  // context is the inspector's selection; not owned.
  explicit TAreaList(TAct& context) : Context(&context) {}

  std::string GetItemValue(std::string_view name) const override;
  void SetItemValue(std::string_view name, const std::string& value) override;

  TAct* Context;

protected:
  // The selected area, or null.
  TArea* Area() const;
};

}  // namespace zonemap

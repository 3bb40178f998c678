#pragma once
// TPropList: the rows of the inspector's Properties page. It holds a copy of the
// property table of the selected area's shape, and adds the coordinate sub-rows to the
// attribute rows of TAreaList: Left, Top, Right, Bottom of a rectangle and CentreX,
// CentreY, Radius of a circle read and store the shape's numbers. Sub-row names match
// exactly; every other name is an area attribute.

#include "inspector/AreaList.h"

namespace zonemap {

class TPropList : public TAreaList {
public:
  using TAreaList::TAreaList;

  // Takes a fresh copy of the table for kind when it differs from the loaded one;
  // otherwise the rows stay as they are, with their Expanded marks.
  void LoadFor(int kind);

  std::string GetItemValue(std::string_view name) const override;
  // A coordinate must be an integer (CheckInteger shows the message otherwise and
  // nothing changes); the shape's setter then takes it.
  void SetItemValue(std::string_view name, const std::string& value) override;

  // The kind whose table is loaded; 0 before the first LoadFor.
  int LoadedKind = 0;
};

}  // namespace zonemap

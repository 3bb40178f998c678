#pragma once
// TDataList: the rows of the inspector's Data page, Hint and Status. They are no
// attributes of the area but texts that turn into attributes: a Status becomes the
// OnMouseOver and OnMouseOut handlers that show it in the browser's status line, a
// Hint becomes ALT and TITLE (each asking before it overwrites a value). Both rows
// therefore always read empty.

#include "inspector/AreaList.h"

namespace zonemap {

class TDataList : public TAreaList {
public:
  explicit TDataList(TAct& context);

  // An empty value does nothing.
  void SetItemValue(std::string_view name, const std::string& value) override;
};

}  // namespace zonemap

#pragma once
// TInspList: a row table of the Area Inspector that can read and store the value
// behind each of its rows. The base knows no values: every row reads empty and
// storing does nothing. Subclasses reach the selected area (TAreaList and below).

#include <string>
#include <string_view>

#include "text/TreeList.h"

namespace zonemap {

class TInspList : public TTreeList {
public:
  // name is a row name as in the tables, without the prefix the grid shows.
  virtual std::string GetItemValue(std::string_view name) const;
  // value is the text the user typed, unchanged.
  virtual void SetItemValue(std::string_view name, const std::string& value);
};

// The row name in a Name cell: the text after its leading blanks, "+" and "-" (the
// prefixes that mark plain, collapsed, expanded and sub-rows).
std::string StripRowPrefix(std::string_view cellText);

}  // namespace zonemap

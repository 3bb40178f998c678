#include "inspector/AttrRows.h"

#include <string>

#include "shell/Messages.h"
#include "shell/Utils.h"
#include "text/TextHelpers.h"

namespace zonemap {

namespace {

// SRC, USEMAP, WIDTH and HEIGHT stand in every IMG tag the map writes; a second copy
// among the extra attributes would give the tag the same attribute twice.
bool IsOwnImgAttr(std::string_view upperName) {
  return upperName == "USEMAP" || upperName == "WIDTH" || upperName == "HEIGHT" ||
         upperName == "SRC";
}

}  // namespace

void StoreAttrCell(TAttrList& attrs, int col, int row, std::string_view text) {
  int index = row - 1;
  if (index < 0) return;  // the header row holds no attribute
  if (index >= attrs.Count()) index = attrs.AddNewItem();
  if (col == 0)
    attrs.SetNameAt(index, text);
  else
    attrs.SetRawValueAt(index, text);
  if (attrs.NameAt(index).empty() && attrs.ValueAt(index).empty()) attrs.DeleteItem(index);
}

std::optional<TAttrCell> CheckImgAttrRows(const TAttrList& attrs, TRepeatedName repeated) {
  for (int row = 1; row <= attrs.Count(); ++row) {
    const std::string name = attrs.NameAt(row - 1);
    const std::string value = attrs.QuotedValueAt(row - 1);
    const std::string upperName = UpperCase(name);
    if (!CheckAttrName(name)) return TAttrCell{0, row};
    if (IsOwnImgAttr(upperName)) {
      MsgDuplicateAttr(name);
      return TAttrCell{0, row};
    }
    if (name.empty() && !IsPlainWord(value)) {
      MsgBadAttrValue(value);
      return TAttrCell{1, row};
    }
    if (!name.empty()) {
      for (int earlier = 0; earlier < row - 1; ++earlier) {
        if (SameText(attrs.NameAt(earlier), name)) {
          MsgDuplicateAttr(repeated == TRepeatedName::UpperCase ? upperName : name);
          return TAttrCell{0, row};
        }
      }
    }
    if (!CheckAttrValue(value)) return TAttrCell{1, row};
  }
  return std::nullopt;
}

}  // namespace zonemap

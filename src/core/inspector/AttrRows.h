#pragma once
// The rules behind the grids that edit a tag's extra attributes as rows of name and
// value (the IMG attributes of a map and the IMG attributes given to new maps): how
// one typed cell goes into the working list, and the checks the rows pass before the
// list is taken over. Rows count from 1, as on screen under the header row; row r
// stands for item r - 1. Column 0 is the name, column 1 the value.

#include <optional>
#include <string_view>

#include "text/AttrList.h"

namespace zonemap {

struct TAttrCell {
  int Col = 0;
  int Row = 0;
  friend bool operator==(const TAttrCell&, const TAttrCell&) = default;
};

// Stores the text of the cell (col, row) into attrs without any check: a row past the
// last item adds one; the name is taken as typed, the value as written in a tag (its
// quotes removed, single quotes remembered). An item left with neither name nor value
// is deleted, so that leaving the empty last row adds nothing.
void StoreAttrCell(TAttrList& attrs, int col, int row, std::string_view text);

// How a name repeated from an earlier row is named in its message: in upper case, or
// as typed.
enum class TRepeatedName { UpperCase, AsTyped };

// Checks rows 1 to the count of attrs, each with its name and its value as the grid
// shows it (QuotedValueAt), and stops at the first fault after showing its message:
// a name with other than name characters; one of the names the IMG tag writes itself
// (USEMAP, WIDTH, HEIGHT, SRC); a bare value (no name) that is not a plain word; a
// name used in an earlier row (any case); a value that breaks the quoting rules. The
// result is the cell to correct, or nothing when every row passes.
std::optional<TAttrCell> CheckImgAttrRows(const TAttrList& attrs, TRepeatedName repeated);

}  // namespace zonemap

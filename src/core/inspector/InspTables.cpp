/*
 * Builds each row table once, in a function-local static on first call, and hands out const
 * references to it. The two shape tables start as a copy of the base table and hang their
 * coordinate rows under its Coords row, so a row added to the base reaches all three. PropTableFor
 * chooses among them by the area's kind.
 */
#include "inspector/InspTables.h"

#include <initializer_list>
#include <memory>
#include <string_view>

#include "model/Area.h"

namespace zonemap {

namespace {

std::unique_ptr<TTreeList> MakeTable(std::initializer_list<std::string_view> names) {
  auto table = std::make_unique<TTreeList>();
  for (const std::string_view name : names) table->AddItem(TParList::NewNamedItem(name));
  return table;
}

// A copy of the base table whose Coords row carries the given sub-rows.
std::unique_ptr<TTreeList> WithCoordsRows(std::initializer_list<std::string_view> names) {
  auto table = std::make_unique<TTreeList>();
  table->Assign(BasePropTable());
  // The place of the row is looked up, not fixed, so base rows can be added or reordered; renaming
  // Coords there would break this lookup.
  table->SetChildrenAt(table->IndexOfName("COORDS", false), MakeTable(names));
  return table;
}

}  // namespace

const TTreeList& BasePropTable() {
  static const std::unique_ptr<TTreeList> table =
      MakeTable({"Alt", "Class", "Coords", "Href", "Id", "Lang", "Language", "Shape", "Style",
                 "Target", "Title"});
  return *table;
}

const TTreeList& RectPropTable() {
  static const std::unique_ptr<TTreeList> table =
      WithCoordsRows({"Left", "Top", "Right", "Bottom"});
  return *table;
}

const TTreeList& CircPropTable() {
  static const std::unique_ptr<TTreeList> table =
      WithCoordsRows({"CentreX", "CentreY", "Radius"});
  return *table;
}

const TTreeList& PropTableFor(int kind) {
  switch (kind) {
    case TArea::RectKind: return RectPropTable();
    case TArea::CircKind: return CircPropTable();
    // Kinds 3 and 4 end here, as does 0, the kind of an area before its SetShape.
    default: return BasePropTable();
  }
}

const TTreeList& EventTable() {
  static const std::unique_ptr<TTreeList> table = MakeTable(
      {"OnBlur", "OnClick", "OnDblClick", "OnDragStart", "OnFilterChange", "OnFocus",
       "OnHelp", "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseMove",
       "OnMouseOut", "OnMouseOver", "OnMouseUp"});
  return *table;
}

const TTreeList& DataTable() {
  static const std::unique_ptr<TTreeList> table = MakeTable({"Hint", "Status"});
  return *table;
}

}  // namespace zonemap

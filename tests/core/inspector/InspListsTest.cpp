/*
 * Checks the row tables behind three lists of area values, and the lists themselves, with no grid
 * in between. The lists of a TListsWorld share one TAct, so a name passed to GetItemValue or
 * SetItemValue acts on whichever area the act holds at that moment. Show has to run before
 * property rows are used, because it both sets that area and loads the rows for its kind. Where a
 * message is expected, its answer is queued first and its text is read from Ui.Shown afterwards.
 * Most checks look at the area or its tag as well as at the list, which proves that a value
 * reached the model.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "inspector/Act.h"
#include "inspector/DataList.h"
#include "inspector/EventList.h"
#include "inspector/InspTables.h"
#include "inspector/PropList.h"
#include "model/MapWorld.h"

using namespace zonemap;
using namespace zonemap::testmaps;

namespace {

// Walks the top level only. The sub-rows of Coords do not appear, so the rectangle, circle and
// base tables can be compared with one and the same list.
std::vector<std::string> Names(const TTreeList& list) {
  std::vector<std::string> names;
  for (int i = 0; i < list.Count(); ++i) names.push_back(list.NameAt(i));
  return names;
}

// The row is spelled Coords but looked up as COORDS, so the false argument asks for a match that
// ignores case. The "(none)" entry keeps a row without a child list apart from one whose child
// list is empty.
std::vector<std::string> CoordsRows(const TTreeList& list) {
  const TTreeList* rows = list.ChildrenAt(list.IndexOfName("COORDS", false));
  return rows ? Names(*rows) : std::vector<std::string>{"(none)"};
}

// The lists over one context, on a map with one layer.
struct TListsWorld {
  // Members are initialised in the order they are declared: W has to precede Map and Layer, which
  // are made from it, and Act has to precede the three lists built over it.
  TMapWorld W;
  TMap& Map = W.Map("m1");
  TLayer& Layer = W.Layer(Map, "l1");
  TAct Act;
  TPropList Props{Act};
  TEventList Events{Act};
  TDataList Data{Act};

  // The act supplies the values and LoadFor the rows, so both must follow the same area. Only
  // Props is loaded, as the event and data tables do not depend on the kind.
  void Show(TArea& area) {
    Act.SetArea(&area);
    Props.LoadFor(area.Kind());
  }
};

}  // namespace

TEST(InspTables, RowsInTheirOrder) {
  const std::vector<std::string> base = {"Alt",  "Class", "Coords", "Href",   "Id",   "Lang",
                                         "Language", "Shape", "Style", "Target", "Title"};
  EXPECT_EQ(Names(BasePropTable()), base);
  EXPECT_EQ(Names(RectPropTable()), base);
  EXPECT_EQ(Names(CircPropTable()), base);
  EXPECT_EQ(CoordsRows(RectPropTable()), (std::vector<std::string>{"Left", "Top", "Right", "Bottom"}));
  EXPECT_EQ(CoordsRows(CircPropTable()), (std::vector<std::string>{"CentreX", "CentreY", "Radius"}));
  EXPECT_EQ(CoordsRows(BasePropTable()), std::vector<std::string>{"(none)"});
  // Comparing addresses shows that the shared table itself is handed out, not a copy. A polygon
  // gets the base table, whose Coords row has no children.
  EXPECT_EQ(&PropTableFor(TArea::RectKind), &RectPropTable());
  EXPECT_EQ(&PropTableFor(TArea::CircKind), &CircPropTable());
  EXPECT_EQ(&PropTableFor(TArea::PolyKind), &BasePropTable());

  EXPECT_EQ(Names(EventTable()),
            (std::vector<std::string>{"OnBlur", "OnClick", "OnDblClick", "OnDragStart",
                                      "OnFilterChange", "OnFocus", "OnHelp", "OnKeyDown",
                                      "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseMove",
                                      "OnMouseOut", "OnMouseOver", "OnMouseUp"}));
  EXPECT_EQ(Names(DataTable()), (std::vector<std::string>{"Hint", "Status"}));
  // Every event row is an AREA attribute of the same name.
  for (const std::string& name : Names(EventTable()))
    EXPECT_EQ(TArea::AttrName(TArea::AttrIndex(name)), name);
}

TEST(InspTables, StripRowPrefix) {
  // The whole leading run of blanks, plus and minus signs goes, in any mixture: "- Coords" gives
  // "Coords" and "  -+ " gives an empty name. Stripping ends at the first other character, so the
  // dash in "a-b" and the blank inside "On Click" stay.
  const std::pair<const char*, const char*> cases[] = {
      {"  Alt", "Alt"},       {"+Coords", "Coords"}, {"- Coords", "Coords"},
      {"    Left", "Left"},   {"Id", "Id"},          {"  -+ ", ""},
      {"", ""},               {"a-b", "a-b"},        {"  On Click", "On Click"},
  };
  for (const auto& [cell, name] : cases) EXPECT_EQ(StripRowPrefix(cell), name) << cell;
}

TEST(InspLists, ActHoldsAtMostOneArea) {
  TListsWorld w;
  // Both rectangles have the same coordinates, so only their addresses tell which one the act
  // holds.
  TRectArea& a = w.W.Rect(w.Layer, {1, 1, 5, 5});
  TRectArea& b = w.W.Rect(w.Layer, {1, 1, 5, 5});
  EXPECT_EQ(w.Act.Area(), nullptr);
  w.Act.SetArea(&a);
  w.Act.SetArea(&b);
  EXPECT_EQ(w.Act.Count(), 1);
  EXPECT_EQ(w.Act.Area(), &b);
  TAct copy;
  copy.Assign(w.Act);
  EXPECT_EQ(copy.Area(), &b);
  w.Act.SetArea(nullptr);
  // Setting null empties the act; it does not leave one null entry behind, which Count would
  // report as 1.
  EXPECT_EQ(w.Act.Count(), 0);
  EXPECT_EQ(w.Act.Area(), nullptr);
}

TEST(InspLists, NothingIsReadOrStoredWithoutAnArea) {
  TListsWorld w;
  TRectArea& rect = w.W.Rect(w.Layer, {1, 2, 30, 40}, "a1");
  // The rows are loaded although no area is set, so the empty results below come from the missing
  // area and not from missing rows.
  w.Props.LoadFor(TArea::RectKind);
  const std::string before = rect.AreaTag();
  for (const char* name : {"Alt", "Href", "Id", "Shape", "Coords", "Left", "Radius"}) {
    EXPECT_EQ(w.Props.GetItemValue(name), "") << name;
    w.Props.SetItemValue(name, "7");
  }
  EXPECT_EQ(w.Events.GetItemValue("OnClick"), "");
  w.Events.SetItemValue("OnClick", "go()");
  w.Data.SetItemValue("Status", "Home");
  w.Data.SetItemValue("Hint", "Home");
  EXPECT_EQ(rect.AreaTag(), before);
  EXPECT_TRUE(w.W.Ui.Shown.empty());
}

TEST(InspLists, AttributeRowsReadAndStoreTheArea) {
  TListsWorld w;
  TRectArea& rect = w.W.Rect(w.Layer, {1, 2, 30, 40}, "a1");
  w.Show(rect);
  EXPECT_EQ(w.Props.GetItemValue("Id"), "a1");
  // Nothing here has set a link: a rectangle made by this world starts out with "#".
  EXPECT_EQ(w.Props.GetItemValue("Href"), "#");
  EXPECT_EQ(w.Props.GetItemValue("Coords"), "1,2, 30,40");

  w.Props.SetItemValue("Href", "page.html");
  w.Props.SetItemValue("Title", "T");
  w.Events.SetItemValue("OnClick", "go()");
  EXPECT_EQ(rect.GetAttr(AreaAttrIndex::Href), "page.html");
  EXPECT_EQ(rect.GetAttr(AreaAttrIndex::Title), "T");
  EXPECT_EQ(w.Events.GetItemValue("OnClick"), "go()");
  // The tag writes the name in capitals. The blank in front of HREF makes the search match a whole
  // attribute name and not the tail of a longer one such as NOHREF.
  EXPECT_NE(rect.AreaTag().find(" HREF=\"page.html\""), std::string::npos);

  // Attribute names ignore case; a name that is no attribute reads and stores nothing.
  EXPECT_EQ(w.Props.GetItemValue("hREF"), "page.html");
  w.Props.SetItemValue("title", "U");
  EXPECT_EQ(rect.GetAttr(AreaAttrIndex::Title), "U");
  const std::string before = rect.AreaTag();
  w.Props.SetItemValue("Nohref", "x");
  EXPECT_EQ(w.Props.GetItemValue("Nohref"), "");
  EXPECT_EQ(rect.AreaTag(), before);
}

TEST(InspLists, IdRenamesTheAreaUnlessTheNameIsInUse) {
  TListsWorld w;
  TRectArea& rect = w.W.Rect(w.Layer, {1, 2, 30, 40}, "a1");
  w.W.Rect(w.Layer, {1, 2, 30, 40}, "a2");
  w.Show(rect);
  w.Props.SetItemValue("Id", "b1");
  EXPECT_EQ(rect.Name(), "b1");

  w.W.Ui.Answer(TMsgResult::OK);
  // "A2" clashes with the other area's "a2", so names are compared without regard to case, while
  // the message quotes the name as typed.
  w.Props.SetItemValue("Id", "A2");
  EXPECT_EQ(rect.Name(), "b1");
  ASSERT_EQ(w.W.Ui.Shown.size(), 1u);
  EXPECT_EQ(w.W.Ui.Shown[0].Text, "Cannot rename :\r\nname \"A2\" is already in use");
  // The name of the layer is in use too.
  w.W.Ui.Answer(TMsgResult::OK);
  w.Props.SetItemValue("Id", "l1");
  EXPECT_EQ(rect.Name(), "b1");

  // An area may lose its ID.
  w.Props.SetItemValue("Id", "");
  EXPECT_EQ(rect.Name(), "");
  EXPECT_EQ(w.Props.GetItemValue("Id"), "");
}

TEST(InspLists, ShapeAndCoordsAreReadOnly) {
  TListsWorld w;
  TRectArea& rect = w.W.Rect(w.Layer, {1, 2, 30, 40});
  TCircArea& circ = w.W.Circ(w.Layer, 50, 60, 10);
  TPolyArea& poly = w.W.Poly(w.Layer, {{0, 0}, {10, 0}, {5, 8}});
  const std::pair<TArea*, const char*> shapes[] = {
      {&rect, "RECT"}, {&circ, "CIRCLE"}, {&poly, "POLY"}};
  for (const auto& [area, word] : shapes) {
    w.Show(*area);
    EXPECT_EQ(w.Props.GetItemValue("Shape"), word);
    const std::string coords = area->CoordsText();
    w.Props.SetItemValue("Shape", "RECT");
    w.Props.SetItemValue("Coords", "1,1,2,2");
    // The lower-case name must be read-only too. For the rectangle this is also the write that
    // would show a changed shape, since "RECT" is what it already has.
    w.Props.SetItemValue("shape", "POLY");
    EXPECT_EQ(area->Shape(), word);
    EXPECT_EQ(area->CoordsText(), coords);
  }
}

TEST(InspLists, PolygonCoordsHaveNoSubRows) {
  TListsWorld w;
  TPolyArea& poly = w.W.Poly(w.Layer, {{0, 0}, {10, 0}, {5, 8}});
  w.Show(poly);
  EXPECT_EQ(w.Props.GetItemValue("Coords"), poly.CoordsText());
  EXPECT_FALSE(poly.CoordsText().empty());
  EXPECT_EQ(CoordsRows(w.Props), std::vector<std::string>{"(none)"});
  // Rectangle and circle rows mean nothing to a polygon.
  EXPECT_EQ(w.Props.GetItemValue("Left"), "");
  w.Props.SetItemValue("Left", "3");
  // The smallest x of the points is 0, so a stored 3 would show here. The value is ignored
  // silently, not refused with a message.
  EXPECT_EQ(poly.Bounds().Left, 0);
  EXPECT_TRUE(w.W.Ui.Shown.empty());
}

TEST(InspLists, RectangleEdgesAreCheckedIntegers) {
  TListsWorld w;
  TRectArea& rect = w.W.Rect(w.Layer, {1, 2, 30, 40});
  w.Show(rect);
  EXPECT_EQ(w.Props.GetItemValue("Left"), "1");
  EXPECT_EQ(w.Props.GetItemValue("Top"), "2");
  EXPECT_EQ(w.Props.GetItemValue("Right"), "30");
  EXPECT_EQ(w.Props.GetItemValue("Bottom"), "40");

  w.W.Ui.Answer(TMsgResult::OK);
  // The leading digits are not taken as 12: the text is refused as a whole and the edge stays at
  // 1.
  w.Props.SetItemValue("Left", "12x");
  ASSERT_EQ(w.W.Ui.Shown.size(), 1u);
  EXPECT_EQ(w.W.Ui.Shown[0].Text, "'12x' is not a valid integer value.");
  EXPECT_EQ(w.W.Ui.Shown[0].Kind, TMsgKind::Error);
  EXPECT_EQ(rect.Left(), 1);

  w.Props.SetItemValue("Left", "-5");
  EXPECT_EQ(rect.Left(), -5);
  w.Props.SetItemValue("Bottom", "44");
  // Each write moved one edge and left the other three alone: Left went from 1 to -5 and Bottom
  // from 40 to 44.
  EXPECT_EQ(rect.CoordsText(), "-5,2, 30,44");
  EXPECT_EQ(w.Props.GetItemValue("Left"), "-5");

  // Sub-row names match exactly: "left" is an attribute name, and none at that.
  w.Props.SetItemValue("left", "9");
  EXPECT_EQ(rect.Left(), -5);
  EXPECT_EQ(w.Props.GetItemValue("left"), "");
}

TEST(InspLists, CircleRowsAreCheckedIntegers) {
  TListsWorld w;
  TCircArea& circ = w.W.Circ(w.Layer, 50, 60, 10);
  w.Show(circ);
  EXPECT_EQ(w.Props.GetItemValue("CentreX"), "50");
  EXPECT_EQ(w.Props.GetItemValue("CentreY"), "60");
  EXPECT_EQ(w.Props.GetItemValue("Radius"), "10");
  w.Props.SetItemValue("CentreX", "70");
  w.Props.SetItemValue("Radius", "15");
  EXPECT_EQ(circ.CentreX(), 70);
  EXPECT_EQ(circ.Radius(), 15);
  // A rectangle's rows mean nothing to a circle.
  w.Props.SetItemValue("Left", "1");
  EXPECT_EQ(circ.CentreX(), 70);

  w.W.Ui.Answer(TMsgResult::OK);
  w.Props.SetItemValue("Radius", "");
  // Empty text is refused and does not count as zero. As this is the only message, the writes of
  // 70, 15 and the ignored Left raised none.
  EXPECT_EQ(w.W.Ui.Texts(), std::vector<std::string>{"'' is not a valid integer value."});
  EXPECT_EQ(circ.Radius(), 15);
}

TEST(InspLists, LoadForKeepsTheRowsOfTheSameKind) {
  TListsWorld w;
  TRectArea& first = w.W.Rect(w.Layer, {1, 2, 30, 40});
  TRectArea& second = w.W.Rect(w.Layer, {5, 5, 9, 9});
  TCircArea& circ = w.W.Circ(w.Layer, 50, 60, 10);
  // Kind 0 stands for no rows loaded yet.
  EXPECT_EQ(w.Props.LoadedKind, 0);
  EXPECT_EQ(w.Props.Count(), 0);

  w.Show(first);
  const int coords = w.Props.IndexOfName("COORDS", false);
  ASSERT_GE(coords, 0);
  EXPECT_FALSE(w.Props.FlagAt(coords));
  // The flag is state that fresh rows would lose, so it reveals whether LoadFor kept the rows or
  // replaced them.
  w.Props.SetFlagAt(coords, true);
  w.Show(second);
  EXPECT_TRUE(w.Props.FlagAt(coords));
  w.Show(circ);
  EXPECT_EQ(w.Props.LoadedKind, TArea::CircKind);
  // The same index still means Coords, because both tables have the same top-level rows in the
  // same order.
  EXPECT_FALSE(w.Props.FlagAt(coords));
  EXPECT_EQ(CoordsRows(w.Props), (std::vector<std::string>{"CentreX", "CentreY", "Radius"}));
  // The tables themselves never change.
  EXPECT_FALSE(RectPropTable().FlagAt(coords));
}

TEST(InspLists, StatusAndHintTurnIntoAttributes) {
  TListsWorld w;
  TRectArea& rect = w.W.Rect(w.Layer, {1, 2, 30, 40});
  w.Show(rect);
  const std::string before = rect.AreaTag();
  // Empty text must not produce handlers that set an empty status, nor clear ALT and TITLE.
  w.Data.SetItemValue("Status", "");
  w.Data.SetItemValue("Hint", "");
  EXPECT_EQ(rect.AreaTag(), before);

  w.Data.SetItemValue("Status", "Home");
  EXPECT_EQ(rect.GetAttr(AreaAttrIndex::OnMouseOver), "window.status='Home'; return true;");
  EXPECT_EQ(rect.GetAttr(AreaAttrIndex::OnMouseOut), "window.status=''; return true;");
  // The row keeps no value of its own: the text lives on only in the attributes made from it, so
  // reading it back gives nothing.
  EXPECT_EQ(w.Data.GetItemValue("Status"), "");

  w.Data.SetItemValue("Hint", "Tip");
  EXPECT_EQ(rect.GetAttr(AreaAttrIndex::Alt), "Tip");
  EXPECT_EQ(rect.GetAttr(AreaAttrIndex::Title), "Tip");
  EXPECT_EQ(w.Data.GetItemValue("Hint"), "");

  // Values already there are overwritten only on Yes.
  w.W.Ui.Answer(TMsgResult::No).Answer(TMsgResult::Yes);
  w.Data.SetItemValue("Hint", "New");
  EXPECT_EQ(w.W.Ui.Texts(),
            (std::vector<std::string>{"Attribute ALT is not empty.\r\nDo you want to overwrite it?",
                                      "Attribute TITLE is not empty.\r\nDo you want to overwrite it?"}));
  EXPECT_EQ(rect.GetAttr(AreaAttrIndex::Alt), "Tip");
  EXPECT_EQ(rect.GetAttr(AreaAttrIndex::Title), "New");
}

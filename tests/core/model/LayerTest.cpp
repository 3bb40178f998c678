/*
 * Checks the effects of creating, restyling, locking and deleting a layer, and of reordering or
 * converting the areas in it. The tests build a TMapWorld with map m1, make a change and read the
 * results from the objects and from the recorded inspector calls, command log, canvas text and
 * messages. Where a log or the modified flag is judged, it is reset after the setup, so that only
 * the change under test can leave traces. ReorderArea and ConvertArea work on the layer's active
 * area, so a test has to select one first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "model/MapWorld.h"

namespace zonemap::testmaps {
namespace {

// ---- creation and look -------------------------------------------------------------

TEST(LayerCreate, TakesTheLookFromTheSettingsAndStartsSwitchedOn) {
  TMapWorld w;
  TState& state = w.Settings.Get();
  state.LayerPenColor = 0x0000FF;
  state.LayerBrushColor = 0x00FF00;
  state.LayerPenStyle = 1;
  state.LayerBrushStyle = 3;
  TMap& map = w.Map("m1");
  // The settings are changed before this call because a layer takes its look when it is created.
  // The flag chooses the end of the child list: true appends, false puts the layer first, and a
  // layer without a given name becomes Layer1.
  TLayer& last = TNodeData::Create<TLayer>(map, true);
  TLayer& first = TNodeData::Create<TLayer>(map, false, "top");
  EXPECT_EQ(ChildNames(map), "top Layer1");
  EXPECT_EQ(&first.Map(), &map);
  for (const TLayer* layer : {&last, &first}) {
    EXPECT_EQ(layer->PenColor(), 0x0000FFu);
    EXPECT_EQ(layer->BrushColor(), 0x00FF00u);
    EXPECT_EQ(layer->PenStyle(), 1);
    EXPECT_EQ(layer->BrushStyle(), 3);
    EXPECT_TRUE(layer->Visible());
    EXPECT_TRUE(layer->Editable());
    EXPECT_TRUE(layer->Exportable());
  }
  ExpectMirrors(w.Doc, w.Tree);
}

TEST(LayerCreate, StartsSwitchedOffWhileAProjectIsRead) {
  TMapWorld w;
  TMap& map = w.Map("m1");
  // Loading affects the three switches but not the look: pen and brush still come from the
  // settings.
  w.Doc.SetLoadingProject(true);
  TLayer& layer = w.Layer(map, "l1");
  EXPECT_FALSE(layer.Visible());
  EXPECT_FALSE(layer.Editable());
  EXPECT_FALSE(layer.Exportable());
  EXPECT_EQ(layer.PenColor(), w.Settings.Get().LayerPenColor);
  EXPECT_EQ(layer.BrushStyle(), 7);  // the settings' DiagCross
}

TEST(LayerLook, RepaintsTheMapOnlyForAVisibleChange) {
  struct TCase {
    const char* What;
    bool Visible;
    std::function<void(TLayer&)> Change;
    bool Repaints;
  };
  // Visible is the layer's state before the change. A repaint is expected when the picture can
  // differ: not for a value that is already set, not for the look of a hidden layer, and not for
  // the editable and exportable switches, which are not drawn.
  const TCase cases[] = {
      {"pen colour", true, [](TLayer& l) { l.SetPenColor(0x0000FF); }, true},
      {"brush colour", true, [](TLayer& l) { l.SetBrushColor(0x00FF00); }, true},
      {"pen style", true, [](TLayer& l) { l.SetPenStyle(2); }, true},
      {"brush style", true, [](TLayer& l) { l.SetBrushStyle(0); }, true},
      {"pen colour of a hidden layer", false, [](TLayer& l) { l.SetPenColor(0x0000FF); }, false},
      {"brush style of a hidden layer", false, [](TLayer& l) { l.SetBrushStyle(0); }, false},
      {"same pen colour", true, [](TLayer& l) { l.SetPenColor(l.PenColor()); }, false},
      {"same brush style", true, [](TLayer& l) { l.SetBrushStyle(l.BrushStyle()); }, false},
      {"hiding", true, [](TLayer& l) { l.SetVisible(false); }, true},
      {"showing", false, [](TLayer& l) { l.SetVisible(true); }, true},
      {"hiding a hidden layer", false, [](TLayer& l) { l.SetVisible(false); }, false},
      {"locking", true, [](TLayer& l) { l.SetEditable(false); }, false},
      {"export switch", true, [](TLayer& l) { l.SetExportable(false); }, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    TMapWorld w;
    TMap& map = w.Map("m1");
    TLayer& layer = w.Layer(map, "l1");
    w.Rect(layer, {0, 0, 9, 9}, "a1");
    // This may repaint the map itself, so it has to come before ClearLogs.
    layer.SetVisible(c.Visible);
    w.ClearLogs();
    c.Change(layer);
    EXPECT_EQ(w.Redrawn(), c.Repaints);
  }
}

TEST(LayerLook, AreasDrawInTheirLayersNewLook) {
  TMapWorld w;
  TMap& map = w.Map("m1");
  TLayer& layer = w.Layer(map, "l1");
  w.Rect(layer, {0, 0, 9, 9}, "a1");
  w.ClearLogs();
  layer.SetBrushColor(0x00FF00);
  EXPECT_NE(w.Canvas().Text().find("Pen(Blue,0,copy) Brush(Lime,7) Rectangle(1000,1000,1010,1010)"),
            std::string::npos);
}

TEST(LayerEditable, LockingDeselectsTheActiveAreaAndRemovesItsHandles) {
  TMapWorld w;
  TMap& map = w.Map("m1");
  TLayer& layer = w.Layer(map, "l1");
  TRectArea& area = w.Rect(layer, {10, 10, 40, 30}, "a1");
  area.SetActive(true);
  // This is the handle of corner 10,10: pixel 1010 with 3 pixels on either side gives 1007 to
  // 1013, and the far edge is exclusive, hence 1014.
  EXPECT_NE(w.Canvas().Text().find("Rectangle(1007,1007,1014,1014)"), std::string::npos);
  w.ClearLogs();

  layer.SetEditable(false);
  EXPECT_FALSE(layer.Editable());
  EXPECT_FALSE(area.Active());
  EXPECT_EQ(layer.ActiveArea(), nullptr);
  EXPECT_TRUE(layer.Active());  // the layer stays the current one
  ASSERT_FALSE(w.Insp.Calls.empty());
  EXPECT_EQ(w.Insp.Calls.back().Name, "SelectArea");
  EXPECT_EQ(w.Insp.Calls.back().Area, nullptr);
  // The repaint shows the rectangle without handles.
  const std::string text = w.Canvas().Text();
  EXPECT_NE(text.find("Rectangle(1010,1010,1041,1031)"), std::string::npos);
  // The log holds everything painted since ClearLogs, so this also fails if the map is painted
  // once with the handle before the area is deselected.
  EXPECT_EQ(text.find("Rectangle(1007,1007,1014,1014)"), std::string::npos);
  ExpectMirrors(w.Doc, w.Tree);

  w.ClearLogs();
  layer.SetEditable(true);  // no area comes back
  EXPECT_EQ(layer.ActiveArea(), nullptr);
  EXPECT_TRUE(w.Insp.Calls.empty());
}

// ---- hooks -------------------------------------------------------------------------

TEST(LayerHooks, ActivationRefreshesTheCommands) {
  TMapWorld w;
  TMap& map = w.Map("m1");
  TLayer& layer = w.Layer(map, "l1");
  w.ClearLogs();
  layer.SetActive(true);
  EXPECT_EQ(w.Main.Log, std::vector<std::string>{"UpdateCommands"});
}

TEST(LayerHooks, DeletingALayerTellsTheInspectorOnceAndRepaints) {
  TMapWorld w;
  TMap& map = w.Map("m1");
  TLayer& l1 = w.Layer(map, "l1");
  TLayer& l2 = w.Layer(map, "l2");
  w.Rect(l1, {0, 0, 9, 9}, "a1");
  w.Rect(l1, {20, 20, 29, 29}, "a2").SetActive(true);
  w.Rect(l2, {50, 50, 59, 59}, "a3");
  w.ClearLogs();

  l1.DeleteTree(2);
  EXPECT_EQ(ChildNames(map), "l2");
  std::vector<std::string> names = w.Insp.Names();
  ASSERT_FALSE(names.empty());
  EXPECT_EQ(names.front(), "RemoveLayerAreas");  // first, and not once per area
  // The deleted layer is compared by address only and not read; l1 must not be used for anything
  // else after DeleteTree.
  EXPECT_EQ(w.Insp.Calls.front().Layer, &l1);
  EXPECT_EQ(std::count(names.begin(), names.end(), "RemoveArea"), 0);
  EXPECT_EQ(w.Main.Log.back(), "UpdateCommands");
  // The last repaint no longer shows the layer's areas.
  const std::string text = w.Canvas().Text();
  // Each repaint starts with this brush, so the last occurrence cuts off earlier repaints, which
  // may still show the deleted areas. If nothing was painted, rfind gives npos and substr throws,
  // which fails the test.
  const std::string lastPaint = text.substr(text.rfind("Brush(BtnFace,0)"));
  EXPECT_EQ(lastPaint.find("Rectangle(1000,1000"), std::string::npos);
  EXPECT_NE(lastPaint.find("Rectangle(1050,1050,1060,1060)"), std::string::npos);
  // Layer l2 does not take over: after the active layer is deleted, none is active.
  EXPECT_EQ(map.ActiveLayer(), nullptr);
  ExpectMirrors(w.Doc, w.Tree);
}

// ---- order -------------------------------------------------------------------------

// Layer l1 of map m1 with the areas a, b and c in this order.
struct TThreeAreas : TMapWorld {
  // Members are initialised in this order, and each needs the ones before it. The order of A, B
  // and C also sets the starting order "a b c".
  TMap& M = Map("m1");
  TLayer& L = Layer(M, "l1");
  TRectArea& A = Rect(L, {0, 0, 50, 50}, "a");
  TRectArea& B = Rect(L, {10, 10, 60, 60}, "b");
  TRectArea& C = Rect(L, {20, 20, 70, 70}, "c");
  TArea& ByName(char name) { return name == 'a' ? A : name == 'b' ? B : static_cast<TArea&>(C); }
};

TEST(LayerReorder, MovesTheActiveAreaWithinItsLayer) {
  struct TCase {
    char Active;
    TAreaOrder How;
    const char* Expected;
  };
  // Front is the start of the child list. ForwardOne on c swaps it with b and gives "a c b";
  // BackOne on a gives "b a c". At the ends the list stays as it is, without wrapping round.
  const TCase cases[] = {
      {'a', TAreaOrder::ToFront, "a b c"},    {'b', TAreaOrder::ToFront, "b a c"},
      {'c', TAreaOrder::ToFront, "c a b"},    {'a', TAreaOrder::ToBack, "b c a"},
      {'b', TAreaOrder::ToBack, "a c b"},     {'c', TAreaOrder::ToBack, "a b c"},
      {'a', TAreaOrder::ForwardOne, "a b c"}, {'b', TAreaOrder::ForwardOne, "b a c"},
      {'c', TAreaOrder::ForwardOne, "a c b"}, {'a', TAreaOrder::BackOne, "b a c"},
      {'b', TAreaOrder::BackOne, "a c b"},    {'c', TAreaOrder::BackOne, "a b c"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(1, c.Active) + " mode " + std::to_string(static_cast<int>(c.How)));
    TThreeAreas w;
    TArea& moved = w.ByName(c.Active);
    moved.SetActive(true);
    // Building and selecting may mark the document as modified, so the flag is cleared just before
    // the call under test.
    w.Doc.SetModified(false);
    ReorderArea(w.L, c.How);
    EXPECT_EQ(ChildNames(w.L), c.Expected);
    EXPECT_TRUE(moved.Active());
    EXPECT_EQ(w.L.ActiveArea(), &moved);
    // To Front of the first area is a move to where it is; the other unchanged
    // orders are no move at all and leave the document as it was.
    if (std::string(c.Expected) != "a b c") {
      EXPECT_TRUE(w.Doc.Modified());
    } else if (c.How != TAreaOrder::ToFront) {
      EXPECT_FALSE(w.Doc.Modified());
    }
    EXPECT_TRUE(w.Ui.Shown.empty());
    ExpectMirrors(w.Doc, w.Tree);
  }
}

TEST(LayerReorder, MovesNothingWithoutAnActiveArea) {
  for (const TAreaOrder how : {TAreaOrder::ToFront, TAreaOrder::ToBack, TAreaOrder::ForwardOne,
                               TAreaOrder::BackOne}) {
    TThreeAreas w;
    w.Doc.SetModified(false);
    ReorderArea(w.L, how);
    EXPECT_EQ(ChildNames(w.L), "a b c");
    EXPECT_FALSE(w.Doc.Modified());
  }
}

TEST(LayerReorder, ALockedLayerRefusesWithItsMessage) {
  TThreeAreas w;
  w.B.SetActive(true);
  w.L.SetEditable(false);
  // Locking deselected b; it can still be chosen in the Object List.
  w.B.SetActive(true);
  w.Doc.SetModified(false);
  // The answer has to be ready before ReorderArea shows its message. The refusal must come before
  // anything is moved, so order and modified flag stay untouched.
  w.Ui.Answer(TMsgResult::OK);
  ReorderArea(w.L, TAreaOrder::ToFront);
  EXPECT_EQ(w.Ui.Texts(), std::vector<std::string>{
                              "You can't move an area from the layer marked as not editable !"});
  EXPECT_EQ(ChildNames(w.L), "a b c");
  EXPECT_FALSE(w.Doc.Modified());
  ExpectMirrors(w.Doc, w.Tree);
}

TEST(LayerReorder, ToFrontPutsTheAreaFirstInTheMapBlock) {
  TThreeAreas w;
  w.C.SetActive(true);
  ReorderArea(w.L, TAreaOrder::ToFront);
  // The block lists the areas in child order, so moving c to the front changes the output too,
  // while a and b keep their relative order.
  EXPECT_EQ(w.M.MapBlock(),
            "<MAP NAME=\"m1\">\r\n"
            "     <AREA ID=\"c\" SHAPE=\"RECT\" HREF=\"#\" COORDS=\"20,20, 70,70\">\r\n"
            "     <AREA ID=\"a\" SHAPE=\"RECT\" HREF=\"#\" COORDS=\"0,0, 50,50\">\r\n"
            "     <AREA ID=\"b\" SHAPE=\"RECT\" HREF=\"#\" COORDS=\"10,10, 60,60\">\r\n"
            "</MAP>");
}

// ---- conversion --------------------------------------------------------------------

TEST(LayerConvert, GivesTheNewShapeItsCoordinatesFromTheOld) {
  using TMake = std::function<TArea&(TMapWorld&, TLayer&)>;
  struct TCase {
    const char* What;
    TMake Make;
    TAreaShape To;
    const char* Shape;
    int Kind;
    int Icon;
    const char* Coords;
  };
  // The return type must be written out here and below: a deduced one would return the area by
  // value instead of a reference to the one in the layer.
  const TMake rect = [](TMapWorld& w, TLayer& l) -> TArea& {
    return w.Rect(l, {10, 10, 41, 30}, "x");
  };
  const TMake circle = [](TMapWorld& w, TLayer& l) -> TArea& {
    return w.Circ(l, 100, 100, 50, "x");
  };
  const TMake triangle = [](TMapWorld& w, TLayer& l) -> TArea& {
    return w.Poly(l, {{5, 8}, {40, 2}, {20, 30}}, "x");
  };
  const TMake thin = [](TMapWorld& w, TLayer& l) -> TArea& {
    return w.Rect(l, {10, 10, 11, 30}, "x");
  };
  // A circle made from a box gets half the shorter side as radius, rounded down, and its x is the
  // left edge plus that radius. For 10,10, 41,30 the sides are 31 and 20, so the radius is 10, x
  // is 20 and y is the middle, 20. The thin one is 1 wide: 1 / 2 = 0 leaves radius 0. A polygon
  // uses its bounding box, here 5,2, 40,30. A circle becomes eight points 45 degrees apart plus
  // the first again; 50 * cos 45 = 35.4 is rounded to 35.
  const TCase cases[] = {
      {"rectangle to circle", rect, TAreaShape::Circle, "CIRCLE", 2, 6, "20,20,10"},
      {"rectangle to polygon", rect, TAreaShape::Polygon, "POLY", 3, 7,
       "10,10, 41,10, 41,30, 10,30, 10,10"},
      {"circle to polygon", circle, TAreaShape::Polygon, "POLY", 3, 7,
       "150,100, 135,135, 100,150, 65,135, 50,100, 65,65, 100,50, 135,65, 150,100"},
      {"circle to rectangle", circle, TAreaShape::Rectangle, "RECT", 1, 5, "50,50, 150,150"},
      {"polygon to rectangle", triangle, TAreaShape::Rectangle, "RECT", 1, 5, "5,2, 40,30"},
      {"polygon to circle", triangle, TAreaShape::Circle, "CIRCLE", 2, 6, "19,16,14"},
      {"thin rectangle to circle", thin, TAreaShape::Circle, "CIRCLE", 2, 6, "10,20,0"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    TMapWorld w;
    TMap& map = w.Map("m1");
    TLayer& layer = w.Layer(map, "l1");
    // The neighbours before and after make a wrong position visible: a new area appended at the
    // end would give "before after x".
    w.Rect(layer, {0, 0, 1, 1}, "before");
    TArea& old = c.Make(w, layer);
    w.Rect(layer, {0, 0, 1, 1}, "after");
    old.SetAttr(AreaAttrIndex::Href, "page.html");
    old.SetAttr(AreaAttrIndex::OnClick, "go()");
    old.OtherAttrs().ParseAttrs("NOHREF data-x='1'");
    // The tree item is kept here because the old area is replaced by the conversion; old is not
    // used after it.
    const TTreeItem item = old.TreeItem();
    old.SetActive(true);
    w.Doc.SetModified(false);
    w.ClearLogs();

    ConvertArea(layer, c.To);

    TArea* made = layer.ActiveArea();
    // The checks below dereference made. A failed ASSERT leaves the whole test, so the remaining
    // cases are then not run.
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Shape(), c.Shape);
    EXPECT_EQ(made->Kind(), c.Kind);
    EXPECT_EQ(made->CoordsText(), c.Coords);
    EXPECT_EQ(made->Image(), c.Icon);
    EXPECT_EQ(made->ActiveImage(), c.Icon);
    // Same place, item, ID and attributes.
    EXPECT_EQ(ChildNames(layer), "before x after");
    EXPECT_EQ(made->IndexInParent(), 1);
    EXPECT_EQ(made->TreeItem(), item);
    EXPECT_EQ(made->GetAttr(AreaAttrIndex::Href), "page.html");
    EXPECT_EQ(made->GetAttr(AreaAttrIndex::OnClick), "go()");
    EXPECT_EQ(made->OtherAttrs().BuildAttrs(), " NOHREF data-x='1'");
    EXPECT_TRUE(made->Active());
    EXPECT_TRUE(w.Doc.Modified());
    EXPECT_TRUE(w.Redrawn());
    // The inspector lets the old area go (its list of IDs is filled again from the
    // map) before it shows the new one.
    const auto& calls = w.Insp.Calls;
    const auto rebuilt = std::find_if(calls.begin(), calls.end(), [](const auto& call) {
      return call.Name == "RebuildAreaList";
    });
    ASSERT_NE(rebuilt, calls.end());
    // The search starts at the rebuild, not at the beginning, so a SelectArea that came before it
    // does not count.
    const auto shown = std::find_if(rebuilt, calls.end(), [made](const auto& call) {
      return call.Name == "SelectArea" && call.Area == made;
    });
    EXPECT_NE(shown, calls.end());
    EXPECT_EQ(calls.back().Name, "SelectArea");
    EXPECT_EQ(calls.back().Area, made);
    ExpectMirrors(w.Doc, w.Tree);
  }
}

TEST(LayerConvert, ConvertingBackDoesNotRestoreTheOldShape) {
  TMapWorld w;
  TMap& map = w.Map("m1");
  TLayer& layer = w.Layer(map, "l1");
  w.Rect(layer, {10, 10, 41, 30}).SetActive(true);  // without an ID
  // Each conversion leaves its new area active, so the next one needs no selection. The circle
  // keeps only centre and radius: 20 - 10 and 20 + 10 give the square 10,10, 30,30, and the old
  // right edge 41 is lost.
  ConvertArea(layer, TAreaShape::Circle);
  EXPECT_EQ(layer.ActiveArea()->CoordsText(), "20,20,10");
  ConvertArea(layer, TAreaShape::Rectangle);
  EXPECT_EQ(layer.ActiveArea()->CoordsText(), "10,10, 30,30");
  ConvertArea(layer, TAreaShape::Polygon);
  ConvertArea(layer, TAreaShape::Circle);
  EXPECT_EQ(layer.ActiveArea()->CoordsText(), "20,20,10");
  EXPECT_EQ(layer.ChildCount(), 1);
  // The tree shows the new class's display name for an area without ID.
  ExpectMirrors(w.Doc, w.Tree);
}

TEST(LayerConvert, DoesNothingWithoutAnActiveArea) {
  TMapWorld w;
  TMap& map = w.Map("m1");
  TLayer& layer = w.Layer(map, "l1");
  TRectArea& area = w.Rect(layer, {10, 10, 41, 30}, "a1");
  w.Doc.SetModified(false);
  ConvertArea(layer, TAreaShape::Circle);
  // The address is compared, so replacing the area by an equal rectangle would fail as well.
  EXPECT_EQ(layer.AreaAt(0), &area);
  EXPECT_EQ(area.Shape(), "RECT");
  EXPECT_FALSE(w.Doc.Modified());
}

}  // namespace
}  // namespace zonemap::testmaps

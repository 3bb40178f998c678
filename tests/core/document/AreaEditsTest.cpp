// The keys of the Images page, the area clipboard and the vertices of polygons, on the
// model: what each key and click leaves in COORDS, and what the clipboard carries.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PageWorld.h"
#include "document/AreaClipboard.h"
#include "document/AreaEdits.h"
#include "document/History.h"
#include "document/SurfaceKeys.h"
#include "model/RectArea.h"
#include "model/Selection.h"
#include "model/Editing.h"
#include "model/PolyArea.h"

namespace zonemap {
namespace {

using testpages::TPageWorld;

constexpr int M = TMap::Margin;

const std::string Page =
    "<HTML><BODY>\r\n"
    "<IMG SRC=\"plan.gif\" USEMAP=\"#plan\" WIDTH=400 HEIGHT=300>\r\n"
    "<MAP NAME=\"plan\">\r\n"
    "<AREA SHAPE=RECT COORDS=\"120,50,180,90\" HREF=\"r.html\" ID=r>\r\n"
    "<AREA SHAPE=CIRCLE COORDS=\"50,50,20\" HREF=\"c.html\">\r\n"
    "<AREA SHAPE=POLY COORDS=\"200,200,260,200,230,250\" HREF=\"p.html\" ID=p>\r\n"
    "</MAP>\r\n"
    "<IMG SRC=\"street.gif\" USEMAP=\"#street\" WIDTH=200 HEIGHT=100>\r\n"
    "<MAP NAME=\"street\"></MAP>\r\n"
    "</BODY></HTML>\r\n";

struct TKeysWorld : TPageWorld {
  TKeysWorld() {
    Import(Page);
    Doc.History.Clear();
    Plan().SetActive(true);
    State().Tool = 1;
  }
  TMap& Plan() { return MapAt(0); }
  TLayer& Layer() { return LayerOf(0); }
  TArea& Rect() { return AreaAt(0, 0); }
  TArea& Circle() { return AreaAt(0, 1); }
  TPolyArea& Poly() { return static_cast<TPolyArea&>(AreaAt(0, 2)); }
  bool Key(TSurfaceKey key, bool shift = false, bool alt = false) {
    TShiftState state;
    state.Shift = shift;
    state.Alt = alt;
    return SurfaceKeyDown(Plan(), key, state);
  }
  // A press and release of the left button at a map point.
  void Click(TPoint p) {
    TShiftState left;
    left.Left = true;
    MouseMove(Plan(), {}, p.x + M, p.y + M);
    MouseDown(Plan(), left, p.x + M, p.y + M);
    MouseUp(Plan(), p.x + M, p.y + M);
  }
  std::string Selected() const {
    const TArea* area = MapAt(0).ActiveArea();
    return area ? area->Name() + ":" + area->CoordsText() : "none";
  }
};

struct TKeyCase {
  const char* What;
  int Area;  // 0 rectangle, 1 circle, 2 polygon
  TSurfaceKey Key;
  bool Shift;
  bool Alt;
  const char* Coords;
};

TEST(AreaKeys, ArrowsMoveAndAltArrowsResizeTheSelectedArea) {
  const TKeyCase cases[] = {
      {"right by one", 0, TSurfaceKey::Right, false, false, "121,50, 181,90"},
      {"left by ten", 0, TSurfaceKey::Left, true, false, "110,50, 170,90"},
      {"up by one", 0, TSurfaceKey::Up, false, false, "120,49, 180,89"},
      {"down by ten", 0, TSurfaceKey::Down, true, false, "120,60, 180,100"},
      {"right edge out", 0, TSurfaceKey::Right, false, true, "120,50, 181,90"},
      {"right edge in by ten", 0, TSurfaceKey::Left, true, true, "120,50, 170,90"},
      {"bottom edge up", 0, TSurfaceKey::Up, false, true, "120,50, 180,89"},
      {"bottom edge down by ten", 0, TSurfaceKey::Down, true, true, "120,50, 180,100"},
      {"circle right", 1, TSurfaceKey::Right, false, false, "51,50,20"},
      {"circle up by ten", 1, TSurfaceKey::Up, true, false, "50,40,20"},
      {"circle radius out", 1, TSurfaceKey::Right, false, true, "50,50,21"},
      {"circle radius in by ten", 1, TSurfaceKey::Left, true, true, "50,50,10"},
      {"circle keeps its radius on Alt+Down", 1, TSurfaceKey::Down, false, true, "50,50,20"},
      {"polygon down", 2, TSurfaceKey::Down, false, false, "200,201, 260,201, 230,251, 200,201"},
      {"polygon right edge out", 2, TSurfaceKey::Right, true, true,
       "200,200, 270,200, 230,250, 200,200"},
      {"polygon bottom edge up", 2, TSurfaceKey::Up, true, true,
       "200,200, 260,200, 230,240, 200,200"},
  };
  for (const TKeyCase& c : cases) {
    SCOPED_TRACE(c.What);
    TKeysWorld w;
    TArea& area = w.AreaAt(0, c.Area);
    area.SetActive(true);
    EXPECT_TRUE(w.Key(c.Key, c.Shift, c.Alt));
    EXPECT_EQ(area.CoordsText(), c.Coords);
    // One key, one step; undone, the area is back.
    if (area.CoordsText() != w.AreaAt(0, c.Area).CoordsText()) continue;
    const std::string now = w.AreaAt(0, c.Area).CoordsText();
    w.Doc.History.Undo();
    EXPECT_NE(w.AreaAt(0, c.Area).CoordsText() == now, w.Doc.History.CanRedo());
  }
}

TEST(AreaKeys, EdgesStopAtTheOppositeSide) {
  TKeysWorld w;
  w.Rect().SetActive(true);
  for (int i = 0; i < 8; ++i) w.Key(TSurfaceKey::Left, true, true);
  EXPECT_EQ(w.Rect().CoordsText(), "120,50, 120,90");
  w.Circle().SetActive(true);
  for (int i = 0; i < 3; ++i) w.Key(TSurfaceKey::Left, true, true);
  EXPECT_EQ(w.Circle().CoordsText(), "50,50,1");
  // The polygon's right vertex stops at the next one, then both move on as one edge.
  w.Poly().SetActive(true);
  for (int i = 0; i < 4; ++i) w.Key(TSurfaceKey::Left, true, true);
  EXPECT_EQ(w.Poly().CoordsText(), "200,200, 220,200, 220,250, 200,200");
  for (int i = 0; i < 5; ++i) w.Key(TSurfaceKey::Left, true, true);
  EXPECT_EQ(w.Poly().CoordsText(), "200,200, 200,200, 200,250, 200,200");
}

TEST(AreaKeys, ALockedOrHiddenLayerKeepsItsAreasWithTheWarning) {
  for (const bool hide : {false, true}) {
    TKeysWorld w;
    w.Rect().SetActive(true);
    if (hide)
      w.Layer().SetVisible(false);
    else
      // Locking deselects; the Object List can still select it.
      w.Layer().SetEditable(false);
    w.Rect().SetActive(true);
    w.Ui.Answer(TMsgResult::OK);
    EXPECT_TRUE(w.Key(TSurfaceKey::Right));
    EXPECT_EQ(w.Rect().CoordsText(), "120,50, 180,90");
    EXPECT_EQ(w.TakeMessages(), std::vector<std::string>{
                                    "Operation cannot be completed.\r\nThe active layer "
                                    "\"Layer1\" is locked or invisible"});
    EXPECT_FALSE(w.Doc.History.CanUndo());
  }
}

TEST(AreaKeys, TabHomeEndAndEscapeWalkTheMapsAreasInOrder) {
  TKeysWorld w;
  // A second, hidden layer in front is skipped.
  TLayer& hidden = w.Plan().NewLayer();
  TNodeData::Create<TRectArea>(hidden, TRect{0, 0, 5, 5}, true, "h");
  hidden.SetVisible(false);
  w.Plan().LayerAt(1)->SetActive(true);
  w.Rect().SetActive(false);
  ASSERT_EQ(w.Selected(), "none");
  EXPECT_TRUE(w.Key(TSurfaceKey::Tab));
  EXPECT_EQ(w.Selected(), "r:120,50, 180,90");
  w.Key(TSurfaceKey::Tab);
  EXPECT_EQ(w.Selected(), ":50,50,20");
  w.Key(TSurfaceKey::Tab);
  w.Key(TSurfaceKey::Tab);
  EXPECT_EQ(w.Selected(), "r:120,50, 180,90");  // round again
  w.Key(TSurfaceKey::Tab, true);
  EXPECT_EQ(w.Selected(), "p:200,200, 260,200, 230,250, 200,200");
  w.Key(TSurfaceKey::Home);
  EXPECT_EQ(w.Selected(), "r:120,50, 180,90");
  w.Key(TSurfaceKey::End);
  EXPECT_EQ(w.Selected(), "p:200,200, 260,200, 230,250, 200,200");
  EXPECT_TRUE(w.Key(TSurfaceKey::Escape));
  EXPECT_EQ(w.Selected(), "none");
  EXPECT_FALSE(w.Key(TSurfaceKey::Escape));
  // Selecting is no edit.
  EXPECT_FALSE(w.Doc.History.CanUndo());
  // With a drawing tool the keys are not the map's.
  State().Tool = 2;
  EXPECT_FALSE(w.Key(TSurfaceKey::Tab));
}

TEST(AreaClipboard, CopyGivesTheAreaLinesOfThePage) {
  TKeysWorld w;
  w.Rect().SetActive(true);
  EXPECT_EQ(AreasText(w.Plan()),
            "     <AREA ID=\"r\" SHAPE=\"RECT\" HREF=\"r.html\" COORDS=\"120,50, 180,90\">\r\n");
  w.Rect().SetActive(false);
  EXPECT_EQ(AreasText(w.Plan()), "");
  EXPECT_EQ(CutAreas(w.Plan()), "");
  EXPECT_FALSE(w.Doc.History.CanUndo());
}

TEST(AreaClipboard, PastesStepAlongWhileTheOriginalsStayPut) {
  TKeysWorld w;
  w.Circle().SetActive(true);
  const std::string copied = AreasText(w.Plan());
  EXPECT_EQ(PasteAreas(w.Plan(), copied), 1);
  // In front of the layer, selected, 10 right and down.
  EXPECT_EQ(w.Selected(), ":60,60,20");
  EXPECT_EQ(w.Layer().AreaAt(0), w.Plan().ActiveArea());
  PasteAreas(w.Plan(), copied);
  EXPECT_EQ(w.Selected(), ":70,70,20");
  EXPECT_EQ(DuplicateAreas(w.Plan()), 1);
  EXPECT_EQ(w.Selected(), ":80,80,20");
  EXPECT_EQ(w.Doc.History.UndoCaption(), "Duplicate Area");
  EXPECT_EQ(w.Layer().ChildCount(), 6);

  // Once the original moved away, a paste lands at the copied place.
  TKeysWorld v;
  v.Circle().SetActive(true);
  const std::string text = CutAreas(v.Plan());
  EXPECT_EQ(v.Layer().ChildCount(), 2);
  EXPECT_EQ(v.Doc.History.UndoCaption(), "Cut Area");
  PasteAreas(v.Plan(), text);
  EXPECT_EQ(v.Selected(), ":50,50,20");
}

TEST(AreaClipboard, PasteIntoAnotherMapAndAnotherPageKeepsThePlaceAndFreshensTakenIds) {
  TKeysWorld w;
  w.Rect().SetActive(true);
  const std::string copied = AreasText(w.Plan());
  // Another map of the page: the ID is taken, the place is free.
  TMap& street = w.MapAt(1);
  street.SetActive(true);
  EXPECT_EQ(PasteAreas(street, copied), 1);
  EXPECT_EQ(street.ActiveArea()->Name(), "Area1");
  EXPECT_EQ(street.ActiveArea()->CoordsText(), "120,50, 180,90");
  EXPECT_EQ(street.ActiveArea()->GetAttr(AreaAttrIndex::Href), "r.html");
  PasteAreas(street, copied);
  EXPECT_EQ(street.ActiveArea()->Name(), "Area2");
  EXPECT_EQ(street.ActiveArea()->CoordsText(), "130,60, 190,100");

  // Another page: the ID is free there.
  TPageWorld other;
  other.Import("<IMG SRC=\"a.gif\" USEMAP=\"#a\"><MAP NAME=\"a\"></MAP>");
  EXPECT_EQ(PasteAreas(other.MapAt(0), copied), 1);
  EXPECT_EQ(other.AreaAt(0, 0).AreaTag(), w.Rect().AreaTag());
  SyncToSource(other.Doc);
  EXPECT_NE(other.Doc.Html.Text.find(w.Rect().AreaTag()), std::string::npos);
}

TEST(AreaClipboard, HandWrittenAreaTextOfAnyCaseAndQuotesMakesAreas) {
  TKeysWorld w;
  const std::string text =
      "Some page text <p>with a map:\n"
      "<map name=x><area Shape='Poly' coords=\"1, 2, 30,2,15,20\" HREF=x.html "
      "onClick='go()' nohref>\n"
      "<AREA shape=circ COORDS=5,5,4 alt=\"A &amp; B\" data-k='v'></map>\n"
      "<AREAX COORDS=1,1,2,2> <ar ea>";
  EXPECT_EQ(PasteAreas(w.MapAt(1), text), 2);
  TLayer& layer = w.LayerOf(1);
  ASSERT_EQ(layer.ChildCount(), 2);
  EXPECT_EQ(layer.AreaAt(0)->AreaTag(),
            "     <AREA SHAPE=\"POLY\" HREF=\"x.html\" OnClick='go()' "
            "COORDS=\"1,2, 30,2, 15,20, 1,2\" nohref>\r\n");
  EXPECT_EQ(layer.AreaAt(1)->AreaTag(),
            "     <AREA SHAPE=\"CIRCLE\" HREF=\"#\" ALT=\"A &amp; B\" COORDS=\"5,5,4\" "
            "data-k='v'>\r\n");
  // Text without AREA tags makes nothing and is no step.
  w.Doc.History.Clear();
  EXPECT_EQ(PasteAreas(w.Plan(), "just words, <b>bold</b>"), 0);
  EXPECT_FALSE(w.Doc.History.CanUndo());
}

TEST(AreaClipboard, ALockedActiveLayerTakesNothing) {
  TKeysWorld w;
  w.Layer().SetEditable(false);
  w.Ui.Answer(TMsgResult::OK);
  EXPECT_EQ(PasteAreas(w.Plan(), "<AREA COORDS=\"1,1,5,5\">"), 0);
  EXPECT_EQ(w.Layer().ChildCount(), 3);
  EXPECT_EQ(w.TakeMessages().size(), 1u);
}

TEST(PolygonPoints, DoubleClickOnAnEdgeInsertsAPointAndDelRemovesOne) {
  TKeysWorld w;
  w.Poly().SetActive(true);
  // The first click of the double click lands on the outline and keeps the polygon.
  w.Click({230, 200});
  EXPECT_EQ(w.Plan().ActiveArea(), &w.Poly());
  EXPECT_TRUE(InsertPointAtPointer(w.Plan()));
  EXPECT_EQ(w.Poly().CoordsText(), "200,200, 230,200, 260,200, 230,250, 200,200");
  EXPECT_EQ(w.Poly().Points().Count(), 4);
  EXPECT_EQ(w.Doc.History.UndoCaption(), "Insert Point");
  TShiftState none;
  MouseMove(w.Plan(), none, 245 + M, 225 + M);
  EXPECT_EQ(EdgeUnderPointer(w.Plan()), 2);
  EXPECT_EQ(VertexUnderPointer(w.Plan()), -1);
  // Off the outline nothing happens.
  MouseMove(w.Plan(), none, 230 + M, 220 + M);
  EXPECT_FALSE(InsertPointAtPointer(w.Plan()));

  // Del over a vertex's handle removes it; a polygon keeps three.
  MouseMove(w.Plan(), none, 231 + M, 201 + M);
  EXPECT_EQ(VertexUnderPointer(w.Plan()), 1);
  EXPECT_TRUE(w.Key(TSurfaceKey::Delete));
  EXPECT_EQ(w.Poly().CoordsText(), "200,200, 260,200, 230,250, 200,200");
  EXPECT_EQ(w.Doc.History.UndoCaption(), "Delete Point");
  MouseMove(w.Plan(), none, 260 + M, 200 + M);
  EXPECT_TRUE(w.Key(TSurfaceKey::Backspace));
  EXPECT_EQ(w.Poly().Points().Count(), 3);
  // Away from every vertex Del is no point's.
  MouseMove(w.Plan(), none, 100 + M, 280 + M);
  EXPECT_FALSE(w.Key(TSurfaceKey::Delete));

  w.Doc.History.Undo();
  EXPECT_EQ(w.Poly().Points().Count(), 4);
  w.Doc.History.Undo();
  EXPECT_EQ(w.Poly().Points().Count(), 3);
}

TEST(PolygonPoints, InsertAndDeleteCases) {
  struct TCase {
    const char* What;
    bool Insert;
    int Index;
    TPoint P;
    const char* Coords;
  } const cases[] = {
      {"after the first vertex", true, 0, {230, 200}, "200,200, 230,200, 260,200, 230,250, 200,200"},
      {"on the closing edge", true, 2, {215, 225}, "200,200, 260,200, 230,250, 215,225, 200,200"},
      {"no such edge", true, 3, {0, 0}, "200,200, 260,200, 230,250, 200,200"},
      {"never below three", false, 1, {}, "200,200, 260,200, 230,250, 200,200"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    TKeysWorld w;
    if (c.Insert)
      InsertPoint(w.Poly(), c.Index, c.P);
    else
      DeletePoint(w.Poly(), c.Index);
    EXPECT_EQ(w.Poly().CoordsText(), c.Coords);
  }
}

}  // namespace
}  // namespace zonemap

namespace zonemap {
namespace {

// Names of the selected areas in the map's order; "-" for an area without ID.
std::string SelectedNames(const TMap& map) {
  std::string names;
  for (const TArea* area : SelectedAreas(map)) names += area->Name().empty() ? "-" : area->Name();
  return names;
}

struct TSelectWorld : TKeysWorld {
  void Press(TPoint p, bool shift = false) {
    TShiftState state;
    state.Left = true;
    state.Shift = shift;
    MouseDown(Plan(), state, p.x + M, p.y + M);
  }
  void Release(TPoint p) { MouseUp(Plan(), p.x + M, p.y + M); }
  void Drag(TPoint from, TPoint to, bool shift = false) {
    Press(from, shift);
    TShiftState left;
    left.Left = true;
    MouseMove(Plan(), left, to.x + M, to.y + M);
    Release(to);
  }
};

TEST(SeveralAreas, ShiftClickRubberBandAndSelectAllBuildTheSelection) {
  TSelectWorld w;
  w.Click({150, 70});
  EXPECT_EQ(SelectedNames(w.Plan()), "r");
  w.Press({50, 50}, true);
  w.Release({50, 50});
  EXPECT_EQ(SelectedNames(w.Plan()), "r-");
  // The first selected stays the one the inspector shows; the status bar counts.
  EXPECT_EQ(w.Plan().ActiveArea(), &w.Rect());
  EXPECT_EQ(w.Main.Status[1], "Selected areas : 2");
  // Shift+click on the active area hands the first place on.
  w.Press({150, 70}, true);
  w.Release({150, 70});
  EXPECT_EQ(SelectedNames(w.Plan()), "-");
  EXPECT_EQ(w.Plan().ActiveArea(), &w.Circle());

  // A band round the rectangle and the polygon, not wholly round the circle.
  w.Drag({100, 30}, {300, 300});
  EXPECT_EQ(SelectedNames(w.Plan()), "rp");
  // With Shift it adds.
  w.Drag({20, 20}, {80, 80}, true);
  EXPECT_EQ(SelectedNames(w.Plan()), "r-p");
  // A plain click on empty space clears it all.
  w.Click({350, 20});
  EXPECT_EQ(SelectedNames(w.Plan()), "");

  // Select All takes the visible editable layers only.
  TLayer& locked = TNodeData::Create<TLayer>(w.Plan(), true, "Locked");
  TNodeData::Create<TRectArea>(locked, TRect{300, 10, 320, 30}, true, "l");
  locked.SetEditable(false);
  SelectAll(w.Plan());
  EXPECT_EQ(SelectedNames(w.Plan()), "r-p");
  // Choosing an area elsewhere (the Object List) selects it alone.
  w.Poly().SetActive(true);
  EXPECT_EQ(SelectedNames(w.Plan()), "p");
  SelectAll(w.Plan());
  EXPECT_EQ(w.Plan().ActiveArea(), &w.Poly());
  EXPECT_TRUE(w.Key(TSurfaceKey::Escape));
  EXPECT_EQ(SelectedNames(w.Plan()), "");
}

TEST(SeveralAreas, MovingDeletingOrderAndCopyActOnAllSelected) {
  TSelectWorld w;
  SelectAll(w.Plan());
  EXPECT_TRUE(w.Key(TSurfaceKey::Right, true));
  EXPECT_EQ(w.Rect().CoordsText(), "130,50, 190,90");
  EXPECT_EQ(w.Circle().CoordsText(), "60,50,20");
  EXPECT_EQ(w.Poly().CoordsText(), "210,200, 270,200, 240,250, 210,200");
  w.Doc.History.Undo();
  EXPECT_EQ(w.Rect().CoordsText(), "120,50, 180,90");
  EXPECT_EQ(w.AreaAt(0, 1).CoordsText(), "50,50,20");

  // A drag of one of them drags them all, as one step.
  w.Rect().SetActive(true);
  w.Press({50, 50}, true);
  w.Release({50, 50});
  w.Drag({150, 70}, {155, 60});
  EXPECT_EQ(w.Rect().CoordsText(), "125,40, 185,80");
  EXPECT_EQ(w.Circle().CoordsText(), "55,40,20");
  EXPECT_EQ(w.Poly().CoordsText(), "200,200, 260,200, 230,250, 200,200");
  EXPECT_EQ(w.Doc.History.UndoCaption(), "Move Area");
  // A click on one of them without moving selects it alone.
  w.Press({50, 50}, true);
  w.Release({50, 50});
  w.Drag({150, 70}, {150, 70});
  EXPECT_EQ(SelectedNames(w.Plan()), "r");

  // Copy gives the lines in the map's order; Order moves them as a block.
  w.Press({230, 220}, true);
  w.Release({230, 220});
  EXPECT_EQ(AreasText(w.Plan()), w.Rect().AreaTag() + w.Poly().AreaTag());
  const TArea* circle = &w.Circle();
  const auto order = [&w] {
    std::string names;
    for (int i = 0; i < w.Layer().ChildCount(); ++i) {
      const std::string& name = w.Layer().AreaAt(i)->Name();
      names += name.empty() ? "-" : name;
    }
    return names;
  };
  OrderAreas(w.Plan(), TAreaOrder::ToBack);
  EXPECT_EQ(order(), "-rp");
  EXPECT_EQ(w.Layer().AreaAt(0), circle);
  OrderAreas(w.Plan(), TAreaOrder::ForwardOne);
  EXPECT_EQ(order(), "rp-");
  OrderAreas(w.Plan(), TAreaOrder::BackOne);
  EXPECT_EQ(order(), "-rp");
  OrderAreas(w.Plan(), TAreaOrder::ToFront);
  EXPECT_EQ(order(), "rp-");
  EXPECT_EQ(SelectedNames(w.Plan()), "rp");
  EXPECT_EQ(w.Doc.History.UndoCaption(), "Order Area");
  w.Doc.History.Undo();
  EXPECT_EQ(order(), "-rp");
  w.Doc.History.Redo();
  EXPECT_EQ(order(), "rp-");
  // The history selects what it changed, alone; the two are picked again.
  w.Layer().AreaAt(0)->SetActive(true);
  w.Press({230, 220}, true);
  w.Release({230, 220});
  // Pasted copies are the new selection.
  EXPECT_EQ(DuplicateAreas(w.Plan()), 2);
  EXPECT_EQ(SelectedNames(w.Plan()), "Area1Area2");
  DeleteAreas(w.Plan());
  EXPECT_EQ(w.Layer().ChildCount(), 3);
  SelectAll(w.Plan());
  DeleteAreas(w.Plan());
  EXPECT_EQ(w.Layer().ChildCount(), 0);
  EXPECT_EQ(w.Doc.History.UndoCaption(), "Delete Areas");
  w.Doc.History.Undo();
  EXPECT_EQ(w.Layer().ChildCount(), 3);
}

}  // namespace
}  // namespace zonemap

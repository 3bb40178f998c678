// Undo and redo of every edit of the command layer: each command taken back leaves the
// saved page and project bytes as they were, done again as they were after it.

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "PageWorld.h"
#include "document/AreaClipboard.h"
#include "document/AreaEdits.h"
#include "document/DocFiles.h"
#include "document/Edits.h"
#include "document/History.h"
#include "document/Project.h"
#include "model/Editing.h"
#include "model/Lines.h"
#include "model/PolyArea.h"
#include "model/RulerPull.h"

namespace zonemap {
namespace {

using testpages::TPageWorld;

// Two maps with their pictures, areas of every shape, attributes the table knows and
// ones it does not, and text around the maps that must stay as it is.
const std::string Page =
    "<HTML>\r\n<HEAD><TITLE>Shop</TITLE></HEAD>\r\n<BODY>\r\n"
    "<P>Floor plan</P>\r\n"
    "<IMG SRC=\"plan.gif\" USEMAP=\"#plan\" WIDTH=400 HEIGHT=300 BORDER=0>\r\n"
    "<IMG SRC=\"logo.gif\" WIDTH=50 HEIGHT=20>\r\n"
    "<MAP NAME=\"plan\">\r\n"
    "<AREA SHAPE=RECT COORDS=\"10,10,100,60\" HREF=\"a.html\" ALT=\"Entrance\" ID=door>\r\n"
    "<AREA SHAPE=CIRCLE COORDS=\"200,150,30\" HREF=\"b.html\" DATA-X=7>\r\n"
    "<AREA SHAPE=POLY COORDS=\"300,20,380,20,340,90\" HREF=\"c.html\" TITLE=\"Till\">\r\n"
    "</MAP>\r\n"
    "<P>Street</P>\r\n"
    "<IMG SRC=\"street.gif\" USEMAP=\"#street\" WIDTH=200 HEIGHT=100>\r\n"
    "<MAP NAME=\"street\">\r\n"
    "<AREA SHAPE=RECT COORDS=\"0,0,50,50\" HREF=\"s.html\" ID=corner>\r\n"
    "</MAP>\r\n"
    "</BODY>\r\n</HTML>\r\n";

// Imports the page, then empties the history and clears the modified flag, so that the command
// under test is the only step to take back and undoing it must bring the document to an unmodified
// state.
struct THistoryWorld : TPageWorld {
  THistoryWorld() {
    Import(Page);
    Doc.History.Clear();
    Doc.SetModified(false);
    MapAt(0).SetActive(true);
  }
  // What Save writes: the page with the maps' tags, and the project part.
  std::string Bytes() {
    // The working text only shows the current maps after this call. Joining it with the project
    // part means that a difference in either one makes two results unequal.
    SyncToSource(Doc);
    return Doc.Html.Text + "\n--project--\n" + WriteProjectText(Doc);
  }
  // Looks the map up by position at each call, so after a Delete Map it gives the map that moved
  // up to position 0. A reference taken earlier does not follow.
  TMap& Plan() { return MapAt(0); }
  TLayer& PlanLayer() { return LayerOf(0); }
};

// A surface press, move and release with the arrow tool or a drawing tool.
void Drag(TMap& map, TPoint from, TPoint to) {
  // Points are given in picture coordinates, while the surface handlers expect the margin on top:
  // a press at 50,30 is sent as 50 + Margin, 30 + Margin. The left button stays down for the move,
  // as in a real drag.
  TShiftState left;
  left.Left = true;
  MouseDown(map, left, from.x + TMap::Margin, from.y + TMap::Margin);
  MouseMove(map, left, to.x + TMap::Margin, to.y + TMap::Margin);
  MouseUp(map, to.x + TMap::Margin, to.y + TMap::Margin);
}

// One edit with the caption its step must carry for both undo and redo. Setup runs before the
// first bytes are taken, so what it adds belongs to the state an undo must return to. Delete
// Point, for one, starts from a polygon that Setup gave a fourth corner.
struct TCommandCase {
  const char* Caption;
  std::function<void(THistoryWorld&)> Do;
  // What the document holds besides the page, before the command.
  std::function<void(THistoryWorld&)> Setup = nullptr;
};

// The lambdas capture nothing and get their world as a parameter, so one table serves all rounds
// and no case sees what another did. Captions may repeat, since the same edit can be reached by
// different routes, such as a drag, a move between layers or a nudge.
const std::vector<TCommandCase>& Commands() {
  static const std::vector<TCommandCase> cases = {
      {"Delete Map", [](THistoryWorld& w) { DeleteMap(w.Plan()); }},
      {"Delete Map", [](THistoryWorld& w) { DeleteMap(w.MapAt(1)); }},
      {"Delete Layer", [](THistoryWorld& w) { DeleteLayer(w.PlanLayer()); }},
      {"Delete Area", [](THistoryWorld& w) { DeleteArea(w.AreaAt(0, 1)); }},
      {"New Layer", [](THistoryWorld& w) { NewLayer(w.Plan()); }},
      {"Rename Map", [](THistoryWorld& w) { RenameNode(w.Plan(), "floor"); }},
      {"Rename Layer", [](THistoryWorld& w) { RenameNode(w.PlanLayer(), "Shops"); }},
      {"Rename Area", [](THistoryWorld& w) { RenameNode(w.AreaAt(0, 2), "till"); }},
      {"Rename Area", [](THistoryWorld& w) { SetAreaAttr(w.AreaAt(0, 0), AreaAttrIndex::Id, ""); }},
      {"Set HREF", [](THistoryWorld& w) { SetAreaAttr(w.AreaAt(0, 1), AreaAttrIndex::Href, "x.html"); }},
      {"Set Status Text", [](THistoryWorld& w) { ApplyAreaStatus(w.AreaAt(0, 0), "Come in"); }},
      {"Set Hint",
       [](THistoryWorld& w) {
         // The answer has to be queued before the call, because the question comes up inside it.
         w.Ui.Answer(TMsgResult::Yes);  // over the TITLE there
         ApplyAreaHint(w.AreaAt(0, 2), "Pay here");
       }},
      {"Move Area",
       [](THistoryWorld& w) {
         // Into the other map's layer, after its first area.
         MoveNode(w.AreaAt(0, 0), w.LayerOf(1), w.LayerOf(1).AreaAt(0));
       }},
      {"Move Layer",
       [](THistoryWorld& w) { MoveNode(w.PlanLayer(), w.MapAt(1), &w.LayerOf(1)); }},
      {"Order Area",
       [](THistoryWorld& w) {
         // The layer is passed and the area is chosen by being active. It must not be at the back
         // already, or the bytes would not change and the case would fail; the first of three
         // areas does change place.
         w.AreaAt(0, 0).SetActive(true);
         OrderArea(w.PlanLayer(), TAreaOrder::ToBack);
       }},
      {"Convert Area",
       [](THistoryWorld& w) {
         w.AreaAt(0, 1).SetActive(true);
         ConvertAreaShape(w.PlanLayer(), TAreaShape::Polygon);
       }},
      {"New Map", [](THistoryWorld& w) { NewMapForImage(w.Doc, "/site/pages/extra.gif"); }},
      {"New Map",
       [](THistoryWorld& w) {
         // find gives a zero-based offset, while the range starts one higher. The length counts
         // both angle brackets: the logo tag has its closing bracket 38 characters after the
         // opening one, so len is 39.
         const std::size_t at = w.Doc.Html.Text.find("<IMG SRC=\"logo.gif\"");
         const int len = static_cast<int>(w.Doc.Html.Text.find('>', at) - at + 1);
         NewMapFromImgTag(w.Doc, MakeRange(static_cast<int>(at) + 1, len));
       }},
      {"Map Settings",
       [](THistoryWorld& w) {
         TMap& map = w.Plan();
         // The step lives until the lambda returns, so every change below goes into one step under
         // one caption. It has to be opened before the first change, or a single undo would not
         // bring all of them back.
         TEditStep step(w.Doc.EditLog(), "Map Settings", map, TEditScope::Own, TStepKind::Page);
         map.Rename("ground");
         map.SetWidth(500);
         map.CrossSize = 9;
         map.Prefix = "part";
         map.ImgAttrs.ClearItems();
         map.GuideV().SetLinesText("40,80");
         map.CutH().SetLinesText("150");
         // The model is changed directly here, not through a command function, so the flag the
         // test asks for is raised by hand.
         map.Doc().SetModified(true);
       }},
      {"Layer Settings",
       [](THistoryWorld& w) {
         TLayer& layer = w.PlanLayer();
         TEditStep step(w.Doc.EditLog(), "Layer Settings", layer, TEditScope::Own);
         layer.Rename("Rooms");
         layer.SetVisible(false);
         layer.SetPenColor(0x00FF00);
         layer.SetBrushStyle(3);
         layer.Doc().SetModified(true);
       }},
      {"Move Area",
       [](THistoryWorld& w) {
         // The press at 50,30 falls inside the rectangle 10,10,100,60 and away from its corners,
         // so the drag moves the area as a whole.
         State().Tool = 1;
         Drag(w.Plan(), {50, 30}, {70, 45});
       }},
      {"Reshape Area",
       [](THistoryWorld& w) {
         State().Tool = 1;
         // The same tool as in the move above, but the press hits the corner 100,60 of the active
         // rectangle, so the step is a reshape and not a move.
         w.AreaAt(0, 0).SetActive(true);
         Drag(w.Plan(), {100, 60}, {130, 90});
       }},
      {"Draw Rectangle",
       [](THistoryWorld& w) {
         // The drag starts on free ground: the circle at 200,150 with radius 30 ends at y 180,
         // above the press at y 200.
         State().Tool = 2;
         Drag(w.Plan(), {150, 200}, {250, 260});
       }},
      {"Draw Circle",
       [](THistoryWorld& w) {
         State().Tool = 3;
         Drag(w.Plan(), {100, 200}, {120, 200});
       }},
      {"Draw Polygon",
       [](THistoryWorld& w) {
         State().Tool = 4;
         TShiftState left;
         left.Left = true;
         // A polygon is not one drag: each of its three corners takes a press and a release, with
         // a move leading to the next. The double click finishes the shape, and it must come
         // before the lambda returns because the undo caption is read right after.
         constexpr int M = TMap::Margin;
         MouseDown(w.Plan(), left, 20 + M, 200 + M);
         MouseUp(w.Plan(), 20 + M, 200 + M);
         MouseMove(w.Plan(), left, 80 + M, 200 + M);
         MouseDown(w.Plan(), left, 80 + M, 200 + M);
         MouseUp(w.Plan(), 80 + M, 200 + M);
         MouseMove(w.Plan(), left, 50 + M, 260 + M);
         MouseDown(w.Plan(), left, 50 + M, 260 + M);
         MouseUp(w.Plan(), 50 + M, 260 + M);
         DoubleClick(w.Plan());
       }},
      {"Move Guideline",
       [](THistoryWorld& w) {
         // Setup put a guide at x 120. The press at 120,250 lies on it and clear of all three
         // areas, so it takes hold of the guide and not of an area.
         State().Tool = 1;
         State().GuidesVisible = true;
         Drag(w.Plan(), {120, 250}, {160, 250});
       },
       [](THistoryWorld& w) { w.Plan().GuideV().SetLinesText("120"); }},
      {"Add Cutline",
       [](THistoryWorld& w) {
         // Ruler positions are passed without the surface margin. The pull starts on the strip at
         // y 5 and is released at y 60, with x held at 100 throughout.
         RulerMouseDown(&w.Plan(), TRulerSide::TopStrip, TMouseButton::Right, 100, 5);
         RulerMouseMove(&w.Plan(), TRulerSide::TopStrip, 100, 60);
         RulerMouseUp(&w.Plan(), TRulerSide::TopStrip, 100, 60);
       }},
      {"Move Area",
       [](THistoryWorld& w) {
         // MoveAreas is given only the map, so the area to move has to be made active first. The
         // resize, duplicate and cut cases below depend on the same thing.
         w.AreaAt(0, 1).SetActive(true);
         MoveAreas(w.Plan(), -10, 1);
       }},
      {"Resize Area",
       [](THistoryWorld& w) {
         w.AreaAt(0, 2).SetActive(true);
         ResizeAreas(w.Plan(), 10, -10);
       }},
      {"Paste Area",
       [](THistoryWorld& w) {
         // Two tags of different case and quoting arrive in one paste, and one undo must remove
         // both. The ID door is already used in the other map, so the paste also meets a name that
         // is taken.
         w.MapAt(1).SetActive(true);
         PasteAreas(w.MapAt(1), "<AREA SHAPE=CIRCLE COORDS=\"20,20,5\" ID=door>"
                                "<area shape=poly coords='1,1,9,1,5,5'>");
       }},
      {"Duplicate Area",
       [](THistoryWorld& w) {
         w.AreaAt(0, 0).SetActive(true);
         DuplicateAreas(w.Plan());
       }},
      {"Cut Area",
       [](THistoryWorld& w) {
         w.AreaAt(0, 0).SetActive(true);
         CutAreas(w.Plan());
       }},
      {"Insert Point",
       [](THistoryWorld& w) {
         // The cast holds because the third area of the page is its POLY; reordering the areas in
         // Page would break it. The new point 360,55 is the middle of the edge from 380,20 to
         // 340,90, which starts at point 1.
         InsertPoint(static_cast<TPolyArea&>(w.AreaAt(0, 2)), 1, {360, 55});
       }},
      {"Delete Point",
       [](THistoryWorld& w) { DeletePoint(static_cast<TPolyArea&>(w.AreaAt(0, 2)), 0); },
       [](THistoryWorld& w) { w.AreaAt(0, 2).Points().InsertPoint(3, 320, 60); }},
      {"Edit HTML Source",
       [](THistoryWorld& w) {
         // Typing starts from the synchronised text, so the replaced words are the only
         // difference. The editor is then marked modified by hand, to stand for a user's typing,
         // before the text is read back.
         SyncToSource(w.Doc);
         std::string typed = w.Doc.Html.Text;
         typed.replace(typed.find("Floor plan"), 10, "Ground floor");
         w.Editor.SetText(typed);
         w.Editor.SetModified(true);
         SyncFromSource(w.Doc);
       }},
  };
  return cases;
}

// Each case gets a fresh world, and the bytes before and after the command serve as the two fixed
// states that every undo and redo must hit exactly. A failed ASSERT leaves the whole test, so the
// cases after it do not run.
TEST(History, EveryCommandUndoesAndRedoesToTheSameBytes) {
  for (const TCommandCase& c : Commands()) {
    SCOPED_TRACE(c.Caption);
    THistoryWorld w;
    if (c.Setup) c.Setup(w);
    const std::size_t steps = w.Doc.History.StepCount();
    const std::string before = w.Bytes();
    c.Do(w);
    ASSERT_EQ(w.Doc.History.UndoCaption(), c.Caption);
    // The guideline and cutline cases, whose captions end in "line", are let off: they need not
    // mark the document as modified.
    ASSERT_TRUE(w.Doc.Modified() || std::string(c.Caption).ends_with("line"));
    const std::string after = w.Bytes();
    // Without this a command that did nothing would pass all the comparisons below.
    ASSERT_NE(after, before);
    w.Doc.History.Undo();
    EXPECT_EQ(w.Bytes(), before);
    EXPECT_EQ(w.Doc.History.RedoCaption(), c.Caption);
    EXPECT_FALSE(w.Doc.Modified());
    w.Doc.History.Redo();
    EXPECT_EQ(w.Bytes(), after);
    // Twice round, as a user going back and forth does.
    w.Doc.History.Undo();
    EXPECT_EQ(w.Bytes(), before);
    w.Doc.History.Redo();
    EXPECT_EQ(w.Bytes(), after);
    EXPECT_GE(w.Doc.History.StepCount(), steps);
    // The tree the Object List shows is the document's own again.
    ExpectMirrors(w.Doc, w.Tree);
  }
}

TEST(History, TheSelectionAfterAnUndoIsTheChangedAreaOrNone) {
  THistoryWorld w;
  // This reference is not used after the delete; the area that comes back is reached through the
  // map's selection.
  TArea& door = w.AreaAt(0, 0);
  DeleteArea(door);
  w.Doc.History.Undo();
  ASSERT_NE(w.Plan().ActiveArea(), nullptr);
  EXPECT_EQ(w.Plan().ActiveArea()->Name(), "door");

  // Undoing a drawing removes the very area that was selected, so nothing may stay selected; the
  // redo must select it again.
  State().Tool = 2;
  Drag(w.Plan(), {150, 200}, {250, 260});
  w.Doc.History.Undo();
  EXPECT_EQ(w.Plan().ActiveArea(), nullptr);
  w.Doc.History.Redo();
  ASSERT_NE(w.Plan().ActiveArea(), nullptr);
  // The coordinates equal the points given to Drag, so the margin added there has been taken off
  // again.
  EXPECT_EQ(w.Plan().ActiveArea()->CoordsText(), "150,200, 250,260");
}

// The saved state lies after the first step. Undoing the second step reaches it and the flag
// drops, undoing the first goes past it and the flag rises, and one redo lands on it again.
TEST(History, ModifiedFollowsTheHistory) {
  THistoryWorld w;
  SetAreaAttr(w.AreaAt(0, 0), AreaAttrIndex::Href, "one.html");
  EXPECT_TRUE(w.Doc.Modified());
  // Saved here.
  w.Doc.SetModified(false);
  SetAreaAttr(w.AreaAt(0, 0), AreaAttrIndex::Href, "two.html");
  EXPECT_TRUE(w.Doc.Modified());
  w.Doc.History.Undo();
  EXPECT_FALSE(w.Doc.Modified());
  w.Doc.History.Undo();
  EXPECT_TRUE(w.Doc.Modified());
  w.Doc.History.Redo();
  EXPECT_FALSE(w.Doc.Modified());

  // A new step on the way back drops the saved state for good.
  w.Doc.History.Undo();
  // The redo discarded here led to the saved state, so no undo or redo can reach that state any
  // more, and the flag stays up even at the start of the history.
  SetAreaAttr(w.AreaAt(0, 0), AreaAttrIndex::Href, "three.html");
  w.Doc.History.Undo();
  EXPECT_TRUE(w.Doc.Modified());
  EXPECT_FALSE(w.Doc.History.CanRedo() && w.Doc.History.RedoCaption() != "Set HREF");

  // A new document has no history.
  w.Ui.Answer(TMsgResult::No);
  // The document is still modified here, which is why a No was queued beforehand.
  NewDocument(w.Doc);
  EXPECT_FALSE(w.Doc.History.CanUndo());
  EXPECT_FALSE(w.Doc.History.CanRedo());
  EXPECT_FALSE(w.Doc.Modified());
}

// Moves one area among 20000 and measures the history. Each tag takes over 50 bytes, so a copy of
// the page would need more than a million, far beyond the 2048 allowed.
TEST(History, AStepKeepsTheChangeNotTheDocument) {
  TPageWorld w;
  std::string page = "<HTML><BODY>\r\n<IMG SRC=\"x.gif\" USEMAP=\"#big\">\r\n<MAP NAME=\"big\">\r\n";
  for (int i = 0; i < 20000; ++i) {
    // Lays the areas out in rows of 200, 5 apart and 4 wide, so none overlap. Area 10000 gets x 0
    // and y 250, that is 0,250,4,254.
    const int x = (i % 200) * 5;
    const int y = (i / 200) * 5;
    page += "<AREA SHAPE=RECT COORDS=\"" + std::to_string(x) + "," + std::to_string(y) + "," +
            std::to_string(x + 4) + "," + std::to_string(y + 4) + "\" HREF=\"p" +
            std::to_string(i) + ".html\">\r\n";
  }
  page += "</MAP>\r\n</BODY></HTML>\r\n";
  w.Import(page);
  w.Doc.History.Clear();
  TArea& area = w.AreaAt(0, 10000);
  const std::string coords = area.CoordsText();
  {
    // The inner block ends the step before the history is measured and undone.
    TEditStep step(w.Doc.EditLog(), "Move Area", area, TEditScope::Whole);
    area.BeginDrag();
    area.DragTo(area.Points().X(0) + 3, area.Points().Y(0) + 3);
    area.EndDrag(true);
  }
  ASSERT_NE(w.AreaAt(0, 10000).CoordsText(), coords);
  EXPECT_GT(w.Doc.History.Bytes(), 0u);
  EXPECT_LT(w.Doc.History.Bytes(), 2048u);
  w.Doc.History.Undo();
  EXPECT_EQ(w.AreaAt(0, 10000).CoordsText(), coords);
  EXPECT_EQ(w.LayerOf(0).ChildCount(), 20000);
}

TEST(History, TheOldestStepsGoPastTheMemoryLimit) {
  THistoryWorld w;
  // Steps of 2 MiB each: the title before and after.
  const std::string big(std::size_t{1} << 20, 'x');
  // The number at the end makes each title differ from the last, so every round is a real change.
  // Some 600 MiB are offered in all.
  for (int i = 0; i < 300; ++i)
    SetAreaAttr(w.AreaAt(0, 0), AreaAttrIndex::Title, big + std::to_string(i));
  EXPECT_LE(w.Doc.History.Bytes(), THistory::MaxBytes);
  EXPECT_LT(w.Doc.History.StepCount(), 300u);
  // The lower bound catches a history that drops far more than it must: 120 steps are still about
  // 240 MiB.
  EXPECT_GE(w.Doc.History.StepCount(), 120u);
  // Undone as far as it goes, the state is that of the oldest step kept, still modified.
  while (w.Doc.History.CanUndo()) w.Doc.History.Undo();
  // The area starts without a TITLE. A title left after the last undo shows that the first steps
  // are gone, and with them the way back to the unmodified state.
  EXPECT_NE(w.AreaAt(0, 0).GetAttr(AreaAttrIndex::Title), "");
  EXPECT_TRUE(w.Doc.Modified());
}

// A random walk of commands, undos and redos ends where the commands left standing end
// when they are done again from the start without any undo.
TEST(History, ARandomSequenceEndsAsItsReplay) {
  // Count must stay last, as it is the number of kinds and the bound for the random choice.
  enum TKind { SetHref, Delete, Draw, Move, NewLayerKind, Rename, Count };
  struct TCommand {
    TKind Kind;
    int Pick;
  };
  // Pick is reduced by the current number of children, so a command finds the same node in the
  // replay as long as the tree is the same: 7 among three areas gives index 1. No kind deletes a
  // layer, so the first modulo never divides by zero. In an empty layer the commands that need an
  // area do nothing.
  const auto apply = [](THistoryWorld& w, const TCommand& c) {
    TMap& map = w.Plan();
    TLayer& layer = *map.LayerAt(c.Pick % map.ChildCount());
    TArea* area = layer.ChildCount() ? layer.AreaAt(c.Pick % layer.ChildCount()) : nullptr;
    switch (c.Kind) {
      case SetHref:
        if (area) SetAreaAttr(*area, AreaAttrIndex::Href, "h" + std::to_string(c.Pick) + ".html");
        break;
      case Delete:
        if (area) DeleteArea(*area);
        break;
      case Draw:
        // Drawing is tied to the picked layer and does not depend on what an earlier undo left
        // selected.
        layer.SetActive(true);
        State().Tool = 2;
        Drag(map, {c.Pick % 300, 200}, {c.Pick % 300 + 20, 230});
        break;
      case Move:
        if (area) MoveNode(*area, *map.LayerAt(0), nullptr);
        break;
      case NewLayerKind:
        NewLayer(map);
        break;
      case Rename:
        if (area) RenameNode(*area, "n" + std::to_string(c.Pick));
        break;
      default:
        break;
    }
  };
  // The fixed seed gives the same walk in every run, so a failure can be repeated.
  std::mt19937 random(19);
  THistoryWorld w;
  std::vector<TCommand> done;
  std::vector<TCommand> undone;
  for (int i = 0; i < 400; ++i) {
    // Rolls 0 and 1 undo, 2 redoes, and the rest run a new command. A roll of 0 or 1 with nothing
    // to undo becomes a redo if there is one.
    const int roll = static_cast<int>(random() % 10);
    if (roll < 2 && !done.empty()) {
      w.Doc.History.Undo();
      // The two lists shadow the history: each undo or redo moves one command across, so done
      // holds the commands still in effect, in order.
      undone.push_back(done.back());
      done.pop_back();
    } else if (roll < 3 && !undone.empty()) {
      w.Doc.History.Redo();
      done.push_back(undone.back());
      undone.pop_back();
    } else {
      const std::size_t steps = w.Doc.History.StepCount();
      const TCommand c{static_cast<TKind>(random() % Count), static_cast<int>(random() % 1000)};
      // A new step that takes the place of a single undone one may leave the count unchanged, so
      // the loss of the redo is checked as well.
      const bool redoable = w.Doc.History.CanRedo();
      apply(w, c);
      // A command that changed nothing is no step and leaves the redo list alone.
      if (w.Doc.History.StepCount() != steps || redoable != w.Doc.History.CanRedo()) {
        done.push_back(c);
        undone.clear();
      }
    }
  }
  THistoryWorld replay;
  for (const TCommand& c : done) apply(replay, c);
  EXPECT_EQ(w.Bytes(), replay.Bytes());
}

TEST(History, ObserversHearOncePerStep) {
  // Keeps the kinds of change in the order they were announced, so extra, missing or swapped calls
  // all show in one comparison.
  struct TCounter final : TDocObserver {
    std::vector<TDocChange> Heard;
    void Changed(TDocChange what, TNodeData*) override { Heard.push_back(what); }
  };
  THistoryWorld w;
  TCounter counter;
  w.Doc.Subscribe(counter);
  DeleteLayer(w.PlanLayer());
  w.Doc.History.Undo();
  w.Doc.History.Redo();
  // The counter is destroyed before the world, being declared later, so it must be taken off
  // first. The delete that follows must not reach it, which the list of three entries proves.
  w.Doc.Unsubscribe(counter);
  DeleteMap(w.Plan());
  EXPECT_EQ(counter.Heard,
            (std::vector<TDocChange>{TDocChange::Edited, TDocChange::Undone, TDocChange::Redone}));
}

}  // namespace
}  // namespace zonemap

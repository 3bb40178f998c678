/*
 * Checks TLines, an ascending list of guideline or cutline positions that also draws itself, by
 * comparing its text form and the exact log of a recording canvas. Tests add or parse positions,
 * look them up, draw them, or run a drag from PullLine or BeginDrag through DragTo to EndDrag.
 * Positions count from the picture's edge and the surface has 1000 before it, so position 40 is
 * expected at 1040. ActiveIndex marks the line being dragged and is -1 at rest.
 */
#include <gtest/gtest.h>

#include <climits>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "fakes/RecordingCanvas.h"
#include "model/Lines.h"
#include "shell/State.h"

using namespace zonemap;

namespace {

// A surface of a 200 by 100 map (with its margins) and fresh settings.
struct LinesTest : testing::Test {
  TStateScope Settings{std::string()};
  TRecordingSurface Box;

  LinesTest() {
    // 200 plus a margin of 1000 on both sides; the height is 100 plus the same 2000. These are the
    // far ends seen in the LineTo entries.
    Box.Width_ = 2200;
    Box.Height_ = 2100;
  }

  // The lists are made here and live as long as the test.
  TLines& Make(std::initializer_list<int> positions, bool vertical = true, bool isCut = false) {
    // Holding pointers keeps the returned references valid when a later Make grows the vector.
    Made.push_back(std::make_unique<TLines>(Box, vertical, isCut));
    for (int p : positions) Made.back()->AddLine(p);
    return *Made.back();
  }
  // Declared after Settings and Box, so the lists are destroyed before the surface they were built
  // on.
  std::vector<std::unique_ptr<TLines>> Made;
  std::string Drawn() const { return Box.Recorder.Text(); }
};

TEST_F(LinesTest, AddKeepsPositionsAscendingAndUnique) {
  TLines lines(Box, true, false);
  EXPECT_EQ(lines.AddLine(300), 0);
  EXPECT_EQ(lines.AddLine(40), 0);
  EXPECT_EQ(lines.AddLine(120), 1);
  // A duplicate is refused with -1; otherwise the result is the index the new line got, such as 1
  // for 120 between 40 and 300.
  EXPECT_EQ(lines.AddLine(40), -1);
  EXPECT_EQ(lines.AddLine(-7), 0);
  EXPECT_EQ(lines.LinesText(), "-7,40,120,300");
  EXPECT_EQ(lines.ActiveIndex, -1);
}

TEST_F(LinesTest, TextsOfTheLines) {
  TLines& lines = Make({300, 40, 120});
  EXPECT_EQ(lines.LinesText(), "40,120,300");
  EXPECT_EQ(lines.LinesTextLines(), "40\r\n120\r\n300");

  TLines& none = Make({});
  EXPECT_EQ(none.LinesText(), "");
  EXPECT_EQ(none.LinesTextLines(), "");
}

TEST_F(LinesTest, SetLinesTextReadsSortsAndDropsDuplicates) {
  struct Case {
    const char* text;
    const char* lines;
  };
  // A comma ends an item, so "5," holds one item while "5,,9" holds three, the middle one empty
  // and read as 0. Sorting then puts that 0 first.
  const Case cases[] = {
      {"300,40,120,40", "40,120,300"},
      {"7", "7"},
      {"-20,5", "-20,5"},
      // What is no number reads as 0, so such text still gives a line.
      {",", "0"},
      {"abc", "0"},
      {"5,,9", "0,5,9"},
      {"5,", "5"},
  };
  for (const Case& c : cases) {
    // Starts with other lines, so a pass also proves that the text replaces the list instead of
    // adding to it.
    TLines& lines = Make({1, 2, 3});
    lines.SetLinesText(c.text);
    EXPECT_EQ(lines.LinesText(), c.lines) << '"' << c.text << '"';
  }
}

TEST_F(LinesTest, SetLinesTextOfNothingKeepsTheLines) {
  TLines& lines = Make({10, 20});
  lines.SetLinesText("");
  EXPECT_EQ(lines.LinesText(), "10,20");
}

TEST_F(LinesTest, FindNear) {
  struct Case {
    std::initializer_list<int> lines;
    int position;
    int tolerance;
    int index;
  };
  // The result is an index into the sorted list, or -1. With 85 and 110 near 100, both are within
  // 15, and 110 wins by 10 against 15.
  const Case cases[] = {
      {{97, 99, 102}, 100, 2, 1},   // the nearest
      {{98, 102}, 100, 2, 0},       // equal distances: the smaller
      {{97, 103}, 100, 2, -1},      // both out of reach
      {{98}, 100, 2, 0},            // the reach is inclusive on both sides
      {{102}, 100, 2, 0},
      {{100}, 100, 0, 0},
      {{}, 100, 2, -1},
      {{85, 110}, 100, 15, 1},      // snapping reach
      {{-16, 3}, 0, 15, 1},         // left of the picture
      {{10, 20, 30}, 31, 15, 2},
      {{INT_MAX - 1}, INT_MAX, 15, 0},  // the reach does not wrap at the ends of int
      {{INT_MIN + 1}, INT_MIN, 15, 0},
  };
  for (const Case& c : cases) {
    TLines& lines = Make(c.lines);
    EXPECT_EQ(lines.FindNear(c.position, c.tolerance), c.index)
        << lines.LinesText() << " near " << c.position << " by " << c.tolerance;
  }
}

TEST_F(LinesTest, DrawLineCrossesTheWholeSurfaceInTheKindsLook) {
  struct Case {
    bool vertical;
    bool isCut;
    bool normal;
    const char* log;
  };
  const Case cases[] = {
      {true, false, true, "Pen(Blue,2,copy) LineTo(1040,2100)"},
      {false, false, true, "Pen(Blue,2,copy) LineTo(2200,1040)"},
      {true, true, true, "Pen(Red,1,copy) LineTo(1040,2100)"},
      {false, true, true, "Pen(Red,1,copy) LineTo(2200,1040)"},
      // A dragged line is inverted, whatever its colour.
      {true, false, false, "Pen(Black,2,notxor) LineTo(1040,2100)"},
      {false, true, false, "Pen(Black,1,notxor) LineTo(2200,1040)"},
  };
  for (const Case& c : cases) {
    // The cases share one recorder, so the previous case's drawing has to go first.
    Box.Recorder.Clear();
    TLines lines(Box, c.vertical, c.isCut);
    lines.DrawLine(40, c.normal);
    const std::string from = c.vertical ? "MoveTo(1040,0) " : "MoveTo(0,1040) ";
    EXPECT_EQ(Drawn(), from + c.log) << c.vertical << c.isCut << c.normal;
  }
}

TEST_F(LinesTest, DrawLineFollowsTheSettings) {
  Settings.Get().GuideColor = 0x008000;  // Green
  Settings.Get().GuideStyle = 0;
  // Position -1000 is the surface's own left edge: 1000 - 1000 = 0. An empty list will do, as
  // DrawLine takes its position from the argument.
  Make({}).DrawLine(-1000, true);
  EXPECT_EQ(Drawn(), "MoveTo(0,0) Pen(Green,0,copy) LineTo(0,2100)");
}

TEST_F(LinesTest, DrawAllInvertsOnlyTheDraggedLine) {
  TLines& lines = Make({10, 20, 30}, false, true);
  // Marks the middle line as dragged without drawing it, which leaves DrawAll's output alone in
  // the log.
  lines.ActiveIndex = 1;
  lines.DrawAll();
  EXPECT_EQ(Drawn(),
            "MoveTo(0,1010) Pen(Red,1,copy) LineTo(2200,1010) "
            "MoveTo(0,1020) Pen(Black,1,notxor) LineTo(2200,1020) "
            "MoveTo(0,1030) Pen(Red,1,copy) LineTo(2200,1030)");
}

TEST_F(LinesTest, PulledLineIsDraggedAndJoinsTheListInOrder) {
  TLines& lines = Make({40, 120, 300});
  lines.PullLine(5);
  EXPECT_EQ(lines.LinesText(), "5,40,120,300");
  EXPECT_EQ(lines.ActiveIndex, 0);
  EXPECT_EQ(Drawn(), "MoveTo(1005,0) Pen(Black,2,notxor) LineTo(1005,2100)");

  Box.Recorder.Clear();
  lines.DragTo(200);
  // Out of order until it is dropped.
  EXPECT_EQ(lines.LinesText(), "200,40,120,300");
  // The old place is drawn a second time before the new one. Inverting the same pixels twice
  // restores them, so this wipes the line at 5 without repainting what lies under it. The log has
  // no second Pen entry because the pen did not change.
  EXPECT_EQ(Drawn(),
            "MoveTo(1005,0) Pen(Black,2,notxor) LineTo(1005,2100) "
            "MoveTo(1200,0) LineTo(1200,2100)");

  lines.EndDrag(false);
  EXPECT_EQ(lines.LinesText(), "40,120,200,300");
  EXPECT_EQ(lines.ActiveIndex, -1);
  // Ending a drag switches on the visibility of the dragged kind only; the other flag keeps its
  // initial false.
  EXPECT_TRUE(Settings.Get().GuidesVisible);
  EXPECT_FALSE(Settings.Get().CutlinesVisible);
}

TEST_F(LinesTest, LineDroppedOntoAnotherMerges) {
  TLines& lines = Make({40, 120});
  lines.PullLine(120);  // always inserted, even over an existing line
  EXPECT_EQ(lines.Count(), 3);
  // The drop restores order and uniqueness, which PullLine suspends while the line is moving.
  lines.EndDrag(false);
  EXPECT_EQ(lines.LinesText(), "40,120");
}

TEST_F(LinesTest, RemovedLineGoesAndTheOthersStay) {
  TLines& lines = Make({40, 120, 300}, true, true);
  lines.BeginDrag(1);
  EXPECT_EQ(Drawn(), "MoveTo(1120,0) Pen(Black,1,notxor) LineTo(1120,2100)");
  lines.DragTo(500);
  // True removes the dragged line, here the one moved from 120 to 500, instead of placing it.
  lines.EndDrag(true);
  EXPECT_EQ(lines.LinesText(), "40,300");
  EXPECT_EQ(lines.ActiveIndex, -1);
  EXPECT_TRUE(Settings.Get().CutlinesVisible);
  EXPECT_FALSE(Settings.Get().GuidesVisible);
}

TEST_F(LinesTest, DragWithoutAnActiveLineChangesNothing) {
  TLines& lines = Make({40});
  // Index 3 does not exist in a list of one line, so no drag starts. The later DragTo and EndDrag
  // must then neither draw nor remove the line at 40.
  lines.BeginDrag(3);
  lines.DragTo(90);
  EXPECT_EQ(lines.ActiveIndex, -1);
  EXPECT_EQ(Drawn(), "");
  lines.EndDrag(true);
  EXPECT_EQ(lines.LinesText(), "40");
}

}  // namespace

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "document/Doc.h"
#include "fakes/RecordingViews.h"
#include "model/Lines.h"
#include "model/Map.h"
#include "model/Ruler.h"
#include "model/RulerPull.h"
#include "shell/State.h"

using namespace zonemap;

namespace {

constexpr TRulerSide Top = TRulerSide::TopStrip;
constexpr TRulerSide Left = TRulerSide::LeftStrip;

// The active 200 by 100 map of a document, guidelines and cutlines hidden.
struct RulerPullTest : testing::Test, TRecordingViews<> {
  TStateScope Settings{std::string()};
  TDoc Doc{Views()};
  TMap& Map = TNodeData::Create<TMap>(Doc, "m1");

  RulerPullTest() {
    if (!Map.Active()) Map.SetActive(true);
    Map.SetWidth(200);
    Map.SetHeight(100);
    Doc.SetModified(false);
    Box.Recorder.Clear();
  }
};

TEST_F(RulerPullTest, LeftStripPullsAVerticalGuidelineFromTheViewsEdge) {
  RulerMouseDown(&Map, Left, TMouseButton::Left, 5, 40);
  // Strip x 5 is over the ruler, left of the view: the line starts at its edge.
  EXPECT_EQ(Map.GuideV().LinesText(), "0");
  EXPECT_EQ(Map.GuideV().ActiveIndex, 0);
  EXPECT_EQ(Map.DragMode, 1);
  EXPECT_EQ(std::get<TLines*>(Map.DragTarget), &Map.GuideV());
  EXPECT_EQ(Map.DragX, 0);
  EXPECT_EQ(Box.Recorder.Text(), "MoveTo(1000,0) Pen(Black,2,notxor) LineTo(1000,2100)");

  Box.Recorder.Clear();
  RulerMouseMove(&Map, Left, 121, 40);
  EXPECT_EQ(Map.GuideV().LinesText(), "100");
  EXPECT_EQ(Box.Recorder.Text(),
            "MoveTo(1000,0) Pen(Black,2,notxor) LineTo(1000,2100) "
            "MoveTo(1100,0) LineTo(1100,2100)");

  Box.Recorder.Clear();
  RulerMouseUp(&Map, Left, 121, 40);
  EXPECT_EQ(Map.GuideV().LinesText(), "100");
  EXPECT_EQ(Map.GuideV().ActiveIndex, -1);
  EXPECT_EQ(Map.DragMode, 0);
  EXPECT_TRUE(Settings.Get().GuidesVisible);
  EXPECT_FALSE(Settings.Get().CutlinesVisible);
  EXPECT_TRUE(Redrawn());
  // Lines are view aids: pulling them does not change the document.
  EXPECT_FALSE(Doc.Modified());
}

TEST_F(RulerPullTest, StripAndButtonChooseTheList) {
  struct Case {
    TRulerSide strip;
    TMouseButton button;
    TLines* (*list)(TMap&);
  };
  const Case cases[] = {
      {Left, TMouseButton::Left, [](TMap& m) { return &m.GuideV(); }},
      {Left, TMouseButton::Right, [](TMap& m) { return &m.CutV(); }},
      {Top, TMouseButton::Left, [](TMap& m) { return &m.GuideH(); }},
      {Top, TMouseButton::Right, [](TMap& m) { return &m.CutH(); }},
  };
  for (const Case& c : cases) {
    RulerMouseDown(&Map, c.strip, c.button, 51, 61);
    RulerMouseUp(&Map, c.strip, 51, 61);
    // Left strip: x 51 is map x 30; top strip: y 61 is map y 40.
    EXPECT_EQ(c.list(Map)->LinesText(), c.strip == Left ? "30" : "40");
  }
  EXPECT_EQ(Map.GuideV().Count() + Map.CutV().Count() + Map.GuideH().Count() +
                Map.CutH().Count(),
            4);
}

TEST_F(RulerPullTest, PullStartsFromTheScrolledViewsEdge) {
  Map.HorzRuler().SetScroll(250);
  Map.VertRuler().SetScroll(-30);
  RulerMouseDown(&Map, Left, TMouseButton::Left, 5, 0);
  EXPECT_EQ(Map.GuideV().Position(0), 250);
  RulerMouseMove(&Map, Left, 121, 0);
  EXPECT_EQ(Map.GuideV().Position(0), 350);
  RulerMouseUp(&Map, Left, 121, 0);

  // The top strip follows the vertical scroll.
  RulerMouseDown(&Map, Top, TMouseButton::Right, 0, 31);
  EXPECT_EQ(Map.CutH().Position(0), -20);
}

TEST_F(RulerPullTest, LineReleasedOverTheRulerIsRemoved) {
  Map.CutH().SetLinesText("10,50");
  RulerMouseDown(&Map, Top, TMouseButton::Right, 0, 100);
  RulerMouseMove(&Map, Top, 0, 20);
  RulerMouseUp(&Map, Top, 0, 20);
  EXPECT_EQ(Map.CutH().LinesText(), "10,50");
  EXPECT_EQ(Map.CutH().ActiveIndex, -1);
  EXPECT_EQ(Map.DragMode, 0);
  // The release at strip y 21 is the view's first row: the line stays.
  RulerMouseDown(&Map, Top, TMouseButton::Right, 0, 21);
  RulerMouseUp(&Map, Top, 0, 21);
  EXPECT_EQ(Map.CutH().LinesText(), "0,10,50");
}

TEST_F(RulerPullTest, PulledCutlineShowsTheCutlines) {
  ASSERT_FALSE(Settings.Get().CutlinesVisible);
  RulerMouseDown(&Map, Left, TMouseButton::Right, 60, 0);
  RulerMouseUp(&Map, Left, 60, 0);
  EXPECT_TRUE(Settings.Get().CutlinesVisible);
  EXPECT_FALSE(Settings.Get().GuidesVisible);
  // The repaint after the drop shows it in the cutlines' look.
  EXPECT_NE(Box.Recorder.Text().find("Pen(Red,1,copy) LineTo(1039,2100)"), std::string::npos)
      << Box.Recorder.Text();
}

TEST_F(RulerPullTest, LineDroppedOntoAnExistingOneMerges) {
  Map.GuideH().SetLinesText("40,80");
  RulerMouseDown(&Map, Top, TMouseButton::Left, 0, 61);
  EXPECT_EQ(Map.GuideH().Count(), 3);
  RulerMouseUp(&Map, Top, 0, 61);
  EXPECT_EQ(Map.GuideH().LinesText(), "40,80");
}

TEST_F(RulerPullTest, EventsThatPullNothing) {
  // No map, or another button.
  RulerMouseDown(nullptr, Left, TMouseButton::Left, 50, 0);
  RulerMouseDown(&Map, Left, TMouseButton::Middle, 50, 0);
  EXPECT_EQ(Map.DragMode, 0);
  EXPECT_EQ(Map.GuideV().Count(), 0);

  // While another mouse operation runs.
  Map.DragMode = 4;
  RulerMouseDown(&Map, Left, TMouseButton::Left, 50, 0);
  EXPECT_EQ(Map.GuideV().Count(), 0);
  Map.DragMode = 0;

  // The other strip's moves and releases leave a pull alone.
  RulerMouseDown(&Map, Left, TMouseButton::Left, 50, 0);
  RulerMouseMove(&Map, Top, 90, 90);
  RulerMouseUp(&Map, Top, 90, 5);
  EXPECT_EQ(Map.GuideV().LinesText(), "29");
  EXPECT_EQ(Map.DragMode, 1);
  EXPECT_EQ(Map.GuideV().ActiveIndex, 0);

  // A second press while pulling starts nothing.
  RulerMouseDown(&Map, Top, TMouseButton::Right, 0, 50);
  EXPECT_EQ(Map.CutH().Count(), 0);
  RulerMouseUp(&Map, Left, 50, 0);
  EXPECT_EQ(Map.DragMode, 0);

  // Moves and releases without a pull, or without a map, do nothing.
  RulerMouseMove(&Map, Left, 90, 0);
  RulerMouseUp(&Map, Left, 90, 0);
  RulerMouseUp(nullptr, Left, 90, 0);
  EXPECT_EQ(Map.GuideV().LinesText(), "29");
}

}  // namespace

TEST_F(RulerPullTest, AtAZoomTheLineLandsOnTheMapPixelUnderThePointer) {
  Map.SetZoom({2, 1});
  Map.HorzRuler().SetScroll(250);
  // Strip x 5 is over the ruler: the view's edge.
  RulerMouseDown(&Map, Left, TMouseButton::Left, 5, 0);
  EXPECT_EQ(Map.GuideV().Position(0), 250);
  // Strip x 121 and 122 are the two columns of map pixel 300, 123 starts 301.
  for (const auto& [x, position] : {std::pair{121, 300}, std::pair{122, 300}, std::pair{123, 301}}) {
    RulerMouseMove(&Map, Left, x, 0);
    EXPECT_EQ(Map.GuideV().Position(0), position) << x;
  }
  Box.Recorder.Clear();
  RulerMouseMove(&Map, Left, 121, 0);
  // Drawn through the middle of the pixel: where the pointer is.
  EXPECT_EQ(Box.Recorder.Text(),
            "MoveTo(2602,0) Pen(Black,2,notxor) LineTo(2602,4200) "
            "MoveTo(2600,0) LineTo(2600,4200)");
  RulerMouseUp(&Map, Left, 121, 0);
  EXPECT_EQ(Map.GuideV().LinesText(), "300");
}

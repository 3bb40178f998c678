#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "fakes/RecordingCanvas.h"
#include "model/Ruler.h"
#include "model/SurfaceTransform.h"

using namespace zonemap;

namespace {

// A 20-pixel strip of the given length along the top (or the left) of a view.
struct Strip {
  TRecordingSurface Box;
  TRecordingSurface View;
  TRuler Ruler;

  Strip(bool vertical, int length, int origin) : Ruler(Box, View, vertical) {
    Box.Width_ = vertical ? 20 : length;
    Box.Height_ = vertical ? length : 20;
    Ruler.Origin = origin;
  }
  std::string Drawn() const { return Box.Recorder.Text(); }
};

// The ticks and labels of a painted strip, as "at:length" and "x,y:text", the marker
// left out. "at" is the strip coordinate along the scale.
std::string Scale(const TRecordingCanvas& canvas, bool vertical) {
  std::string ticks;
  std::string labels;
  bool marker = false;
  int fromX = 0;
  int fromY = 0;
  for (const std::string& entry : canvas.Log) {
    int x = 0;
    int y = 0;
    char text[32] = {};
    if (entry.rfind("Pen(", 0) == 0) {
      marker = entry.find(",not)") != std::string::npos;
    } else if (std::sscanf(entry.c_str(), "MoveTo(%d,%d)", &x, &y) == 2) {
      fromX = x;
      fromY = y;
    } else if (std::sscanf(entry.c_str(), "LineTo(%d,%d)", &x, &y) == 2) {
      if (marker) continue;
      if (!ticks.empty()) ticks += ' ';
      ticks += vertical ? std::to_string(fromY) + ":" + std::to_string(fromX - x)
                        : std::to_string(fromX) + ":" + std::to_string(fromY - y);
    } else if (std::sscanf(entry.c_str(), "TextOut(%d,%d,%31[^)])", &x, &y, text) == 3) {
      if (!labels.empty()) labels += ' ';
      labels += std::to_string(x) + "," + std::to_string(y) + ":" + text;
    }
  }
  return ticks + " | " + labels;
}

TEST(RulerTest, TicksAndLabelsFollowTheScroll) {
  struct Case {
    bool vertical;
    int length;
    int origin;
    int scroll;
    const char* scale;
  };
  // The recording canvas measures 7 pixels per character, so a label of three
  // digits starts 10 pixels before its tick.
  const Case cases[] = {
      {false, 60, 21, 0, "21:10 31:4 41:4 51:4 61:4 71:7 81:4 | 18,0:0"},
      {false, 100, 21, 250,
       "21:7 31:4 41:4 51:4 61:4 71:10 81:4 91:4 101:4 111:4 121:7 | 61,0:300"},
      // The left margin: negative labels, centred too.
      {false, 50, 21, -1000, "21:10 31:4 41:4 51:4 61:4 71:7 | 4,0:-1000"},
      // Division truncates towards zero, so the first tick lies right of the origin.
      {false, 30, 21, -255, "26:7 36:4 46:4 56:4 | "},
      // The left ruler: ticks from the right edge leftwards, labels upwards.
      {true, 20, 1, 95, "-4:4 6:10 16:4 | 0,16:100"},
      {true, 40, 1, -100, "1:10 11:4 21:4 31:4 41:4 | 0,15:-100"},
  };
  for (const Case& c : cases) {
    Strip strip(c.vertical, c.length, c.origin);
    strip.Ruler.SetScroll(c.scroll);
    EXPECT_EQ(Scale(strip.Box.Recorder, c.vertical), c.scale)
        << (c.vertical ? "left" : "top") << " ruler at " << c.scroll;
  }
}

TEST(RulerTest, PaintRulerOfTheTopStrip) {
  Strip strip(false, 20, 21);
  strip.Ruler.PaintRuler();
  EXPECT_EQ(strip.Drawn(),
            "Brush(BtnFace,0) FillRect(0,0,20,20) "
            "MoveTo(21,20) Pen(Black,0,copy) LineTo(21,10) Font(Courier,8pt) TextOut(18,0,0) "
            "MoveTo(31,20) LineTo(31,16) MoveTo(41,20) LineTo(41,16) "
            "MoveTo(21,0) Pen(Black,0,not) LineTo(21,15)");
  EXPECT_EQ(strip.Box.Recorder.Font.Charset, 1);
}

TEST(RulerTest, PaintRulerOfTheLeftStripTurnsItsLabels) {
  Strip strip(true, 10, 1);
  strip.Ruler.PaintRuler();
  EXPECT_EQ(strip.Drawn(),
            "Brush(BtnFace,0) FillRect(0,0,20,10) "
            "MoveTo(20,1) Pen(Black,0,copy) LineTo(10,1) Font(Courier New,12px,900) "
            "TextOut(0,4,0) MoveTo(20,11) LineTo(16,11) "
            "MoveTo(0,1) Pen(Black,0,not) LineTo(15,1)");
}

TEST(RulerTest, PaintRulerDrawsTicksInBlackWhateverThePenWas) {
  Strip strip(false, 20, 21);
  TRecordingCanvas& canvas = strip.Box.Recorder;
  canvas.SetPenColor(0x0000FF);
  canvas.SetPenStyle(2);
  canvas.SetPenMode(TPenMode::Not);
  strip.Ruler.PaintRuler();
  EXPECT_NE(strip.Drawn().find("Pen(Black,0,copy) LineTo(21,10)"), std::string::npos)
      << strip.Drawn();
}

TEST(RulerTest, SetScrollMovesTheViewsScrollBarOfItsDirection) {
  Strip top(false, 100, 21);
  top.Ruler.SetScroll(250);
  EXPECT_EQ(top.Ruler.Scroll(), 250);
  EXPECT_EQ(top.View.HorzScroll, 1250);
  EXPECT_EQ(top.View.VertScroll, 0);
  EXPECT_NE(top.Drawn().find("FillRect(0,0,100,20)"), std::string::npos);

  Strip left(true, 100, 1);
  left.Ruler.SetScroll(-40);
  EXPECT_EQ(left.View.VertScroll, 960);
  EXPECT_EQ(left.View.HorzScroll, 0);
}

TEST(RulerTest, MarkerMovesByRemovingTheOldLine) {
  Strip top(false, 100, 21);
  top.Ruler.SetScroll(100);
  top.Box.Recorder.Clear();

  top.Ruler.SetMarker(150);
  EXPECT_EQ(top.Ruler.Marker(), 150);
  // The old marker at map x 0, left of the view, goes; the new one shows.
  EXPECT_EQ(top.Drawn(),
            "MoveTo(-79,0) Pen(Black,0,not) LineTo(-79,15) MoveTo(71,0) LineTo(71,15)");

  top.Box.Recorder.Clear();
  top.Ruler.SetMarker(150);
  EXPECT_EQ(top.Drawn(), "");

  Strip left(true, 100, 1);
  left.Ruler.SetMarker(30);
  left.Box.Recorder.Clear();
  left.Ruler.DrawMarker();
  EXPECT_EQ(left.Drawn(), "MoveTo(0,31) Pen(Black,0,not) LineTo(15,31)");
}

TEST(RulerTest, ClearFillsTheWholeStrip) {
  Strip left(true, 300, 1);
  left.Ruler.Clear();
  EXPECT_EQ(left.Drawn(), "Brush(BtnFace,0) FillRect(0,0,20,300)");
}

}  // namespace

TEST(RulerTest, TicksAtAZoomStayReadableAndLieOnTheirPixels) {
  struct Case {
    TZoom zoom;
    TRulerSteps steps;
  };
  const Case cases[] = {
      {{1, 4}, {500, 250, 50}}, {{1, 2}, {200, 100, 20}}, {{1, 1}, {100, 50, 10}},
      {{2, 1}, {50, 25, 5}},    {{6, 1}, {20, 10, 2}},    {{16, 1}, {10, 5, 1}},
  };
  for (const Case& c : cases) {
    TSurfaceTransform transform;
    transform.SetZoom(c.zoom);
    TRecordingSurface box;
    TRecordingSurface view;
    EXPECT_EQ(TRuler(box, view, transform, false).Steps(), c.steps) << c.zoom.Percent() << " %";
  }

  // At 200 % the view starts at map x 250: a tick every 5 map pixels, 10 strip pixels
  // apart, each on the middle of its pixel as the surface draws a point there.
  TSurfaceTransform transform;
  transform.SetZoom({2, 1});
  TRecordingSurface box;
  TRecordingSurface view;
  TRuler ruler(box, view, transform, false);
  box.Width_ = 100;
  box.Height_ = 20;
  ruler.Origin = 21;
  ruler.SetScroll(250);
  EXPECT_EQ(view.HorzScroll, 2500);
  EXPECT_EQ(ruler.Scroll(), 250);
  EXPECT_EQ(Scale(box.Recorder, false),
            "21:10 31:4 41:4 51:4 61:4 71:7 81:4 91:4 101:4 111:4 121:10 | 11,0:250 111,0:300");
  // A view edge inside a map pixel: the pixel's second column is the first in view.
  box.Recorder.Clear();
  ruler.SetScrollPos(2501);
  EXPECT_EQ(ruler.Scroll(), 250);
  EXPECT_EQ(Scale(box.Recorder, false).substr(0, 10), "20:10 30:4");
  // The marker on the middle of the pointer's pixel.
  box.Recorder.Clear();
  ruler.SetMarker(260);
  EXPECT_NE(box.Recorder.Text().find("MoveTo(40,0) LineTo(40,15)"), std::string::npos)
      << box.Recorder.Text();
}

/*
 * Plays mouse gestures on a map at several zooms and checks that the same map pixels give the same
 * map coordinates, while handles and lines keep their reach on the screen. TZoomWorld turns map
 * pixels into surface points through the map's transform and passes them to MouseDown, MouseMove
 * and MouseUp. The tests then read back coordinates, line texts, drag mode, cursor or canvas log.
 * The cases get a fresh world, because tool, lines and selection would carry over.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/Editing.h"
#include "model/Lines.h"
#include "model/MapWorld.h"
#include "model/Ruler.h"
#include "model/SurfaceTransform.h"

using namespace zonemap;
using namespace zonemap::testmaps;

namespace {

constexpr TShiftState LeftDown{.Left = true};
constexpr TShiftState NoButton{};
constexpr int RectTool = 2;
constexpr int CircleTool = 3;
constexpr int PolygonTool = 4;

constexpr TZoom Zooms[] = {{1, 2}, {1, 1}, {2, 1}, {3, 1}};

// The active 200 by 100 map m1 at a zoom, with one layer L1, guidelines and cutlines
// showing, snapping on. Positions given to the helpers are map pixels; the events get
// the surface point in the middle of each pixel, as a pointer over it would.
struct TZoomWorld {
  // Map and Layer refer into W and are initialised in declaration order, so W has to stay first
  // and Map before Layer.
  TMapWorld W;
  TMap& Map = W.Map("m1");
  TLayer& Layer = W.Layer(Map, "L1");

  explicit TZoomWorld(TZoom zoom) {
    Map.SetZoom(zoom);
    W.ReadyForEditing(Map);
  }

  TState& State() { return W.Settings.Get(); }
  TPoint S(int x, int y) const { return Map.Transform().Centre(TPoint{x, y}); }

  void Press(int x, int y) { MouseDown(Map, LeftDown, S(x, y).x, S(x, y).y); }
  void Move(int x, int y, TShiftState shift = LeftDown) {
    MouseMove(Map, shift, S(x, y).x, S(x, y).y);
  }
  void Release(int x, int y) { MouseUp(Map, S(x, y).x, S(x, y).y); }
  // The stop halfway gives the handlers two moves. A gesture that added the whole distance from
  // the press on each move would end too far and fail.
  void Drag(TPoint from, TPoint to) {
    Press(from.x, from.y);
    Move((from.x + to.x) / 2, (from.y + to.y) / 2);
    Move(to.x, to.y);
    Release(to.x, to.y);
  }
  void Click(int x, int y) {
    Press(x, y);
    Release(x, y);
  }
  std::string Coords(int i = 0) const { return Layer.AreaAt(i)->CoordsText(); }
};

// Every map pixel used is even, so that each one is under a pointer at 50 % too.
TEST(EditingAtZoom, GesturesGiveTheSameMapResultsAtEveryZoom) {
  using TStep = std::function<void(TZoomWorld&)>;
  struct Case {
    const char* what;
    TStep gesture;
    std::function<std::string(TZoomWorld&)> result;
    const char* expected;
  };
  const auto coords = [](TZoomWorld& w) { return w.Layer.ChildCount() ? w.Coords() : "none"; };
  const auto activeRect = [](TZoomWorld& w) {
    w.W.Rect(w.Layer, {10, 10, 50, 40}).SetActive(true);
  };
  // The expected texts are in map pixels and hold at every zoom. The two click rows show the
  // default sizes: 50 by 30 around 100,50 gives 75..125 by 35..65, and the circle gets radius 20.
  const Case cases[] = {
      {"rectangle dragged up and left",
       [](TZoomWorld& w) {
         w.State().SetTool(RectTool);
         w.Drag({50, 40}, {10, 10});
       },
       coords, "10,10, 50,40"},
      {"click with the rectangle tool",
       [](TZoomWorld& w) {
         w.State().SetTool(RectTool);
         w.Click(100, 50);
       },
       coords, "75,35, 125,65"},
      {"rectangle snapped to a guideline",
       [](TZoomWorld& w) {
         w.Map.GuideV().SetLinesText("100");
         w.State().SetTool(RectTool);
         w.Drag({20, 20}, {110, 60});
       },
       coords, "20,20, 100,60"},
      {"circle dragged from its centre",
       [](TZoomWorld& w) {
         w.State().SetTool(CircleTool);
         w.Drag({60, 50}, {90, 50});
       },
       coords, "60,50,30"},
      {"click with the circle tool",
       [](TZoomWorld& w) {
         w.State().SetTool(CircleTool);
         w.Click(60, 50);
       },
       coords, "60,50,20"},
      {"polygon of a press, clicks and a double click",
       [](TZoomWorld& w) {
         w.State().SetTool(PolygonTool);
         w.Click(10, 10);
         for (TPoint p : {TPoint{60, 10}, TPoint{60, 50}, TPoint{10, 50}}) {
           w.Move(p.x, p.y);
           w.Click(p.x, p.y);
         }
         // After the double click and the click that follows it, the outline ends with its first
         // point again, and 10,50 appears once although it is clicked twice.
         DoubleClick(w.Map);
         w.Click(10, 50);
       },
       coords, "10,10, 60,10, 60,50, 10,50, 10,10"},
      {"area pressed and moved",
       [](TZoomWorld& w) {
         w.W.Rect(w.Layer, {10, 10, 50, 40});
         w.Drag({20, 20}, {36, 30});
       },
       coords, "26,20, 66,50"},
      {"corner handle dragged", [&](TZoomWorld& w) {
         activeRect(w);
         w.Drag({50, 40}, {70, 60});
       },
       coords, "10,10, 70,60"},
      {"handle dragged past the opposite corner", [&](TZoomWorld& w) {
         activeRect(w);
         // The corner 50,40 stays fixed while the dragged one passes it, so the corners change
         // roles and the text still lists the smaller values first.
         w.Drag({10, 10}, {70, 60});
       },
       coords, "50,40, 70,60"},
      {"nothing hit clears the selection", [&](TZoomWorld& w) {
         activeRect(w);
         w.Click(150, 80);
       },
       [](TZoomWorld& w) { return std::string(w.Map.ActiveArea() ? "selected" : "none"); },
       "none"},
      {"guideline dragged",
       [](TZoomWorld& w) {
         w.Map.GuideH().SetLinesText("60,90");
         w.Drag({100, 60}, {100, 80});
       },
       [](TZoomWorld& w) { return w.Map.GuideH().LinesText(); }, "80,90"},
      {"cutline dragged",
       [](TZoomWorld& w) {
         w.Map.CutV().SetLinesText("100");
         w.Drag({100, 40}, {120, 40});
       },
       [](TZoomWorld& w) { return w.Map.CutV().LinesText(); }, "120"},
      {"guideline dropped above the view",
       [](TZoomWorld& w) {
         w.Map.GuideH().SetLinesText("50,80");
         w.Drag({100, 50}, {100, -10});
       },
       [](TZoomWorld& w) { return w.Map.GuideH().LinesText(); }, "80"},
  };
  for (const TZoom zoom : Zooms) {
    for (const Case& c : cases) {
      TZoomWorld w(zoom);
      c.gesture(w);
      EXPECT_EQ(c.result(w), c.expected) << c.what << " at " << zoom.Percent() << " %";
      EXPECT_EQ(w.Map.DragMode, TMap::ModeIdle) << c.what << " at " << zoom.Percent() << " %";
    }
  }
}

TEST(EditingAtZoom, ReachOfHandlesAndLinesIsInScreenPixels) {
  // The offsets below are added after the conversion to surface points. Three screen pixels are 6
  // map pixels at 50 % but less than one at 1600 %, so a reach measured in map pixels would fail
  // here.
  for (const TZoom zoom : {TZoom{1, 2}, TZoom{2, 1}, TZoom{16, 1}}) {
    // A handle: 3 screen pixels from its middle in both axes it is hit, 4 it is not.
    for (const int off : {3, 4}) {
      TZoomWorld w(zoom);
      w.W.Rect(w.Layer, {10, 10, 50, 40}).SetActive(true);
      const TPoint c = w.S(50, 40);
      MouseDown(w.Map, LeftDown, c.x + off, c.y + off);
      // Beside the handle the press may still fall inside the area, which then moves.
      EXPECT_EQ(w.Map.DragMode == TMap::ModeHandle, off == 3) << zoom.Percent() << " % " << off;
    }
    // A line: within 2 screen pixels.
    for (const int off : {2, 3}) {
      TZoomWorld w(zoom);
      w.Map.GuideV().SetLinesText("100");
      const TPoint c = w.S(100, 150);
      // Hovering and pressing have to agree: where the cursor shows SizeWE, a press starts a line
      // drag. At y 150 the pointer is below the 100 pixel high map, and the line is still caught.
      MouseMove(w.Map, NoButton, c.x - off, c.y);
      EXPECT_EQ(w.W.Box.Cursor, off == 2 ? TCursorShape::SizeWE : TCursorShape::Default)
          << zoom.Percent() << " % " << off;
      MouseDown(w.Map, LeftDown, c.x - off, c.y);
      EXPECT_EQ(w.Map.DragMode, off == 2 ? TMap::ModeLine : TMap::ModeSelect)
          << zoom.Percent() << " % " << off;
    }
  }
}

TEST(EditingAtZoom, EveryPointerPositionInAPixelLandsOnIt) {
  // At 300 % the three surface columns of map pixel 40 all start the rectangle there.
  for (int dx = 0; dx < 3; ++dx) {
    TZoomWorld w({3, 1});
    w.State().SetTool(RectTool);
    // ToSurface gives the first column of the pixel and dx steps through the others. Rounding to
    // the nearest pixel instead of down would put the last column on 41.
    const int x = w.Map.Transform().ToSurface(40) + dx;
    const int y = w.Map.Transform().ToSurface(20);
    MouseDown(w.Map, LeftDown, x, y);
    EXPECT_EQ(w.Map.AnchorX, 40);
    EXPECT_EQ(w.Map.AnchorY, 20);
  }
}

TEST(EditingAtZoom, RubberShapesAreScaledByTheirCoordinates) {
  // The expected numbers include an offset of 1000 map pixels before scaling: pixel 10 starts at
  // (1000 + 10) * 2 = 2020, and the edge after pixel 20 is (1000 + 21) * 2 = 2042.
  TZoomWorld w({2, 1});
  w.State().SetTool(RectTool);
  w.Press(10, 10);
  w.Move(20, 15);
  // Map pixels 10..20 by 10..15: surface 2020..2041 by 2020..2031, far edges left out.
  EXPECT_NE(w.W.Canvas().Text().find("Rectangle(2020,2020,2042,2032)"), std::string::npos)
      << w.W.Canvas().Text();
  w.Release(20, 15);
  EXPECT_EQ(w.Coords(), "10,10, 20,15");
  // The area covers the same pixels, its handles 7 by 7 round their pixels' middles.
  w.W.ClearLogs();
  w.Map.Redraw();
  const std::string drawn = w.W.Canvas().Text();
  EXPECT_NE(drawn.find("Rectangle(2020,2020,2042,2032)"), std::string::npos) << drawn;
  EXPECT_NE(drawn.find("Rectangle(2017,2017,2024,2024)"), std::string::npos) << drawn;
}

}  // namespace

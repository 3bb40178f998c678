#include <gtest/gtest.h>

#include <QMenu>
#include <QTest>

#include <functional>
#include <string>

#include "editing/DrawingWorld.h"
#include "model/Area.h"
#include "model/Editing.h"
#include "model/Layer.h"
#include "model/Lines.h"
#include "platform/PaintedSurface.h"
#include "shell/State.h"

namespace zonemap {
namespace {

using test::DifferentPixels;
using test::TDrawingWorld;

constexpr int Arrow = 1;
constexpr int RectTool = 2;
constexpr int CircleTool = 3;
constexpr int PolygonTool = 4;

using TStep = std::function<void(TDrawingWorld&)>;

// A press, clicks and a double click that closes the polygon on its last vertex.
void DrawPolygon(TDrawingWorld& w) {
  w.Click({10, 10});
  w.Move({35, 10});
  w.Click({60, 10});
  w.Move({60, 30});
  w.Click({60, 50});
  w.Move({30, 50});
  w.DoubleClick({10, 50});
}

// The gestures at a zoom (100 %: none); at every zoom the map results are the same.
void RunGestures(int percent) {
  struct TCase {
    const char* What;
    int Tool;
    TStep Setup;  // null: none
    TStep Gesture;
    const char* Area;  // null: the new first area of the layer
    const char* Shape;
    const char* Coords;
    // Uses odd map pixels, which a pointer cannot point at below 100 %.
    bool EveryPixel = false;
  };
  const auto selectR = [](TDrawingWorld& w) { w.W.AreaNamed("R").SetActive(true); };
  const TCase cases[] = {
      {"rectangle dragged up and left", RectTool, nullptr,
       [](TDrawingWorld& w) { w.Drag({50, 40}, {10, 10}); }, nullptr, "RECT", "10,10, 50,40"},
      {"click with the rectangle tool", RectTool, nullptr,
       [](TDrawingWorld& w) { w.Click({100, 50}); }, nullptr, "RECT", "75,35, 125,65"},
      {"one pixel of drag is a click", RectTool, nullptr,
       [](TDrawingWorld& w) { w.Drag({100, 50}, {101, 51}); }, nullptr, "RECT",
       "76,36, 126,66", true},
      {"click with new areas at the corner", RectTool,
       [](TDrawingWorld&) { State().NewAreaAtCorner = true; },
       [](TDrawingWorld& w) { w.Click({100, 50}); }, nullptr, "RECT", "100,50, 150,80"},
      {"circle dragged from its centre", CircleTool, nullptr,
       [](TDrawingWorld& w) { w.Drag({60, 50}, {90, 50}); }, nullptr, "CIRCLE", "60,50,30"},
      {"click with the circle tool", CircleTool, nullptr,
       [](TDrawingWorld& w) { w.Click({60, 50}); }, nullptr, "CIRCLE", "60,50,20"},
      {"polygon of a press, clicks and a double click", PolygonTool, nullptr, DrawPolygon,
       nullptr, "POLY", "10,10, 60,10, 60,50, 10,50, 10,10"},
      {"area pressed and moved", Arrow, nullptr,
       [](TDrawingWorld& w) { w.Drag({130, 60}, {145, 70}); }, "R", "RECT",
       "135,60, 195,100", true},
      {"corner handle dragged", Arrow, selectR,
       [](TDrawingWorld& w) { w.Drag({180, 90}, {190, 95}); }, "R", "RECT",
       "120,50, 190,95", true},
      {"handle dragged past the opposite corner", Arrow, selectR,
       [](TDrawingWorld& w) { w.Drag({120, 50}, {190, 95}); }, "R", "RECT",
       "180,90, 190,95", true},
  };
  for (const TCase& c : cases) {
    if (c.EveryPixel && percent < 100) continue;
    TDrawingWorld w;
    if (percent != 100) w.ZoomTo(percent);
    State().SetTool(static_cast<std::uint8_t>(c.Tool));
    if (c.Setup) c.Setup(w);
    w.W.Doc().SetModified(false);
    const int before = w.Layer->ChildCount();
    c.Gesture(w);

    EXPECT_EQ(w.Layer->ChildCount(), before + (c.Area ? 0 : 1)) << c.What << " at " << percent << " %";
    TArea& area = c.Area ? w.W.AreaNamed(c.Area) : *w.Layer->AreaAt(0);
    EXPECT_EQ(area.Shape(), c.Shape) << c.What << " at " << percent << " %";
    EXPECT_EQ(area.CoordsText(), c.Coords) << c.What << " at " << percent << " %";
    EXPECT_EQ(w.Map->ActiveArea(), &area) << c.What << " at " << percent << " %";
    EXPECT_EQ(w.Map->DragMode, TMap::ModeIdle) << c.What << " at " << percent << " %";
    EXPECT_TRUE(w.W.Doc().Modified()) << c.What << " at " << percent << " %";
    EXPECT_FALSE(w.W.Window->MainPopup().isVisible()) << c.What << " at " << percent << " %";
  }
}

TEST(SurfaceDrawing, GesturesMakeTheAreasTheEditingRulesGive) { RunGestures(100); }

TEST(SurfaceDrawing, GesturesGiveTheSameAreasAtOtherZooms) {
  for (const int percent : {50, 200, 300}) RunGestures(percent);
}

TEST(SurfaceDrawing, RubberShapesLeaveNoTraceWhileDrawingAndAfterwards) {
  struct TCase {
    const char* What;
    int Tool;
    TStep Begin;   // leaves the rubber shape on the surface
    void (*Erase)(TMap&);
    TStep Finish;
  };
  const TCase cases[] = {
      {"rectangle", RectTool,
       [](TDrawingWorld& w) {
         w.Move({20, 20});
         w.Press({20, 20});
         for (TPoint p : {TPoint{60, 50}, TPoint{90, 70}, TPoint{40, 30}, TPoint{5, 80}}) w.Move(p);
       },
       DrawRubberRect, [](TDrawingWorld& w) { w.Release({5, 80}); }},
      {"circle", CircleTool,
       [](TDrawingWorld& w) {
         w.Move({60, 50});
         w.Press({60, 50});
         for (TPoint p : {TPoint{70, 55}, TPoint{95, 60}, TPoint{75, 50}, TPoint{63, 58}}) w.Move(p);
       },
       DrawRubberCircle, [](TDrawingWorld& w) { w.Release({63, 58}); }},
      {"polygon", PolygonTool,
       [](TDrawingWorld& w) {
         w.Click({10, 10});
         w.Move({60, 10});
         w.Click({60, 10});
         for (TPoint p : {TPoint{60, 40}, TPoint{90, 80}, TPoint{30, 70}, TPoint{20, 60}}) w.Move(p);
       },
       DrawRubberLine, [](TDrawingWorld& w) { w.DoubleClick({20, 60}); }},
  };
  // At 300 % the rubber shapes are scaled by their coordinates and must still be exact.
  for (const int percent : {100, 300})
  for (const TCase& c : cases) {
    // While the shape follows the pointer, only its latest outline is on the surface:
    // drawing that once more gives what a full repaint gives.
    {
      TDrawingWorld w;
      if (percent != 100) w.ZoomTo(percent);
      State().SetTool(static_cast<std::uint8_t>(c.Tool));
      c.Begin(w);
      const QImage withRubber = w.Shown();
      c.Erase(*w.Map);
      const QImage erased = w.Shown();
      const QImage redrawn = w.Redrawn();
      EXPECT_GT(DifferentPixels(withRubber, redrawn), 0) << c.What << " at " << percent << " %: no rubber shape seen";
      EXPECT_EQ(DifferentPixels(erased, redrawn), 0) << c.What << " at " << percent << " % while drawing";
    }
    // Once the area is made, the surface is what a full repaint gives.
    {
      TDrawingWorld w;
      if (percent != 100) w.ZoomTo(percent);
      State().SetTool(static_cast<std::uint8_t>(c.Tool));
      c.Begin(w);
      c.Finish(w);
      ASSERT_EQ(w.Layer->ChildCount(), 2) << c.What;
      const QImage after = w.Shown();
      EXPECT_EQ(DifferentPixels(after, w.Redrawn()), 0) << c.What << " at " << percent << " % after the release";
    }
  }
}

TEST(SurfaceDrawing, AreaPressedWithoutMovingTakesItsOutlineAwayOnRelease) {
  TDrawingWorld w;
  State().SetTool(Arrow);
  TArea& r = w.W.AreaNamed("R");
  r.SetActive(true);
  w.Move({150, 70});
  const QImage selected = w.Shown();
  w.Press({150, 70});
  ASSERT_EQ(w.Map->DragMode, TMap::ModeMove);
  const QImage pressed = w.Shown();
  w.Release({150, 70});
  const QImage released = w.Shown();

  EXPECT_GT(DifferentPixels(selected, pressed), 0);  // the outline to move by
  EXPECT_EQ(DifferentPixels(released, w.Redrawn()), 0);
  EXPECT_EQ(DifferentPixels(released, selected), 0);
  EXPECT_EQ(r.CoordsText(), "120,50, 180,90");
  EXPECT_FALSE(w.W.Doc().Modified());
}

TEST(SurfaceDrawing, RightButtonOnADraggedLineOpensNoMenu) {
  TDrawingWorld w;
  State().SetTool(Arrow);
  State().SetGuidesVisible(true);
  w.Map->GuideV().SetLinesText("100");
  w.Map->Redraw();

  // A right click elsewhere on the surface is one for the menu.
  w.Move({60, 20});
  QTest::mouseClick(w.Window(), Qt::RightButton, {}, w.At({60, 20}));
  EXPECT_TRUE(w.W.Window->MainPopup().isVisible());
  w.W.CloseMenus();

  // The line is held with the left button; the right button pressed and let go
  // meanwhile drops it there.
  w.Move({100, 20});
  w.Press({100, 20});
  ASSERT_EQ(w.Map->DragMode, TMap::ModeLine);
  w.Move({110, 20});
  w.Press({110, 20}, Qt::RightButton);
  w.Release({110, 20}, Qt::RightButton);
  EXPECT_EQ(w.Map->DragMode, TMap::ModeIdle);
  w.Move({130, 20});
  w.Release({130, 20});
  EXPECT_EQ(w.Map->GuideV().LinesText(), "110");
  EXPECT_FALSE(w.W.Window->MainPopup().isVisible());

  // A cutline pulled out of the top ruler with the right button and let go over the
  // surface: the ruler keeps the pointer until the release, and neither menu opens.
  QWidget& ruler = w.W.Window->ImagesPage().RulHBox();
  const QPoint onRuler = ruler.mapTo(w.W.Window.get(), QPoint(200, 5));
  QTest::mouseMove(w.Window(), onRuler);
  QTest::mousePress(w.Window(), Qt::RightButton, {}, onRuler);
  w.Move({150, 30});
  w.Move({150, 50});
  w.Release({150, 50}, Qt::RightButton);
  EXPECT_EQ(w.Map->CutH().LinesText(), "50");
  EXPECT_TRUE(State().CutlinesVisible);
  EXPECT_FALSE(w.W.Window->MainPopup().isVisible());
  EXPECT_FALSE(w.W.Window->LinesPopup().isVisible());
  EXPECT_EQ(w.Map->DragMode, TMap::ModeIdle);
  EXPECT_FALSE(w.W.Doc().Modified());
}

}  // namespace
}  // namespace zonemap

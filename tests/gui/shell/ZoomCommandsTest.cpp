/*
 * Drives zooming through the real main window, with key clicks, wheel events and menu items, and
 * reads the outcome from the status panel, the map's zoom and the surface it is drawn on. The
 * fixture opens the two-map page and settles the window after each key or wheel input, so the
 * assertions see the finished state. Positions pass from the view through the surface, which moves
 * with scrolling, to map pixels. Those map pixels are what must stay put while the zoom changes.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>

#include "MainWindowWorld.h"
#include "model/Map.h"
#include "model/Ruler.h"
#include "platform/SurfaceWidget.h"
#include "shell/AdvStatusBar.h"
#include "shell/ImagesPage.h"
#include "shell/ZoomCommands.h"

namespace zonemap {
namespace {

using test::TMainWindowWorld;

// The two-map page on its first map (300 by 200).
struct TZoomWorld {
  TMainWindowWorld W;
  TZoomWorld() {
    W.Start(W.TwoMapPage());
    W.Window->ImagesPage().TabSet().setCurrentIndex(0);
    W.Settle();
  }
  // Looked up afresh on each call, so after a tab switch the same expression means the other map.
  TMap& Map() const { return *W.Window->CurrentMap(); }
  TSurfaceWidget& Box() const { return W.Window->ImagesPage().Box(); }
  QWidget& Viewport() const { return *W.Window->ImagesPage().ScrollBox().viewport(); }
  QString Panel() const { return W.Window->ZoomCommands().Panel()->text(); }
  void Key(int key) {
    QTest::keyClick(W.Window.get(), static_cast<Qt::Key>(key), Qt::ControlModifier);
    W.Settle();
  }
  // The map pixel under a point of the view.
  TPoint Under(QPoint inView) const {
    // The surface lies inside the viewport, so mapFrom already takes the scroll position into
    // account; ToMap then undoes the zoom.
    const QPoint s = Box().mapFrom(&Viewport(), inView);
    return Map().ToMap({s.x(), s.y()});
  }
  // A delta of 120 is one wheel notch. The point is given in the view and converted on every call,
  // because the surface position beneath it shifts with each zoom.
  void Wheel(QPoint inView, int delta, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
    const QPointF at = Box().mapFrom(&Viewport(), inView);
    QWheelEvent wheel(at, Box().mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&Box(), &wheel);
    W.Settle();
  }
};

TEST(ZoomCommands, KeysStepThroughTheZoomsAndThePanelShowsIt) {
  TZoomWorld w;
  EXPECT_EQ(w.Panel(), "100 %");
  // Equal and Plus both zoom in. The second Minus at 25 % must leave the zoom there, as it is the
  // lowest step.
  const struct {
    int key;
    const char* panel;
  } steps[] = {{Qt::Key_Equal, "150 %"}, {Qt::Key_Plus, "200 %"},  {Qt::Key_Equal, "300 %"},
               {Qt::Key_Minus, "200 %"}, {Qt::Key_0, "100 %"},     {Qt::Key_Minus, "67 %"},
               {Qt::Key_Minus, "50 %"},  {Qt::Key_Minus, "33 %"},  {Qt::Key_Minus, "25 %"},
               {Qt::Key_Minus, "25 %"},  {Qt::Key_0, "100 %"}};
  for (const auto& step : steps) {
    w.Key(step.key);
    EXPECT_EQ(w.Panel(), step.panel);
    // Chopping two characters drops the space and the sign: "150 %" gives 150.
    EXPECT_EQ(w.Map().Zoom().Percent(), QString(step.panel).chopped(2).toInt());
    EXPECT_EQ(w.Box().Width(), w.Map().Transform().SurfaceLength(300));
  }
  // The panel stands beside the pointer position.
  TAdvStatusBar& bar = w.W.Window->AdvStatusBar();
  EXPECT_LT(bar.Panel(0)->geometry().right(), w.W.Window->ZoomCommands().Panel()->geometry().left());
  EXPECT_LT(w.W.Window->ZoomCommands().Panel()->geometry().right(), bar.Panel(1)->geometry().left());

  // Fit in Window: the largest step at which the picture fits the view, in its middle.
  w.Key(Qt::Key_9);
  // Computed from the actual viewport, since its size depends on the window and the platform.
  const TZoom fit = FitZoom(300, 200, w.Viewport().width(), w.Viewport().height());
  EXPECT_EQ(w.Map().Zoom(), fit);
  const QPoint middle(w.Viewport().width() / 2, w.Viewport().height() / 2);
  const TPoint under = w.Under(middle);
  EXPECT_NEAR(under.x, 150, 2);
  EXPECT_NEAR(under.y, 100, 2);
}

TEST(ZoomCommands, ZoomingKeepsThePointerPositionInWholeMapPixels) {
  TZoomWorld w;
  w.Key(Qt::Key_Plus);  // 150 %
  w.Key(Qt::Key_Plus);  // 200 %
  w.Map().HorzRuler().SetScroll(0);
  w.Map().VertRuler().SetScroll(0);
  w.W.Settle();
  // Both surface columns of map pixel 10 show it in the first status panel.
  for (const int dx : {0, 1}) {
    QTest::mouseMove(&w.Box(), QPoint(w.Map().Transform().ToSurface(10) + dx,
                                      w.Map().Transform().ToSurface(20) + 1));
    w.W.Settle();
    EXPECT_EQ(w.W.Window->AdvStatusBar().PanelText(0), "( 10 , 20 )") << dx;
  }
}

TEST(ZoomCommands, CtrlWheelZoomsAroundThePointer) {
  TZoomWorld w;
  w.Map().HorzRuler().SetScroll(20);
  w.Map().VertRuler().SetScroll(10);
  w.W.Settle();
  const QPoint pointer(120, 70);
  // Taken once and compared exactly after later steps, so rounding must not add up on the way from
  // 100 to 300 % and back to 200 %.
  const TPoint before = w.Under(pointer);
  w.Wheel(pointer, 120);
  EXPECT_EQ(w.Map().Zoom().Percent(), 150);
  EXPECT_EQ(w.Under(pointer), before);
  w.Wheel(pointer, 120);
  w.Wheel(pointer, 120);
  EXPECT_EQ(w.Map().Zoom().Percent(), 300);
  EXPECT_EQ(w.Under(pointer), before);
  w.Wheel(pointer, -120);
  EXPECT_EQ(w.Map().Zoom().Percent(), 200);
  EXPECT_EQ(w.Under(pointer), before);
  // Without Ctrl the wheel scrolls and leaves the zoom alone.
  w.Wheel(pointer, -120, Qt::NoModifier);
  EXPECT_EQ(w.Map().Zoom().Percent(), 200);
}

TEST(ZoomCommands, EachTabKeepsItsZoomAndScroll) {
  TZoomWorld w;
  w.Key(Qt::Key_Equal);
  w.Key(Qt::Key_Equal);  // first at 200 %
  w.Map().HorzRuler().SetScroll(40);
  w.W.Settle();
  // Read back from the surface instead of derived from 40; the test asks that this same value
  // returns with the tab.
  const int scroll = w.Box().HorzScrollPos();
  QTabBar& tabs = w.W.Window->ImagesPage().TabSet();
  tabs.setCurrentIndex(1);
  w.W.Settle();
  EXPECT_EQ(w.Map().Name(), "second");
  EXPECT_EQ(w.Panel(), "100 %");
  EXPECT_EQ(w.Box().Width(), 500 + 2 * TMap::Margin);
  tabs.setCurrentIndex(0);
  w.W.Settle();
  EXPECT_EQ(w.Panel(), "200 %");
  // The margins scale with the picture, so the whole width doubles at 200 %, margins included.
  EXPECT_EQ(w.Box().Width(), 2 * (300 + 2 * TMap::Margin));
  EXPECT_EQ(w.Box().HorzScrollPos(), scroll);
}

TEST(ZoomCommands, PixelGridFromSixHundredPercentAndItsSwitch) {
  TZoomWorld w;
  QAction& grid = w.W.Item("PixelGridItem");
  EXPECT_TRUE(grid.isChecked());
  for (int i = 0; i < 5; ++i) w.Key(Qt::Key_Equal);  // 600 %
  // The grid spacing of 6 used below holds just at this zoom, so the test stops here if it
  // differs.
  ASSERT_EQ(w.Map().Zoom().Percent(), 600);
  // The picture's top-left pixels in view: grid dots on the columns between pixels.
  w.Map().HorzRuler().SetScroll(0);
  w.Map().VertRuler().SetScroll(0);
  w.W.Settle();
  w.Box().UpdateImage();
  // A deep copy, so that redrawing without the grid cannot alter the first image.
  const QImage withGrid = w.Box().BackingImage().copy();
  grid.trigger();
  w.W.Settle();
  EXPECT_FALSE(grid.isChecked());
  EXPECT_FALSE(State().PixelGrid);
  w.Box().UpdateImage();
  const QImage without = w.Box().BackingImage().copy();
  ASSERT_EQ(withGrid.size(), without.size());
  // The grid is dotted, so not every pixel on its lines has to differ; one difference is enough.
  int differ = 0;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 60; ++x) differ += withGrid.pixel(x, y) != without.pixel(x, y);
  EXPECT_GT(differ, 0);
  // Only on the grid's columns and rows (every 6th pixel of the surface).
  for (int y = 1; y < 60; ++y)
    for (int x = 1; x < 60; ++x)
      if (x % 6 != 0 && y % 6 != 0) {
        // For example, (7, 13) leaves remainders 1 and 1 and must be equal, while x = 12 lies on a
        // grid column and is skipped.
        ASSERT_EQ(withGrid.pixel(x, y), without.pixel(x, y)) << x << "," << y;
      }
}

TEST(ZoomCommands, ItemsWorkOnlyWithAMapOnTheImagesPage) {
  TMainWindowWorld w;
  w.Start();
  EXPECT_FALSE(w.Item("ZoomInItem").isEnabled());
  EXPECT_EQ(w.Window->ZoomCommands().Panel()->text(), "");
  TZoomWorld z;
  EXPECT_TRUE(z.W.Item("ZoomInItem").isEnabled());
  // The map stays open here; leaving the Images page alone must disable the items.
  z.W.Window->Page().setCurrentIndex(1);
  z.W.Settle();
  for (const char* name : {"ZoomInItem", "ZoomOutItem", "ActualSizeItem", "FitInWindowItem"})
    EXPECT_FALSE(z.W.Item(name).isEnabled()) << name;
}

}  // namespace
}  // namespace zonemap

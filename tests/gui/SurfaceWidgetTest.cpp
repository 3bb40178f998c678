#include <gtest/gtest.h>

#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "PixelTools.h"
#include "platform/RulerStrip.h"
#include "platform/SurfaceWidget.h"

namespace zonemap {
namespace {

using test::InkBounds;
using test::Rgb;

// A 1000 by 800 surface in a scroll box whose view is 200 by 150, shown; every full
// redraw is counted and draws a black frame around the whole surface.
struct TScrolledSurface {
  TScrolledSurface() {
    Box.setFrameShape(QFrame::NoFrame);
    Box.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Box.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Box.resize(200, 150);
    Surface->PlaceIn(Box);
    Surface->SetWidth(1000);
    Surface->SetHeight(800);
    Surface->OnRedraw = [this] {
      ++Redraws;
      TCanvas& canvas = Surface->Canvas();
      canvas.SetPenColor(0);
      canvas.SetBrushStyle(1);
      canvas.Rectangle(0, 0, 1000, 800);
    };
    Box.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&Box));
    Settle();
  }
  void Settle() {
    QApplication::processEvents();
    QApplication::sendPostedEvents();
  }
  // What the user sees in the view.
  QImage Screen() { return Box.viewport()->grab().toImage(); }

  QScrollArea Box;
  TSurfaceWidget* Surface = new TSurfaceWidget;  // owned by the box
  int Redraws = 0;
};

TEST(SurfaceWidget, ImageHoldsTheViewAndRedrawsOnlyWhenStale) {
  TScrolledSurface s;
  EXPECT_EQ(s.Redraws, 1);  // the first show
  EXPECT_EQ(s.Surface->Width(), 1000);
  EXPECT_EQ(s.Surface->Height(), 800);
  EXPECT_EQ(s.Surface->VisibleRect(), QRect(0, 0, 200, 150));
  EXPECT_EQ(s.Surface->BackingImage().size(), QSize(200, 150));

  // Drawing of the core's own is shown without a redraw.
  TCanvas& canvas = s.Surface->Canvas();
  canvas.SetBrushStyle(0);
  canvas.SetBrushColor(0x0000FF);
  canvas.FillRect(20, 30, 40, 50);
  s.Surface->update();
  s.Settle();
  EXPECT_EQ(s.Redraws, 1);
  EXPECT_EQ(Rgb(s.Screen(), 25, 35), 0xFF0000u);

  s.Surface->Repaint();
  s.Settle();
  EXPECT_EQ(s.Redraws, 2);
  EXPECT_EQ(Rgb(s.Screen(), 25, 35), 0xFFFFFFu);  // the redraw painted over it

  // A larger view shows more of the surface, redrawn.
  s.Box.resize(300, 200);
  s.Settle();
  EXPECT_EQ(s.Redraws, 3);
  EXPECT_EQ(s.Surface->BackingImage().size(), QSize(300, 200));
}

TEST(SurfaceWidget, ScrollPositionsAreSurfaceCoordinatesOfTheView) {
  TScrolledSurface s;
  s.Surface->SetHorzScrollPos(700);
  s.Surface->SetVertScrollPos(2000);  // beyond the end stops there
  s.Settle();
  EXPECT_EQ(s.Surface->HorzScrollPos(), 700);
  EXPECT_EQ(s.Surface->VertScrollPos(), 650);
  EXPECT_EQ(s.Surface->VisibleRect(), QRect(700, 650, 200, 150));
  s.Surface->SetHorzScrollPos(800);
  s.Settle();
  EXPECT_EQ(s.Redraws, 3);
  // The frame's right and bottom edges are in view at the view's far corner.
  const QImage screen = s.Screen();
  EXPECT_EQ(Rgb(screen, 199, 100), 0u);
  EXPECT_EQ(Rgb(screen, 100, 149), 0u);
  EXPECT_EQ(Rgb(screen, 198, 100), 0xFFFFFFu);

  // The scroll bar moved by the user scrolls as well.
  s.Box.horizontalScrollBar()->setValue(100);
  s.Settle();
  EXPECT_EQ(s.Surface->HorzScrollPos(), 100);
  EXPECT_EQ(s.Redraws, 4);
  EXPECT_EQ(InkBounds(s.Screen()), QRect(0, 149, 200, 1));
}

TEST(SurfaceWidget, SizeAndScrollSetTogetherBeforeTheBoxSawTheSize) {
  TScrolledSurface s;
  s.Surface->SetWidth(3000);
  s.Surface->SetHorzScrollPos(2500);
  EXPECT_EQ(s.Surface->HorzScrollPos(), 2500);
}

TEST(SurfaceWidget, MouseEventsComeInSurfaceCoordinates) {
  TScrolledSurface s;
  s.Surface->SetHorzScrollPos(300);
  s.Surface->SetVertScrollPos(100);
  s.Settle();
  std::vector<std::string> events;
  const auto log = [&](const char* what) {
    return [&events, what](const TSurfaceMouseEvent& e) {
      events.push_back(std::string(what) + " " + std::to_string(e.X) + "," + std::to_string(e.Y) +
                       (e.Button == Qt::RightButton ? " right" : "") + (e.Double ? " double" : "") +
                       (e.Modifiers & Qt::ShiftModifier ? " shift" : ""));
    };
  };
  s.Surface->OnMouseDown = log("down");
  s.Surface->OnMouseMove = log("move");
  s.Surface->OnMouseUp = log("up");
  s.Surface->OnDoubleClick = [&] { events.push_back("double click"); };

  // Points of the view, as the user sees them.
  const auto at = [&](int x, int y) { return s.Surface->mapFrom(s.Box.viewport(), QPoint(x, y)); };
  QTest::mousePress(s.Surface, Qt::LeftButton, Qt::ShiftModifier, at(10, 20));
  QTest::mouseRelease(s.Surface, Qt::RightButton, {}, at(15, 25));
  // A double click as the platform delivers it.
  QTest::mouseClick(s.Surface, Qt::LeftButton, {}, at(40, 50));
  QTest::mouseDClick(s.Surface, Qt::LeftButton, {}, at(40, 50));
  QTest::mouseRelease(s.Surface, Qt::LeftButton, {}, at(40, 50));
  // The double click comes before the press of the second click.
  const std::vector<std::string> expected{"down 310,120 shift", "up 315,125 right",
                                          "down 340,150",       "up 340,150",
                                          "double click",       "down 340,150 double",
                                          "up 340,150"};
  std::vector<std::string> pressesAndClicks;
  for (const std::string& event : events)
    if (event.rfind("move", 0) != 0) pressesAndClicks.push_back(event);
  EXPECT_EQ(pressesAndClicks, expected);
}

TEST(SurfaceWidget, CursorShapes) {
  TSurfaceWidget surface;
  surface.SetCursor(TCursorShape::SizeNS);
  EXPECT_EQ(surface.cursor().shape(), Qt::SizeVerCursor);
  surface.SetCursor(TCursorShape::SizeWE);
  EXPECT_EQ(surface.cursor().shape(), Qt::SizeHorCursor);
  surface.SetCursor(TCursorShape::Default);
  EXPECT_EQ(surface.cursor().shape(), Qt::ArrowCursor);
  std::vector<QImage> drawn;
  for (const TCursorShape shape : {TCursorShape::Shape, TCursorShape::NullCross, TCursorShape::Size}) {
    surface.SetCursor(shape);
    ASSERT_EQ(surface.cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(surface.cursor().hotSpot(), QPoint(15, 15));
    drawn.push_back(surface.cursor().pixmap().toImage());
  }
  EXPECT_NE(drawn[0], drawn[1]);
  EXPECT_NE(drawn[1], drawn[2]);
  EXPECT_NE(drawn[0], drawn[2]);
}

TEST(RulerStrip, KeepsItsThicknessAndDoesNotScroll) {
  QWidget panel;
  panel.resize(300, 100);
  auto* top = new TRulerStrip(Qt::Horizontal, &panel);
  auto* left = new TRulerStrip(Qt::Vertical, &panel);
  top->setGeometry(21, 0, 279, 20);
  left->setGeometry(0, 21, 20, 79);
  int redraws = 0;
  top->OnRedraw = [&] {
    ++redraws;
    TCanvas& canvas = top->Canvas();
    canvas.SetPenColor(0);
    canvas.MoveTo(5, 20);
    canvas.LineTo(5, 10);
  };
  panel.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
  QApplication::processEvents();
  EXPECT_EQ(top->Height(), TRulerStrip::Thickness);
  EXPECT_EQ(left->Width(), TRulerStrip::Thickness);
  top->SetHorzScrollPos(250);
  EXPECT_EQ(top->HorzScrollPos(), 0);
  EXPECT_EQ(top->VisibleRect(), QRect(0, 0, 279, 20));
  EXPECT_EQ(redraws, 1);
  // The strip waiting for its ruler shows the button face; the tick is on it.
  const QImage strip = top->grab().toImage();
  EXPECT_EQ(Rgb(strip, 5, 15), 0u);
  EXPECT_EQ(strip.pixelColor(50, 5), top->palette().color(QPalette::Button));
}

}  // namespace
}  // namespace zonemap

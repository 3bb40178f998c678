#pragma once
// A real main window showing the 200 by 100 map "plan" with one rectangle "R" at
// (120, 50, 180, 90), driven with the mouse the way the platform delivers it: every
// event goes to the window, which hands it to the widget under the pointer, keeps the
// pressed widget as the receiver until the release and turns two quick presses into a
// double click. Positions are map coordinates.

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <QWindow>

#include <string>

#include "base/Geometry.h"
#include "model/Map.h"
#include "model/Ruler.h"
#include "platform/SurfaceWidget.h"
#include "shell/ImagesPage.h"
#include "shell/MainWindowWorld.h"

namespace zonemap::test {

class TDrawingWorld {
public:
  TDrawingWorld() {
    W.WriteGif("plan.gif", 200, 100);
    W.Start(W.WritePage("plan.html",
                        "<HTML>\n<BODY>\n"
                        "<IMG SRC=\"plan.gif\" USEMAP=\"#plan\" WIDTH=200 HEIGHT=100>\n"
                        "<MAP NAME=\"plan\">\n"
                        "<AREA SHAPE=\"RECT\" COORDS=\"120,50,180,90\" HREF=\"#r\" ID=\"R\">\n"
                        "</MAP>\n"
                        "</BODY>\n</HTML>\n"));
    Map = W.Window->CurrentMap();
    Layer = Map->LayerAt(0);
    W.Doc().SetModified(false);
    // The pointer starts away from the map, with no button down.
    QTest::mouseMove(Window(), QPoint(1, 1));
  }

  TSurfaceWidget& Box() const { return W.Window->ImagesPage().Box(); }
  QWindow* Window() const { return W.Window->windowHandle(); }

  // A map point as a point of the window: the middle of its pixel on the surface.
  QPoint At(TPoint p) const {
    const TPoint s = Map->Transform().Centre(p);
    return Box().mapTo(W.Window.get(), QPoint(s.x, s.y));
  }
  // Zooms with the keys until the map shows at percent, then scrolls the view to a few
  // pixels before the picture's top-left corner; the window grows so that the whole
  // picture is in view.
  void ZoomTo(int percent) {
    W.Window->resize(1100, 800);
    W.Settle();
    for (int i = 0; i < 20 && Map->Zoom().Percent() != percent; ++i)
      QTest::keyClick(W.Window.get(), Map->Zoom().Percent() < percent ? Qt::Key_Equal : Qt::Key_Minus,
                      Qt::ControlModifier);
    ASSERT_EQ(Map->Zoom().Percent(), percent);
    Map->HorzRuler().SetScroll(-4);
    Map->VertRuler().SetScroll(-4);
    W.Settle();
  }
  void Press(TPoint p, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mousePress(Window(), button, {}, At(p));
  }
  void Move(TPoint p) { QTest::mouseMove(Window(), At(p)); }
  void Release(TPoint p, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseRelease(Window(), button, {}, At(p));
  }
  void Click(TPoint p) {
    Move(p);
    QTest::mouseClick(Window(), Qt::LeftButton, {}, At(p));
  }
  // Two clicks in quick succession.
  void DoubleClick(TPoint p) {
    Move(p);
    QTest::mouseDClick(Window(), Qt::LeftButton, {}, At(p));
  }
  // Press, a few moves on the way, release.
  void Drag(TPoint from, TPoint to, Qt::MouseButton button = Qt::LeftButton) {
    Move(from);
    Press(from, button);
    Move({(from.x + to.x) / 2, from.y});
    Move({(from.x + to.x) / 2, (from.y + to.y) / 2});
    Move(to);
    Release(to, button);
  }

  // What the surface shows now, and what a full repaint shows instead.
  QImage Shown() const { return Box().BackingImage().copy(); }
  QImage Redrawn() const {
    Box().Repaint();
    Box().UpdateImage();
    return Shown();
  }

  std::string Coords(int i = 0) const { return Layer->AreaAt(i)->CoordsText(); }

  TMainWindowWorld W;
  TMap* Map = nullptr;
  TLayer* Layer = nullptr;
};

// The pixels where two pictures of the same size differ.
inline int DifferentPixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return -1;
  int count = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) count += a.pixel(x, y) != b.pixel(x, y);
  return count;
}

}  // namespace zonemap::test

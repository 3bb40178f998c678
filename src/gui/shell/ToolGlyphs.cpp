/*
 * Draws the tool-bar pictures with plain painter calls on a transparent pixmap and returns them as
 * icons. ToolGlyph sets up the pixmap and a new painter for each call, and DrawGlyph picks the
 * shapes, using the helpers for sheets and diskettes. Later shapes cover earlier ones, so the
 * order of the calls within a glyph matters.
 */
#include "shell/ToolGlyphs.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>

namespace zonemap {

namespace {

constexpr int Size = 16;

const QColor Ink(0, 0, 0);
const QColor Paper(255, 255, 255);
const QColor Navy(0, 0, 128);
const QColor Teal(0, 128, 128);
const QColor Olive(128, 128, 0);
const QColor Yellow(255, 255, 0);
const QColor Gray(128, 128, 128);
const QColor Maroon(128, 0, 0);

// A sheet with a folded corner.
void Sheet(QPainter& p, int x, int y, int w, int h) {
  // The top right corner is cut by 4 pixels for the fold. Sheet(3, 1, 10, 14) runs through (3,1),
  // (9,1), (13,5), (13,15) and (3,15).
  const QPolygon outline({QPoint(x, y), QPoint(x + w - 4, y), QPoint(x + w, y + 4),
                          QPoint(x + w, y + h), QPoint(x, y + h)});
  p.setPen(Ink);
  p.setBrush(Paper);
  p.drawPolygon(outline);
  p.drawPolyline(QPolygon({QPoint(x + w - 4, y), QPoint(x + w - 4, y + 4), QPoint(x + w, y + 4)}));
}

void Diskette(QPainter& p, int x, int y) {
  p.setPen(Ink);
  p.setBrush(Navy);
  // With a one-pixel pen drawRect covers one pixel more than the width given. The second diskette
  // of Save All, at 4, therefore ends at 4 + 11 = 15, the last pixel of the glyph.
  p.drawRect(x, y, 11, 11);
  p.setBrush(Paper);
  p.drawRect(x + 2, y, 7, 5);
  p.setBrush(Gray);
  p.drawRect(x + 3, y + 8, 5, 3);
}

// Settings such as antialiasing are not put back at the end of a case, because the painter is not
// used for a second glyph.
void DrawGlyph(QPainter& p, TToolGlyph glyph) {
  switch (glyph) {
    case TToolGlyph::New:
      Sheet(p, 3, 1, 10, 14);
      break;
    case TToolGlyph::NewMap:
      Sheet(p, 3, 1, 10, 14);
      p.setPen(Teal);
      p.setBrush(Qt::NoBrush);
      p.drawRect(5, 6, 4, 3);
      p.drawEllipse(7, 9, 4, 4);
      break;
    case TToolGlyph::Open: {
      p.setPen(Ink);
      p.setBrush(Olive);
      p.drawRect(1, 4, 11, 10);
      p.setBrush(Yellow);
      p.drawPolygon(QPolygon({QPoint(1, 14), QPoint(4, 7), QPoint(15, 7), QPoint(12, 14)}));
      break;
    }
    case TToolGlyph::Save:
      Diskette(p, 2, 2);
      break;
    case TToolGlyph::SaveAll:
      Diskette(p, 0, 0);
      Diskette(p, 4, 4);
      break;
    case TToolGlyph::Undo: {
      p.setPen(QPen(Navy, 2));
      p.setBrush(Qt::NoBrush);
      // Qt counts angles in sixteenths of a degree, and a negative span runs clockwise: from the
      // top, over the right side, 240 degrees round to the lower left.
      p.drawArc(3, 4, 10, 9, 90 * 16, -240 * 16);
      p.setPen(Navy);
      p.setBrush(Navy);
      p.drawPolygon(QPolygon({QPoint(2, 3), QPoint(8, 3), QPoint(5, 8)}));
      break;
    }
    case TToolGlyph::Cut:
      p.setPen(Ink);
      p.drawLine(5, 1, 10, 10);
      p.drawLine(10, 1, 5, 10);
      p.setPen(QPen(Maroon, 1.5));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(2, 10, 4, 4);
      p.drawEllipse(9, 10, 4, 4);
      break;
    case TToolGlyph::Copy:
      Sheet(p, 1, 1, 8, 10);
      Sheet(p, 6, 5, 8, 10);
      break;
    case TToolGlyph::Paste:
      p.setPen(Ink);
      p.setBrush(Olive);
      p.drawRect(2, 2, 9, 12);
      p.setBrush(Gray);
      p.drawRect(4, 1, 5, 2);
      Sheet(p, 7, 6, 7, 9);
      break;
    case TToolGlyph::Inspector:
      p.setPen(Ink);
      p.setBrush(Paper);
      p.drawRect(1, 1, 13, 13);
      p.setBrush(Navy);
      p.drawRect(1, 1, 13, 3);
      p.setPen(Gray);
      // Three rows, at y 7, 10 and 13, below the title band.
      for (int y = 7; y <= 13; y += 3) p.drawLine(2, y, 13, y);
      p.drawLine(7, 4, 7, 13);
      break;
    case TToolGlyph::ObjectList:
      p.setPen(Ink);
      // The tree lines come first, so that the boxes cover their ends.
      p.drawLine(3, 3, 3, 12);
      p.drawLine(3, 7, 7, 7);
      p.drawLine(3, 12, 7, 12);
      p.setBrush(Teal);
      p.drawRect(1, 1, 4, 3);
      p.drawRect(8, 5, 6, 3);
      p.drawRect(8, 10, 6, 3);
      break;
    case TToolGlyph::Arrow:
      p.setPen(Ink);
      p.setBrush(Ink);
      p.drawPolygon(QPolygon({QPoint(4, 1), QPoint(4, 13), QPoint(7, 10), QPoint(9, 15),
                              QPoint(11, 14), QPoint(9, 9), QPoint(13, 9)}));
      break;
    case TToolGlyph::Rectangle:
      p.setPen(Ink);
      p.setBrush(QColor(0, 0, 255, 90));
      p.drawRect(2, 3, 11, 9);
      break;
    case TToolGlyph::Circle:
      p.setRenderHint(QPainter::Antialiasing);
      p.setPen(Ink);
      p.setBrush(QColor(0, 0, 255, 90));
      // The half coordinates put the one-pixel outline on the middle of the pixels at the
      // extremes, which keeps it crisp there under antialiasing.
      p.drawEllipse(QRectF(1.5, 1.5, 12, 12));
      break;
    case TToolGlyph::Polygon:
      p.setRenderHint(QPainter::Antialiasing);
      p.setPen(Ink);
      p.setBrush(QColor(0, 0, 255, 90));
      p.drawPolygon(QPolygonF({QPointF(2.5, 5.5), QPointF(8.5, 1.5), QPointF(14.5, 6.5),
                               QPointF(11.5, 14.5), QPointF(4.5, 12.5)}));
      break;
    case TToolGlyph::Help: {
      p.setRenderHint(QPainter::Antialiasing);
      p.setPen(Navy);
      p.setBrush(Yellow);
      p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
      QFont font;
      font.setBold(true);
      font.setPixelSize(11);
      p.setFont(font);
      p.drawText(QRect(0, 0, Size, Size), Qt::AlignCenter, QStringLiteral("?"));
      break;
    }
  }
}

}  // namespace

QIcon ToolGlyph(TToolGlyph glyph) {
  QPixmap pixmap(Size, Size);
  // A new pixmap's contents are undefined until it is filled; transparent lets the button show
  // through.
  pixmap.fill(Qt::transparent);
  {
    // The inner block ends the painter before the pixmap is made into an icon.
    QPainter painter(&pixmap);
    DrawGlyph(painter, glyph);
  }
  return QIcon(pixmap);
}

}  // namespace zonemap

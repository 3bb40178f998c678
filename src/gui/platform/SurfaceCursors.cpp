#include "platform/SurfaceCursors.h"

#include <QPainter>
#include <QPixmap>

#include <functional>

namespace zonemap {

namespace {

constexpr int CursorSide = 32;
constexpr int Hot = 15;

// Black strokes with a white rim, so that the shape shows on dark pictures as well.
QCursor DrawnCursor(const std::function<void(QPainter&)>& strokes) {
  QPixmap pixmap(CursorSide, CursorSide);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  strokes(painter);
  painter.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  strokes(painter);
  painter.end();
  return QCursor(pixmap, Hot, Hot);
}

// Shape: a cross hair through a small square, to take hold of a handle.
void ShapeStrokes(QPainter& painter) {
  painter.drawLine(Hot, Hot - 9, Hot, Hot - 5);
  painter.drawLine(Hot, Hot + 5, Hot, Hot + 9);
  painter.drawLine(Hot - 9, Hot, Hot - 5, Hot);
  painter.drawLine(Hot + 5, Hot, Hot + 9, Hot);
  painter.drawRect(Hot - 3, Hot - 3, 6, 6);
}

// NullCross: a thin cross with an open middle, so that the pixel under it stays visible.
void NullCrossStrokes(QPainter& painter) {
  painter.drawLine(Hot, Hot - 10, Hot, Hot - 3);
  painter.drawLine(Hot, Hot + 3, Hot, Hot + 10);
  painter.drawLine(Hot - 10, Hot, Hot - 3, Hot);
  painter.drawLine(Hot + 3, Hot, Hot + 10, Hot);
}

// Size: arrows to all four sides, for moving a whole area.
void SizeStrokes(QPainter& painter) {
  constexpr int reach = 10;
  constexpr int head = 3;
  painter.drawLine(Hot, Hot - reach, Hot, Hot + reach);
  painter.drawLine(Hot - reach, Hot, Hot + reach, Hot);
  for (const int sign : {-1, 1}) {
    painter.drawLine(Hot, Hot + sign * reach, Hot - head, Hot + sign * (reach - head));
    painter.drawLine(Hot, Hot + sign * reach, Hot + head, Hot + sign * (reach - head));
    painter.drawLine(Hot + sign * reach, Hot, Hot + sign * (reach - head), Hot - head);
    painter.drawLine(Hot + sign * reach, Hot, Hot + sign * (reach - head), Hot + head);
  }
}

}  // namespace

// The drawn shapes are kept for the whole run and never destroyed: a pixmap must not
// outlive the application object, which static destructors would make it do.
QCursor SurfaceCursor(TCursorShape shape) {
  switch (shape) {
    case TCursorShape::Shape: {
      static const QCursor* cursor = new QCursor(DrawnCursor(ShapeStrokes));
      return *cursor;
    }
    case TCursorShape::NullCross: {
      static const QCursor* cursor = new QCursor(DrawnCursor(NullCrossStrokes));
      return *cursor;
    }
    case TCursorShape::Size: {
      static const QCursor* cursor = new QCursor(DrawnCursor(SizeStrokes));
      return *cursor;
    }
    case TCursorShape::SizeNS: return QCursor(Qt::SizeVerCursor);
    case TCursorShape::SizeWE: return QCursor(Qt::SizeHorCursor);
    case TCursorShape::Default: break;
  }
  return QCursor(Qt::ArrowCursor);
}

}  // namespace zonemap

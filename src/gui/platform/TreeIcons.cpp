/*
 * Draws the tree's icons with QPainter on the first call of TreeIcon and hands out copies from
 * that one list afterwards. Draw picks the painting function by index and turns the index into an
 * active flag for maps and layers, which Ink uses to choose between colour and grey. Coordinates
 * are pixels of a transparent square of Side.
 */
#include "platform/TreeIcons.h"

#include <QPainter>
#include <QPolygon>

#include <array>

namespace zonemap {

namespace {

constexpr int Side = 16;

// Active icons are in colour, the others grey, so that the active path stands out.
QColor Ink(bool active, QColor colour) { return active ? colour : QColor(128, 128, 128); }

void DrawDocument(QPainter& painter) {
  painter.setPen(Qt::black);
  painter.setBrush(Qt::white);
  painter.drawPolygon(QPolygon({QPoint(3, 1), QPoint(10, 1), QPoint(13, 4), QPoint(13, 14),
                                QPoint(3, 14)}));
  painter.drawLine(5, 6, 11, 6);
  painter.drawLine(5, 9, 11, 9);
  painter.drawLine(5, 12, 9, 12);
}

void DrawMap(QPainter& painter, bool active) {
  painter.setPen(Ink(active, QColor(0, 0, 128)));
  painter.setBrush(Ink(active, QColor(160, 200, 255)));
  // The outline is one pixel wider and higher than the size given: x runs from 1 to 14 and y from
  // 2 to 13.
  painter.drawRect(1, 2, 13, 11);
  painter.setBrush(Ink(active, QColor(0, 128, 0)));
  painter.drawPolygon(QPolygon({QPoint(2, 13), QPoint(6, 7), QPoint(9, 11), QPoint(11, 9),
                                QPoint(14, 13)}));
}

void DrawLayer(QPainter& painter, bool active) {
  painter.setPen(Ink(active, QColor(128, 64, 0)));
  painter.setBrush(Ink(active, QColor(255, 224, 128)));
  // The lower sheet comes first, so that the upper one, the same shape three pixels higher, covers
  // part of it.
  painter.drawPolygon(QPolygon({QPoint(1, 9), QPoint(8, 13), QPoint(15, 9), QPoint(8, 5)}));
  painter.drawPolygon(QPolygon({QPoint(1, 6), QPoint(8, 10), QPoint(15, 6), QPoint(8, 2)}));
}

void DrawArea(QPainter& painter, int index) {
  painter.setPen(QColor(0, 0, 255));
  painter.setBrush(QColor(200, 220, 255));
  if (index == 5)
    painter.drawRect(2, 4, 11, 8);
  else if (index == 6)
    painter.drawEllipse(2, 2, 11, 11);
  else
    painter.drawPolygon(QPolygon({QPoint(2, 12), QPoint(5, 2), QPoint(13, 5), QPoint(10, 13)}));
}

QPixmap Draw(int index) {
  QPixmap pixmap(Side, Side);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  // The lower number of a pair is the active one: 3 draws a coloured layer, 4 a grey one. The
  // default case gets 5, 6 and 7.
  switch (index) {
    case 0: DrawDocument(painter); break;
    case 1: case 2: DrawMap(painter, index == 1); break;
    case 3: case 4: DrawLayer(painter, index == 3); break;
    default: DrawArea(painter, index); break;
  }
  return pixmap;
}

}  // namespace

QPixmap TreeIcon(int index) {
  if (index < 0 || index >= TreeIconCount) return {};
  // Kept for the whole run: a pixmap must not outlive the application object.
  static auto* icons = [] {
    auto* list = new std::array<QPixmap, TreeIconCount>;
    // All icons are drawn together, so a later call only copies a pixmap.
    for (int i = 0; i < TreeIconCount; ++i) (*list)[i] = Draw(i);
    return list;
  }();
  return (*icons)[index];
}

}  // namespace zonemap

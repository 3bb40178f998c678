/*
 * Paints a sample of the colour and style currently chosen in two combo boxes. Follow connects the
 * boxes, each change of selection schedules a repaint, and paintEvent asks Color and Style for the
 * values at that moment, so no copy of them can go stale.
 */
#include "dialogs/LookExample.h"

#include <QPainter>

#include "dialogs/LookCombo.h"
#include "platform/QtCanvas.h"
#include "shell/Utils.h"

namespace zonemap {

TLookExample::TLookExample(TKind kind, int width, int height, QWidget* parent)
    : QWidget(parent), Kind_(kind) {
  setFixedSize(width, height);
}

// Keeps plain pointers, so both lists must outlive the painting of this widget.
void TLookExample::Follow(TLookCombo& color, TLookCombo& style) {
  ColorList_ = &color;
  StyleList_ = &style;
  const auto repaint = [this] { update(); };
  connect(&color, &QComboBox::currentIndexChanged, this, repaint);
  connect(&style, &QComboBox::currentIndexChanged, this, repaint);
  update();
}

TColor TLookExample::Color() const {
  return ColorFromName(ColorList_ ? ColorList_->Name() : std::string(), 0xFF0000);
}

int TLookExample::Style() const {
  const std::string name = StyleList_ ? StyleList_->Name() : std::string();
  // The same list name means a pen or a brush style depending on the kind, and each table has its
  // own default.
  return Kind_ == TKind::Outline ? PenStyleFromName(name, 0) : BrushStyleFromName(name, 7);
}

void TLookExample::paintEvent(QPaintEvent* /*event*/) {
  // Drawn with the map's own canvas, so that the example shows what the map will.
  TQtCanvas canvas;
  canvas.SetView(rect(), Qt::white);
  if (Kind_ == TKind::Outline) {
    canvas.SetPenColor(Color());
    canvas.SetPenStyle(Style());
    // Integer division picks the middle row: a height of 41 gives y = 20.
    canvas.MoveTo(0, height() / 2);
    canvas.LineTo(width(), height() / 2);
  } else {
    canvas.SetBrushColor(Color());
    canvas.SetBrushStyle(Style());
    // The rectangle's outline is drawn with the pen, so it needs a colour of its own beside the
    // brush.
    canvas.SetPenColor(ButtonFaceColor);
    canvas.Rectangle(0, 0, width(), height());
  }
  QPainter painter(this);
  painter.drawImage(0, 0, canvas.Image());
}

}  // namespace zonemap

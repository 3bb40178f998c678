#include "platform/RulerStrip.h"

#include <QPalette>

namespace zonemap {

TRulerStrip::TRulerStrip(Qt::Orientation orientation, QWidget* parent)
    : TPaintedSurface(parent), Orientation_(orientation) {
  // Rulers are filled with the button face; a strip waiting for its ruler shows it too.
  SetBackground(palette().color(QPalette::Button));
  if (orientation == Qt::Horizontal)
    setFixedHeight(Thickness);
  else
    setFixedWidth(Thickness);
}

}  // namespace zonemap

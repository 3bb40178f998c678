/*
 * Clamps positions to 0..100, so 130 shows as 100, and skips a repeated value before it costs a
 * repaint.
 */
#include "platform/QtProgressBar.h"

#include <algorithm>

namespace zonemap {

TQtProgressBar::TQtProgressBar(QWidget* parent) : QProgressBar(parent) {
  setRange(0, 100);
  setValue(0);
  setTextVisible(false);
  hide();
}

void TQtProgressBar::SetPosition(int position) {
  position = std::clamp(position, 0, 100);
  if (position == value()) return;
  setValue(position);
  if (isVisible()) repaint();
}

}  // namespace zonemap

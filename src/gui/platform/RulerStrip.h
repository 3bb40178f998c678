#pragma once
// TRulerStrip: one of the two ruler strips of the Images page ("RulHBox" along the top,
// "RulVBox" along the left). The current map's ruler paints it; it does not scroll (the
// ruler follows the view by its own Scroll), so its scroll positions stay 0.

#include "platform/PaintedSurface.h"

namespace zonemap {

class TRulerStrip final : public TPaintedSurface {
  Q_OBJECT

public:
  // A horizontal strip is this high and as long as its layout makes it; a vertical one
  // this wide.
  static constexpr int Thickness = 20;

  explicit TRulerStrip(Qt::Orientation orientation, QWidget* parent = nullptr);
  Qt::Orientation Orientation() const { return Orientation_; }

private:
  Qt::Orientation Orientation_;
};

}  // namespace zonemap

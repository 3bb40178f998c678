#pragma once
// TSurfaceWidget: the drawing surface "Box" of the Images page, in the scroll box that
// shows a part of it. Each map sizes it to its picture with the margins; the scroll
// positions are the scroll box's, in surface coordinates (the surface coordinate at the
// left and top edges of the view).

#include <QPointer>

#include "platform/PaintedSurface.h"

class QScrollArea;

namespace zonemap {

class TSurfaceWidget final : public TPaintedSurface {
  Q_OBJECT

public:
  explicit TSurfaceWidget(QWidget* parent = nullptr);

  // Puts the surface into the scroll box, which takes it over; its scroll bars move the
  // view while the thumb is dragged.
  void PlaceIn(QScrollArea& scrollBox);

  int HorzScrollPos() const override;
  int VertScrollPos() const override;
  // A position beyond the surface stops at its end, as the scroll bar's does.
  void SetHorzScrollPos(int pos) override;
  void SetVertScrollPos(int pos) override;

private:
  QPointer<QScrollArea> ScrollBox_;
};

}  // namespace zonemap

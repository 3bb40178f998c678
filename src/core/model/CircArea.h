#pragma once
// TCircArea: a circular area, SHAPE "CIRCLE". Its 8 handle points lie on the circle at
// every 45 degrees, clockwise on screen from the rightmost one: point 0 right of the
// centre, 2 below it, 4 left, 6 above.

#include <string>
#include <string_view>

#include "model/Area.h"

namespace zonemap {

class TCircArea final : public TArea {
public:
  static constexpr int Icon = 6;

  // Made with TNodeData::Create<TCircArea> (layer, r, appendLast, id): the circle in
  // CircleSquare (r).
  TCircArea(TKey key, TLayer& layer, const TRect& r, bool appendLast = true,
            std::string_view id = {});
  // Made with TNodeData::CreateReplacing<TCircArea> (old): the circle in old's bounds.
  TCircArea(TKey key, TArea& old);

  int CentreX() const { return CentreX_; }
  int CentreY() const { return CentreY_; }
  int Radius() const { return Radius_; }
  // Nothing for the value the field has; else store, move the points, rewrite the
  // inspector and repaint (the radius repaints only when settled).
  void SetCentreX(int v);
  void SetCentreY(int v);
  // A radius below 1 is refused.
  void SetRadius(int v);
  // The 8 points from centre and radius.
  void SyncPoints();

  std::string DisplayName() const override;
  std::string CoordsText() const override;
  std::string ShiftedCoordsText(int dx, int dy) const override;
  TRect Bounds() const override;
  void Paint(TPenMode mode) override;
  bool HitTest(int x, int y) const override;
  void DragTo(int x, int y) override;
  void MoveHandle(int index, int x, int y) override;

private:
  TCircArea(TKey key, TArea& old, const TRect& bounds);
  void Init(const TRect& r);

  int CentreX_ = 0;
  int CentreY_ = 0;
  int Radius_ = 0;
};

}  // namespace zonemap

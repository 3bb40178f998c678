#pragma once
// TRectArea: a rectangular area, SHAPE "RECT". Its points are the corners in the order
// top-left, top-right, bottom-right, bottom-left. Settled, Left <= Right and Top <=
// Bottom; a handle drag may invert it until Normalize runs at the drag's end.

#include <string>
#include <string_view>

#include "model/Area.h"

namespace zonemap {

class TRectArea final : public TArea {
public:
  static constexpr int Icon = 5;

  // Made with TNodeData::Create<TRectArea> (layer, r, appendLast, id); r is
  // normalised.
  TRectArea(TKey key, TLayer& layer, const TRect& r, bool appendLast = true,
            std::string_view id = {});
  // Made with TNodeData::CreateReplacing<TRectArea> (old): old's bounds.
  TRectArea(TKey key, TArea& old);

  int Left() const { return Left_; }
  int Top() const { return Top_; }
  int Right() const { return Right_; }
  int Bottom() const { return Bottom_; }
  // Each does nothing for the value it has; else stores it, normalises and repaints
  // when settled, and rewrites the inspector.
  void SetLeft(int v);
  void SetTop(int v);
  void SetRight(int v);
  void SetBottom(int v);
  // Swaps inverted edges back.
  void Normalize();
  // The 4 points from the edges.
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
  TRectArea(TKey key, TArea& old, const TRect& bounds);
  void Init(const TRect& r);
  // After one edge changed: the points, the inspector, the picture.
  void EdgeChanged();

  int Left_ = 0;
  int Top_ = 0;
  int Right_ = 0;
  int Bottom_ = 0;
};

}  // namespace zonemap

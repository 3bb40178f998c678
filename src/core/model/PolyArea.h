#pragma once
// TPolyArea: a polygonal area, SHAPE "POLY". Its points are the vertices in drawing
// order; the closing edge back to the first vertex is implied. While the user is still
// adding vertices the polygon is Open: a black polyline without handles that is never
// hit.

#include <string>
#include <string_view>

#include "model/Area.h"

namespace zonemap {

class TPolyArea final : public TArea {
public:
  static constexpr int Icon = 7;
  // From this many vertices on a polygon is drawn as a black polyline and is never
  // hit: the filled drawing and the hit test work on buffers of this size.
  static constexpr int MaxFilledVertices = 1000;

  // Made with TNodeData::Create<TPolyArea> (layer, r, appendLast, id): the vertices
  // (r.Left, r.Top) and (r.Right, r.Bottom), open.
  TPolyArea(TKey key, TLayer& layer, const TRect& r, bool appendLast = true,
            std::string_view id = {});
  // Made with TNodeData::CreateReplacing<TPolyArea> (old): old's handle points as
  // vertices, closed.
  TPolyArea(TKey key, TArea& old);

  bool Open() const { return Open_; }
  void SetOpen(bool open) { Open_ = open; }

  std::string DisplayName() const override;
  std::string CoordsText() const override;
  std::string ShiftedCoordsText(int dx, int dy) const override;
  TRect Bounds() const override;
  void Paint(TPenMode mode) override;
  bool HitTest(int x, int y) const override;
  void DragTo(int x, int y) override;
  void MoveHandle(int index, int x, int y) override;

private:
  bool Open_ = true;
};

}  // namespace zonemap

/*
 * Holds a rectangle as four edge values and mirrors them into the base area's four points; an edit
 * changes the edges first, and SyncPoints then copies them across. MoveHandle goes through the
 * edge setters, which meet in EdgeChanged, while DragTo shifts all four edges itself. Settled
 * decides the rest: while it is false an edge may pass its opposite, and once it is true an edge
 * change also puts the edges in order and redraws the map.
 */
#include "model/RectArea.h"

#include "model/Map.h"
#include "platform/Canvas.h"

namespace zonemap {

TRectArea::TRectArea(TKey key, TLayer& layer, const TRect& r, bool appendLast,
                     std::string_view id)
    : TArea(key, layer, Icon, appendLast, id) {
  Init(NormalizeRect(r));
}

TRectArea::TRectArea(TKey key, TArea& old) : TRectArea(key, old, old.Bounds()) {}

// The bounds are taken before the base takes the old area's points over: a polygon's
// bounds are its points.
TRectArea::TRectArea(TKey key, TArea& old, const TRect& bounds) : TArea(key, old) {
  // Init appends its corners with AddPoint and SyncPoints later addresses them as 0 to 3, so no
  // point taken over from the old area may stay in front of them.
  ResetPoints();
  Init(bounds);
  SetImage(Icon);
  SetActiveImage(Icon);
}

void TRectArea::Init(const TRect& r) {
  SetShape("RECT", RectKind);
  Left_ = r.Left;
  Top_ = r.Top;
  Right_ = r.Right;
  Bottom_ = r.Bottom;
  TNodes& points = Points();
  points.SetCapacity(4);
  points.AddPoint(Left_, Top_);
  points.AddPoint(Right_, Top_);
  points.AddPoint(Right_, Bottom_);
  points.AddPoint(Left_, Bottom_);
}

void TRectArea::SyncPoints() {
  TNodes& points = Points();
  points.SetPoint(0, Left_, Top_);
  points.SetPoint(1, Right_, Top_);
  points.SetPoint(2, Right_, Bottom_);
  points.SetPoint(3, Left_, Bottom_);
}

// Each axis is put in order on its own: Left 30 and Right 10 become 10 and 30 whatever Top and
// Bottom are. Edges already in order leave the points and the inspector untouched.
void TRectArea::Normalize() {
  bool swapped = false;
  if (Right_ < Left_) {
    SwapInts(Left_, Right_);
    swapped = true;
  }
  if (Bottom_ < Top_) {
    SwapInts(Top_, Bottom_);
    swapped = true;
  }
  if (!swapped) return;
  SyncPoints();
  RefreshInspector();
}

void TRectArea::EdgeChanged() {
  // Normalize is skipped during a drag and returns early when nothing is inverted, so the calls
  // below have to carry the change in those cases.
  if (Settled()) Normalize();
  // The points always follow the edges, so rewriting all four moves exactly the two
  // that carry the changed edge.
  SyncPoints();
  RefreshInspector();
  if (Settled()) RedrawMap();
}

// On a settled area the value can end up in the opposite edge: SetLeft(50) on edges 10 to 40
// leaves Left 40 and Right 50.
void TRectArea::SetLeft(int v) {
  if (v == Left_) return;
  Left_ = v;
  EdgeChanged();
}

void TRectArea::SetTop(int v) {
  if (v == Top_) return;
  Top_ = v;
  EdgeChanged();
}

void TRectArea::SetRight(int v) {
  if (v == Right_) return;
  Right_ = v;
  EdgeChanged();
}

void TRectArea::SetBottom(int v) {
  if (v == Bottom_) return;
  Bottom_ = v;
  EdgeChanged();
}

std::string TRectArea::DisplayName() const { return "[RectArea]"; }

std::string TRectArea::CoordsText() const { return ShiftedCoordsText(0, 0); }

std::string TRectArea::ShiftedCoordsText(int dx, int dy) const {
  return std::to_string(Left_ + dx) + "," + std::to_string(Top_ + dy) + ", " +
         std::to_string(Right_ + dx) + "," + std::to_string(Bottom_ + dy);
}

TRect TRectArea::Bounds() const { return {Left_, Top_, Right_, Bottom_}; }

void TRectArea::Paint(TPenMode mode) {
  TCanvas& canvas = Canvas();
  canvas.SetPenMode(mode);
  // The canvas leaves out the far edges; the area covers them.
  const TRect span = Map().Transform().Span(Bounds());
  canvas.Rectangle(span.Left, span.Top, span.Right, span.Bottom);
  TArea::Paint(mode);
}

bool TRectArea::HitTest(int x, int y) const { return PointInRect({x, y}, Bounds()); }

void TRectArea::DragTo(int x, int y) {
  if (Settled()) return;
  // This must run while the edges still hold the old place, as it takes the old outline off; the
  // second call draws the new one.
  DrawXor();
  // The size is taken before Left_ and Top_ are overwritten: edges 10 to 40 dragged to 25 become
  // 25 to 55.
  const int width = Right_ - Left_;
  const int height = Bottom_ - Top_;
  Left_ = x;
  Top_ = y;
  Right_ = x + width;
  Bottom_ = y + height;
  SyncPoints();
  DrawXor();
  RefreshInspector();
  SetModified();
}

void TRectArea::MoveHandle(int index, int x, int y) {
  const TPoint p = Map().SnapPoint({x, y});
  // A corner sets one x and one y edge. Normalize never mixes the axes, so the first setter cannot
  // disturb the second.
  switch (index) {
    case 0:
      SetLeft(p.x);
      SetTop(p.y);
      break;
    case 1:
      SetRight(p.x);
      SetTop(p.y);
      break;
    case 2:
      SetRight(p.x);
      SetBottom(p.y);
      break;
    case 3:
      SetLeft(p.x);
      SetBottom(p.y);
      break;
    default:
      break;
  }
}

}  // namespace zonemap

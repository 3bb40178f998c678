/*
 * Implements an area bounded by a list of vertices: its COORDS text, bounds, painting, hit test
 * and dragging. The open flag steers most of it: an open polygon is painted as an unclosed line,
 * is not hit and writes no closing point. The vertices live in the base class's point list in map
 * coordinates, and only painting converts them to surface points.
 */
#include "model/PolyArea.h"

#include <charconv>
#include <vector>

#include "model/Map.h"
#include "platform/Canvas.h"

namespace zonemap {

namespace {

// (x, y) lies on the segment from a to b.
bool OnSegment(double x, double y, const TPoint& a, const TPoint& b) {
  // The cross product is zero when the point is on the endless line through a and b; the range
  // test below then limits it to the segment. With a (0,0) and b (10,5), both (4,2) and (20,10)
  // give 0, but only (4,2) passes the range test.
  const double cross = (b.x - static_cast<double>(a.x)) * (y - a.y) -
                       (b.y - static_cast<double>(a.y)) * (x - a.x);
  if (cross != 0) return false;
  return MinInt(a.x, b.x) <= x && x <= MaxInt(a.x, b.x) && MinInt(a.y, b.y) <= y &&
         y <= MaxInt(a.y, b.y);
}

}  // namespace

TPolyArea::TPolyArea(TKey key, TLayer& layer, const TRect& r, bool appendLast,
                     std::string_view id)
    : TArea(key, layer, Icon, appendLast, id) {
  SetShape("POLY", PolyKind);
  Points().AddPoint(r.Left, r.Top);
  Points().AddPoint(r.Right, r.Bottom);
  Open_ = true;
}

// The handle points taken over are the vertices.
TPolyArea::TPolyArea(TKey key, TArea& old) : TArea(key, old) {
  SetShape("POLY", PolyKind);
  SetImage(Icon);
  SetActiveImage(Icon);
  Open_ = false;
}

std::string TPolyArea::DisplayName() const { return "[PolyArea]"; }

std::string TPolyArea::CoordsText() const { return ShiftedCoordsText(0, 0); }

std::string TPolyArea::ShiftedCoordsText(int dx, int dy) const {
  const TNodes& points = Points();
  std::string text;
  // Written straight into the text: a MAP block asks this of every polygon.
  const auto number = [&text](int v) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;
    text.append(digits, end);
  };
  auto add = [&](int i) {
    if (!text.empty()) text += ", ";
    number(points.X(i) + dx);
    text += ',';
    number(points.Y(i) + dy);
  };
  for (int i = 0; i < points.Count(); ++i) add(i);
  // A closed polygon repeats its first vertex at the end: (0,0), (10,0), (10,5) shifted by (2,3)
  // gives "2,3, 12,3, 12,8, 2,3".
  if (!Open_ && points.Count() > 0) add(0);
  return text;
}

TRect TPolyArea::Bounds() const {
  const TNodes& points = Points();
  // Without points there is no vertex 0 to start from, so the result is an empty rectangle.
  if (points.Count() == 0) return {};
  TRect r{points.X(0), points.Y(0), points.X(0), points.Y(0)};
  for (int i = 1; i < points.Count(); ++i) {
    r.Left = MinInt(r.Left, points.X(i));
    r.Top = MinInt(r.Top, points.Y(i));
    r.Right = MaxInt(r.Right, points.X(i));
    r.Bottom = MaxInt(r.Bottom, points.Y(i));
  }
  return r;
}

void TPolyArea::Paint(TPenMode mode) {
  const TNodes& points = Points();
  const int n = points.Count();
  if (n < 2) return;
  TCanvas& canvas = Canvas();
  canvas.SetPenMode(mode);
  // The vertices in the middle of their pixels.
  std::vector<TPoint> shown;
  shown.reserve(static_cast<std::size_t>(n));
  const TSurfaceTransform& transform = Map().Transform();
  for (int i = 0; i < n; ++i) shown.push_back(transform.Centre(points.PointAt(i)));
  if (Open_ || n >= MaxFilledVertices) {
    canvas.SetPenColor(0x000000);
    canvas.MoveTo(shown[0].x, shown[0].y);
    for (std::size_t i = 1; i < shown.size(); ++i) canvas.LineTo(shown[i].x, shown[i].y);
    // A polyline does not close itself, so a closed polygon with too many vertices to fill needs
    // its last edge drawn here.
    if (!Open_) canvas.LineTo(shown[0].x, shown[0].y);
  } else {
    canvas.Polygon(shown);
  }
  if (!Open_) TArea::Paint(mode);
}

// Even-odd rule; a point on an edge counts as inside, as the edges of a rectangle do.
bool TPolyArea::HitTest(int x, int y) const {
  const TNodes& points = Points();
  const int n = points.Count();
  if (Open_ || n >= MaxFilledVertices || n == 0) return false;
  bool inside = false;
  for (int i = 0, j = n - 1; i < n; j = i++) {
    const TPoint a = points.PointAt(i);
    const TPoint b = points.PointAt(j);
    if (OnSegment(x, y, a, b)) return true;
    // Counting an end as above only when its y is greater makes a ray through a shared vertex
    // count correctly, and skips horizontal edges, so the division below never has a zero divisor.
    // In the square (0,0) to (10,10), the point (5,5) is left of the edge at x = 10 only: one
    // flip, inside.
    if ((a.y > y) != (b.y > y)) {
      const double crossX =
          a.x + (static_cast<double>(y) - a.y) * (static_cast<double>(b.x) - a.x) /
                    (static_cast<double>(b.y) - a.y);
      if (x < crossX) inside = !inside;
    }
  }
  return inside;
}

void TPolyArea::DragTo(int x, int y) {
  if (Settled()) return;
  DrawXor();
  TNodes& points = Points();
  if (points.Count() > 0) {
    // The whole polygon shifts so that vertex 0 lands on (x, y). The shift is taken before the
    // loop because the loop moves vertex 0 first: from (5,5) to (8,4), every vertex moves by
    // (3,-1).
    const int dx = x - points.X(0);
    const int dy = y - points.Y(0);
    for (int i = 0; i < points.Count(); ++i)
      points.SetPoint(i, points.X(i) + dx, points.Y(i) + dy);
  }
  DrawXor();
  RefreshInspector();
  SetModified();
}

void TPolyArea::MoveHandle(int index, int x, int y) {
  TNodes& points = Points();
  // A bad index is ignored here, whereas the point list itself would throw.
  if (index < 0 || index >= points.Count()) return;
  const TPoint p = Map().SnapPoint({x, y});
  points.SetPoint(index, p.x, p.y);
  RefreshInspector();
  Draw();
}

}  // namespace zonemap

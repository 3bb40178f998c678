#pragma once
// TTagShape: the shape an AREA tag's SHAPE and COORDS describe, read as the import reads
// them, with what the page checker asks of it: whether it covers any pixel, its bounds,
// and the pixels it covers row by row. A pixel (x, y) is covered when its centre
// (x + 0.5, y + 0.5) lies inside the shape: a rectangle (x1, y1, x2, y2) covers the
// pixels x1..x2-1 and y1..y2-1, as the canvas draws it; a polygon follows the even-odd
// rule.

#include <string_view>
#include <vector>

#include "base/Geometry.h"

namespace zonemap {

class TTagShape {
public:
  enum class TKind { Rect, Circle, Poly };

  TTagShape(std::string_view shape, std::string_view coords);

  TKind Kind() const { return Kind_; }
  // A rectangle of zero width or height, a circle of radius 0, a polygon of fewer than
  // three distinct points.
  bool Empty() const { return Empty_; }
  // Left, top, right and bottom edges: for a rectangle its COORDS (normalised), for a
  // circle centre -/+ radius, for a polygon its smallest and largest coordinates.
  TRect Bounds() const;
  // What RowSpans costs, in edges looked at: the vertices of a polygon, 1 for the others.
  long long RowCost() const { return Kind_ == TKind::Poly ? static_cast<long long>(Points_.size()) : 1; }
  // The covered pixels of row y as inclusive runs [first, last], in order and apart.
  void RowSpans(int y, std::vector<std::pair<int, int>>& spans) const;

private:
  bool CoversNoPixel() const;

  TKind Kind_;
  TRect Rect_;  // the rectangle, or the circle's bounding square
  int Radius_ = 0;
  bool Empty_ = true;
  std::vector<TPoint> Points_;
};

// The rows of shapes a page's cover tests may walk in all, each row counted by the
// RowCost of every shape it is compared with: far above any page of hand or tool, and it keeps a page of
// thousands of huge overlapping shapes from taking minutes.
inline constexpr long long CoverBudget = 5'000'000;

// Every pixel of shape lies inside one of earlier (shapes that cover no pixel are
// passed over). False for a shape that covers no pixel, for a shape taller than a
// picture may be (20,000 rows), and once budget (taken from as rows are compared) is
// spent: those are not examined.
bool ShapeCovered(const TTagShape& shape, const std::vector<const TTagShape*>& earlier,
                  long long& budget);

}  // namespace zonemap

/*
 * Turns an area's shape text and coordinates into geometry once, in the constructor, then answers
 * from it which pixels each row covers. ShapeCovered compares a shape with the earlier ones row by
 * row: RowSpans gives the runs of each shape, Merge joins the runs of the earlier ones, and each
 * run of the tested shape must fit inside one joined run. The caller's budget falls with every row
 * walked, so calls that share one variable share one limit.
 */
#include "document/TagShape.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "model/AreaFromCoords.h"
#include "shell/Utils.h"
#include "text/TextHelpers.h"

namespace zonemap {

namespace {

// The tallest shape the cover test walks row by row: the tallest picture there is.
constexpr long long MaxCoverRows = 20000;

using TSpans = std::vector<std::pair<int, int>>;

int ClampToInt(double v) {
  // Converting a double outside the int range is undefined, so both ends are clamped before the
  // cast.
  if (v <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  if (v >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  return static_cast<int>(v);
}

// The pixels whose centres lie in [from, to].
void AddCentres(double from, double to, TSpans& spans) {
  // From 10 to 12 gives pixels 10 to 11; from 10.6 to 11.4 gives first 11 and last 10, so nothing
  // is added.
  const double first = std::ceil(from - 0.5);
  const double last = std::floor(to - 0.5);
  if (first <= last) spans.emplace_back(ClampToInt(first), ClampToInt(last));
}

// Sorted runs, overlapping and touching ones joined.
void Merge(TSpans& spans) {
  std::sort(spans.begin(), spans.end());
  TSpans merged;
  for (const auto& span : spans) {
    // Runs 3..5 and 6..8 become 3..8. The sum is 64-bit because a clamped end may be the largest
    // int.
    if (!merged.empty() && static_cast<long long>(span.first) <= merged.back().second + 1LL)
      merged.back().second = std::max(merged.back().second, span.second);
    else
      merged.push_back(span);
  }
  spans.swap(merged);
}

}  // namespace

TTagShape::TTagShape(std::string_view shape, std::string_view coords) {
  const std::string upper = UpperCase(shape);
  if (upper == "CIRCLE" || upper == "CIRC") {
    Kind_ = TKind::Circle;
    Rect_ = NormalizeRect(RectFromCircleCoords(coords));
    Radius_ = static_cast<int>((static_cast<long long>(Rect_.Right) - Rect_.Left) / 2);
  } else if (upper == "POLY" || upper == "POLYGON") {
    Kind_ = TKind::Poly;
    Points_ = PolygonFromCoords(coords);
    Rect_ = {Points_[0].x, Points_[0].y, Points_[0].x, Points_[0].y};
    for (const TPoint& p : Points_) {
      Rect_.Left = std::min(Rect_.Left, p.x);
      Rect_.Top = std::min(Rect_.Top, p.y);
      Rect_.Right = std::max(Rect_.Right, p.x);
      Rect_.Bottom = std::max(Rect_.Bottom, p.y);
    }
  } else {
    Kind_ = TKind::Rect;
    Rect_ = NormalizeRect(RectFromCoords(coords));
  }
  // Comes last because it reads the kind, rectangle, radius and points set above.
  Empty_ = CoversNoPixel();
}

bool TTagShape::CoversNoPixel() const {
  switch (Kind_) {
    case TKind::Rect: return Rect_.Left == Rect_.Right || Rect_.Top == Rect_.Bottom;
    case TKind::Circle: return Radius_ == 0;
    case TKind::Poly: {
      // Repeated points count once: (0,0), (5,5), (0,0) has two distinct points and is empty.
      std::set<std::pair<int, int>> distinct;
      for (const TPoint& p : Points_) {
        distinct.emplace(p.x, p.y);
        if (distinct.size() >= 3) return false;
      }
      return true;
    }
  }
  return true;
}

TRect TTagShape::Bounds() const { return Rect_; }

void TTagShape::RowSpans(int y, TSpans& spans) const {
  spans.clear();
  const double centre = y + 0.5;
  switch (Kind_) {
    case TKind::Rect:
      if (centre > Rect_.Top && centre < Rect_.Bottom) AddCentres(Rect_.Left, Rect_.Right, spans);
      break;
    case TKind::Circle: {
      const double cx = (static_cast<double>(Rect_.Left) + Rect_.Right) / 2;
      const double cy = (static_cast<double>(Rect_.Top) + Rect_.Bottom) / 2;
      const double dy = centre - cy;
      const double r = Radius_;
      // The row's centre line passes above or below the circle; going on would take the root of a
      // negative number.
      if (dy * dy > r * r) break;
      const double half = std::sqrt(r * r - dy * dy);
      AddCentres(cx - half, cx + half, spans);
      break;
    }
    case TKind::Poly: {
      std::vector<double> crossings;
      const std::size_t n = Points_.size();
      for (std::size_t i = 0; i < n; ++i) {
        const TPoint& p = Points_[i];
        const TPoint& q = Points_[(i + 1) % n];
        // Skips edges that don't cross the centre line, horizontal ones included, so the division
        // below never has a zero divisor.
        if ((p.y <= centre) == (q.y <= centre)) continue;
        crossings.push_back(p.x + (centre - p.y) * (static_cast<double>(q.x) - p.x) /
                                      (static_cast<double>(q.y) - p.y));
      }
      std::sort(crossings.begin(), crossings.end());
      // The outline is closed, so crossings come in pairs, with the inside between the first and
      // second of each.
      for (std::size_t i = 0; i + 1 < crossings.size(); i += 2)
        AddCentres(crossings[i], crossings[i + 1], spans);
      Merge(spans);
      break;
    }
  }
}

bool ShapeCovered(const TTagShape& shape, const std::vector<const TTagShape*>& earlier,
                  long long& budget) {
  if (shape.Empty()) return false;
  const TRect bounds = shape.Bounds();
  if (static_cast<long long>(bounds.Bottom) - bounds.Top > MaxCoverRows) return false;
  std::vector<const TTagShape*> near;
  for (const TTagShape* other : earlier)
    if (!other->Empty() && RectsTouch(other->Bounds(), bounds)) near.push_back(other);
  if (near.empty()) return false;
  long long rowCost = shape.RowCost();
  for (const TTagShape* other : near) rowCost += other->RowCost();

  bool anyPixel = false;
  TSpans own, cover, row;
  for (int y = bounds.Top; y < bounds.Bottom; ++y) {
    // Charged before the row is examined, so rows without pixels cost too.
    budget -= rowCost;
    if (budget < 0) return false;
    shape.RowSpans(y, own);
    if (own.empty()) continue;
    anyPixel = true;
    cover.clear();
    for (const TTagShape* other : near) {
      other->RowSpans(y, row);
      cover.insert(cover.end(), row.begin(), row.end());
    }
    // Joining lets neighbours cover together: 0..4 and 5..9 hold a run 0..9 that neither holds
    // alone. It also gives the order the binary search needs.
    Merge(cover);
    for (const auto& span : own) {
      // The first cover run that ends at or after the span's start must hold it whole.
      auto it = std::lower_bound(cover.begin(), cover.end(), span,
                                 [](const auto& run, const auto& s) { return run.second < s.first; });
      if (it == cover.end() || it->first > span.first || it->second < span.second) return false;
    }
  }
  // A sliver may have three distinct points yet contain no pixel centre; it isn't reported as
  // covered.
  return anyPixel;
}

}  // namespace zonemap

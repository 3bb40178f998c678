#include "model/CircArea.h"

#include <cmath>
#include <numbers>

#include "model/Map.h"
#include "platform/Canvas.h"

namespace zonemap {

namespace {

// The nearest integer, kept inside the int range.
int RoundToInt(double v) {
  if (v >= 2147483647.0) return 2147483647;
  if (v <= -2147483648.0) return -2147483647 - 1;
  // As std::lround, half away from zero, without the library call: within the int
  // range both the truncation and the fraction left are exact.
  long long n = static_cast<long long>(v);
  const double fraction = v - static_cast<double>(n);
  if (fraction >= 0.5)
    ++n;
  else if (fraction <= -0.5)
    --n;
  return static_cast<int>(n);
}

// Handle point i of the eight, i eighths of a turn from the rightmost one.
TPoint HandlePoint(int centreX, int centreY, int radius, int i) {
  // The cosines and sines of the eight angles, worked out once: a page of many circles
  // asks for them per circle.
  struct TTurns {
    double Cos[8];
    double Sin[8];
    TTurns() {
      for (int k = 0; k < 8; ++k) {
        const double angle = k * std::numbers::pi / 4;
        Cos[k] = std::cos(angle);
        Sin[k] = std::sin(angle);
      }
    }
  };
  static const TTurns turns;
  return {RoundToInt(centreX + radius * turns.Cos[i]), RoundToInt(centreY + radius * turns.Sin[i])};
}

double Distance(int x1, int y1, int x2, int y2) {
  const double dx = static_cast<double>(x1) - x2;
  const double dy = static_cast<double>(y1) - y2;
  return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

TCircArea::TCircArea(TKey key, TLayer& layer, const TRect& r, bool appendLast,
                     std::string_view id)
    : TArea(key, layer, Icon, appendLast, id) {
  Init(r);
}

TCircArea::TCircArea(TKey key, TArea& old) : TCircArea(key, old, old.Bounds()) {}

// The bounds are taken before the base takes the old area's points over: a polygon's
// bounds are its points.
TCircArea::TCircArea(TKey key, TArea& old, const TRect& bounds) : TArea(key, old) {
  ResetPoints();
  Init(bounds);
  SetImage(Icon);
  SetActiveImage(Icon);
}

void TCircArea::Init(const TRect& r) {
  SetShape("CIRCLE", CircKind);
  const TRect s = NormalizeRect(CircleSquare(r));
  // In 64 bits, so that the sums of far coordinates do not wrap; div truncates.
  CentreY_ = static_cast<int>((static_cast<long long>(s.Top) + s.Bottom) / 2);
  CentreX_ = static_cast<int>((static_cast<long long>(s.Left) + s.Right) / 2);
  Radius_ = static_cast<int>((static_cast<long long>(s.Right) - s.Left) / 2);
  // The handle points where SyncPoints puts them, made there at once.
  TNodes& points = Points();
  points.SetCapacity(8);
  for (int i = 0; i < 8; ++i) {
    const TPoint p = HandlePoint(CentreX_, CentreY_, Radius_, i);
    points.AddPoint(p.x, p.y);
  }
}

void TCircArea::SyncPoints() {
  TNodes& points = Points();
  for (int i = 0; i < 8; ++i) {
    const TPoint p = HandlePoint(CentreX_, CentreY_, Radius_, i);
    points.SetPoint(i, p.x, p.y);
  }
}

void TCircArea::SetCentreX(int v) {
  if (v == CentreX_) return;
  CentreX_ = v;
  SyncPoints();
  RefreshInspector();
  RedrawMap();
}

void TCircArea::SetCentreY(int v) {
  if (v == CentreY_) return;
  CentreY_ = v;
  SyncPoints();
  RefreshInspector();
  RedrawMap();
}

void TCircArea::SetRadius(int v) {
  if (v == Radius_ || v < 1) return;
  Radius_ = v;
  SyncPoints();
  RefreshInspector();
  if (Settled()) RedrawMap();
}

std::string TCircArea::DisplayName() const { return "[CircArea]"; }

std::string TCircArea::CoordsText() const { return ShiftedCoordsText(0, 0); }

std::string TCircArea::ShiftedCoordsText(int dx, int dy) const {
  return std::to_string(CentreX_ + dx) + "," + std::to_string(CentreY_ + dy) + "," +
         std::to_string(Radius_);
}

TRect TCircArea::Bounds() const {
  return {CentreX_ - Radius_, CentreY_ - Radius_, CentreX_ + Radius_, CentreY_ + Radius_};
}

void TCircArea::Paint(TPenMode mode) {
  TCanvas& canvas = Canvas();
  canvas.SetPenMode(mode);
  // The canvas leaves out the far edges; the circle's box covers them.
  const TRect span = Map().Transform().Span(Bounds());
  canvas.Ellipse(span.Left, span.Top, span.Right, span.Bottom);
  TArea::Paint(mode);
}

bool TCircArea::HitTest(int x, int y) const {
  return Distance(x, y, CentreX_, CentreY_) <= Radius_;
}

void TCircArea::DragTo(int x, int y) {
  if (Settled()) return;
  DrawXor();
  // Point 0, the one that follows the pointer, is the rightmost point.
  CentreX_ = x - Radius_;
  CentreY_ = y;
  SyncPoints();
  DrawXor();
  RefreshInspector();
  SetModified();
}

void TCircArea::MoveHandle(int, int x, int y) {
  SetRadius(RoundToInt(Distance(CentreX_, CentreY_, x, y)));
}

}  // namespace zonemap

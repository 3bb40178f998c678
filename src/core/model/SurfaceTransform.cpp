/*
 * Converts between map and surface pixels with 64-bit integer fractions and chooses zooms from a
 * fixed table. ToSurface rounds up and ToMap rounds down; this pairing is what makes a surface
 * pixel lead back to the map pixel that covers it. Centre and Span build on the same WideSurface,
 * so points and outlines agree on where a pixel begins, and clamping to int comes last.
 */
#include "model/SurfaceTransform.h"

#include <array>
#include <limits>

namespace zonemap {

namespace {

// The order must stay ascending: ZoomIn takes the first larger step, ZoomOut the last smaller one
// and FitZoom the last that fits.
constexpr std::array<TZoom, 13> Steps = {{{1, 4},
                                          {1, 3},
                                          {1, 2},
                                          {2, 3},
                                          {1, 1},
                                          {3, 2},
                                          {2, 1},
                                          {3, 1},
                                          {4, 1},
                                          {6, 1},
                                          {8, 1},
                                          {12, 1},
                                          {16, 1}}};

// Division rounding down, also for negative numerators (b > 0).
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  // C++ division truncates towards zero, so an inexact negative quotient is one too high: -7 / 4
  // gives -1 and becomes -2.
  return (a % b != 0 && a < 0) ? q - 1 : q;
}

std::int64_t CeilDiv(std::int64_t a, std::int64_t b) { return -FloorDiv(-a, b); }

// zoom a < zoom b.
bool Below(TZoom a, TZoom b) {
  // Multiplying crosswise compares exactly, without fractions; it holds only for positive
  // denominators.
  return static_cast<std::int64_t>(a.Num) * b.Den < static_cast<std::int64_t>(b.Num) * a.Den;
}

}  // namespace

void TSurfaceTransform::SetZoom(TZoom zoom) {
  // Num and Den both serve as divisors that FloorDiv needs positive, so any other zoom is ignored
  // and the old one stays.
  if (zoom.Num > 0 && zoom.Den > 0) Zoom_ = zoom;
}

int TSurfaceTransform::Clamp(std::int64_t v) {
  constexpr std::int64_t Low = std::numeric_limits<int>::min();
  constexpr std::int64_t High = std::numeric_limits<int>::max();
  return static_cast<int>(v < Low ? Low : (v > High ? High : v));
}

std::int64_t TSurfaceTransform::WideSurface(std::int64_t m) const {
  // Below 100 % several map pixels can share a start: at a third, pixels 0, 1 and 2 all start at
  // 334, and ToMap(334) gives 2.
  return CeilDiv((m + Margin) * Zoom_.Num, Zoom_.Den);
}

int TSurfaceTransform::ToSurface(int m) const { return Clamp(WideSurface(m)); }

int TSurfaceTransform::ToMap(int s) const {
  return Clamp(FloorDiv(static_cast<std::int64_t>(s) * Zoom_.Den, Zoom_.Num) - Margin);
}

std::int64_t TSurfaceTransform::WideCentre(int m) const {
  const std::int64_t first = WideSurface(m);
  // m is widened before 1 is added, so the largest int does not overflow. At 400 % pixel 0 runs
  // from 4000 to 4003 and its centre is 4001.
  const std::int64_t next = WideSurface(static_cast<std::int64_t>(m) + 1);
  return next - first < 2 ? first : first + (next - first - 1) / 2;
}

int TSurfaceTransform::Centre(int m) const { return Clamp(WideCentre(m)); }

TRect TSurfaceTransform::Span(const TRect& r) const {
  // The pixel after the last one, kept inside int.
  const auto past = [this](int m) { return Clamp(WideSurface(static_cast<std::int64_t>(m) + 1)); };
  return {ToSurface(r.Left), ToSurface(r.Top), past(r.Right), past(r.Bottom)};
}

const TSurfaceTransform& ActualSizeTransform() {
  // One shared object that lasts until the program ends, so a ruler may keep its address.
  static const TSurfaceTransform actual;
  return actual;
}

TZoom ZoomStep(int index) {
  if (index < 0) index = 0;
  if (index >= ZoomStepCount()) index = ZoomStepCount() - 1;
  return Steps[static_cast<std::size_t>(index)];
}

int ZoomStepCount() { return static_cast<int>(Steps.size()); }

TZoom ZoomIn(TZoom zoom) {
  // zoom need not be a step itself: 6/5 gives 3/2 here and 1/1 in ZoomOut.
  for (const TZoom step : Steps)
    if (Below(zoom, step)) return step;
  return zoom;
}

TZoom ZoomOut(TZoom zoom) {
  for (auto at = Steps.rbegin(); at != Steps.rend(); ++at)
    if (Below(*at, zoom)) return *at;
  return zoom;
}

TZoom FitZoom(int width, int height, int viewWidth, int viewHeight) {
  if (width <= 0 || height <= 0 || viewWidth <= 0 || viewHeight <= 0) return {};
  TZoom fit = Steps.front();
  for (const TZoom step : Steps) {
    // The picture's size at this step, rounded up as the surface rounds it.
    const std::int64_t w = CeilDiv(static_cast<std::int64_t>(width) * step.Num, step.Den);
    const std::int64_t h = CeilDiv(static_cast<std::int64_t>(height) * step.Num, step.Den);
    // A later step that fits replaces an earlier one. A picture of 1000 by 500 in a view of 700 by
    // 700 needs 667 by 334 at two thirds and is too wide at 100 %, so two thirds wins.
    if (w <= viewWidth && h <= viewHeight) fit = step;
  }
  return fit;
}

}  // namespace zonemap

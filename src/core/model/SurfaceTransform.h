#pragma once
// TSurfaceTransform: how a map's pixels lie on its drawing surface. The surface is the
// picture with a margin of Margin map pixels on every side, scaled by the zoom: map
// pixel m covers the surface pixels from ToSurface(m) up to ToSurface(m + 1) - 1, and
// surface pixel s shows map pixel ToMap(s) = floor(s / zoom) - Margin. At 100 % the
// surface coordinate is the map coordinate plus Margin.
//
// Areas are drawn over the pixel spans they cover, so an outline lies on the rim of its
// outermost pixels at every zoom; points (handles, polygon vertices, guidelines) are
// drawn at the middle of their pixel (Centre). Hit distances and handle sizes are
// screen pixels, measured from the pointer's surface point to those middles.

#include <cstdint>

#include "base/Geometry.h"

namespace zonemap {

// A zoom as a fraction, so that 33 % and 67 % are exactly a third and two thirds.
struct TZoom {
  int Num = 1;
  int Den = 1;
  // Rounded: 33 for a third.
  int Percent() const { return static_cast<int>((Num * 200LL + Den) / (2LL * Den)); }
  friend bool operator==(const TZoom&, const TZoom&) = default;
};

class TSurfaceTransform {
public:
  static constexpr int Margin = 1000;

  TZoom Zoom() const { return Zoom_; }
  void SetZoom(TZoom zoom);
  // The zoom is 100 %: surface = map + Margin.
  bool Actual() const { return Zoom_.Num == Zoom_.Den; }

  // The first surface pixel of map pixel m (its left or top edge).
  int ToSurface(int m) const;
  TPoint ToSurface(TPoint p) const { return {ToSurface(p.x), ToSurface(p.y)}; }
  // The map pixel surface pixel s shows.
  int ToMap(int s) const;
  TPoint ToMap(TPoint s) const { return {ToMap(s.x), ToMap(s.y)}; }
  // The middle surface pixel of map pixel m, where a point at m is drawn (the upper
  // of two middles; the pixel's first one when it is less than two pixels wide).
  int Centre(int m) const;
  TPoint Centre(TPoint p) const { return {Centre(p.x), Centre(p.y)}; }
  // Centre without the clamping to int, for distances to far points.
  std::int64_t WideCentre(int m) const;
  // The surface rectangle covering the map pixels r.Left..r.Right by r.Top..r.Bottom;
  // its right and bottom are the first surface pixels past them, as the canvas takes
  // rectangles.
  TRect Span(const TRect& r) const;
  // The surface length of a picture side of mapLength pixels with both margins.
  int SurfaceLength(int mapLength) const { return ToSurface(mapLength + Margin); }

private:
  std::int64_t WideSurface(std::int64_t m) const;
  // Surface coordinates outside int (a far point at a high zoom) stop at its ends; the
  // canvas shows nothing there anyway.
  static int Clamp(std::int64_t v);

  TZoom Zoom_;
};

// A transform at 100 %, for surfaces that never zoom.
const TSurfaceTransform& ActualSizeTransform();

// The zoom steps of the View menu: 25, 33, 50, 67, 100, 150, 200, 300, 400, 600, 800,
// 1200 and 1600 %.
TZoom ZoomStep(int index);
int ZoomStepCount();
// The next step above or below zoom (zoom itself at the ends).
TZoom ZoomIn(TZoom zoom);
TZoom ZoomOut(TZoom zoom);
// The largest step at which a picture of width by height pixels fits a view of
// viewWidth by viewHeight; 100 % for an empty picture or view, 25 % at the least.
TZoom FitZoom(int width, int height, int viewWidth, int viewHeight);

}  // namespace zonemap

#pragma once
// Points and rectangles in map coordinates (signed pixels, y downwards). Right and
// bottom are inclusive in every hit and containment test; areas, map cutting and the
// COORDS readers share these two plain types.

namespace zonemap {

struct TPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  friend bool operator==(const TRect&, const TRect&) = default;
};

}  // namespace zonemap

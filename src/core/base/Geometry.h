#pragma once
// Points and rectangles in map coordinates (signed pixels, y downwards). Right and
// bottom are inclusive in every hit and containment test; areas, map cutting and the
// COORDS readers share these two plain types and the small functions on them. They
// stand in the floor folder base/, which includes nothing else of the project's, so that
// every folder of the core (the canvas interface of platform/ as much as the model) can
// use them without depending on another.

#include <utility>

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

// p is the top-left corner, q the bottom-right one, as given.
constexpr TRect RectFromPoints(TPoint p, TPoint q) { return {p.x, p.y, q.x, q.y}; }

constexpr int MinInt(int a, int b) { return a < b ? a : b; }
constexpr int MaxInt(int a, int b) { return a > b ? a : b; }
constexpr void SwapInts(int& a, int& b) { std::swap(a, b); }

// Left <= Right and Top <= Bottom.
constexpr TRect NormalizeRect(TRect r) {
  if (r.Top > r.Bottom) SwapInts(r.Top, r.Bottom);
  if (r.Left > r.Right) SwapInts(r.Left, r.Right);
  return r;
}

constexpr bool PointInRect(TPoint p, const TRect& r) {
  return r.Left <= p.x && p.x <= r.Right && r.Top <= p.y && p.y <= r.Bottom;
}

// a lies wholly within b.
constexpr bool RectInside(const TRect& a, const TRect& b) {
  return a.Left >= b.Left && a.Right <= b.Right && a.Top >= b.Top && a.Bottom <= b.Bottom;
}

// a and b overlap; a shared edge counts.
constexpr bool RectsTouch(const TRect& a, const TRect& b) {
  return a.Left <= b.Right && a.Right >= b.Left && a.Top <= b.Bottom && a.Bottom >= b.Top;
}

// The square a circle made from r is fitted into: its side is the smaller of r's
// width and height, made even so that the circle has a whole radius; it keeps r's
// left and top and grows in r's own directions. A side of 0 leaves r as it is.
constexpr TRect CircleSquare(TRect r) {
  auto evenSide = [](int a, int b) {
    long long d = static_cast<long long>(b) - a;
    if (d < 0) d = -d;
    if (d % 2 != 0) --d;
    return d;
  };
  const long long s = evenSide(r.Top, r.Bottom) < evenSide(r.Left, r.Right)
                          ? evenSide(r.Top, r.Bottom)
                          : evenSide(r.Left, r.Right);
  if (s == 0) return r;
  auto sign = [](int from, int to) { return to > from ? 1 : (to < from ? -1 : 0); };
  r.Bottom = static_cast<int>(r.Top + s * sign(r.Top, r.Bottom));
  r.Right = static_cast<int>(r.Left + s * sign(r.Left, r.Right));
  return r;
}

}  // namespace zonemap

#pragma once
// The few drawing steps the demo pictures are made of, straight into the palette
// indices of a picture; anything off the picture is left out.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/Picture.h"

struct TIndexedCanvas {
  zonemap::TPicture& P;
  void Put(int x, int y, std::uint8_t c) {
    if (x < 0 || y < 0 || x >= P.Width() || y >= P.Height()) return;
    P.Row(y)[static_cast<std::size_t>(x)] = c;
  }
  void Rect(int l, int t, int r, int b, std::uint8_t c) {
    for (int y = t; y <= b; ++y)
      for (int x = l; x <= r; ++x) Put(x, y, c);
  }
  void Frame(int l, int t, int r, int b, std::uint8_t c) {
    for (int x = l; x <= r; ++x) Put(x, t, c), Put(x, b, c);
    for (int y = t; y <= b; ++y) Put(l, y, c), Put(r, y, c);
  }
  void Disc(int cx, int cy, int radius, std::uint8_t c) {
    for (int y = cy - radius; y <= cy + radius; ++y)
      for (int x = cx - radius; x <= cx + radius; ++x)
        if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius) Put(x, y, c);
  }
  // Even-odd fill of the polygon, pixel centres inside.
  void Polygon(const std::vector<std::pair<int, int>>& v, std::uint8_t c) {
    for (int y = 0; y < P.Height(); ++y)
      for (int x = 0; x < P.Width(); ++x) {
        bool inside = false;
        for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
          const double xi = v[i].first, yi = v[i].second, xj = v[j].first, yj = v[j].second;
          const double py = y + 0.5, px = x + 0.5;
          if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi)
            inside = !inside;
        }
        if (inside) Put(x, y, c);
      }
  }
};

/*
 * Finds the polygon edge under the pointer by measuring the distance to each edge in surface
 * coordinates, so the reach stays the same on screen at every zoom. Edges are tried in vertex
 * order and the first one near enough wins.
 */
#include "model/PolygonEdges.h"

#include <cmath>

#include "model/Map.h"
#include "model/Nodes.h"
#include "model/PolyArea.h"

namespace zonemap {

namespace {

// The distance from (px, py) to the segment from a to b.
double SegmentDistance(double px, double py, double ax, double ay, double bx, double by) {
  const double dx = bx - ax;
  const double dy = by - ay;
  const double length2 = dx * dx + dy * dy;
  double t = length2 > 0 ? ((px - ax) * dx + (py - ay) * dy) / length2 : 0;
  // Clamping t keeps the nearest point on the segment: for (0,0) to (10,0) and the point (14,3), t
  // falls from 1.4 to 1 and the distance is 5.
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

}  // namespace

int EdgeAtSurface(const TPolyArea& poly, TPoint s) {
  const TNodes& points = poly.Points();
  const int n = points.Count();
  if (poly.Open() || n < 2) return -1;
  const TSurfaceTransform& transform = poly.Map().Transform();
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    const double d = SegmentDistance(
        s.x, s.y, static_cast<double>(transform.WideCentre(points.X(i))),
        static_cast<double>(transform.WideCentre(points.Y(i))),
        static_cast<double>(transform.WideCentre(points.X(j))),
        static_cast<double>(transform.WideCentre(points.Y(j))));
    if (d <= TNodes::HandleReach) return i;
  }
  return -1;
}

}  // namespace zonemap

#pragma once
// The edges of a closed polygon under the pointer: where a double click or the pop-up
// menu's "Insert Point" puts a new vertex. An edge runs from vertex i to vertex i + 1,
// the last one back to vertex 0; the pointer is on it within HandleReach screen pixels
// of the line between the middles of the two vertices' pixels, at every zoom.

#include "base/Geometry.h"

namespace zonemap {

class TPolyArea;

// The index i of the first edge (from vertex i) under the surface point s; -1 when
// none, and for an open polygon.
int EdgeAtSurface(const TPolyArea& poly, TPoint s);

}  // namespace zonemap

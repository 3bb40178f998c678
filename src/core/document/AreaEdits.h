#pragma once
// The command layer's edits of the selected areas of a map (model/Selection.h) from the
// keys of the Images page, and of a polygon's vertices. Each call is one step of the
// document's history, and nothing when there is nothing to do.
//
// Areas of a layer that is hidden or locked do not move: the warning that the layer is
// locked or invisible is shown and nothing changes.

#include "base/Geometry.h"
#include "model/Layer.h"

namespace zonemap {

class TArea;
class TMap;
class TPolyArea;

// Moves area by (dx, dy) as the mouse moves it (point 0 the reference), without a step
// of its own and without a repaint: the caller repaints once.
void ShiftArea(TArea& area, int dx, int dy);
// Moves every selected area by (dx, dy) map pixels ("Move Area").
void MoveAreas(TMap& map, int dx, int dy);
// Moves the right edge of every selected area by dRight and its bottom edge by dBottom
// ("Resize Area"): a rectangle's Right and Bottom, a circle's radius (dRight only), a
// polygon's vertices on the right or bottom of its bounds. An edge stops at the
// opposite one (a polygon's at its other vertices); a radius stays 1 or more.
void ResizeAreas(TMap& map, int dRight, int dBottom);

// Deletes every selected area ("Delete Area"), as Delete Area does the active one.
void DeleteAreas(TMap& map);
// Order on the selected areas: each layer's selected areas go to its front or back, or
// one place forward or back, keeping their order among themselves ("Order Area"). A
// layer that is not editable refuses with its message. One selected area is ordered
// as OrderArea orders it.
void OrderAreas(TMap& map, TAreaOrder how);

// A new vertex p after vertex edge, on the edge from it to the next one ("Insert
// Point").
void InsertPoint(TPolyArea& poly, int edge, TPoint p);
// Vertex i goes ("Delete Point"); a polygon keeps 3 vertices at least.
void DeletePoint(TPolyArea& poly, int i);
// The smallest number of vertices a closed polygon keeps.
inline constexpr int MinPolygonPoints = 3;

}  // namespace zonemap

#pragma once
// Turning the SHAPE and COORDS of an AREA tag into an area: the HTML import and the
// project reader share it.

#include <string_view>
#include <vector>

#include "base/Geometry.h"

namespace zonemap {

class TArea;
class TLayer;

// The vertices of a POLY area's COORDS as the polygon reads them: a pair of numbers
// each (a missing number or one that is not a plain integer reads as 0), a repeated
// first vertex at the end dropped (so two equal vertices give one).
std::vector<TPoint> PolygonFromCoords(std::string_view coords);

// A new area with the given ID (taken as it is, without the rename's checks; empty:
// none), appended as the last of layer's areas. shape is compared in
// upper case: "CIRCLE" or "CIRC" reads centre x, centre y and radius; "POLY" or
// "POLYGON" reads vertex after vertex (a number that is missing or not a plain integer
// reads as 0, a repeated first vertex at the end is dropped) and closes the polygon;
// "DEFAULT" makes an area without coordinates; anything else, also no shape at all,
// reads left, top, right and bottom.
TArea& AreaFromCoords(TLayer& layer, std::string_view shape, std::string_view coords,
                      std::string_view id = {});

}  // namespace zonemap

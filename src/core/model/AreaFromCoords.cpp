#include "model/AreaFromCoords.h"

#include <algorithm>

#include "model/CircArea.h"
#include "model/DefaultArea.h"
#include "model/Layer.h"
#include "model/PolyArea.h"
#include "model/RectArea.h"
#include "shell/Utils.h"
#include "text/TextHelpers.h"

namespace zonemap {

namespace {

TArea& ReadPolygon(TLayer& layer, std::string_view coords, std::string_view id) {
  const std::vector<TPoint> vertices = PolygonFromCoords(coords);
  // The polygon is made with two vertices; a single one is a closing copy of the first.
  const TPoint second = vertices.size() > 1 ? vertices[1] : vertices[0];
  TPolyArea& poly =
      TNodeData::Create<TPolyArea>(layer, RectFromPoints(vertices[0], second), true, id);
  TNodes& points = poly.Points();
  points.SetCapacity(static_cast<int>(vertices.size()));
  for (std::size_t i = 2; i < vertices.size(); ++i) points.AddPoint(vertices[i].x, vertices[i].y);
  if (vertices.size() == 1) points.DeleteItem(1);
  poly.SetOpen(false);
  return poly;
}

}  // namespace

std::vector<TPoint> PolygonFromCoords(std::string_view coords) {
  std::vector<TPoint> vertices;
  // A point for every two numbers, so that the list does not grow point by point.
  vertices.reserve(static_cast<std::size_t>(std::count(coords.begin(), coords.end(), ',') / 2 + 1));
  int pos = 1;
  // The first two vertices are read whatever is there.
  for (int i = 0; i < 2; ++i) {
    const int x = ReadNextInt(coords, pos);
    const int y = ReadNextInt(coords, pos);
    vertices.push_back({x, y});
  }
  while (pos > 0) {
    const int x = ReadNextInt(coords, pos);
    const int y = ReadNextInt(coords, pos);
    vertices.push_back({x, y});
  }
  // Pages often repeat the first vertex to close the outline; the closing edge is
  // implied here.
  if (vertices.size() > 1 && vertices.back() == vertices.front()) vertices.pop_back();
  return vertices;
}

TArea& AreaFromCoords(TLayer& layer, std::string_view shape, std::string_view coords,
                      std::string_view id) {
  const std::string upper = UpperCase(shape);
  if (upper == "CIRCLE" || upper == "CIRC")
    return TNodeData::Create<TCircArea>(layer, RectFromCircleCoords(coords), true, id);
  if (upper == "POLY" || upper == "POLYGON") return ReadPolygon(layer, coords, id);
  if (upper == "DEFAULT") return TNodeData::Create<TDefaultArea>(layer, true, id);
  return TNodeData::Create<TRectArea>(layer, RectFromCoords(coords), true, id);
}

}  // namespace zonemap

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
  int pos = 1;
  TRect first;
  first.Left = ReadNextInt(coords, pos);
  first.Top = ReadNextInt(coords, pos);
  first.Right = ReadNextInt(coords, pos);
  first.Bottom = ReadNextInt(coords, pos);
  TPolyArea& poly = TNodeData::Create<TPolyArea>(layer, first, true, id);
  TNodes& points = poly.Points();
  // A point for every two numbers, so that the list does not grow point by point.
  points.SetCapacity(static_cast<int>(std::count(coords.begin(), coords.end(), ',') / 2 + 1));
  while (pos > 0) {
    const int x = ReadNextInt(coords, pos);
    const int y = ReadNextInt(coords, pos);
    points.AddPoint(x, y);
  }
  // Pages often repeat the first vertex to close the outline; the closing edge is
  // implied here.
  const int last = points.Count() - 1;
  if (last > 0 && points.SamePoint(0, last)) points.DeleteItem(last);
  poly.SetOpen(false);
  return poly;
}

}  // namespace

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

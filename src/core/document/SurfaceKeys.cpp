/*
 * Turns key presses and double clicks on the picture into edits of the current map. SurfaceKeyDown
 * and InsertPointAtPointer both first require an idle map and the Arrow tool. What they then do
 * depends on the selection and, for vertices and edges, on the map's LastPointer. Their result
 * tells the caller whether the key or click was used up here.
 */
#include "document/SurfaceKeys.h"

#include "document/AreaEdits.h"
#include "model/Area.h"
#include "model/Layer.h"
#include "model/Map.h"
#include "model/PolyArea.h"
#include "model/PolygonEdges.h"
#include "model/Selection.h"
#include "shell/State.h"

namespace zonemap {

namespace {

constexpr int ArrowTool = 1;
constexpr int BigStep = 10;

// The selected polygon when the mouse may work on it.
const TPolyArea* WorkablePolygon(const TMap& map) {
  // The cast of a null or of another kind of area gives null, so one test covers no selection and
  // other shapes.
  const auto* poly = dynamic_cast<const TPolyArea*>(map.ActiveArea());
  if (!poly || poly->Open()) return nullptr;
  const TLayer& layer = poly->Layer();
  return layer.Visible() && layer.Editable() ? poly : nullptr;
}

bool Arrow(TMap& map, TSurfaceKey key, TShiftState shift) {
  if (SelectedAreas(map).empty()) return false;
  const int step = shift.Shift ? BigStep : 1;
  int dx = 0;
  int dy = 0;
  switch (key) {
    case TSurfaceKey::Left: dx = -step; break;
    case TSurfaceKey::Right: dx = step; break;
    case TSurfaceKey::Up: dy = -step; break;
    // Down: the one caller passes the four arrow keys and no others.
    default: dy = step; break;
  }
  if (shift.Alt)
    ResizeAreas(map, dx, dy);
  else
    MoveAreas(map, dx, dy);
  return true;
}

bool Select(TMap& map, TArea* area) {
  // With no area to go to, the selection stays as it is and the key is left to others.
  if (!area) return false;
  SelectOnly(map, area);
  return true;
}

}  // namespace

int VertexUnderPointer(const TMap& map) {
  const TPolyArea* poly = WorkablePolygon(map);
  return poly ? poly->Points().HandleAtSurface(map.LastPointer) : -1;
}

int EdgeUnderPointer(const TMap& map) {
  const TPolyArea* poly = WorkablePolygon(map);
  return poly ? EdgeAtSurface(*poly, map.LastPointer) : -1;
}

bool InsertPointAtPointer(TMap& map) {
  if (map.DragMode != TMap::ModeIdle || State().Tool != ArrowTool) return false;
  const int edge = EdgeUnderPointer(map);
  if (edge < 0) return false;
  // The cast holds because an edge of 0 or more comes only from WorkablePolygon, which tested this
  // same active area.
  InsertPoint(static_cast<TPolyArea&>(*map.ActiveArea()), edge, map.ToMap(map.LastPointer));
  map.SkipNextPress = true;
  return true;
}

bool SurfaceKeyDown(TMap& map, TSurfaceKey key, TShiftState shift) {
  if (map.DragMode != TMap::ModeIdle || State().Tool != ArrowTool) return false;
  switch (key) {
    case TSurfaceKey::Left:
    case TSurfaceKey::Right:
    case TSurfaceKey::Up:
    case TSurfaceKey::Down:
      return Arrow(map, key, shift);
    // Shift turns the direction round: NextArea is asked forward without it.
    case TSurfaceKey::Tab: return Select(map, NextArea(map, !shift.Shift));
    case TSurfaceKey::Home: return Select(map, EndArea(map, false));
    case TSurfaceKey::End: return Select(map, EndArea(map, true));
    case TSurfaceKey::Escape:
      if (!map.ActiveArea()) return false;
      SelectOnly(map, nullptr);
      return true;
    case TSurfaceKey::Delete:
    case TSurfaceKey::Backspace: {
      const int i = VertexUnderPointer(map);
      // Without a vertex under the pointer nothing is deleted, not even the selected area.
      if (i < 0) return false;
      // The polygon is the selected one, in a layer that lets it change.
      DeletePoint(static_cast<TPolyArea&>(*map.ActiveArea()), i);
      return true;
    }
  }
  return false;
}

}  // namespace zonemap

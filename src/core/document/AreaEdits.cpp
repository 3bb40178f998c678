/*
 * Applies the keyboard edits to the selected areas and to polygon vertices, each as one step of
 * the edit log. Moves, resizes and vertex edits share one frame that records the areas before and
 * after the change, marks the document modified, refreshes the inspector and repaints. Deleting
 * hands each area to DeleteArea inside a common step, while ordering records its own moves. Checks
 * that can refuse an edit run before its step is opened.
 */
#include "document/AreaEdits.h"

#include <algorithm>
#include <vector>

#include "document/DocLink.h"
#include "document/EditLog.h"
#include "document/Edits.h"
#include "model/Area.h"
#include "model/CircArea.h"
#include "model/Layer.h"
#include "model/Map.h"
#include "model/PolyArea.h"
#include "model/RectArea.h"
#include "model/Selection.h"
#include "platform/InspectorHooks.h"
#include "shell/Messages.h"

namespace zonemap {

namespace {

// The selected areas when every one of them may change; else the warning and none.
std::vector<TArea*> MovableAreas(const TMap& map) {
  std::vector<TArea*> areas = SelectedAreas(map);
  for (const TArea* area : areas) {
    const TLayer& layer = area->Layer();
    // All or nothing: one locked or hidden layer empties the list, and ChangeAreas then does
    // nothing. Only the first such layer is named.
    if (!layer.Visible() || !layer.Editable()) {
      MsgLayerLocked(layer.Name());
      return {};
    }
  }
  return areas;
}

// The areas' change in place as one step.
template <class Change>
void ChangeAreas(const std::vector<TArea*>& areas, const char* caption, Change change) {
  // Must come before front() is read; it also keeps a refused edit from opening a step.
  if (areas.empty()) return;
  TDocLink& doc = areas.front()->Doc();
  TEditLog& log = doc.EditLog();
  TEditStep step(log, caption);
  // Document and map are taken from the first area alone, so the areas passed in must share them.
  for (const TArea* area : areas) log.RecordBefore(*area, TEditScope::Whole);
  for (TArea* area : areas) change(*area);
  for (const TArea* area : areas) log.RecordAfter(*area);
  doc.SetModified(true);
  doc.Inspector().Refresh();
  areas.front()->Map().Redraw();
}

// The polygon's vertices on its right (or bottom) edge move by d; the edge stops at the
// other vertices.
void MovePolygonEdge(TPolyArea& poly, int d, bool bottom) {
  // With x values 0, 4, 10, 10 and d = -8, the edge is 10 and the nearest other vertex 4; 10 - 8 =
  // 2 is held at 4, and both vertices at 10 move there.
  TNodes& points = poly.Points();
  const auto at = [&](int i) { return bottom ? points.Y(i) : points.X(i); };
  int edge = at(0);
  for (int i = 1; i < points.Count(); ++i) edge = std::max(edge, at(i));
  bool others = false;
  int nearest = edge;
  for (int i = 0; i < points.Count(); ++i) {
    if (at(i) == edge) continue;
    // nearest starts at the edge itself, so the first other vertex must replace it; taking the
    // maximum at once would never let it drop.
    nearest = others ? std::max(nearest, at(i)) : at(i);
    others = true;
  }
  // All vertices lie on one line, so there is nothing for the edge to stop at and the polygon
  // stays as it is.
  if (!others) return;
  const int to = std::max(edge + d, nearest);
  for (int i = 0; i < points.Count(); ++i) {
    if (at(i) != edge) continue;
    if (bottom)
      points.SetY(i, to);
    else
      points.SetX(i, to);
  }
}

void Resize(TArea& area, int dRight, int dBottom) {
  if (auto* rect = dynamic_cast<TRectArea*>(&area)) {
    // A rectangle with Left 10 and Right 30 shrunk by 50 stops at Right = 10.
    if (dRight) rect->SetRight(std::max(rect->Left(), rect->Right() + dRight));
    if (dBottom) rect->SetBottom(std::max(rect->Top(), rect->Bottom() + dBottom));
  } else if (auto* circle = dynamic_cast<TCircArea*>(&area)) {
    if (dRight) circle->SetRadius(std::max(1, circle->Radius() + dRight));
  } else if (auto* poly = dynamic_cast<TPolyArea*>(&area)) {
    if (dRight) MovePolygonEdge(*poly, dRight, false);
    if (dBottom) MovePolygonEdge(*poly, dBottom, true);
  }
}

}  // namespace

void ShiftArea(TArea& area, int dx, int dy) {
  area.BeginDrag();
  // DragTo takes the target of point 0, not a distance: from (40, 25) a shift of (10, 10) asks for
  // (50, 35).
  area.DragTo(area.Points().X(0) + dx, area.Points().Y(0) + dy);
  area.SetSettled(true);
}

void MoveAreas(TMap& map, int dx, int dy) {
  // Leaving before MovableAreas means an empty move shows no locked-layer warning.
  if (dx == 0 && dy == 0) return;
  ChangeAreas(MovableAreas(map), "Move Area",
              [dx, dy](TArea& area) { ShiftArea(area, dx, dy); });
}

void ResizeAreas(TMap& map, int dRight, int dBottom) {
  if (dRight == 0 && dBottom == 0) return;
  ChangeAreas(MovableAreas(map), "Resize Area",
              [dRight, dBottom](TArea& area) { Resize(area, dRight, dBottom); });
}

void DeleteAreas(TMap& map) {
  const std::vector<TArea*> areas = SelectedAreas(map);
  if (areas.empty()) return;
  TEditStep step(map.Doc().EditLog(), areas.size() > 1 ? "Delete Areas" : "Delete Area");
  // The loop runs over its own list, so removing areas from their layers does not disturb it.
  for (TArea* area : areas) DeleteArea(*area);
}

namespace {

// The layer's areas in their new order.
std::vector<TArea*> Reordered(const TLayer& layer, TAreaOrder how) {
  // Index 0 is the front. The layer itself is not touched; the caller carries the order out.
  std::vector<TArea*> order;
  for (int i = 0; i < layer.ChildCount(); ++i) order.push_back(layer.AreaAt(i));
  const auto picked = [](const TArea* area) { return area->Selected(); };
  const int n = static_cast<int>(order.size());
  switch (how) {
    case TAreaOrder::ToFront:
      // Stable, so that both the selected and the other areas keep their order among themselves.
      std::stable_partition(order.begin(), order.end(), picked);
      break;
    case TAreaOrder::ToBack:
      std::stable_partition(order.begin(), order.end(),
                            [&](const TArea* area) { return !picked(area); });
      break;
    case TAreaOrder::ForwardOne:
      // Going from the front lets a selected block move together: a B C with B and C selected
      // becomes B a C, then B C a. At the front a selected neighbour blocks the swap, so the block
      // stays put.
      for (int i = 1; i < n; ++i)
        if (picked(order[i]) && !picked(order[i - 1])) std::swap(order[i], order[i - 1]);
      break;
    case TAreaOrder::BackOne:
      // The mirror image, walked from the back for the same reason.
      for (int i = n - 2; i >= 0; --i)
        if (picked(order[i]) && !picked(order[i + 1])) std::swap(order[i], order[i + 1]);
      break;
  }
  return order;
}

}  // namespace

void OrderAreas(TMap& map, TAreaOrder how) {
  const std::vector<TArea*> areas = SelectedAreas(map);
  if (areas.size() < 2) {
    // Also taken when nothing is selected; without an active layer nothing happens.
    if (TLayer* layer = map.ActiveLayer()) OrderArea(*layer, how);
    return;
  }
  // Unlike moving, ordering asks only for an editable layer, so areas of a hidden one can be
  // ordered.
  for (const TArea* area : areas)
    if (!area->Layer().Editable()) {
      MsgMoveFromLocked();
      return;
    }
  TEditLog& log = map.Doc().EditLog();
  TEditStep step(log, "Order Area");
  bool moved = false;
  for (int i = 0; i < map.ChildCount(); ++i) {
    TLayer& layer = *map.LayerAt(i);
    const std::vector<TArea*> order = Reordered(layer, how);
    for (int j = 0; j < static_cast<int>(order.size()); ++j) {
      TArea* area = order[static_cast<std::size_t>(j)];
      // Places before j are final by now, so an area is only ever pulled forward. Turning a b c
      // into c a b records one move, since a and b are then in place.
      if (layer.AreaAt(j) == area) continue;
      // The old place must be recorded before PlaceAt and the new one after it.
      log.RecordMoveFrom(*area);
      area->PlaceAt(layer, j);
      log.RecordMoveTo(*area);
      moved = true;
    }
  }
  // Areas already at the wanted end leave the document unmodified.
  if (!moved) return;
  map.Doc().SetModified(true);
  map.Redraw();
}

void InsertPoint(TPolyArea& poly, int edge, TPoint p) {
  const int n = poly.Points().Count();
  // Edge n - 1 runs from the last vertex back to the first; a point on it goes in at index n, the
  // end of the list.
  if (poly.Open() || edge < 0 || edge >= n) return;
  ChangeAreas({&poly}, "Insert Point",
              [edge, p](TArea& area) { area.Points().InsertPoint(edge + 1, p.x, p.y); });
}

void DeletePoint(TPolyArea& poly, int i) {
  const int n = poly.Points().Count();
  // A triangle is refused, a polygon of 4 can lose one vertex.
  if (poly.Open() || n <= MinPolygonPoints || i < 0 || i >= n) return;
  ChangeAreas({&poly}, "Delete Point", [i](TArea& area) { area.Points().DeleteItem(i); });
}

}  // namespace zonemap

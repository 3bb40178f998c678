#include "document/AreaEdits.h"

#include <algorithm>
#include <vector>

#include "document/DocLink.h"
#include "document/EditLog.h"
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
  if (areas.empty()) return;
  TDocLink& doc = areas.front()->Doc();
  TEditLog& log = doc.EditLog();
  TEditStep step(log, caption);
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
  TNodes& points = poly.Points();
  const auto at = [&](int i) { return bottom ? points.Y(i) : points.X(i); };
  int edge = at(0);
  for (int i = 1; i < points.Count(); ++i) edge = std::max(edge, at(i));
  bool others = false;
  int nearest = edge;
  for (int i = 0; i < points.Count(); ++i) {
    if (at(i) == edge) continue;
    nearest = others ? std::max(nearest, at(i)) : at(i);
    others = true;
  }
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

void MoveAreas(TMap& map, int dx, int dy) {
  if (dx == 0 && dy == 0) return;
  ChangeAreas(MovableAreas(map), "Move Area", [dx, dy](TArea& area) {
    // Moved as the mouse moves it: point 0 is the reference.
    area.BeginDrag();
    area.DragTo(area.Points().X(0) + dx, area.Points().Y(0) + dy);
    area.SetSettled(true);
  });
}

void ResizeAreas(TMap& map, int dRight, int dBottom) {
  if (dRight == 0 && dBottom == 0) return;
  ChangeAreas(MovableAreas(map), "Resize Area",
              [dRight, dBottom](TArea& area) { Resize(area, dRight, dBottom); });
}

void InsertPoint(TPolyArea& poly, int edge, TPoint p) {
  const int n = poly.Points().Count();
  if (poly.Open() || edge < 0 || edge >= n) return;
  ChangeAreas({&poly}, "Insert Point",
              [edge, p](TArea& area) { area.Points().InsertPoint(edge + 1, p.x, p.y); });
}

void DeletePoint(TPolyArea& poly, int i) {
  const int n = poly.Points().Count();
  if (poly.Open() || n <= MinPolygonPoints || i < 0 || i >= n) return;
  ChangeAreas({&poly}, "Delete Point", [i](TArea& area) { area.Points().DeleteItem(i); });
}

}  // namespace zonemap

#include "model/Editing.h"

#include <algorithm>

#include <cmath>
#include <variant>
#include <vector>

#include "document/DocLink.h"
#include "document/EditLog.h"
#include "model/Area.h"
#include "model/CircArea.h"
#include "model/Layer.h"
#include "model/Lines.h"
#include "model/Map.h"
#include "model/PolyArea.h"
#include "model/PolygonEdges.h"
#include "model/RectArea.h"
#include "model/Ruler.h"
#include "model/Selection.h"
#include "platform/Canvas.h"
#include "platform/DrawingSurface.h"
#include "platform/InspectorHooks.h"
#include "shell/Messages.h"
#include "shell/State.h"

namespace zonemap {

namespace {

// The tools of the Tool setting.
constexpr int ArrowTool = 1;
constexpr int RectTool = 2;
constexpr int CircleTool = 3;
constexpr int PolygonTool = 4;

// How near the pointer must be to a line to pick it up, in screen pixels.
constexpr int LineReach = 2;

// The pointer on the surface (s) and the map pixel under it (p). Distances to handles
// and lines are measured on the surface, in screen pixels; what is made or moved lands
// on whole map pixels.
struct TPointer {
  TPoint s;
  TPoint p;
};

TPointer PointerAt(const TMap& map, int x, int y) { return {{x, y}, map.ToMap({x, y})}; }

bool Workable(const TLayer& layer) { return layer.Visible() && layer.Editable(); }

// The active area when its layer lets the mouse at it.
TArea* WorkableActiveArea(const TMap& map) {
  TArea* area = map.ActiveArea();
  return area && Workable(area->Layer()) ? area : nullptr;
}

// The area DragTarget names, as long as it is still one of the map's areas: the user
// may delete or convert the area while the mouse is on its way, and what is gone must
// not be touched.
TArea* DraggedArea(const TMap& map) {
  TArea* const* target = std::get_if<TArea*>(&map.DragTarget);
  if (!target || !*target) return nullptr;
  for (int i = 0; i < map.ChildCount(); ++i) {
    const TLayer& layer = *map.LayerAt(i);
    for (int j = 0; j < layer.ChildCount(); ++j)
      if (layer.AreaAt(j) == *target) return *target;
  }
  return nullptr;
}

// The handle DragTarget names on the active area, or -1 when the area or the handle
// has gone since the press.
int DraggedHandle(const TMap& map, TArea*& area) {
  area = map.ActiveArea();
  const int* index = std::get_if<int>(&map.DragTarget);
  if (!area || !index || *index < 0 || *index >= area->Points().Count()) return -1;
  return *index;
}

// Ends whatever operation the map was in.
void Idle(TMap& map) {
  map.DragMode = TMap::ModeIdle;
  map.DragTarget = std::monostate{};
}

void FollowPointer(TMap& map, TPoint p) {
  map.HorzRuler().SetMarker(p.x);
  map.VertRuler().SetMarker(p.y);
}

void SetXorPen(TCanvas& canvas) {
  canvas.SetBrushStyle(1);
  canvas.SetPenColor(0x000000);
  canvas.SetPenMode(TPenMode::NotXor);
  canvas.SetPenStyle(0);
}

// The rubber circle's radius: the distance from the centre to the rubber point.
int RubberRadius(const TMap& map) {
  const double dx = static_cast<double>(map.DragX) - map.AnchorX;
  const double dy = static_cast<double>(map.DragY) - map.AnchorY;
  return static_cast<int>(std::lround(std::sqrt(dx * dx + dy * dy)));
}

// The four steps every area drawn with the mouse ends with, and its record in the step
// being drawn.
void Introduce(TArea& area) {
  area.Draw();
  area.Doc().Inspector().AddArea(area);
  area.SetActive(true);
  area.Doc().SetModified(true);
  area.Doc().EditLog().RecordInsert(area);
}

// A whole drag of an area, or of one of its handles, is one step: it opens at the press
// and closes at the release (area null: the area went meanwhile).
void BeginAreaStep(TArea& area, const char* caption) {
  TEditLog& log = area.Doc().EditLog();
  log.BeginStep(caption);
  log.RecordBefore(area, TEditScope::Whole);
}

void EndAreaStep(TMap& map, TArea* area) {
  TEditLog& log = map.Doc().EditLog();
  if (area) log.RecordAfter(*area);
  log.EndStep();
}

// The selected areas a move drags along: those of layers the mouse may work in.
std::vector<TArea*> MovedAreas(const TMap& map) {
  std::vector<TArea*> areas = SelectedAreas(map);
  std::erase_if(areas, [](const TArea* area) { return !Workable(area->Layer()); });
  return areas;
}

// A move of the selected areas is one step, from the press to the release.
void BeginMoveStep(TMap& map) {
  TEditLog& log = map.Doc().EditLog();
  log.BeginStep("Move Area");
  for (TArea* area : MovedAreas(map)) {
    log.RecordBefore(*area, TEditScope::Whole);
    area->BeginDrag();
  }
}

void EndMove(TMap& map) {
  TArea* pressed = DraggedArea(map);
  const bool moved = map.AreaMoved;
  Idle(map);
  const std::vector<TArea*> areas = pressed ? MovedAreas(map) : std::vector<TArea*>{};
  TEditLog& log = map.Doc().EditLog();
  if (moved) {
    // One repaint for them all.
    for (TArea* area : areas) area->SetSettled(true);
    if (!areas.empty()) map.Redraw();
  } else {
    for (TArea* area : areas) area->EndDrag(false);
  }
  for (TArea* area : areas) log.RecordAfter(*area);
  log.EndStep();
  // A click on one of several selected areas selects it alone.
  if (!moved && pressed && areas.size() > 1) SelectOnly(map, pressed);
}

// A rectangle or circle too small to have been dragged.
bool WasClick(const TRect& r) { return r.Top + 1 >= r.Bottom || r.Left + 1 >= r.Right; }

// A size from the settings file is taken as far as a picture can be large: a hostile or
// mistyped one (huge, negative) must neither overflow the sums below nor turn the box.
constexpr long long MaxClickedSize = 65535;

int ClickedSize(long long size) { return static_cast<int>(std::clamp(size, 0LL, MaxClickedSize)); }

// The box of a clicked area of w by h pixels at p.
TRect ClickedBox(TPoint p, long long width, long long height) {
  const int w = ClickedSize(width);
  const int h = ClickedSize(height);
  if (State().NewAreaAtCorner) return {p.x, p.y, p.x + w, p.y + h};
  return {p.x - w / 2, p.y - h / 2, p.x + w - w / 2, p.y + h - h / 2};
}

// Starts dragging line index of lines, the pointer's map pixel at across (its x or y).
void PickLine(TMap& map, TLines& lines, int index, int across) {
  map.BeginLineStep(lines, "Move");
  map.DragMode = TMap::ModeLine;
  lines.BeginDrag(index);
  const int offset = lines.Position(index) - across;
  if (lines.Vertical())
    map.DragX = offset;
  else
    map.DragY = offset;
  map.DragTarget = &lines;
}

// The line under the pointer, cutlines before guidelines and horizontal lines before
// vertical ones, as far as they show; true when one was picked.
bool PickLineAt(TMap& map, const TPointer& at) {
  const TState& state = State();
  TLines* const lists[] = {state.CutlinesVisible ? &map.CutH() : nullptr,
                           state.CutlinesVisible ? &map.CutV() : nullptr,
                           state.GuidesVisible ? &map.GuideH() : nullptr,
                           state.GuidesVisible ? &map.GuideV() : nullptr};
  for (TLines* lines : lists) {
    if (!lines) continue;
    const bool vertical = lines->Vertical();
    if (const int j = lines->FindNearOnSurface(vertical ? at.s.x : at.s.y, LineReach); j >= 0) {
      PickLine(map, *lines, j, vertical ? at.p.x : at.p.y);
      return true;
    }
  }
  return false;
}

// The first area under the pointer in the layers the mouse may work in, in tree order:
// the earlier of two overlapping areas wins, though the later one paints on top.
TArea* AreaAt(const TMap& map, TPoint p) {
  for (int i = 0; i < map.ChildCount(); ++i) {
    const TLayer& layer = *map.LayerAt(i);
    if (!Workable(layer)) continue;
    for (int j = 0; j < layer.ChildCount(); ++j) {
      TArea* area = layer.AreaAt(j);
      if (area->HitTest(p.x, p.y)) return area;
    }
  }
  return nullptr;
}

void ArrowDown(TMap& map, const TPointer& at, TShiftState shift) {
  const TPoint p = at.p;
  if (TArea* active = WorkableActiveArea(map)) {
    if (const int i = active->Points().HandleAtSurface(at.s); i >= 0) {
      map.DragTarget = i;
      map.DragMode = TMap::ModeHandle;
      map.DragX = active->Points().X(i) - p.x;
      map.DragY = active->Points().Y(i) - p.y;
      BeginAreaStep(*active, "Reshape Area");
      active->Points().BeginHandleDrag();
      return;
    }
  }
  if (PickLineAt(map, at)) return;
  TArea* area = AreaAt(map, p);
  // The outline of the selected polygon is part of it: a double click there inserts a
  // vertex, and its first press must keep the polygon selected.
  if (auto* poly = dynamic_cast<TPolyArea*>(WorkableActiveArea(map));
      !area && poly && EdgeAtSurface(*poly, at.s) >= 0)
    area = poly;
  const bool adding = shift.Shift || shift.Ctrl;
  if (area && adding) {
    ToggleSelected(map, *area);
    return;
  }
  if (area) {
    // A press on one of several selected areas moves them all.
    if (!area->Selected() || SelectedCount(map) < 2) SelectOnly(map, area);
    map.Box().SetCursor(TCursorShape::Size);
    map.DragMode = TMap::ModeMove;
    map.DragX = area->Points().X(0) - p.x;
    map.DragY = area->Points().Y(0) - p.y;
    map.DragTarget = area;
    map.AreaMoved = false;
    BeginMoveStep(map);
    return;
  }
  // Empty space: the selection goes (unless it grows) and a rubber band starts.
  map.AddToSelection = adding;
  if (TArea* active = map.ActiveArea(); active && !adding) active->SetActive(false);
  map.AnchorX = map.DragX = p.x;
  map.AnchorY = map.DragY = p.y;
  map.DragMode = TMap::ModeSelect;
  DrawRubberRect(map);
}

void DrawingDown(TMap& map, TPoint p, int tool) {
  TLayer& layer = map.EnsureActiveLayer();
  if (!Workable(layer)) {
    MsgLayerLocked(layer.Name());
    return;
  }
  // A circle's centre stays where it was pressed.
  const TPoint anchor = tool == CircleTool ? p : map.SnapPoint(p);
  map.AnchorX = map.DragX = anchor.x;
  map.AnchorY = map.DragY = anchor.y;
  switch (tool) {
    case RectTool:
      map.DragMode = TMap::ModeRect;
      DrawRubberRect(map);
      break;
    case CircleTool:
      map.DragMode = TMap::ModeCircle;
      DrawRubberCircle(map);
      break;
    default:
      // The first vertex shows once the pointer moves on.
      map.DragTarget = std::monostate{};
      map.SkipNextRelease = true;
      map.DragMode = TMap::ModePolygon;
      break;
  }
}

// Moves the rubber point of a drawing to q, redrawing the rubber shape.
void MoveRubber(TMap& map, TPoint q, void (*draw)(TMap&)) {
  if (q.x == map.DragX && q.y == map.DragY) return;
  draw(map);
  map.DragX = q.x;
  map.DragY = q.y;
  draw(map);
}

// The pointer over the surface with no operation in progress says what a press would do.
TCursorShape PointerShape(const TMap& map, const TPointer& at) {
  const TState& state = State();
  if (state.Tool != ArrowTool) return TCursorShape::NullCross;
  const TPoint s = at.s;
  TArea* active = WorkableActiveArea(map);
  if (active && active->Points().HandleAtSurface(s) >= 0) return TCursorShape::Shape;
  if (state.CutlinesVisible) {
    if (map.CutH().FindNearOnSurface(s.y, LineReach) >= 0) return TCursorShape::SizeNS;
    if (map.CutV().FindNearOnSurface(s.x, LineReach) >= 0) return TCursorShape::SizeWE;
  }
  if (state.GuidesVisible) {
    if (map.GuideH().FindNearOnSurface(s.y, LineReach) >= 0) return TCursorShape::SizeNS;
    if (map.GuideV().FindNearOnSurface(s.x, LineReach) >= 0) return TCursorShape::SizeWE;
  }
  // Only the active area is asked; others show the arrow until they are pressed.
  if (active && active->HitTest(at.p.x, at.p.y)) return TCursorShape::Size;
  return TCursorShape::Default;
}

void DropLine(TMap& map, TPoint s) {
  TLines* const* target = std::get_if<TLines*>(&map.DragTarget);
  if (target && *target) {
    TLines& lines = **target;
    // Dropped in front of the view's edge, over the ruler: the line goes.
    const bool remove = lines.Vertical() ? s.x < map.HorzRuler().ScrollPos()
                                         : s.y < map.VertRuler().ScrollPos();
    lines.EndDrag(remove);
  }
  Idle(map);
  map.Redraw();
  map.EndLineStep();
}

void EndHandle(TMap& map) {
  TArea* area = nullptr;
  const bool live = DraggedHandle(map, area) >= 0;
  Idle(map);
  if (!live) return map.Doc().EditLog().EndStep();
  // Normalised before the repaint, so that a rectangle dragged inside out is painted as
  // it is stored.
  if (auto* rect = dynamic_cast<TRectArea*>(area)) rect->Normalize();
  area->Points().EndHandleDrag();
  EndAreaStep(map, area);
}

void PolygonUp(TMap& map) {
  if (std::holds_alternative<std::monostate>(map.DragTarget)) {
    // This release gives the second vertex: now the polygon exists.
    TLayer& layer = map.EnsureActiveLayer();
    TPolyArea& poly = AddPolyArea(layer, {map.AnchorX, map.AnchorY, map.DragX, map.DragY});
    map.DragTarget = static_cast<TArea*>(&poly);
    DrawRubberLine(map);
    poly.Draw();
  } else if (auto* poly = dynamic_cast<TPolyArea*>(DraggedArea(map))) {
    DrawRubberLine(map);
    poly->Points().AddPoint(map.DragX, map.DragY);
    poly->Draw();
  } else {
    // The polygon was deleted while it was being drawn.
    DrawRubberLine(map);
    Idle(map);
    map.Doc().EditLog().EndStep();
    return;
  }
  map.AnchorX = map.DragX;
  map.AnchorY = map.DragY;
}

}  // namespace

void MouseDown(TMap& map, TShiftState shift, int x, int y) {
  if (map.SkipNextPress) {
    map.SkipNextPress = false;
    return;
  }
  map.LastPointer = {x, y};
  if (!shift.Left || map.DragMode != TMap::ModeIdle) return;
  const TPointer at = PointerAt(map, x, y);
  if (!map.ActiveLayer()) map.EnsureActiveLayer();
  const int tool = State().Tool;
  if (tool == ArrowTool)
    ArrowDown(map, at, shift);
  else if (tool == RectTool || tool == CircleTool || tool == PolygonTool)
    DrawingDown(map, at.p, tool);
}

void MouseMove(TMap& map, TShiftState shift, int x, int y) {
  map.LastPointer = {x, y};
  const TPointer at = PointerAt(map, x, y);
  const TPoint p = at.p;
  FollowPointer(map, p);
  switch (map.DragMode) {
    case TMap::ModeLine: {
      TLines* const* target = std::get_if<TLines*>(&map.DragTarget);
      if (!target || !*target) break;
      TLines& lines = **target;
      lines.DragTo(lines.Vertical() ? p.x + map.DragX : p.y + map.DragY);
      break;
    }
    case TMap::ModeHandle: {
      TArea* area = nullptr;
      if (const int i = DraggedHandle(map, area); i >= 0)
        area->Points().DragHandle(i, p.x + map.DragX, p.y + map.DragY);
      break;
    }
    case TMap::ModeMove:
      if (TArea* area = DraggedArea(map)) {
        const TPoint was = area->Points().PointAt(0);
        area->DragTo(p.x + map.DragX, p.y + map.DragY);
        const int dx = area->Points().X(0) - was.x;
        const int dy = area->Points().Y(0) - was.y;
        // The other selected areas follow by as much.
        if (dx != 0 || dy != 0)
          for (TArea* other : MovedAreas(map))
            if (other != area)
              other->DragTo(other->Points().X(0) + dx, other->Points().Y(0) + dy);
        map.AreaMoved = true;
      }
      break;
    case TMap::ModeSelect:
      MoveRubber(map, p, DrawRubberRect);
      break;
    case TMap::ModeRect:
      MoveRubber(map, map.SnapPoint(p), DrawRubberRect);
      break;
    case TMap::ModeCircle:
      MoveRubber(map, p, DrawRubberCircle);
      break;
    case TMap::ModePolygon:
      MoveRubber(map, map.SnapPoint(p), DrawRubberLine);
      break;
    default:
      if (shift.Left || shift.Right) break;
      map.Box().SetCursor(PointerShape(map, at));
      break;
  }
}

void MouseUp(TMap& map, int x, int y) {
  if (map.SkipNextRelease) {
    map.SkipNextRelease = false;
    return;
  }
  map.LastPointer = {x, y};
  const TPointer at = PointerAt(map, x, y);
  FollowPointer(map, at.p);
  switch (map.DragMode) {
    case TMap::ModeLine:
      DropLine(map, at.s);
      break;
    case TMap::ModeHandle:
      EndHandle(map);
      break;
    case TMap::ModeMove:
      EndMove(map);
      break;
    case TMap::ModeSelect: {
      DrawRubberRect(map);
      Idle(map);
      const TRect band = NormalizeRect({map.DragX, map.DragY, map.AnchorX, map.AnchorY});
      if (!WasClick(band)) SelectAreas(map, AreasInside(map, band), map.AddToSelection);
      break;
    }
    case TMap::ModeRect: {
      DrawRubberRect(map);
      Idle(map);
      TLayer& layer = map.EnsureActiveLayer();
      AddRectArea(layer, NormalizeRect({map.DragX, map.DragY, map.AnchorX, map.AnchorY}));
      break;
    }
    case TMap::ModeCircle: {
      DrawRubberCircle(map);
      Idle(map);
      TLayer& layer = map.EnsureActiveLayer();
      const int d = RubberRadius(map);
      AddCircArea(layer, {map.AnchorX - d, map.AnchorY - d, map.AnchorX + d, map.AnchorY + d});
      break;
    }
    case TMap::ModePolygon:
      PolygonUp(map);
      break;
    default:
      break;
  }
}

void DoubleClick(TMap& map) {
  if (map.DragMode != TMap::ModePolygon) return;
  auto* poly = dynamic_cast<TPolyArea*>(DraggedArea(map));
  Idle(map);
  // Before the second vertex there is no polygon yet: the press that follows starts a
  // new one.
  if (!poly) return map.Doc().EditLog().EndStep();
  poly->SetOpen(false);
  poly->SetActive(true);
  poly->Doc().Inspector().Refresh();
  map.Redraw();
  map.SkipNextPress = true;
  EndAreaStep(map, poly);
}

bool CancelDrawing(TMap& map) {
  switch (map.DragMode) {
    case TMap::ModeRect: DrawRubberRect(map); break;
    case TMap::ModeCircle: DrawRubberCircle(map); break;
    case TMap::ModePolygon: {
      DrawRubberLine(map);
      TArea* poly = DraggedArea(map);
      Idle(map);
      if (poly) poly->DeleteTree(poly->Level());
      map.Redraw();
      return true;
    }
    default: return false;
  }
  Idle(map);
  return true;
}

void EndDrawing(TMap& map) {
  if (map.DragMode == TMap::ModePolygon) {
    DrawRubberLine(map);
    DoubleClick(map);
    // No second click of a double click follows.
    map.SkipNextPress = false;
    return;
  }
  CancelDrawing(map);
}

// The rubber shapes are scaled by their coordinates, never by the painter, so that
// their not-xor spans stay exact at every zoom and a second drawing removes them.
void DrawRubberRect(TMap& map) {
  TCanvas& canvas = map.Canvas();
  SetXorPen(canvas);
  const TRect r = NormalizeRect({map.DragX, map.DragY, map.AnchorX, map.AnchorY});
  // The canvas leaves out the far edges; the rubber covers them, as the area will.
  const TRect span = map.Transform().Span(r);
  canvas.Rectangle(span.Left, span.Top, span.Right, span.Bottom);
}

void DrawRubberCircle(TMap& map) {
  TCanvas& canvas = map.Canvas();
  SetXorPen(canvas);
  const int d = RubberRadius(map);
  const TSurfaceTransform& transform = map.Transform();
  // One pixel smaller than the circle's box: the far edges are left out.
  canvas.Ellipse(transform.ToSurface(map.AnchorX - d), transform.ToSurface(map.AnchorY - d),
                 transform.ToSurface(map.AnchorX + d), transform.ToSurface(map.AnchorY + d));
}

void DrawRubberLine(TMap& map) {
  TCanvas& canvas = map.Canvas();
  SetXorPen(canvas);
  const TSurfaceTransform& transform = map.Transform();
  const TPoint from = transform.Centre(TPoint{map.AnchorX, map.AnchorY});
  const TPoint to = transform.Centre(TPoint{map.DragX, map.DragY});
  canvas.MoveTo(from.x, from.y);
  canvas.LineTo(to.x, to.y);
}

void AddRectArea(TLayer& layer, TRect r) {
  if (WasClick(r)) {
    const TState& state = State();
    r = ClickedBox({r.Right, r.Bottom}, state.DefWidth, state.DefHeight);
  }
  TEditStep step(layer.Doc().EditLog(), "Draw Rectangle");
  Introduce(TNodeData::Create<TRectArea>(layer, r, false));
}

void AddCircArea(TLayer& layer, TRect r) {
  if (WasClick(r)) {
    const long long diameter = 2LL * State().DefRadius;
    r = ClickedBox({r.Right, r.Bottom}, diameter, diameter);
  }
  TEditStep step(layer.Doc().EditLog(), "Draw Circle");
  Introduce(TNodeData::Create<TCircArea>(layer, r, false));
}

TPolyArea& AddPolyArea(TLayer& layer, TRect r) {
  // The step stays open while the polygon is drawn, and closes with it.
  layer.Doc().EditLog().BeginStep("Draw Polygon");
  TPolyArea& poly = TNodeData::Create<TPolyArea>(layer, r, false);
  Introduce(poly);
  layer.Doc().EditLog().RecordBefore(poly, TEditScope::Whole);
  return poly;
}

}  // namespace zonemap

#include "model/RulerPull.h"

#include <cstdint>
#include <variant>

#include "base/Geometry.h"
#include "model/Lines.h"
#include "model/Map.h"
#include "model/Ruler.h"

namespace zonemap {

namespace {

// The pointer's coordinate across the lines the strip makes: x on the left strip
// (vertical lines), y on the top strip (horizontal lines).
int Across(TRulerSide strip, int x, int y) { return strip == TRulerSide::LeftStrip ? x : y; }

// The map coordinate at the view's edge across those lines.
int ViewEdge(const TMap& map, TRulerSide strip) {
  return strip == TRulerSide::LeftStrip ? map.HorzRuler().Scroll() : map.VertRuler().Scroll();
}

// The view's scroll position across those lines, in surface coordinates.
int ViewScrollPos(const TMap& map, TRulerSide strip) {
  return strip == TRulerSide::LeftStrip ? map.HorzRuler().ScrollPos()
                                        : map.VertRuler().ScrollPos();
}

// The map pixel under the pointer; a new line never starts before the first map
// coordinate in view.
int PulledPosition(const TMap& map, TRulerSide strip, int x, int y) {
  const int edge = ViewEdge(map, strip);
  const int at = Across(strip, x, y) - RulerStripToView + ViewScrollPos(map, strip);
  return MaxInt(map.Transform().ToMap(at), edge);
}

// The list of the line this strip is pulling, or null when it pulls none.
TLines* PulledList(TMap* map, TRulerSide strip) {
  if (!map || map->DragMode != TMap::ModeLine) return nullptr;
  TLines* const* lines = std::get_if<TLines*>(&map->DragTarget);
  if (!lines || !*lines) return nullptr;
  // A line dragged on the surface, or pulled from the other strip, is not ours.
  if ((*lines)->Vertical() != (strip == TRulerSide::LeftStrip)) return nullptr;
  return *lines;
}

}  // namespace

void RulerMouseDown(TMap* map, TRulerSide strip, TMouseButton button, int x, int y) {
  if (!map || map->DragMode != 0) return;
  if (button != TMouseButton::Left && button != TMouseButton::Right) return;
  const bool guide = button == TMouseButton::Left;
  TLines& lines = strip == TRulerSide::LeftStrip ? (guide ? map->GuideV() : map->CutV())
                                                  : (guide ? map->GuideH() : map->CutH());
  map->BeginLineStep(lines, "Add");
  map->DragTarget = &lines;
  map->DragMode = TMap::ModeLine;
  lines.PullLine(PulledPosition(*map, strip, x, y));
  if (strip == TRulerSide::LeftStrip)
    map->DragX = 0;
  else
    map->DragY = 0;
}

void RulerMouseMove(TMap* map, TRulerSide strip, int x, int y) {
  TLines* lines = PulledList(map, strip);
  if (!lines) return;
  lines->DragTo(PulledPosition(*map, strip, x, y));
}

void RulerMouseUp(TMap* map, TRulerSide strip, int x, int y) {
  TLines* lines = PulledList(map, strip);
  if (!lines) return;
  lines->EndDrag(Across(strip, x, y) - RulerStripToView < 0);
  map->DragMode = 0;
  map->Redraw();
  map->EndLineStep();
}

}  // namespace zonemap

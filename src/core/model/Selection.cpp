/*
 * Keeps a map's selection as one active area plus a picked flag on the others, and finds the
 * selected areas by walking the layers. Two fields of the map steer this: MayHavePicked tells
 * whether a walk for picked areas is needed, and HoldingSelection keeps DropOtherSelected from
 * clearing them while an area is activated here. Areas join through Pick or SelectOnly, and the
 * functions that change the selection for the user end by updating the status bar.
 */
#include "model/Selection.h"

#include <string>

#include "document/DocLink.h"
#include "model/Area.h"
#include "model/Layer.h"
#include "model/Map.h"
#include "platform/MainHooks.h"

namespace zonemap {

namespace {

// Select All and the rubber band need both conditions; the Tab walk below also takes areas of
// visible layers that are not editable.
bool Workable(const TLayer& layer) { return layer.Visible() && layer.Editable(); }

// The areas Tab walks, in the map's order.
std::vector<TArea*> WalkedAreas(const TMap& map) {
  std::vector<TArea*> areas;
  for (int i = 0; i < map.ChildCount(); ++i) {
    const TLayer& layer = *map.LayerAt(i);
    if (!layer.Visible()) continue;
    for (int j = 0; j < layer.ChildCount(); ++j) areas.push_back(layer.AreaAt(j));
  }
  return areas;
}

// The selection activates an area: the others it holds stay.
class THold {
public:
  explicit THold(TMap& map) : Map_(map), Was_(map.HoldingSelection) {
    map.HoldingSelection = true;
  }
  // The former value is put back rather than false, so that a hold inside another one does not end
  // the outer one early.
  ~THold() { Map_.HoldingSelection = Was_; }
  THold(const THold&) = delete;
  THold& operator=(const THold&) = delete;

private:
  TMap& Map_;
  bool Was_;
};

void Pick(TMap& map, TArea& area) {
  if (area.Selected()) return;
  // A selection that holds anything has an active area, so the first one in is activated instead
  // of picked.
  if (!map.ActiveArea()) {
    THold hold(map);
    area.SetActive(true);
    return;
  }
  area.SetPicked(true);
  // While this is false, SelectedAreas and DropOtherSelected skip their walks, and a picked area
  // would be neither listed nor dropped.
  map.MayHavePicked = true;
}

}  // namespace

std::vector<TArea*> SelectedAreas(const TMap& map) {
  std::vector<TArea*> areas;
  TArea* active = map.ActiveArea();
  if (!active) return areas;
  // False proves that the active area is alone. True proves nothing, since ToggleSelected leaves
  // it set when the last picked area goes, so the walk below may still find just one.
  if (!map.MayHavePicked) {
    areas.push_back(active);
    return areas;
  }
  for (int i = 0; i < map.ChildCount(); ++i) {
    const TLayer& layer = *map.LayerAt(i);
    for (int j = 0; j < layer.ChildCount(); ++j)
      if (TArea* area = layer.AreaAt(j); area->Selected()) areas.push_back(area);
  }
  return areas;
}

int SelectedCount(const TMap& map) { return static_cast<int>(SelectedAreas(map).size()); }

TArea* NextArea(const TMap& map, bool forward) {
  const std::vector<TArea*> areas = WalkedAreas(map);
  if (areas.empty()) return nullptr;
  const TArea* now = map.ActiveArea();
  const int n = static_cast<int>(areas.size());
  int at = -1;
  for (int i = 0; i < n && now; ++i)
    if (areas[static_cast<std::size_t>(i)] == now) at = i;
  // This is also the case when the active area lies in a hidden layer, which the walk leaves out.
  if (at < 0) return forward ? areas.front() : areas.back();
  // A step back is made as n - 1 steps forward, so the remainder never sees a negative number:
  // from 0 among 4 areas, (0 + 3) % 4 gives 3.
  return areas[static_cast<std::size_t>((at + (forward ? 1 : n - 1)) % n)];
}

TArea* EndArea(const TMap& map, bool last) {
  const std::vector<TArea*> areas = WalkedAreas(map);
  if (areas.empty()) return nullptr;
  return last ? areas.back() : areas.front();
}

void SelectOnly(TMap& map, TArea* area) {
  if (area) {
    area->SetActive(true);
    DropOtherSelected(map);
  } else if (TArea* active = map.ActiveArea()) {
    // Picked areas are not dropped here; that is left to the area's hooks, which call
    // DropOtherSelected.
    active->SetActive(false);
  }
  ShowSelectionStatus(map);
}

void SelectAreas(TMap& map, const std::vector<TArea*>& areas, bool add) {
  if (areas.empty()) {
    if (!add) SelectOnly(map, nullptr);
    return;
  }
  // The front area becomes active here, and the loop then passes over it because Pick ignores an
  // area already selected. Duplicates in the list are harmless for the same reason.
  if (!add) SelectOnly(map, areas.front());
  for (TArea* area : areas) Pick(map, *area);
  map.Redraw();
  ShowSelectionStatus(map);
}

void ToggleSelected(TMap& map, TArea& area) {
  if (!area.Selected()) {
    Pick(map, area);
  } else if (area.Active()) {
    TArea* next = nullptr;
    for (TArea* other : SelectedAreas(map))
      if (other != &area) {
        next = other;
        break;
      }
    if (next) {
      // Without the hold, activating next would drop the remaining picked areas. next gives up its
      // picked flag because being active now keeps it selected.
      THold hold(map);
      next->SetPicked(false);
      next->SetActive(true);
    } else {
      area.SetActive(false);
    }
  } else {
    area.SetPicked(false);
  }
  map.Redraw();
  ShowSelectionStatus(map);
}

void SelectAll(TMap& map) {
  std::vector<TArea*> areas;
  for (int i = 0; i < map.ChildCount(); ++i) {
    const TLayer& layer = *map.LayerAt(i);
    if (!Workable(layer)) continue;
    for (int j = 0; j < layer.ChildCount(); ++j) areas.push_back(layer.AreaAt(j));
  }
  // The active area stays the first selected when it is among them.
  TArea* active = map.ActiveArea();
  // An active area in a hidden or non-editable layer must not stay selected, so the selection is
  // then replaced instead of added to.
  const bool keep = active && Workable(active->Layer());
  SelectAreas(map, areas, keep);
}

std::vector<TArea*> AreasInside(const TMap& map, const TRect& r) {
  std::vector<TArea*> areas;
  for (int i = 0; i < map.ChildCount(); ++i) {
    const TLayer& layer = *map.LayerAt(i);
    if (!Workable(layer)) continue;
    for (int j = 0; j < layer.ChildCount(); ++j)
      if (TArea* area = layer.AreaAt(j); RectInside(area->Bounds(), r)) areas.push_back(area);
  }
  return areas;
}

void DropOtherSelected(TMap& map) {
  if (map.HoldingSelection || !map.MayHavePicked) return;
  map.MayHavePicked = false;
  for (int i = 0; i < map.ChildCount(); ++i) {
    const TLayer& layer = *map.LayerAt(i);
    // The active area needs no exception, as it is selected by being active and not by this flag.
    for (int j = 0; j < layer.ChildCount(); ++j) layer.AreaAt(j)->SetPicked(false);
  }
}

void ShowSelectionStatus(TMap& map) {
  const TDocLink& doc = map.Doc();
  if (doc.Busy()) return;
  // With a count of 0 the status text stays as it is.
  const int n = SelectedCount(map);
  if (n > 1)
    map.Doc().MainHooks().SetStatusText(1, "Selected areas : " + std::to_string(n));
  else if (n == 1)
    map.ActiveArea()->ShowStatus();
}

}  // namespace zonemap

#include "model/Selection.h"

#include "model/Area.h"
#include "model/Layer.h"
#include "model/Map.h"

namespace zonemap {

namespace {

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

}  // namespace

std::vector<TArea*> SelectedAreas(const TMap& map) {
  std::vector<TArea*> areas;
  if (TArea* area = map.ActiveArea()) areas.push_back(area);
  return areas;
}

TArea* NextArea(const TMap& map, bool forward) {
  const std::vector<TArea*> areas = WalkedAreas(map);
  if (areas.empty()) return nullptr;
  const TArea* now = map.ActiveArea();
  const int n = static_cast<int>(areas.size());
  int at = -1;
  for (int i = 0; i < n && now; ++i)
    if (areas[static_cast<std::size_t>(i)] == now) at = i;
  if (at < 0) return forward ? areas.front() : areas.back();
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
  } else if (TArea* active = map.ActiveArea()) {
    active->SetActive(false);
  }
}

}  // namespace zonemap

#pragma once
// The selection of a map's areas as the keys of the Images page walk it: the selected
// area is the map's active area (the one the Area Inspector shows), and Tab, Shift+Tab,
// Home and End step through the areas of the map's visible layers in the map's order
// (layers in order, areas in order), the order of the AREA lines.

#include <vector>

namespace zonemap {

class TArea;
class TMap;

// The areas the editing commands act on; empty when none is selected.
std::vector<TArea*> SelectedAreas(const TMap& map);

// The next (forward) or previous area after the selected one, wrapping round at the
// ends; the first or last one when none is selected. Null when no visible layer has
// an area.
TArea* NextArea(const TMap& map, bool forward);
// The first or the last area of the visible layers; null when there is none.
TArea* EndArea(const TMap& map, bool last);

// Selects area alone (it becomes the active area); null clears the selection.
void SelectOnly(TMap& map, TArea* area);

}  // namespace zonemap

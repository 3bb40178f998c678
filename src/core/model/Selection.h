#pragma once
// The selection of a map's areas. The first selected area is the map's active area, the
// one the Area Inspector shows and whose handles the mouse drags; Shift+click, Ctrl+click,
// a rubber band and Select All pick further areas beside it. Moving, deleting, Order and
// copying act on all of them. Any other way of making an area active (the Object List,
// the inspector's list, a plain click, an undo) selects that area alone, and clearing
// the active area clears the selection.
//
// Tab, Shift+Tab, Home and End step through the areas of the map's visible layers in
// the map's order (layers in order, areas in order), the order of the AREA lines.

#include <vector>

#include "base/Geometry.h"

namespace zonemap {

class TArea;
class TMap;

// The selected areas in the map's order; empty when none is selected.
std::vector<TArea*> SelectedAreas(const TMap& map);
int SelectedCount(const TMap& map);

// The next (forward) or previous area after the active one, wrapping round at the
// ends; the first or last one when none is active. Null when no visible layer has an
// area.
TArea* NextArea(const TMap& map, bool forward);
// The first or the last area of the visible layers; null when there is none.
TArea* EndArea(const TMap& map, bool last);

// Selects area alone (it becomes the active area); null clears the selection.
void SelectOnly(TMap& map, TArea* area);
// Selects areas: in place of the selection, or beside it (add). The first becomes the
// active area when none is.
void SelectAreas(TMap& map, const std::vector<TArea*>& areas, bool add);
// Shift+click and Ctrl+click: area joins the selection or leaves it; when the active
// area leaves, the next selected one becomes active.
void ToggleSelected(TMap& map, TArea& area);
// Edit › Select All: every area of the layers the mouse may work in (visible and
// editable).
void SelectAll(TMap& map);
// The areas of the layers the mouse may work in that lie wholly inside r (a rubber
// band), in the map's order.
std::vector<TArea*> AreasInside(const TMap& map, const TRect& r);

// Every area but the active one leaves the selection, unless the selection itself is
// activating an area. The areas' hooks call it.
void DropOtherSelected(TMap& map);
// The status bar says how many areas are selected when there are several.
void ShowSelectionStatus(TMap& map);

}  // namespace zonemap

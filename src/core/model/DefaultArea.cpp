/*
 * Stands in for an area without stored geometry: coordinate texts are empty, painting and dragging
 * do nothing, and the bounds are computed from the map at each call.
 */
#include "model/DefaultArea.h"

#include "model/Map.h"

namespace zonemap {

TDefaultArea::TDefaultArea(TKey key, TLayer& layer, bool appendLast, std::string_view id)
    : TArea(key, layer, Icon, appendLast, id) {
  SetShape("DEFAULT", DefaultKind);
}

std::string TDefaultArea::DisplayName() const { return "[DefaultArea]"; }
std::string TDefaultArea::CoordsText() const { return {}; }
std::string TDefaultArea::ShiftedCoordsText(int, int) const { return {}; }

TRect TDefaultArea::Bounds() const {
  const TMap& map = Map();
  // Right and bottom name the last pixel: a 200 by 100 map gives 0, 0, 199, 99.
  return TRect{0, 0, map.Width() - 1, map.Height() - 1};
}

void TDefaultArea::Paint(TPenMode) {}
// Never a hit, so a search by pointer goes on to the other areas.
bool TDefaultArea::HitTest(int, int) const { return false; }
void TDefaultArea::DragTo(int, int) {}

}  // namespace zonemap

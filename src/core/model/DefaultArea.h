#pragma once
// TDefaultArea: an area of SHAPE "DEFAULT", the rest of the picture that no other area
// covers. It has no COORDS, is neither drawn nor hit on the map and is edited through
// its attributes only; it is kept so that the page's block writes it again.

#include <string>
#include <string_view>

#include "model/Area.h"

namespace zonemap {

class TDefaultArea final : public TArea {
public:
  // The rectangle's icon: the Object List shows it among the areas.
  static constexpr int Icon = 5;

  // Made with TNodeData::Create<TDefaultArea> (layer, appendLast, id).
  TDefaultArea(TKey key, TLayer& layer, bool appendLast = true, std::string_view id = {});

  std::string DisplayName() const override;
  // Empty: the tag has no COORDS.
  std::string CoordsText() const override;
  std::string ShiftedCoordsText(int dx, int dy) const override;
  // The whole picture.
  TRect Bounds() const override;
  void Paint(TPenMode mode) override;
  bool HitTest(int x, int y) const override;
  void DragTo(int x, int y) override;
};

}  // namespace zonemap

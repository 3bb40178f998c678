#pragma once
// TLayer: a group of areas of one map. It gives its areas their look on the surface
// (outline and fill) and three independent switches: drawn or not, editable with the
// mouse or not, written into the map's MAP block or not. The order of the areas in a
// layer is the order of painting, of hit testing and of the AREA lines.
//
// ReorderArea and ConvertArea are the commands on the active area of a layer: its
// place in that order, and its shape.

#include <string_view>

#include "base/Color.h"
#include "document/NodeData.h"

namespace zonemap {

class TArea;
class TMap;

// The order commands. Front is the first place: the first area is written first in
// the MAP block, where a browser prefers it over later overlapping ones, and it is the
// first the mouse finds; later areas paint over it.
enum class TAreaOrder { ToFront, ToBack, ForwardOne, BackOne };

// The shapes an area can be converted to.
enum class TAreaShape { Rectangle, Circle, Polygon };

class TLayer final : public TNodeData {
public:
  static constexpr int LayerActiveImage = 3;
  static constexpr int LayerImage = 4;

  // Made with TNodeData::Create<TLayer> (map, appendLast, name). appendLast is false
  // for New Layer (the layer becomes the map's first) and true for the project reader
  // (layers keep the file's order). An empty name gives a generated one. The look
  // comes from the settings; while a project is read the three switches start off and
  // the reader sets those the file names.
  TLayer(TKey key, TMap& map, bool appendLast, std::string_view name = {});

  TMap& Map() const;
  // The layer's active area, or null.
  TArea* ActiveArea() const;
  // The area at index i, or null.
  TArea* AreaAt(int i) const;

  bool Visible() const { return Visible_; }
  bool Editable() const { return Editable_; }
  TColor PenColor() const { return PenColor_; }
  TColor BrushColor() const { return BrushColor_; }
  int PenStyle() const { return PenStyle_; }
  int BrushStyle() const { return BrushStyle_; }
  bool Exportable() const { return Exportable_; }

  // Each does nothing when the value is unchanged. Showing or hiding repaints the
  // map; the look repaints it only while the layer is visible.
  void SetVisible(bool v);
  // Locking the layer deselects its active area, so that no handles of a locked
  // layer stay on screen.
  void SetEditable(bool v);
  void SetPenColor(TColor v);
  void SetBrushColor(TColor v);
  void SetPenStyle(int v);
  void SetBrushStyle(int v);
  // For the project reader only: every layer made in the editor is exportable and no
  // command changes it. It has no effect on the screen.
  void SetExportable(bool v) { Exportable_ = v; }

  void Activated() override;
  void BeforeDelete() override;
  void AfterDelete() override;

private:
  // Repaints the map when the layer shows on it.
  void RedrawIfVisible();

  bool Visible_ = true;
  bool Editable_ = true;
  TColor PenColor_ = 0;
  TColor BrushColor_ = 0;
  int PenStyle_ = 0;
  int BrushStyle_ = 0;
  bool Exportable_ = true;
};

// Moves the layer's active area to another place among its areas. Nothing without an
// active area or where the area already is; a layer that is not editable refuses with
// its message. The area stays active and the document is modified.
void ReorderArea(TLayer& layer, TAreaOrder how);

// Replaces the layer's active area by one of another shape in the same place, with
// the same ID and attributes: a rectangle takes the old bounds, a circle the largest
// even circle in them, a polygon the old handle points. The new area is active.
// Nothing without an active area.
void ConvertArea(TLayer& layer, TAreaShape to);

}  // namespace zonemap

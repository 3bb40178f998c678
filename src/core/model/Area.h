#pragma once
// TArea: one clickable area of an image map, one AREA tag of the page. It is a node of
// the document tree whose parent is always a TLayer, whose parent is a TMap. TArea
// keeps what every shape shares: the table of AREA attributes, the attributes that are
// not in the table, the point list with the shape's handle points, the drawing state
// and the text of the AREA tag. The shapes (TRectArea, TCircArea, TPolyArea) supply
// the coordinates, the hit test, the drawing and the moving.
//
// All coordinates are map coordinates; the map's Transform places them on the surface.
// The header names the canvas only by declaration and its pen mode, so that a change of
// the canvas interface does not rebuild everything that knows areas.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Geometry.h"
#include "document/NodeData.h"
#include "model/Nodes.h"
#include "platform/PenMode.h"
#include "text/AttrList.h"
#include "text/TagStyle.h"

namespace zonemap {

class TCanvas;
class TLayer;
class TMap;

// The attribute table of an area: the index of each AREA attribute. The order is the
// order of the attributes in the tag.
struct AreaAttrIndex {
  enum : int {
    None = 0,  // not an attribute of the table
    Id,        // the area's Name
    Shape,     // set by the shape, never through SetAttr
    Class,
    Style,
    Href,
    Target,
    Alt,
    Title,
    Lang,
    Language,
    OnBlur,
    OnClick,
    OnDblClick,
    OnDragStart,
    OnFilterChange,
    OnFocus,
    OnHelp,
    OnKeyDown,
    OnKeyPress,
    OnKeyUp,
    OnMouseDown,
    OnMouseMove,
    OnMouseOut,
    OnMouseOver,
    OnMouseUp,
    Coords,  // computed from the shape, never through SetAttr
    Count
  };
};

class TArea : public TNodeData {
public:
  static constexpr std::string_view AreaBaseName = "Area";
  // Kind: which property table the Area Inspector shows.
  static constexpr int RectKind = 1;
  static constexpr int CircKind = 2;
  static constexpr int PolyKind = 3;
  // SHAPE="default": the rest of the picture, without COORDS; not drawn on the map.
  static constexpr int DefaultKind = 4;

  ~TArea() override;

  // "RECT", "CIRCLE" or "POLY".
  const std::string& Shape() const { return Shape_; }
  // 1 rectangle, 2 circle, 3 polygon.
  int Kind() const { return Kind_; }
  // The handle points: 4 corners of a rectangle, 8 points of a circle, the vertices
  // of a polygon.
  TNodes& Points() { return Points_; }
  const TNodes& Points() const { return Points_; }
  // Attributes of the tag that are not in the table, in the order read.
  TAttrList& OtherAttrs() const;
  // False while the area is dragged and once its deletion has started: it is not
  // drawn then, and the shape setters neither normalise nor repaint.
  bool Settled() const { return Settled_; }
  void SetSettled(bool settled) { Settled_ = settled; }
  // Selected beside the active area (model/Selection.h); set only by the selection.
  bool Picked() const { return Picked_; }
  void SetPicked(bool picked) { Picked_ = picked; }
  // The active area or one picked beside it: it shows its handles.
  bool Selected() const { return Active() || Picked_; }

  TLayer& Layer() const;
  TMap& Map() const;

  // Index 0 gives the empty text, 1 the ID, 2 the shape, 26 the coordinates.
  std::string GetAttr(int index) const;
  // 0, 2 and 26 are ignored; 1 renames the area (with the rename's checks and
  // messages; an area may lose its ID); 3..25 store the text, and an empty text
  // removes the attribute. Setting the ID or ALT also updates the status bar.
  void SetAttr(int index, const std::string& text);
  // As SetAttr for a value a file gives: an empty one (HREF="", ALT="") is kept and
  // written again as it was, where SetAttr would drop the attribute.
  void SetAttrAsGiven(int index, const std::string& text);
  // The table attribute 3..25 is held, an empty one given by a file included.
  bool HasAttr(int index) const;
  // The name as written in the tag for 1..26, else the empty text.
  static std::string AttrName(int index);
  // The index of a name compared without case; 0 for an empty or unknown name.
  static int AttrIndex(std::string_view name);
  // " NAME=value" for every table attribute that is not empty (or was given empty by
  // the file), in table order.
  std::string AttrText() const;
  // AttrText in the style of the map's tags, appended to text; coords, when given,
  // stands for the COORDS value (empty: none written).
  void AppendAttrText(std::string& text, const TTagStyle& style,
                      const std::string* coords = nullptr) const;
  // The whole AREA line: five blanks, the table attributes, the other attributes,
  // ">" and CR LF.
  std::string AreaTag() const;
  // AreaTag appended to out: a MAP block of many areas is written into one text.
  void AppendAreaTag(std::string& out) const;
  // The same in the style of the map's tags.
  void AppendAreaTag(std::string& out, const TTagStyle& style) const;

  // What the page held inside the MAP block right before this area's tag (a comment,
  // a note), without the blanks around it; written again before the area's line. It
  // goes to the end of the block when the area is deleted.
  std::string TextBefore;
  // Describes the area in the status bar; nothing while the document is busy.
  void ShowStatus();
  // As SetAttr, but a value already there is overwritten only when the user says Yes.
  void SetAttrAsked(int index, const std::string& text);
  // Writes the status-bar handlers for text into OnMouseOver and OnMouseOut.
  void ApplyStatus(const std::string& text);
  // Writes text into ALT and TITLE.
  void ApplyHint(const std::string& text);

  // In the layer's look; nothing while not settled.
  void Draw();
  // The outline in not-xor: drawing it twice restores the picture.
  void DrawXor();

  // An area leaves or enters only editable layers; a refusal explains itself.
  bool CanMoveTo(TNodeData& newParent) override;
  void Activated() override;
  void Deactivated() override;
  void NameChanged(const std::string& oldName) override;
  void BeforeDelete() override;
  void AfterDelete() override;

  // The shape's operations.
  virtual std::string CoordsText() const = 0;
  virtual std::string ShiftedCoordsText(int dx, int dy) const = 0;
  virtual TRect Bounds() const = 0;
  // Draws the shape with the current pen and brush in the given mode. The base part
  // draws the handles of an active, settled area; the shapes call it last.
  virtual void Paint(TPenMode mode);
  virtual bool HitTest(int x, int y) const = 0;
  // Moving the whole area: between BeginDrag and EndDrag the area is not settled and
  // shows as a rubber outline; DragTo puts point 0 on (x, y).
  virtual void BeginDrag();
  virtual void DragTo(int x, int y) = 0;
  // A moved area repaints the map; one that did not move only loses its outline.
  virtual void EndDrag(bool moved);
  // Handle i dragged to (x, y); called between the rubber outlines of DragHandle.
  virtual void MoveHandle(int index, int x, int y);

protected:
  // A new area under layer with tree icon icon, first or last among the layer's areas,
  // with the given ID or none. The HREF, TARGET and ALT defaults of the settings are
  // set; readers overwrite them with what the file holds.
  TArea(TKey key, TLayer& layer, int icon, bool appendLast, std::string_view id);
  // Takes the place of old (a conversion to another shape): its tree item, ID,
  // attributes, other attributes and point list. The shape then sets its own
  // coordinates and icons.
  TArea(TKey key, TArea& old);

  void SetShape(std::string shape, int kind);
  // Replaces the point list with an empty one owned by this area.
  void ResetPoints();
  // The map's canvas.
  TCanvas& Canvas() const;
  // The Area Inspector rewrites its grids.
  void RefreshInspector() const;
  // The map repaints.
  void RedrawMap() const;
  void SetModified() const;

private:
  // AttrText appended to text.
  void AppendAttrText(std::string& text) const;
  // The stored value of a table attribute; null for an empty one.
  const std::string* StoredAttr(int index) const;
  void StoreAttr(int index, const std::string& text, bool keepEmpty = false);

  std::string Shape_;
  TNodes Points_;
  // The stored table attributes that are not empty, in table order. An area of a page
  // sets a few of the 23; a full table of texts would be most of the area's memory, and
  // a page may hold tens of thousands of areas.
  std::vector<std::pair<int, std::string>> AttrValues_;
  int Kind_ = 0;
  // Made when first asked for: most areas of a page have no other attributes.
  mutable std::unique_ptr<TAttrList> OtherAttrs_;
  bool Settled_ = true;
  bool Picked_ = false;
};

}  // namespace zonemap

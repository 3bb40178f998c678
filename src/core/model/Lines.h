#pragma once
// TLines: one set of straight lines across a map's drawing surface — the vertical or
// horizontal guidelines, which help to place areas and attract the pointer, or the
// vertical or horizontal cutlines, along which the map is cut into parts. The list
// holds each line's position (a map coordinate: x for vertical lines, y for
// horizontal ones) in First, in ascending order and at most once.
//
// While a line is dragged (ActiveIndex set) the list may be out of order: a line
// pulled out of a ruler sits at index 0, a line dragged on the surface keeps its slot
// while its position changes. EndDrag puts the list in order again.

#include <memory>
#include <string>
#include <string_view>

#include "text/ParList.h"

namespace zonemap {

class TDrawingSurface;
class TSurfaceTransform;

class TLines final : public TParList {
public:
  // Empty; the lines are drawn on box, the map's drawing surface, whose pixels lie as
  // transform says.
  TLines(TDrawingSurface& box, const TSurfaceTransform& transform, bool vertical, bool isCut);
  // The same on a surface at 100 %.
  TLines(TDrawingSurface& box, bool vertical, bool isCut);
  ~TLines() override;

  TDrawingSurface& Box() const { return *Box_; }
  // Vertical lines hold x positions, horizontal ones y positions.
  bool Vertical() const { return Vertical_; }
  // Cutlines rather than guidelines.
  bool IsCut() const { return IsCut_; }
  // The line being dragged, -1 when none.
  int ActiveIndex = -1;

  // A record for a line at position, not yet in any list; AddItem places it.
  static std::unique_ptr<TParItem> NewLine(int position);
  // Adds a line in order and gives its index; -1 when the position is held already.
  int AddLine(int position);
  int Position(int i) const;
  void SetPosition(int i, int position);

  // "40,120,300": the positions in order, no blanks; empty for no lines. The value
  // of the project keys.
  std::string LinesText() const;
  // Nothing for the empty text. Otherwise the lines become those of the text; a part
  // that is empty or no number reads as 0, so "," gives one line at 0.
  void SetLinesText(std::string_view text);
  // The positions in order, one per line ("\r\n" between them), for the setup
  // dialogs.
  std::string LinesTextLines() const;

  // The index of the line nearest to position within tolerance on either side, the
  // smaller one of two at the same distance; -1 when none is so near.
  int FindNear(int position, int tolerance) const;
  // The same for a surface coordinate and a tolerance in screen pixels, measured to
  // where the lines are drawn.
  int FindNearOnSurface(int at, int tolerance) const;

  // One line across the whole surface, margins included, through the middle of its
  // pixels: normal in the kind's colour
  // and style from the settings, otherwise inverted (not-xor, black), so that a second
  // drawing removes it.
  void DrawLine(int position, bool normal) const;
  // Every line, the one being dragged inverted.
  void DrawAll() const;

  // Dragging a line: BeginDrag makes line index the active one and shows it inverted;
  // PullLine does so for a new line at position, put at index 0 even when the position
  // is held already; DragTo moves the active line, redrawing it inverted. EndDrag
  // removes the active line when remove is set, puts the list in order again (a line
  // dropped onto another merges with it), ends the drag and makes this kind of lines
  // visible. The caller repaints the map afterwards.
  void BeginDrag(int index);
  void PullLine(int position);
  void DragTo(int position);
  void EndDrag(bool remove);

  int CompareItems(const TParItem& a, const TParItem& b) const override;

private:
  TDrawingSurface* Box_;
  const TSurfaceTransform* Transform_;
  bool Vertical_;
  bool IsCut_;
};

}  // namespace zonemap

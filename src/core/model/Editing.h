#pragma once
// Mouse editing on a map's drawing surface: the state machine behind the press, move,
// release and double-click events of the Images page. With the arrow tool a press picks
// a handle of the active area, a guideline or cutline, or an area to move; with the
// rectangle, circle and polygon tools it draws a new area into the active layer. The
// state lives in the map (DragMode and the fields beside it in Map.h).
//
// Events come in surface coordinates (TMap::Transform). Rubber shapes
// and dragged lines are drawn in not-xor, so that drawing them again removes them; a
// full Redraw follows only a dropped line, the end of a handle drag, a move that moved,
// a change of selection and a closed polygon. Every new area, handle step and move step
// marks the document modified; lines moved with the mouse do not.

#include "base/Geometry.h"

namespace zonemap {

class TLayer;
class TMap;
class TPolyArea;

// The mouse buttons and modifier keys down during an event.
struct TShiftState {
  bool Left = false;
  bool Right = false;
  bool Middle = false;
  bool Shift = false;
  bool Ctrl = false;
  bool Alt = false;
};

// The events of the drawing surface for the current map, x and y in surface
// coordinates. Presses do anything only with the left button and while no operation
// is in progress.
void MouseDown(TMap& map, TShiftState shift, int x, int y);
void MouseMove(TMap& map, TShiftState shift, int x, int y);
void MouseUp(TMap& map, int x, int y);
// Closes the polygon being drawn.
void DoubleClick(TMap& map);
// Escape: the rectangle, circle or polygon being drawn is abandoned; its rubber shape
// goes and a polygon drawn so far is removed. True when a drawing was in progress.
bool CancelDrawing(TMap& map);
// Another tool was chosen: an open polygon is closed as a double click closes it, a
// rubber rectangle or circle is abandoned.
void EndDrawing(TMap& map);

// The rubber shapes of a drawing in progress, from the anchor to the rubber point.
// Each inverts what it covers: a second call removes it.
void DrawRubberRect(TMap& map);
// One pixel smaller than the circle the release makes.
void DrawRubberCircle(TMap& map);
void DrawRubberLine(TMap& map);

// New areas drawn with the mouse, r in map coordinates: each becomes the first area of
// layer, without an ID, active, and marks the document modified. A rectangle or circle
// less than 2 pixels wide or high was a click: it gets the default size of the
// settings, centred on (r.Right, r.Bottom) or with its top-left corner there.
void AddRectArea(TLayer& layer, TRect r);
void AddCircArea(TLayer& layer, TRect r);
// An open polygon of the vertices (r.Left, r.Top) and (r.Right, r.Bottom).
TPolyArea& AddPolyArea(TLayer& layer, TRect r);

}  // namespace zonemap

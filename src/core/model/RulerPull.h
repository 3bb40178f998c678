#pragma once
// Pulling guidelines and cutlines out of the ruler strips. The main window hands the
// press, move and release events of the two strips, in strip coordinates, to these
// for the current map (null when there is none). The left strip makes vertical lines
// from the pointer's x, the top strip horizontal lines from its y; the left button
// makes a guideline, the right button a cutline. A line released over the ruler (in
// front of the view's edge) is gone; one released on the surface joins its list in
// order, and that kind of lines becomes visible. Pulling lines does not mark the
// document modified.

namespace zonemap {

class TMap;

enum class TMouseButton { Left, Right, Middle };

// TopStrip is "RulHBox" (the horizontal ruler), LeftStrip "RulVBox".
enum class TRulerSide { TopStrip, LeftStrip };

// The view begins this many pixels past the origin of either strip (the strip itself
// and the border), so strip coordinate 21 is the first map coordinate in view.
inline constexpr int RulerStripToView = 21;

void RulerMouseDown(TMap* map, TRulerSide strip, TMouseButton button, int x, int y);
void RulerMouseMove(TMap* map, TRulerSide strip, int x, int y);
void RulerMouseUp(TMap* map, TRulerSide strip, int x, int y);

}  // namespace zonemap

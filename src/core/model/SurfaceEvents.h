#pragma once
// TSurfaceEvents: what the main window does with the events of the drawing surface on
// the Images page before the map's editing (model/Editing.h) sees them. Nothing reaches
// the map while the document is busy; a move shows the pointer's map coordinates in
// the first status panel, but only when the pointer really moved. The window calls
// these with the current map (null when there is none) and surface coordinates.

#include <optional>
#include <string>

#include "base/Geometry.h"
#include "model/Editing.h"
#include "model/RulerPull.h"

namespace zonemap {

class TDocLink;
class TMap;

// "( x , y )": the map pixel under the surface point (x, y), as the first status panel
// shows it.
std::string PointerPositionText(const TMap& map, int x, int y);

class TSurfaceEvents {
public:
  explicit TSurfaceEvents(TDocLink& doc) : Doc_(&doc) {}

  void MouseDown(TMap* map, TShiftState shift, int x, int y);
  void MouseMove(TMap* map, TShiftState shift, int x, int y);
  // button is the one released. True when the main popup menu is to show: a right
  // release that did not end the drag of a line.
  bool MouseUp(TMap* map, TMouseButton button, int x, int y);
  void DoubleClick(TMap* map);

private:
  TDocLink* Doc_;
  std::optional<TPoint> LastMove_;
};

}  // namespace zonemap

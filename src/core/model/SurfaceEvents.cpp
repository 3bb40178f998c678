#include "model/SurfaceEvents.h"

#include <cstdio>
#include <string>

#include "document/DocLink.h"
#include "model/Map.h"
#include "platform/MainHooks.h"

namespace zonemap {

std::string PointerPositionText(const TMap& map, int x, int y) {
  const TPoint p = map.ToMap({x, y});
  char text[48];
  std::snprintf(text, sizeof text, "( %d , %d )", p.x, p.y);
  return text;
}

void TSurfaceEvents::MouseDown(TMap* map, TShiftState shift, int x, int y) {
  if (Doc_->Busy() || !map) return;
  zonemap::MouseDown(*map, shift, x, y);
}

void TSurfaceEvents::MouseMove(TMap* map, TShiftState shift, int x, int y) {
  // The platform repeats moves on the spot (after a press, a scroll, a repaint).
  if (LastMove_ == TPoint{x, y}) return;
  LastMove_ = TPoint{x, y};
  if (Doc_->Busy()) {
    Doc_->MainHooks().SetWaitCursor(true);
    return;
  }
  if (!map) return;
  Doc_->MainHooks().SetStatusText(0, PointerPositionText(*map, x, y));
  zonemap::MouseMove(*map, shift, x, y);
}

bool TSurfaceEvents::MouseUp(TMap* map, TMouseButton button, int x, int y) {
  if (Doc_->Busy() || !map) return false;
  // A line dragged with the right button ends here, and no menu follows it.
  const bool draggingLine = map->DragMode == TMap::ModeLine;
  zonemap::MouseUp(*map, x, y);
  return button == TMouseButton::Right && !draggingLine;
}

void TSurfaceEvents::DoubleClick(TMap* map) {
  if (Doc_->Busy() || !map) return;
  zonemap::DoubleClick(*map);
}

}  // namespace zonemap

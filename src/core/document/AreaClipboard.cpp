#include "document/AreaClipboard.h"

#include <unordered_set>
#include <vector>

#include "document/AreaEdits.h"
#include "document/DocLink.h"
#include "document/EditLog.h"
#include "document/Edits.h"
#include "document/Import.h"
#include "model/Area.h"
#include "model/Layer.h"
#include "model/Map.h"
#include "model/Selection.h"
#include "platform/InspectorHooks.h"
#include "shell/Messages.h"
#include "text/HtmlText.h"

namespace zonemap {

namespace {

// An area's shape and place, as far as "at the same place" asks.
std::string PlaceKey(const TArea& area, int dx, int dy) {
  return area.Shape() + ':' + area.ShiftedCoordsText(dx, dy);
}

// The first multiple of PasteStep by which every made area is off the places the map's
// other areas hold.
int FreeOffset(const TMap& map, const std::vector<TArea*>& made) {
  std::unordered_set<std::string> held;
  for (int i = 0; i < map.ChildCount(); ++i) {
    const TLayer& layer = *map.LayerAt(i);
    for (int j = 0; j < layer.ChildCount(); ++j) {
      const TArea* area = layer.AreaAt(j);
      bool ours = false;
      for (const TArea* m : made) ours = ours || m == area;
      if (!ours) held.insert(PlaceKey(*area, 0, 0));
    }
  }
  // Each step must find every made area's place held again; the areas the map holds
  // bound the walk.
  int offset = 0;
  for (std::size_t tries = 0; tries <= held.size(); ++tries) {
    bool all = true;
    for (const TArea* area : made) all = all && held.contains(PlaceKey(*area, offset, offset));
    if (!all) break;
    offset += PasteStep;
  }
  return offset;
}

int Paste(TMap& map, const std::string& text, const char* caption) {
  TEditLog& log = map.Doc().EditLog();
  TEditStep step(log, caption);
  TLayer& layer = map.EnsureActiveLayer();
  if (!layer.Visible() || !layer.Editable()) {
    MsgLayerLocked(layer.Name());
    return 0;
  }
  THtmlText html;
  html.Text = text;
  std::vector<TArea*> made;
  for (html.FindFirstTag("AREA"); html.Range.Pos > 0; html.FindTag("AREA"))
    made.push_back(&ImportAreaTag(html, layer, true));
  if (made.empty()) return 0;
  if (const int offset = FreeOffset(map, made); offset != 0)
    for (TArea* area : made) ShiftArea(*area, offset, offset);
  // In front of the layer's areas, in the order of the text, as new areas go first.
  for (std::size_t i = 0; i < made.size(); ++i) {
    made[i]->PlaceAt(layer, static_cast<int>(i));
    log.RecordInsert(*made[i]);
  }
  map.Doc().SetModified(true);
  SelectAreas(map, made, false);
  map.Redraw();
  return static_cast<int>(made.size());
}

}  // namespace

std::string AreasText(const TMap& map) {
  std::string text;
  for (const TArea* area : SelectedAreas(map)) area->AppendAreaTag(text);
  return text;
}

std::string CutAreas(TMap& map) {
  const std::vector<TArea*> areas = SelectedAreas(map);
  if (areas.empty()) return {};
  std::string text = AreasText(map);
  TEditStep step(map.Doc().EditLog(), "Cut Area");
  for (TArea* area : areas) DeleteArea(*area);
  return text;
}

int PasteAreas(TMap& map, const std::string& text) { return Paste(map, text, "Paste Area"); }

int DuplicateAreas(TMap& map) {
  const std::string text = AreasText(map);
  return text.empty() ? 0 : Paste(map, text, "Duplicate Area");
}

}  // namespace zonemap

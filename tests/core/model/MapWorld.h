#pragma once
// A document over the recording views of TRecordingViews, for the tests of maps and
// layers. The settings are the defaults of a first start (HREF "#", IMG attributes
// BORDER=0), with no file.

#include <initializer_list>
#include <string>
#include <string_view>

#include "document/Doc.h"
#include "fakes/RecordingViews.h"
#include "model/Area.h"
#include "model/CircArea.h"
#include "model/Layer.h"
#include "model/Map.h"
#include "model/PolyArea.h"
#include "model/RectArea.h"
#include "shell/State.h"

namespace zonemap::testmaps {

struct TMapWorld : TRecordingViews<> {
  TStateScope Settings{std::string()};
  // Last, so that it goes first, while its views still answer.
  TDoc Doc{Views()};

  TMapWorld() {
    Settings.Get().Load();
    Main.Log.clear();
  }

  TMap& Map(std::string_view name = {}) { return TNodeData::Create<TMap>(Doc, name); }
  TLayer& Layer(TMap& map, std::string_view name = {}) {
    return TNodeData::Create<TLayer>(map, true, name);
  }
  TRectArea& Rect(TLayer& layer, TRect r, std::string_view id = {}) {
    return TNodeData::Create<TRectArea>(layer, r, true, id);
  }
  TCircArea& Circ(TLayer& layer, int x, int y, int radius, std::string_view id = {}) {
    return TNodeData::Create<TCircArea>(layer, TRect{x - radius, y - radius, x + radius,
                                                     y + radius},
                                        true, id);
  }
  // A closed polygon through the points (at least two).
  TPolyArea& Poly(TLayer& layer, std::initializer_list<TPoint> points,
                  std::string_view id = {}) {
    auto it = points.begin();
    const TPoint a = *it++;
    const TPoint b = *it++;
    TPolyArea& poly =
        TNodeData::Create<TPolyArea>(layer, TRect{a.x, a.y, b.x, b.y}, true, id);
    for (; it != points.end(); ++it) poly.Points().AddPoint(it->x, it->y);
    poly.SetOpen(false);
    return poly;
  }

  // The start of the editing tests: map as 200 by 100 pixels, the arrow tool,
  // guidelines and cutlines showing, snapping on, nothing modified or logged yet.
  void ReadyForEditing(TMap& map) {
    map.SetWidth(200);
    map.SetHeight(100);
    TState& state = Settings.Get();
    state.SetTool(1);
    state.SetSnap(true);
    state.SetGuidesVisible(true);
    state.SetCutlinesVisible(true);
    Doc.SetModified(false);
    ClearLogs();
  }
};

// The names (or display names) of a node's children, joined with blanks.
inline std::string ChildNames(const TNodeData& node) {
  std::string text;
  for (int i = 0; i < node.ChildCount(); ++i) {
    const TNodeData& child = *node.ChildAt(i);
    if (i) text += ' ';
    text += child.Name().empty() ? child.DisplayName() : child.Name();
  }
  return text;
}

}  // namespace zonemap::testmaps

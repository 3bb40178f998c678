#pragma once
// A document with one map "m1" and one layer "l1" over recording views, for the tests
// of areas and shapes. The settings are fresh, with the HREF default "#".

#include <string>
#include <string_view>

#include "document/Doc.h"
#include "fakes/RecordingCanvas.h"
#include "fakes/RecordingInspectorHooks.h"
#include "fakes/RecordingMainHooks.h"
#include "fakes/RecordingTreeMirror.h"
#include "model/Area.h"
#include "model/CircArea.h"
#include "model/Layer.h"
#include "model/Map.h"
#include "model/PolyArea.h"
#include "model/RectArea.h"
#include "shell/State.h"

namespace zonemap::testareas {

struct TAreaWorld {
  TStateScope Settings{std::string()};
  TRecordingTreeMirror Tree;
  TRecordingMainHooks Main;
  TRecordingInspectorHooks Insp;
  TRecordingSurface Box;
  TDoc Doc{TDocViews{.ObjectTree = &Tree, .PaintBox = &Box, .Inspector = &Insp, .Main = &Main}};
  TMap& Map = TNodeData::Create<TMap>(Doc, "m1");
  TLayer& Layer = TNodeData::Create<TLayer>(Map, true, "l1");

  TAreaWorld() { Settings.Get().DefHref = "#"; }

  TRectArea& Rect(TRect r, std::string_view id = {}) {
    return TNodeData::Create<TRectArea>(Layer, r, true, id);
  }
  TCircArea& Circ(TRect r, std::string_view id = {}) {
    return TNodeData::Create<TCircArea>(Layer, r, true, id);
  }
  // A closed polygon through the points.
  TPolyArea& Poly(std::initializer_list<TPoint> points, std::string_view id = {}) {
    auto it = points.begin();
    const TPoint a = *it++;
    const TPoint b = *it++;
    TPolyArea& poly = TNodeData::Create<TPolyArea>(Layer, RectFromPoints(a, b), true, id);
    for (; it != points.end(); ++it) poly.Points().AddPoint(it->x, it->y);
    poly.SetOpen(false);
    return poly;
  }

  TRecordingCanvas& Canvas() { return Box.Recorder; }
  // Forgets what was drawn and what the views were told.
  void ClearLogs() {
    Box.Recorder.Clear();
    Insp.Calls.clear();
    Main.Log.clear();
  }
  // The map painted its whole surface since the logs were cleared.
  bool Redrawn() const {
    return Box.Recorder.Text().find("FillRect") != std::string::npos;
  }
};

// The points of an area as "x,y x,y ...".
inline std::string PointsText(const TArea& area) {
  std::string text;
  const TNodes& points = area.Points();
  for (int i = 0; i < points.Count(); ++i) {
    if (i) text += ' ';
    text += std::to_string(points.X(i)) + "," + std::to_string(points.Y(i));
  }
  return text;
}

}  // namespace zonemap::testareas

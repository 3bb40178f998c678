#pragma once
// A document over recording views for the tests of maps and layers: tree, tabs that
// activate their map when selected (as the window's tab set does), drawing surface,
// ruler strips, inspector, main hooks and scripted messages. The settings are the
// defaults of a first start (HREF "#", IMG attributes BORDER=0), with no file.

#include <initializer_list>
#include <string>
#include <string_view>

#include "document/Doc.h"
#include "fakes/RecordingCanvas.h"
#include "fakes/RecordingInspectorHooks.h"
#include "fakes/RecordingMainHooks.h"
#include "fakes/RecordingTabStrip.h"
#include "fakes/RecordingTreeMirror.h"
#include "fakes/ScriptedMessageUi.h"
#include "model/Area.h"
#include "model/CircArea.h"
#include "model/Layer.h"
#include "model/Map.h"
#include "model/PolyArea.h"
#include "model/RectArea.h"
#include "platform/Platform.h"
#include "shell/State.h"

namespace zonemap::testmaps {

// Records like TRecordingTabStrip; selecting another tab activates its map.
class TActivatingTabs final : public TTabStrip {
public:
  TRecordingTabStrip Rec;

  void AddTab(const std::string& text, TMap* map) override { Rec.AddTab(text, map); }
  void RemoveTab(int index) override { Rec.RemoveTab(index); }
  void SetTabText(int index, const std::string& text) override { Rec.SetTabText(index, text); }
  int TabIndex() const override { return Rec.TabIndex(); }
  void SetTabIndex(int index) override {
    const int old = Rec.Index;
    Rec.SetTabIndex(index);
    if (Rec.Index != old && Rec.Index >= 0) Rec.TabMap(Rec.Index)->SetActive(true);
  }
  int TabCount() const override { return Rec.TabCount(); }
  TMap* TabMap(int index) const override { return Rec.TabMap(index); }
};

struct TMapWorld {
  TStateScope Settings{std::string()};
  TScriptedMessageUi Ui;
  TRecordingMainHooks Main;
  TPlatformScope Scope{&Ui, &Main};
  TRecordingTreeMirror Tree;
  TActivatingTabs Tabs;
  TRecordingSurface Box;
  TRecordingSurface RulerH;
  TRecordingSurface RulerV;
  TRecordingInspectorHooks Insp;
  // Last, so that it goes first, while its views still answer.
  TDoc Doc{TDocViews{.ObjectTree = &Tree,
                     .MapTabs = &Tabs,
                     .PaintBox = &Box,
                     .RulerHBox = &RulerH,
                     .RulerVBox = &RulerV,
                     .Inspector = &Insp,
                     .Main = &Main}};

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

  TRecordingCanvas& Canvas() { return Box.Recorder; }
  void ClearLogs() {
    Box.Recorder.Clear();
    RulerH.Recorder.Clear();
    RulerV.Recorder.Clear();
    Insp.Calls.clear();
    Main.Log.clear();
    Tabs.Rec.Log.clear();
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

  // The map painted its whole surface since the logs were cleared.
  bool Redrawn() const { return Box.Recorder.Text().find("FillRect") != std::string::npos; }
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

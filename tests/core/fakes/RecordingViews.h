#pragma once
// Every view a document can have, as recording fakes, for the test worlds of maps,
// pages, projects, ruler pulls and the Object List: the tree mirror, map tabs that
// activate their map when selected (as the window's tab set does), the drawing surface
// and the two ruler strips, the inspector hooks, the main hooks, an editor that holds
// the page's bytes, and the message UI (scripted unless a test names another), which
// with the main hooks is installed process-wide while the views live. A world derives
// from it and makes its document over Views() as its own member, so that the document
// goes first, while its views still answer.

#include <string>
#include <vector>

#include "RecordingCanvas.h"
#include "RecordingInspectorHooks.h"
#include "RecordingMainHooks.h"
#include "RecordingTabStrip.h"
#include "RecordingTreeMirror.h"
#include "ScriptedMessageUi.h"
#include "document/Doc.h"
#include "model/Map.h"
#include "platform/Platform.h"
#include "platform/SourceLines.h"

namespace zonemap {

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

template <class TUi = TScriptedMessageUi>
struct TRecordingViews {
  TUi Ui;
  TRecordingMainHooks Main;
  TPlatformScope Scope{&Ui, &Main};
  TRecordingTreeMirror Tree;
  TActivatingTabs Tabs;
  TRecordingSurface Box;
  TRecordingSurface RulerH;
  TRecordingSurface RulerV;
  TRecordingInspectorHooks Insp;
  TNullSourceLines Editor;

  TDocViews Views() {
    return TDocViews{.ObjectTree = &Tree,
                     .MapTabs = &Tabs,
                     .PaintBox = &Box,
                     .RulerHBox = &RulerH,
                     .RulerVBox = &RulerV,
                     .Inspector = &Insp,
                     .Main = &Main,
                     .SourceLines = &Editor};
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
  // The map painted its whole surface since the logs were cleared.
  bool Redrawn() const { return Box.Recorder.Text().find("FillRect") != std::string::npos; }

  // Expects the message boxes shown since the last call, in order, and forgets them.
  std::vector<std::string> TakeMessages() {
    std::vector<std::string> texts = Ui.Texts();
    Ui.Shown.clear();
    return texts;
  }
};

}  // namespace zonemap

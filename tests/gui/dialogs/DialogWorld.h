#pragma once
// A document with one active map for the dialog tests: settings of a first start with
// no file, message boxes answered from a script, recording main-window hooks and a
// recording drawing surface, so that a test sees what the map painted.

#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include <functional>
#include <string>

#include "../ModalDriver.h"
#include "../../core/fakes/RecordingCanvas.h"
#include "../../core/fakes/RecordingMainHooks.h"
#include "../../core/fakes/ScriptedMessageUi.h"
#include "document/Doc.h"
#include "model/Map.h"
#include "platform/Platform.h"
#include "shell/State.h"

namespace zonemap::test {

struct TDialogWorld {
  TStateScope Settings{std::string()};
  TScriptedMessageUi Ui;
  TRecordingMainHooks Main;
  TPlatformScope Scope{&Ui, &Main};
  TRecordingSurface Box;
  // Last, so that it goes first, while its views still answer.
  TDoc Doc{TDocViews{.PaintBox = &Box, .Main = &Main}};

  TDialogWorld() { Settings.Get().Load(); }

  TMap& Map() {
    TMap& map = TNodeData::Create<TMap>(Doc, "map");
    map.SetActive(true);
    return map;
  }

  // Everything painted since the last call, and the log emptied.
  std::string Painted() {
    std::string text = Box.Recorder.Text();
    Box.Recorder.Clear();
    return text;
  }
};

// As WhenModal, once the window is the active one: before that it holds no focus, and
// the focus rules are part of what the tests check.
template <class TWindow>
void WhenActive(std::function<void(TWindow&)> act) {
  WhenModal<TWindow>([act](TWindow& window) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    act(window);
  });
}

// Replaces the text of an edit as a user would: selects all and types.
inline void TypeInto(QLineEdit& edit, const QString& text) {
  edit.selectAll();
  QTest::keyClick(&edit, Qt::Key_Backspace);
  QTest::keyClicks(&edit, text);
}

inline void ClickRow(QTableWidget& grid, int row) {
  const QRect cell = grid.visualRect(grid.model()->index(row, 0));
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
}

}  // namespace zonemap::test

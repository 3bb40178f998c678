/*
 * Sends Undo and Redo to the source page or to the document's history, depending on the page
 * shown, and keeps their captions and enabled state. It subscribes to the document for its whole
 * life, so it must be destroyed before the document.
 */
#include "shell/UndoCommands.h"

#include <QAbstractButton>
#include <QAction>
#include <utility>

#include "document/Doc.h"
#include "platform/InspectorHooks.h"
#include "platform/QtText.h"
#include "source/SourcePage.h"

namespace zonemap {

TUndoCommands::TUndoCommands(TDoc& doc, TSourcePage& source, QAction& undo, QAction& redo,
                             QAbstractButton& undoButton, std::function<void()> refresh)
    : Doc_(doc),
      Source_(source),
      UndoItem_(undo),
      RedoItem_(redo),
      UndoButton_(undoButton),
      Refresh_(std::move(refresh)) {
  Doc_.Subscribe(*this);
}

TUndoCommands::~TUndoCommands() { Doc_.Unsubscribe(*this); }

void TUndoCommands::Undo(bool htmlPage) {
  if (htmlPage) {
    Source_.Undo();
  } else if (!Doc_.Busy()) {
    Doc_.History.Undo();
  }
}

void TUndoCommands::Redo(bool htmlPage) {
  // The editor redoes its own typing with its own keys.
  if (!htmlPage && !Doc_.Busy()) Doc_.History.Redo();
}

void TUndoCommands::Update(bool htmlPage) {
  const THistory& history = Doc_.History;
  if (htmlPage) {
    UndoItem_.setText(QStringLiteral("&Undo"));
    // On the HTML page Undo stays enabled, as the editor's undo state is not asked here.
    UndoItem_.setEnabled(true);
    UndoButton_.setEnabled(true);
    RedoItem_.setText(QStringLiteral("R&edo"));
    RedoItem_.setEnabled(false);
    return;
  }
  // Trimming drops the blank left over when there is no step to name: "&Undo " becomes "&Undo".
  UndoItem_.setText(ToQString("&Undo " + history.UndoCaption()).trimmed());
  UndoItem_.setEnabled(history.CanUndo());
  UndoButton_.setEnabled(history.CanUndo());
  RedoItem_.setText(ToQString("R&edo " + history.RedoCaption()).trimmed());
  RedoItem_.setEnabled(history.CanRedo());
}

void TUndoCommands::Changed(TDocChange what, TNodeData*) {
  // The inspector shows the areas as the step left them.
  if (what == TDocChange::Undone || what == TDocChange::Redone) Doc_.Inspector().Refresh();
  // Runs for a change of whatever kind, and after the inspector, so the commands are updated last.
  Refresh_();
}

}  // namespace zonemap

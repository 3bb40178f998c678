#pragma once
// Edit › Undo and Edit › Redo, and the tool bar's undo button. On the Images page they
// take back and do again the steps of the document's history, and their captions say
// which ("&Undo Move Area", "R&edo Delete Layer"); on the HTML Source page Undo works
// on the text being typed, as the editor's own undo. The commands hear of every step
// of the document and bring the window's commands and the Area Inspector up to date.

#include <functional>

#include "document/DocObserver.h"

class QAction;
class QAbstractButton;

namespace zonemap {

class TDoc;
class TSourcePage;

class TUndoCommands final : public TDocObserver {
public:
  // refresh brings the window's commands up to date; it is run after every step.
  TUndoCommands(TDoc& doc, TSourcePage& source, QAction& undo, QAction& redo,
                QAbstractButton& undoButton, std::function<void()> refresh);
  ~TUndoCommands();
  TUndoCommands(const TUndoCommands&) = delete;
  TUndoCommands& operator=(const TUndoCommands&) = delete;

  void Undo(bool htmlPage);
  void Redo(bool htmlPage);
  // Captions and enabled state for the page shown.
  void Update(bool htmlPage);

  void Changed(TDocChange what, TNodeData* node) override;

private:
  TDoc& Doc_;
  TSourcePage& Source_;
  QAction& UndoItem_;
  QAction& RedoItem_;
  QAbstractButton& UndoButton_;
  std::function<void()> Refresh_;
};

}  // namespace zonemap

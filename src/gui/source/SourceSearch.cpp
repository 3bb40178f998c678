#include "source/SourceSearch.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

#include "platform/QtText.h"
#include "shell/Messages.h"

namespace zonemap {

bool TSourceSearch::FindNext(const TSearchOptions& options, bool backward) {
  if (options.FindText.isEmpty()) return false;
  QTextDocument::FindFlags flags;
  if (backward) flags |= QTextDocument::FindBackward;
  if (options.MatchCase) flags |= QTextDocument::FindCaseSensitively;
  if (options.WholeWord) flags |= QTextDocument::FindWholeWords;
  // With a selection the document searches from its end (backward: from its start).
  const QTextCursor hit = Editor_.document()->find(options.FindText, Editor_.textCursor(), flags);
  if (hit.isNull()) return false;
  Editor_.setTextCursor(hit);
  return true;
}

void TSourceSearch::Find(const TSearchOptions& options, bool backward) {
  if (!FindNext(options, backward)) MsgNotFound(ToBytes(options.FindText));
}

void TSourceSearch::Replace(const TSearchOptions& options, bool all) {
  bool asking = true;
  int count = 0;
  for (;;) {
    if (!FindNext(options)) {
      if (count == 0)
        MsgNotFound(ToBytes(options.FindText));
      else
        MsgReplacedCount(count);
      return;
    }
    QTextCursor hit = Editor_.textCursor();
    if (asking) {
      switch (AskReplace(ToBytes(hit.selectedText()))) {
        case TMsgResult::Cancel: return;
        case TMsgResult::All: asking = false; [[fallthrough]];
        case TMsgResult::Yes: hit.insertText(options.ReplaceText); break;
        // The hit stays selected and the next search starts after it.
        case TMsgResult::No:
        case TMsgResult::OK: break;
      }
    } else {
      hit.insertText(options.ReplaceText);
      ++count;
    }
    // The caret stands after the inserted text, so a replacement that contains the
    // find text is not found again.
    Editor_.setTextCursor(hit);
    if (!all) return;
  }
}

}  // namespace zonemap

#include "source/SourceSearch.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

#include "platform/QtText.h"
#include "shell/Messages.h"

namespace zonemap {

namespace {

QTextDocument::FindFlags FlagsOf(const TSearchOptions& options, bool backward = false) {
  QTextDocument::FindFlags flags;
  if (backward) flags |= QTextDocument::FindBackward;
  if (options.MatchCase) flags |= QTextDocument::FindCaseSensitively;
  if (options.WholeWord) flags |= QTextDocument::FindWholeWords;
  return flags;
}

}  // namespace

bool TSourceSearch::FindNext(const TSearchOptions& options, bool backward) {
  if (options.FindText.isEmpty()) return false;
  // With a selection the document searches from its end (backward: from its start).
  const QTextCursor hit =
      Editor_.document()->find(options.FindText, Editor_.textCursor(), FlagsOf(options, backward));
  if (hit.isNull()) return false;
  Editor_.setTextCursor(hit);
  return true;
}

void TSourceSearch::Find(const TSearchOptions& options, bool backward) {
  if (!FindNext(options, backward)) MsgNotFound(ToBytes(options.FindText));
}

int TSourceSearch::ReplaceRest(const TSearchOptions& options) {
  QTextDocument& document = *Editor_.document();
  const QTextDocument::FindFlags flags = FlagsOf(options);
  // One pass from the caret to the end, as one edit: the editor lays out and colours
  // the changed lines once at the end, and one Undo takes the whole replacement back.
  QTextCursor at = Editor_.textCursor();
  QTextCursor edit(&document);
  edit.beginEditBlock();
  int count = 0;
  for (;;) {
    QTextCursor hit = document.find(options.FindText, at, flags);
    if (hit.isNull()) break;
    hit.insertText(options.ReplaceText);
    ++count;
    // The search goes on after the inserted text, so a replacement that contains the
    // find text is not found again.
    at = hit;
  }
  edit.endEditBlock();
  Editor_.setTextCursor(at);
  return count;
}

void TSourceSearch::Replace(const TSearchOptions& options, bool all) {
  for (;;) {
    if (!FindNext(options)) {
      MsgNotFound(ToBytes(options.FindText));
      return;
    }
    QTextCursor hit = Editor_.textCursor();
    switch (AskReplace(ToBytes(hit.selectedText()))) {
      case TMsgResult::Cancel: return;
      case TMsgResult::All:
        if (all) {
          // The hit answered with All and all those after it make one edit.
          QTextCursor edit(Editor_.document());
          edit.beginEditBlock();
          hit.insertText(options.ReplaceText);
          Editor_.setTextCursor(hit);
          const int count = ReplaceRest(options);
          edit.endEditBlock();
          if (count == 0)
            MsgNotFound(ToBytes(options.FindText));
          else
            MsgReplacedCount(count);
          return;
        }
        [[fallthrough]];
      case TMsgResult::Yes: hit.insertText(options.ReplaceText); break;
      // The hit stays selected and the next search starts after it.
      case TMsgResult::No:
      case TMsgResult::OK: break;
    }
    // The caret stands after the inserted text, so a replacement that contains the
    // find text is not found again.
    Editor_.setTextCursor(hit);
    if (!all) return;
  }
}

}  // namespace zonemap

#pragma once
// TSourceSearch: Find, Replace and Replace All over the HTML Source editor. A search
// runs forwards from right after the current selection to the end of the text, never
// round to the start; a hit becomes the selection. The questions and the summary go
// through the message catalogue.

#include <QString>

class QPlainTextEdit;

namespace zonemap {

struct TSearchOptions {
  QString FindText;
  QString ReplaceText;
  bool MatchCase = false;
  bool WholeWord = false;
};

class TSourceSearch {
public:
  explicit TSourceSearch(QPlainTextEdit& editor) : Editor_(editor) {}

  // Selects the next hit (backward: the one before the selection); false, and the
  // selection as it was, when there is none.
  bool FindNext(const TSearchOptions& options, bool backward = false);
  // The dialogs' Find Next and the keys F3 and Shift+F3: the hit, or "not found".
  void Find(const TSearchOptions& options, bool backward = false);
  // Replace (all false: one occurrence handled) and Replace All. Each hit is asked
  // about until the user answers All; from then on the hits are replaced without a
  // question and counted, and the count is reported at the end. Cancel stops at once.
  void Replace(const TSearchOptions& options, bool all);

private:
  // Replaces every hit after the caret without asking; how many.
  int ReplaceRest(const TSearchOptions& options);

  QPlainTextEdit& Editor_;
};

}  // namespace zonemap

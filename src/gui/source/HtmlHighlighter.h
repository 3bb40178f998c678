#pragma once
// THtmlHighlighter: a light colouring of the HTML Source editor's text: tag names,
// attribute names, attribute values and comments. It sets colours only; the text stays
// plain and nothing of it reaches the page. A tag or comment may run over many lines:
// each line starts in the state the line before it ended in.

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

class QTextDocument;

namespace zonemap {

class THtmlHighlighter final : public QSyntaxHighlighter {
  Q_OBJECT

public:
  // Where a line ends: in the text, inside a tag (before an attribute, or after "="),
  // inside a quoted value, or inside a comment.
  enum TState { InText = 0, InTag, AfterEquals, InDoubleQuotes, InSingleQuotes, InComment };

  explicit THtmlHighlighter(QTextDocument* document = nullptr);

  QColor TagColor() const { return Tag_.foreground().color(); }
  QColor AttrNameColor() const { return AttrName_.foreground().color(); }
  QColor AttrValueColor() const { return AttrValue_.foreground().color(); }
  QColor CommentColor() const { return Comment_.foreground().color(); }

protected:
  void highlightBlock(const QString& text) override;

private:
  QTextCharFormat Tag_;
  QTextCharFormat AttrName_;
  QTextCharFormat AttrValue_;
  QTextCharFormat Comment_;
};

}  // namespace zonemap

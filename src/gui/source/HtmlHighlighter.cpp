/*
 * Colours HTML one text block at a time with a small state machine. For each block highlightBlock
 * picks up the state stored for the block before, walks the text with i, paints stretches through
 * setFormat and stores the state it ends in. That stored number is the sole link between blocks,
 * so a change to the meaning or order of the states also changes how the following lines are read.
 */
#include "source/HtmlHighlighter.h"

#include <algorithm>

namespace zonemap {

namespace {

QTextCharFormat Coloured(const QColor& colour) {
  QTextCharFormat format;
  format.setForeground(colour);
  return format;
}

// A soft break (U+2028) stays inside a block's text, so it has to count as a blank here.
bool IsBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\f' || c == QChar::LineSeparator; }

// A name or an unquoted value runs up to a blank, "=", ">" or "<".
qsizetype WordEnd(const QString& text, qsizetype i) {
  while (i < text.size()) {
    const QChar c = text[i];
    if (IsBlank(c) || c == u'=' || c == u'>' || c == u'<') break;
    ++i;
  }
  return i;
}

}  // namespace

THtmlHighlighter::THtmlHighlighter(QTextDocument* document)
    : QSyntaxHighlighter(document),
      Tag_(Coloured(QColor(0x00, 0x00, 0x80))),
      AttrName_(Coloured(QColor(0x80, 0x00, 0x00))),
      AttrValue_(Coloured(QColor(0x00, 0x00, 0xFF))),
      Comment_(Coloured(QColor(0x00, 0x80, 0x00))) {}

void THtmlHighlighter::highlightBlock(const QString& text) {
  int state = previousBlockState();
  // The first block has no predecessor and gets -1, which becomes InText.
  if (state < InText || state > InComment) state = InText;
  const qsizetype n = text.size();
  qsizetype i = 0;
  while (i < n) {
    switch (state) {
      case InText: {
        const qsizetype open = text.indexOf(u'<', i);
        if (open < 0) {
          i = n;
          break;
        }
        if (QStringView(text).mid(open, 4) == u"<!--") {
          // As the page scanner reads it, the end may share the start's dashes.
          const qsizetype close = text.indexOf(u"-->", open + 1);
          // For "<!-->" with open at 0 the search finds "-->" at 2, so end is 5 and the comment
          // closes at once.
          const qsizetype end = close < 0 ? n : close + 3;
          setFormat(static_cast<int>(open), static_cast<int>(end - open), Comment_);
          i = end;
          if (close < 0) state = InComment;
          break;
        }
        qsizetype end = open + 1;
        // For "</b>" the slash is stepped over first, so "</b" is painted here and the ">" later
        // by InTag.
        if (end < n && text[end] == u'/') ++end;
        end = WordEnd(text, end);
        setFormat(static_cast<int>(open), static_cast<int>(end - open), Tag_);
        i = end;
        state = InTag;
        break;
      }
      case InComment: {
        // Only a line that starts inside a comment gets here.
        const qsizetype close = text.indexOf(u"-->", i);
        const qsizetype end = close < 0 ? n : close + 3;
        setFormat(static_cast<int>(i), static_cast<int>(end - i), Comment_);
        i = end;
        if (close >= 0) state = InText;
        break;
      }
      case InTag:
      case AfterEquals: {
        // The branches below move i on, except the one for "<", which leaves it in place for
        // InText to find again.
        const QChar c = text[i];
        if (IsBlank(c)) {
          ++i;
        } else if (c == u'>') {
          setFormat(static_cast<int>(i), 1, Tag_);
          ++i;
          state = InText;
        } else if (c == u'<') {
          // An unclosed tag ends where the next one starts.
          state = InText;
        } else if (c == u'=') {
          ++i;
          state = AfterEquals;
        } else if (c == u'"' || c == u'\'') {
          state = c == u'"' ? InDoubleQuotes : InSingleQuotes;
          setFormat(static_cast<int>(i), 1, AttrValue_);
          ++i;
        } else if (c == u'/' && i + 1 < n && text[i + 1] == u'>') {
          setFormat(static_cast<int>(i), 2, Tag_);
          i += 2;
          state = InText;
        } else {
          // In width=50% the word "width" gets the name colour, "=" sets AfterEquals, "50%" gets
          // the value colour, and InTag makes the next word a name again.
          const qsizetype end = std::max(WordEnd(text, i), i + 1);
          setFormat(static_cast<int>(i), static_cast<int>(end - i),
                    state == AfterEquals ? AttrValue_ : AttrName_);
          i = end;
          state = InTag;
        }
        break;
      }
      case InDoubleQuotes:
      case InSingleQuotes: {
        const QChar quote = state == InDoubleQuotes ? u'"' : u'\'';
        const qsizetype close = text.indexOf(quote, i);
        // Without a closing quote the rest of the line is value and the state stays, so the next
        // line goes on inside the quotes.
        const qsizetype end = close < 0 ? n : close + 1;
        setFormat(static_cast<int>(i), static_cast<int>(end - i), AttrValue_);
        i = end;
        if (close >= 0) state = InTag;
        break;
      }
    }
  }
  // Reached for an empty line too, which hands its state on. Qt recolours the next block when this
  // value changes, so typing "<!--" reaches the lines below.
  setCurrentBlockState(state);
}

}  // namespace zonemap

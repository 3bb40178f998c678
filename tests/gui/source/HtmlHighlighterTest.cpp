#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTextCursor>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QPlainTextEdit>

#include <string>
#include <vector>

#include "source/HtmlHighlighter.h"
#include "source/SourcePage.h"

using namespace zonemap;

namespace {

// The colour the highlighter gave the character at pos; invalid: none.
QColor ColourAt(const QTextDocument& document, int pos) {
  const QTextBlock block = document.findBlock(pos);
  const int at = pos - block.position();
  for (const QTextLayout::FormatRange& range : block.layout()->formats())
    if (at >= range.start && at < range.start + range.length)
      return range.format.foreground().color();
  return {};
}

}  // namespace

TEST(HtmlHighlighter, ColoursTagsAttributesValuesAndComments) {
  TSourcePage page;
  const THtmlHighlighter& highlighter = page.Highlighter();
  const QColor tag = highlighter.TagColor();
  const QColor name = highlighter.AttrNameColor();
  const QColor value = highlighter.AttrValueColor();
  const QColor comment = highlighter.CommentColor();
  const QColor none;
  page.SetText(
      "<A HREF=\"x.html\" TARGET=_top>link</A> text\n"
      "<!-- one\n"
      "two --> after\n"
      "<IMG SRC='a b.gif'\n"
      "  BORDER=0 ALT=\"two\n"
      "lines\">end\n"
      "<!-->plain");
  // The hidden page's editor takes the text when it is asked for.
  const QTextDocument& document = *page.Editor().document();
  QCoreApplication::processEvents();
  const QString text = document.toPlainText();
  struct TCase {
    const char* Where;
    int Offset;  // from the start of Where
    QColor Colour;
  };
  const std::vector<TCase> cases = {
      {"<A HREF", 0, tag},      {"<A HREF", 1, tag},       {"HREF", 0, name},
      {"\"x.html\"", 0, value}, {"x.html", 5, value},      {"TARGET", 0, name},
      {"_top", 0, value},       {">link", 0, tag},         {"link", 0, none},
      {"</A>", 1, tag},         {" text", 1, none},        {"<!-- one", 5, comment},
      {"two -->", 0, comment},  {"two -->", 6, comment},   {" after", 1, none},
      {"SRC=", 0, name},        {"'a b.gif'", 2, value},   {"BORDER", 0, name},
      {"=0", 1, value},         {"ALT", 0, name},          {"lines\"", 0, value},
      {"lines\"", 5, value},    {"end", 0, none},          {"<!-->", 4, comment},
      {"plain", 0, none},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.Where) + " +" + std::to_string(c.Offset));
    const qsizetype at = text.indexOf(QLatin1String(c.Where));
    ASSERT_GE(at, 0);
    EXPECT_EQ(ColourAt(document, static_cast<int>(at) + c.Offset), c.Colour);
  }
  // Colour only: the text is as it was, and so are its bytes.
  EXPECT_EQ(document.toPlainText(), text);
  EXPECT_EQ(page.GetText(), text.toStdString());

  // A change is coloured at once, and so are the lines whose state it changed.
  QTextCursor cursor(page.Editor().document());
  cursor.insertText(QStringLiteral("<!-- "));
  EXPECT_EQ(ColourAt(document, static_cast<int>(page.EditorText().indexOf(QLatin1String("text")))),
            comment);
}

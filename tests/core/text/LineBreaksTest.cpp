/*
 * Checks that the first break of a page decides its style, with CRLF when it has none, and that
 * generated CRLF text is rewritten in that style while lone breaks inside it stay.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/LineBreaks.h"

using namespace zonemap;

TEST(LineBreaks, ThePagesFirstBreakGivesItsStyle) {
  struct TCase {
    std::string Page;
    TLineBreak Style;
  };
  const std::vector<TCase> cases = {
      {"", TLineBreak::CrLf},
      {"one line", TLineBreak::CrLf},
      {"a\r\nb\nc", TLineBreak::CrLf},
      {"a\nb\r\nc", TLineBreak::Lf},
      {"a\rb", TLineBreak::Cr},
      {"a\r", TLineBreak::Cr},  // a CR at the very end has no LF to pair with
      {"\n", TLineBreak::Lf},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Page);
    EXPECT_EQ(LineBreakOf(c.Page), c.Style);
  }
}

TEST(LineBreaks, GeneratedCrLfTakesTheStyleAndLoneBreaksStay) {
  const std::string text = "<MAP>\r\n<AREA ALT=\"a\nb\rc\">\r\n</MAP>\r\n";
  EXPECT_EQ(WithLineBreaks(text, TLineBreak::CrLf), text);
  EXPECT_EQ(WithLineBreaks(text, TLineBreak::Lf), "<MAP>\n<AREA ALT=\"a\nb\rc\">\n</MAP>\n");
  EXPECT_EQ(WithLineBreaks(text, TLineBreak::Cr), "<MAP>\r<AREA ALT=\"a\nb\rc\">\r</MAP>\r");
  // The first argument is the page: its LF turns the CRLF of the second into LF.
  EXPECT_EQ(InStyleOf("x\ny", "a\r\nb"), "a\nb");
  EXPECT_EQ(LineBreakText(TLineBreak::Cr), "\r");
}

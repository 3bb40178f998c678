/*
 * Runs the searches and edits of THtmlText and TText over short pages. Positions count from 1, a
 * Range is a position with a length, and position -1 means nothing was found. A search starts
 * behind the current Range and moves it to the match, so callers set a start first and set it
 * again after a miss. ParseTag fills Attrs from the tag in Range, BuildTag writes Attrs as a tag,
 * and ReplaceRange puts that into the text.
 */
#include "text/HtmlText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/SourceLines.h"

using namespace zonemap;

namespace {

// A scanner over text, ready to search from the start.
struct TPage : THtmlText {
  explicit TPage(const std::string& text) {
    Text = text;
    Range = MakeRange(1, 0);
  }
};

// Every range NextTag finds from the start, "!" in front of comments.
std::vector<std::string> Walk(const std::string& text) {
  TPage html(text);
  std::vector<std::string> tags;
  // NextTag goes on behind the range it left, so the loop body must not move Range.
  for (html.NextTag(); html.Range.Pos != -1; html.NextTag())
    tags.push_back((html.IsComment ? "!" : "") + html.RangeText(html.Range));
  return tags;
}

struct TWalkCase {
  std::string Text;
  std::vector<std::string> Tags;
};

TEST(HtmlText, NextTag) {
  // In TITLE = 'x>y' the quote follows "=" across a blank, so the ">" inside it does not end the
  // tag. In "<!-->" the opening dashes also serve for the end, and "<!- x ->" with a single dash
  // counts as a plain tag.
  const std::vector<TWalkCase> cases = {
      {"", {}},
      {"no tags at all", {}},
      {"a < b <B>", {"<B>"}},  // a "<" before another "<" is a stray
      {"<P>x</P>", {"<P>", "</P>"}},
      {"<IMG ALT=\"a>b\" SRC=x.gif>", {"<IMG ALT=\"a>b\" SRC=x.gif>"}},
      {"<A TITLE = 'x>y'>z", {"<A TITLE = 'x>y'>"}},
      {"<P \"x>y\">", {"<P \"x>"}},  // a quote not after "=" is ordinary
      {"<A HREF=\"x><B>", {"<A HREF=\"x><B>"}},  // an unclosed value runs to the end
      {"x<B", {"<B"}},                          // so does an unclosed tag
      {"<!-- <MAP NAME=m> --><B>", {"!<!-- <MAP NAME=m> -->", "<B>"}},
      {"<!-->x", {"!<!-->"}},
      {"<B><!-- unclosed <I>", {"<B>"}},  // an unclosed comment ends the scan
      {"<!- x -><B>", {"<!- x ->", "<B>"}},
      {"<A\r\nHREF=x>\r\n<B>", {"<A\r\nHREF=x>", "<B>"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Walk(c.Text), c.Tags) << c.Text;
}

TEST(HtmlText, SearchFromNoRangeFindsNothing) {
  TPage html("<B>");
  // A search after a miss must not wrap round to the start, or a loop over matches would never
  // end.
  html.Range = NoRange;
  html.NextTag();
  EXPECT_EQ(html.Range, NoRange);
  html.FindTag("B");
  EXPECT_EQ(html.Range, NoRange);
}

struct TFindCase {
  std::string Text;
  std::string Name;
  std::string Found;  // empty: not found
};

TEST(HtmlText, FindTag) {
  // A name has to be followed by something that ends it: MAPX is no MAP, "<IMG" at the end of the
  // text fails, and a line break after it is enough. A blank may stand behind "<" but not behind
  // the slash. The name asked for may be in lower case, as img shows.
  const std::vector<TFindCase> cases = {
      {"<map name=x>", "MAP", "<map name=x>"},
      {"< MAP>", "MAP", "< MAP>"},
      {"<MAP>", "MAP", "<MAP>"},
      {"<MAPX><MAP>", "MAP", "<MAP>"},
      {"</MAP>", "/MAP", "</MAP>"},
      {"</ MAP>", "/MAP", ""},
      {"<MAP>", "/MAP", ""},
      {"<!-- <MAP> -->", "MAP", ""},  // a tag inside a comment is never found
      {"<B><!-- c -->", "!--", "<!-- c -->"},
      {"<IMG", "IMG", ""},  // nothing follows the name inside the text
      {"<IMG\n", "IMG", "<IMG\n"},
      {"<IMG<B>", "IMG", ""},
      {"<BR><IMG SRC=a>", "img", "<IMG SRC=a>"},
      {"<\xc9MG><IMG>", "IMG", "<IMG>"},  // no case for bytes above ASCII
  };
  for (const auto& c : cases) {
    TPage html(c.Text);
    html.FindTag(c.Name);
    EXPECT_EQ(html.RangeText(html.Range), c.Found) << c.Text;
    // An empty range would also give an empty text, so the position is checked as well.
    if (c.Found.empty()) {
      EXPECT_EQ(html.Range.Pos, -1) << c.Text;
    }
  }
}

TEST(HtmlText, FindTagWalksOnFromTheCurrentRange) {
  TPage html("<IMG SRC=a><P><img src=b><!-- <IMG SRC=c> --><IMG SRC=d>");
  std::vector<std::string> sources;
  // The third IMG lies inside a comment and is passed over, so c is missing from the sources.
  for (html.FindFirstTag("IMG"); html.Range.Pos != -1; html.FindTag("IMG")) {
    html.ParseTag();
    sources.push_back(html.TagAttr("SRC"));
  }
  EXPECT_EQ(sources, (std::vector<std::string>{"a", "b", "d"}));

  html.Range = MakeRange(1, 0);  // from the start again
  html.FindTag("P");
  // The first IMG tag fills positions 1 to 11, which puts the three characters of <P> at 12.
  EXPECT_EQ(html.Range, MakeRange(12, 3));
}

TEST(HtmlText, FindTagWithAttr) {
  const std::string page =
      "<IMG USEMAP=\"#m1\"><map name=\"other\"></map><map name=\"M1\"><AREA HREF=a></MAP>";
  TPage html(page);
  // Tag name, attribute and value must all agree, so the map named other is passed over. The last
  // argument asks for exact case in the value: with false m1 finds M1, with true it does not.
  html.FindTagWithAttr("MAP", "NAME", "m1", false);
  EXPECT_EQ(html.RangeText(html.Range), "<map name=\"M1\">");
  EXPECT_EQ(html.Attrs.AttrValue("NAME"), "M1");  // Attrs holds the tag found

  html.Range = MakeRange(1, 0);
  html.FindTagWithAttr("MAP", "NAME", "m1", true);
  EXPECT_EQ(html.Range.Pos, -1);

  html.Range = MakeRange(1, 0);
  html.FindTagWithAttr("IMG", "USEMAP", "#M1", false);
  EXPECT_EQ(html.Range.Pos, 1);

  html.Range = MakeRange(1, 0);
  // If a missing ID were read as an empty value, both maps would match here.
  html.FindTagWithAttr("MAP", "ID", "", false);  // absent is not empty
  EXPECT_EQ(html.Range.Pos, -1);
}

TEST(HtmlText, MapBlockIdiom) {
  TPage html("x<MAP NAME=m1>\r\n<AREA HREF=a>\r\n</MAP>\r\n<MAP NAME=m2></MAP>y");
  html.FindTagWithAttr("MAP", "NAME", "m1", false);
  ASSERT_NE(html.Range.Pos, -1);
  // The mark keeps the range of the opening tag while the search moves on. ExtendToMark then
  // stretches the range of the closing tag back to it, so the order is mark, search, extend.
  html.SetMark();
  html.FindTag("/MAP");
  ASSERT_NE(html.Range.Pos, -1);
  html.ExtendToMark();
  EXPECT_EQ(html.RangeText(html.Range), "<MAP NAME=m1>\r\n<AREA HREF=a>\r\n</MAP>");

  // Range now covers the 19 new characters from position 2, so the place behind them works out as
  // 21.
  html.ReplaceRange("<MAP NAME=m1></MAP>");
  EXPECT_EQ(html.Text, "x<MAP NAME=m1></MAP>\r\n<MAP NAME=m2></MAP>y");
  // Insert after what was found.
  html.Range = MakeRange(html.Range.Pos + html.Range.Len, 0);
  html.InsertText("<!-- -->");
  EXPECT_EQ(html.Text, "x<MAP NAME=m1></MAP><!-- -->\r\n<MAP NAME=m2></MAP>y");
}

TEST(HtmlText, BuildTag) {
  struct TCase {
    std::string Tag;
    std::string Built;
  };
  // BuildTag puts the brackets on even when no tag name was parsed: BORDER=0 gets them here, while
  // BuildAttrs alone would leave them out.
  const std::vector<TCase> cases = {
      {"<IMG SRC=a.gif ISMAP>", "<IMG SRC=\"a.gif\" ISMAP>"},
      {"<IMG SRC='a b.gif' x-1>", "<IMG SRC='a b.gif' \"x-1\">"},
      {"BORDER=0", "< BORDER=\"0\">"},
      {"", "<>"},
  };
  for (const auto& c : cases) {
    THtmlText html;
    html.Attrs.ParseAttrs(c.Tag);
    EXPECT_EQ(html.BuildTag(), c.Built) << c.Tag;
  }

  // A map deleted: its IMG tag loses USEMAP.
  TPage html("<P><img src=a.gif usemap=\"#m1\" border=0></P>");
  html.FindTagWithAttr("IMG", "USEMAP", "#m1", false);
  // The search has already filled Attrs from the tag in Range, so no ParseTag is needed, and it
  // has made sure that USEMAP exists and the index is not -1. Rebuilding also puts quotes around
  // the values that stay.
  html.Attrs.DeleteItem(html.Attrs.IndexOfAttr("USEMAP"));
  html.ReplaceRange(html.BuildTag());
  EXPECT_EQ(html.Text, "<P><img src=\"a.gif\" border=\"0\"></P>");
}

TEST(HtmlText, FindTagEndAndHelpers) {
  TPage html("<A HREF = \"x>y\" Q=>");
  EXPECT_TRUE(html.IsAfterEquals(11));   // the quote, behind "=" and blanks
  EXPECT_FALSE(html.IsAfterEquals(3));   // behind "A" and a blank
  EXPECT_FALSE(html.IsAfterEquals(1));   // nothing before it
  // The ">" at 13 is inside quotes and must be passed over. The "=" at 18 has no value, and the
  // end right behind it at 19 still counts.
  html.Range = MakeRange(1, 1);
  EXPECT_TRUE(html.FindTagEnd());
  EXPECT_EQ(html.Range, MakeRange(19, 1));

  html.Text = "<!-";
  EXPECT_FALSE(html.IsCommentStart(1));  // three characters must follow
  html.Text = "<!--";
  EXPECT_TRUE(html.IsCommentStart(1));
  EXPECT_FALSE(html.IsCommentStart(2));
  html.Range = NoRange;
  EXPECT_FALSE(html.FindTagEnd());
  EXPECT_EQ(html.Range, NoRange);
}

TEST(Text, FindText) {
  TText text;
  text.Text = "abc <Map> MAP";
  text.Range = NoRange;
  text.FindText("map");
  EXPECT_EQ(text.Range, NoRange);  // nothing from -1

  text.Range = MakeRange(1, 0);
  // Case does not matter: map finds Map at 6 and then, going on behind it, MAP at 11.
  text.FindText("map");
  EXPECT_EQ(text.Range, MakeRange(6, 3));
  text.FindText("map");
  EXPECT_EQ(text.Range, MakeRange(11, 3));
  text.FindText("map");
  EXPECT_EQ(text.Range, NoRange);

  text.Range = MakeRange(1, 0);
  text.FindText("MAPS");  // a match lies wholly inside the text
  EXPECT_EQ(text.Range, NoRange);
  text.Range = MakeRange(1, 0);
  text.FindText("a");
  EXPECT_EQ(text.Range, MakeRange(1, 1));
  // An empty text matches nowhere, not even at the current position.
  text.FindText("");
  EXPECT_EQ(text.Range, NoRange);

  text.Text = "xaaAab";
  text.Range = MakeRange(1, 0);
  // The tries at 2 and 3 agree for two letters and fail on the third. The search has to go on one
  // position further each time; jumping behind the mismatch at 4 would lose the match that starts
  // there.
  text.FindText("AAB");
  EXPECT_EQ(text.Range, MakeRange(4, 3));
}

TEST(Text, EditsMoveTheRange) {
  TText text;
  text.Text = "abcdef";
  text.Range = MakeRange(3, 0);
  // The text goes in before position 3 and the range grows over it, so the DeleteRange that
  // follows takes out just what was inserted.
  text.InsertText("XY");
  EXPECT_EQ(text.Text, "abXYcdef");
  EXPECT_EQ(text.Range, MakeRange(3, 2));

  text.DeleteRange();
  EXPECT_EQ(text.Text, "abcdef");
  EXPECT_EQ(text.Range, MakeRange(3, 0));

  text.Range = MakeRange(5, 10);  // cut at the end
  text.ReplaceRange("!");
  EXPECT_EQ(text.Text, "abcd!");
  EXPECT_EQ(text.Range, MakeRange(5, 1));

  text.Range = MakeRange(6, 0);  // just behind the end: appends
  text.InsertText("?");
  EXPECT_EQ(text.Text, "abcd!?");
  EXPECT_EQ(text.RangeText(text.Range), "?");

  text.Range = MakeRange(40, 3);  // no position of the text
  text.DeleteRange();
  EXPECT_EQ(text.Text, "abcd!?");
  text.InsertText("+");  // appended, and the range covers it
  EXPECT_EQ(text.Text, "abcd!?+");
  EXPECT_EQ(text.RangeText(text.Range), "+");

  text.Range = NoRange;
  // InsertText at a position past the end appended, but with -1 nothing is edited, so replacing
  // after a failed search leaves the text alone.
  text.ReplaceRange("never");
  EXPECT_EQ(text.Text, "abcd!?+");
  EXPECT_EQ(text.RangeText(NoRange), "");
}

TEST(Text, ExtendToMark) {
  TText text;
  text.Text = "0123456789";
  text.Range = MakeRange(2, 2);
  text.SetMark();
  text.Range = MakeRange(7, 3);
  text.ExtendToMark();
  // The range ends at 7 + 3 - 1 = 9, and from the mark at 2 that makes 8 characters.
  EXPECT_EQ(text.Range, MakeRange(2, 8));
  text.Range = NoRange;
  text.ExtendToMark();
  EXPECT_EQ(text.Range, NoRange);
}

TEST(Text, LoadAndStoreKeepTheBytes) {
  // Mixed breaks, no break at the end and bytes above ASCII make any tidying or recoding show up.
  const std::string page = "<P>\nline two\r\nno final break \xe9\xff";
  TNullSourceLines lines(page);
  THtmlText html(&lines);
  html.LoadText();
  EXPECT_EQ(html.Text, page);
  html.Range = MakeRange(1, 0);
  html.FindTag("P");
  html.ReplaceRange("<DIV>");
  EXPECT_EQ(lines.GetText(), page);  // the editor changes only on StoreText
  html.StoreText();
  EXPECT_EQ(lines.GetText(), "<DIV>\nline two\r\nno final break \xe9\xff");
  EXPECT_FALSE(lines.Modified());

  TText detached;
  detached.Text = "old";
  // Without source lines to read from, loading leaves an empty text and the old one is lost.
  detached.LoadText();
  EXPECT_EQ(detached.Text, "");
  detached.StoreText();  // nothing to store into
}

}  // namespace

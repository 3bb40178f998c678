// What the fuzz targets found, each case made from the input that failed (shortened):
// the texts the program writes for tags must read back as written, so that a page or a
// project saved once stays as it is at every later save, and a tag written never ends
// early for the scanner. The inputs themselves are also kept under fuzz/corpus/.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "document/PageWorld.h"
#include "document/Project.h"
#include "text/AttrList.h"
#include "text/HtmlText.h"
#include "text/TextHelpers.h"

using namespace zonemap;
using namespace zonemap::testpages;

namespace {

std::string Saved(const std::string& page) {
  TPageWorld world;
  world.Import(page);
  SyncToSource(world.Doc);
  EXPECT_TRUE(world.Ui.Shown.empty()) << world.Ui.Shown[0].Text;
  return world.Doc.Html.Text;
}

// The project part and the page as a save would write them after reading text. The
// boxes about tags put into the page are answered as a window closed would answer them.
std::string ProjectRead(const std::string& text) {
  TStateScope settings{std::string()};
  settings.Get().Load();
  TNullMessageUi ui;
  TPlatformScope scope(&ui);
  TDoc doc;
  LoadProjectText(doc, text);
  return WriteProjectText(doc) + doc.Html.Text;
}

std::string AttrText(std::string_view name, std::string_view value, bool single = false) {
  auto item = TAttrList::NewAttr(name, value);
  item->Flag = single;
  return TAttrList::ItemText(*item);
}

}  // namespace

TEST(FuzzFindings, APageSavedOnceStaysAsItIs) {
  struct TCase {
    const char* What;
    std::string Page;
    std::string Saved;
  } const cases[] = {
      // A bare word that is no plain word went into quotes once more at every save.
      {"bare word in an IMG tag", "<BODY><img usemap=\"#pl\" 1><map name=\"pl\"></map></BODY>",
       "<BODY><IMG SRC=\"\" USEMAP=\"#pl\" WIDTH=0 HEIGHT=0 \"1\"><MAP NAME=\"pl\">\r\n</MAP></BODY>"},
      // Words the scanner reads otherwise than the attribute parser: as written they
      // ended the IMG tag ("<", ">") or opened a value ("=\"").
      {"junk that would end the tag",
       "<BODY><IMG SRC=\"a.gif\" USEMAP=\"#m\" x\"a=\" <=b\" ISMAP><MAP NAME=\"m\"></MAP></BODY>",
       "<BODY><IMG SRC=\"a.gif\" USEMAP=\"#m\" WIDTH=0 HEIGHT=0 x \"a&#61;\" \"&lt;\" "
       "\"b&quot; ISMAP\"><MAP NAME=\"m\">\r\n</MAP></BODY>"},
      // A value in single quotes of its own lost them at every save; an unclosed bare
      // word got a second quote in front at every save.
      {"quotes inside values",
       "<BODY><IMG SRC=\"a.gif\" USEMAP=\"#m\"><MAP NAME=\"m\"><AREA SHAPE=RECT "
       "COORDS=\"1,1,5,5\" data-q=\"'q'\" \"abc></MAP></BODY>",
       "<BODY><IMG SRC=\"a.gif\" USEMAP=\"#m\" WIDTH=0 HEIGHT=0><MAP NAME=\"m\">\r\n"
       "     <AREA SHAPE=\"RECT\" HREF=\"#\" COORDS=\"1,1, 5,5\" data-q=\"'q'\" \"abc\">\r\n"
       "</MAP></BODY>"},
      // Names holding a double quote were written in double quotes.
      {"names with a double quote",
       "<BODY><IMG SRC=\"a.gif\" USEMAP='#a\"b'><MAP NAME='a\"b'><AREA SHAPE=circle "
       "COORDS=\"5,5,3\" ID='i\"d'></MAP></BODY>",
       "<BODY><IMG SRC=\"a.gif\" USEMAP='#a\"b' WIDTH=0 HEIGHT=0><MAP NAME='a\"b'>\r\n"
       "     <AREA ID='i\"d' SHAPE=\"CIRCLE\" HREF=\"#\" COORDS=\"5,5,3\">\r\n</MAP></BODY>"},
      // A value swallowing the next tag through a stray quote holds both kinds.
      {"value with both kinds of quote",
       "<BODY><IMG SRC=\"a.gif\" USEMAP=\"#m\"><MAP NAME=\"m\"><AREA SHAPE=RECT "
       "COORDS=\"1,1,5,5\" HREF=a\"b ALT=\"x\" \" HREF=\"><AREA TITLE=x'y\"z'></MAP></BODY>",
       "<BODY><IMG SRC=\"a.gif\" USEMAP=\"#m\" WIDTH=0 HEIGHT=0><MAP NAME=\"m\">\r\n"
       "     <AREA SHAPE=\"RECT\" HREF=\"&quot;><AREA TITLE=x'y&quot;z'\" "
       "COORDS=\"1,1, 5,5\">\r\n</MAP></BODY>"},
      {"empty bare words",
       "<BODY><IMG SRC=\"a.gif\" USEMAP=\"#m\" =''><MAP NAME=\"m\"><AREA COORDS=\"1,1,2,2\" "
       "=\"x\" NOHREF></MAP></BODY>",
       "<BODY><IMG SRC=\"a.gif\" USEMAP=\"#m\" WIDTH=0 HEIGHT=0><MAP NAME=\"m\">\r\n"
       "     <AREA SHAPE=\"RECT\" HREF=\"#\" COORDS=\"1,1, 2,2\" x NOHREF>\r\n</MAP></BODY>"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    const std::string once = Saved(c.Page);
    EXPECT_EQ(once, c.Saved);
    EXPECT_EQ(Saved(once), once);
  }
}

TEST(FuzzFindings, AProjectWrittenReadsBackTheSame) {
  const std::string header = std::string(ProjectSignature) + "\r\n<ZONDOC MAJOR=2 MINOR=1>\r\n";
  const std::vector<std::string> projects = {
      // A map named by a lone double quote was written NAME="""; the file was refused.
      std::string(ProjectSignature) + "<ZONDOC><ZONMAP NAME=\"",
      // An empty prefix was left out and read back as the map's name.
      header + " <ZONMAP NAME=\"m\" PREFIX=\"\" OTHER>\r\n </ZONMAP>\r\n</ZONDOC>\r\n",
      // An attribute of an area whose value is in single quotes of its own lost them.
      header + " <ZONMAP NAME=\"m\" OTHER>\r\n  <ZONLAYER NAME=\"L\">\r\n"
               "   <ZONAREA SHAPE=\"RECT\" COORDS=\"0,0, 2,2\" X=\"''''\">\r\n"
               "  </ZONLAYER>\r\n </ZONMAP>\r\n</ZONDOC>\r\n",
      // A prefix of single quotes alone lost two of them at every save.
      header + " <ZONMAP NAME=\"m\" PREFIX=\"'''''''''''\" OTHER>\r\n </ZONMAP>\r\n</ZONDOC>\r\n",
      // A stray "<" read as a name became the first other attribute of the area, and
      // that list was then written as a tag inside the tag.
      std::string(ProjectSignature) + "<ZONDOC><ZONMAP><ZONLAYER><ZONAREA ID=l\"=\"\n<=",
  };
  for (const std::string& project : projects) {
    SCOPED_TRACE(project);
    const std::string once = ProjectRead(project);
    EXPECT_EQ(ProjectRead(once), once);
  }
  EXPECT_NE(ProjectRead(projects[1]).find(" PREFIX=\"\" "), std::string::npos);
  EXPECT_NE(ProjectRead(projects[2]).find(" X=\"''''\">"), std::string::npos);
  EXPECT_NE(ProjectRead(projects[3]).find(" PREFIX=\"'''''''''''\" "), std::string::npos);
}

TEST(FuzzFindings, AStrayLessThanSignIsABareWord) {
  TAttrList list;
  list.ParseAttrs("<AREA <=b x <");
  ASSERT_GE(list.Count(), 2);
  EXPECT_EQ(list.NameAt(0), "<");
  for (int i = 1; i < list.Count(); ++i) EXPECT_NE(list.NameAt(i), "<") << i;
  EXPECT_EQ(list.NameAt(1), "");
  EXPECT_EQ(list.ValueAt(1), "<");
}

TEST(FuzzFindings, CommentSearchFindsOnlyComments) {
  THtmlText html;
  // "<" with blanks before "!--" is a tag, not a comment.
  html.Text = "M<\r!--\r";
  html.FindFirstTag("!--");
  EXPECT_EQ(html.Range.Pos, -1);
  html.Text = "<\r!-- x><!-- real -->";
  html.FindFirstTag("!--");
  EXPECT_EQ(html.Range, MakeRange(9, 13));
  EXPECT_TRUE(html.IsComment);
}

TEST(FuzzFindings, EveryItemIsWrittenSoThatItReadsBack) {
  struct TCase {
    std::string Name, Value;
    bool Single;
    std::string Text;
  } const cases[] = {
      {"", "NOHREF", false, " NOHREF"},
      {"", "3D", false, " \"3D\""},
      {"", "\"x y\"", false, " \"x y\""},   // read in quotes: written in them, not twice
      {"", "'x y'", false, " 'x y'"},
      {"", "\"abc", false, " \"abc\""},     // the quote the tag lacked is put back
      {"", "a<b>", false, " \"a&lt;b&gt;\""},
      {"", "a=\"b", true, " 'a&#61;\"b'"},
      {"", "", false, ""},                  // an empty word is nothing
      {"X", "\"=2N ", false, " X='\"=2N '"},
      {"X", "it's", true, " X=\"it's\""},
      {"X", "a\"b'c", false, " X=\"a&quot;b'c\""},
      {"<", "v", false, " \"&lt;\"=\"v\""},
      {"\"a b\"", "v", false, " \"a b\"=\"v\""},
  };
  for (const TCase& c : cases) EXPECT_EQ(AttrText(c.Name, c.Value, c.Single), c.Text) << c.Value;

  // Texts that failed: written once, they read back to the same text.
  using namespace std::string_view_literals;
  for (const std::string_view text :
       {"\xc4PE=\"c=0\xa9\"\x08\x00\x00\n='' \xfe\xff\xffy=<"sv,
        "\xc4\xbe\xad\xc1" "A $\x00\x00\x00HHPE=\"=2N >"sv,
        "<IMG \"<\" x=\"a>b\" '=' \"=\"'>"sv}) {
    TAttrList list;
    list.ParseAttrs(text);
    const std::string once = list.BuildAttrs();
    TAttrList again;
    again.ParseAttrs(once);
    EXPECT_EQ(again.BuildAttrs(), once);
    // A tag written is one tag for the scanner.
    if (once.starts_with("<")) {
      THtmlText html;
      html.Text = once + "<B>";
      html.FindFirstTag("IMG");
      EXPECT_EQ(html.Range, MakeRange(1, static_cast<int>(once.size()))) << once;
    }
  }
}

TEST(FuzzFindings, QuoteTextChoosesQuotesThatReadBack) {
  const std::pair<std::string, std::string> cases[] = {
      {"a b", "\"a b\""}, {"it's", "\"it's\""}, {"say \"hi\"", "'say \"hi\"'"},
      {"\"", "'\"'"},     {"a\"b'c", "\"a&quot;b'c\""}, {"", "\"\""},
  };
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(QuoteText(value), text);
    TAttrList list;
    list.ParseAttrs("X=" + text);
    if (value.find('"') == std::string::npos || value.find('\'') == std::string::npos) {
      EXPECT_EQ(list.ValueAt(0), value) << text;
    }
  }
}

// A tag whose name ends in "/" was written "<a/>", which reads back as the self-closed
// tag "a"; and a value holding both kinds of quote with "&quot;" of its own text did not
// read back as written.
TEST(FuzzFindings, SelfClosingMarkAndEntitiesReadBack) {
  for (const bool selfClosed : {false, true}) {
    TAttrList tag;
    tag.AddItem(TAttrList::NewAttr("<", "a/"));
    tag.SelfClosed = selfClosed;
    TAttrList read;
    read.ParseAttrs(tag.BuildAttrs());
    ASSERT_EQ(read.Count(), 1) << tag.BuildAttrs();
    EXPECT_EQ(read.ValueAt(0), "a/") << tag.BuildAttrs();
    EXPECT_EQ(read.SelfClosed, selfClosed) << tag.BuildAttrs();
  }
  for (const std::string_view value : {"it's &quot;", "'&amp;quot;\"", "x'\"&&quot;"}) {
    TAttrList read;
    read.ParseAttrs("<A HREF=" + QuoteText(value) + ">");
    EXPECT_EQ(read.AttrValue("HREF"), value) << QuoteText(value);
  }
}

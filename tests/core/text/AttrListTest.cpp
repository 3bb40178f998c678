/*
 * Checks how TAttrList turns tag text into name and value records and back again. The tables pair
 * tag text with plain TAttr copies, which Items reads out of a list so that a whole list is
 * compared at once. A record named "<" carries the tag's own name, an empty name marks a bare
 * word, and Single tells that the value stood in single quotes. ParseAttrs fills a list and
 * BuildAttrs writes it out; other tests set raw values, read the display form and look up names.
 */
#include "text/AttrList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/TextHelpers.h"

using namespace zonemap;

namespace {

struct TAttr {
  std::string Name;
  std::string Value;
  bool Single = false;
  friend bool operator==(const TAttr&, const TAttr&) = default;
};

// gtest finds this through the argument type and prints records with it when a comparison fails;
// HREF='a.html' shows as (HREF, a.html, ').
std::ostream& operator<<(std::ostream& os, const TAttr& a) {
  return os << "(" << a.Name << ", " << a.Value << (a.Single ? ", '" : "") << ")";
}

std::vector<TAttr> Items(const TAttrList& list) {
  std::vector<TAttr> result;
  for (int i = 0; i < list.Count(); ++i)
    result.push_back({list.NameAt(i), list.ValueAt(i), list.FlagAt(i)});
  return result;
}

struct TParseCase {
  std::string Text;
  std::vector<TAttr> Attrs;
};

TEST(AttrList, ParseAttrs) {
  // Names keep the case they were written in. Only a matching pair of quotes comes off a value: 'a
  // b.gif' loses its quotes and sets Single, while 'x" keeps both characters.
  const std::vector<TParseCase> cases = {
      {"", {}},
      {">", {}},
      {"<!-- any text -->", {{"<", "!--"}}},
      {"<!--<IMG SRC=a>", {{"<", "!--"}}},
      {"BORDER=0", {{"BORDER", "0"}}},
      {"<AREA SHAPE=rect COORDS=\"1,2,3,4\" HREF='a.html' NOHREF>",
       {{"<", "AREA"}, {"SHAPE", "rect"}, {"COORDS", "1,2,3,4"}, {"HREF", "a.html", true},
        {"", "NOHREF"}}},
      {"<IMG SRC = 'a b.gif' ISMAP>", {{"<", "IMG"}, {"SRC", "a b.gif", true}, {"", "ISMAP"}}},
      {"<IMG ISMAP SRC=a.gif>", {{"<", "IMG"}, {"", "ISMAP"}, {"SRC", "a.gif"}}},
      {"<A HREF=\"x", {{"<", "A"}, {"HREF", "\"x"}}},  // the unclosed quote stays
      {"<A NAME=>", {{"<", "A"}, {"NAME", ""}}},
      {"<A HREF=page.html?a=b>", {{"<", "A"}, {"HREF", "page.html?a=b"}}},
      {"<map name=x>", {{"<", "map"}, {"name", "x"}}},
      {"<a href = \"x\" >", {{"<", "a"}, {"href", "x"}}},
      {"<A TITLE=\"it's\">", {{"<", "A"}, {"TITLE", "it's"}}},
      {"<A HREF=''>", {{"<", "A"}, {"HREF", "", true}}},
      {"<A HREF='x\">", {{"<", "A"}, {"HREF", "'x\""}}},  // quotes that do not match stay
      {"<", {{"<", ""}}},
      {"<P \"x>", {{"<", "P"}, {"", "\"x"}}},
      {"<BR>", {{"<", "BR"}}},
      {"=x", {{"", "x"}}},
      {"<A\r\nHREF=x\tTARGET=_top>", {{"<", "A"}, {"HREF", "x"}, {"TARGET", "_top"}}},
  };
  for (const auto& c : cases) {
    TAttrList list;
    // The empty text expects an empty list, so ParseAttrs has to drop old records and not append
    // to them.
    list.AddItem(TAttrList::NewAttr("stale", "item"));
    list.ParseAttrs(c.Text);
    EXPECT_EQ(Items(list), c.Attrs) << c.Text;
  }
}

struct TBuildCase {
  std::vector<TAttr> Attrs;
  std::string Text;
};

TEST(AttrList, BuildAttrs) {
  // A "<" record in front opens the tag and also brings the closing ">". Without it each attribute
  // is just written behind a space, as in BORDER. The bare word NOHREF goes out plain, while
  // data-1 and h1 get quotes.
  const std::vector<TBuildCase> cases = {
      {{}, ""},
      {{{"BORDER", "0"}}, " BORDER=\"0\""},
      {{{"<", "AREA"}, {"SHAPE", "rect"}, {"COORDS", "1,2,3,4"}, {"HREF", "a.html", true},
        {"", "NOHREF"}},
       "<AREA SHAPE=\"rect\" COORDS=\"1,2,3,4\" HREF='a.html' NOHREF>"},
      {{{"<", "IMG"}}, "<IMG>"},
      {{{"", "data-1"}}, " \"data-1\""},
      {{{"", "h1"}}, " \"h1\""},
      {{{"", "a b", true}}, " 'a b'"},
      {{{"", ""}}, ""},  // an empty bare word is nothing
      // "<" counts only in front; as a name elsewhere it would end the tag.
      {{{"x", "<"}, {"<", "IMG"}}, " x=\"<\" \"&lt;\"=\"IMG\""},
  };
  for (const auto& c : cases) {
    TAttrList list;
    for (const auto& a : c.Attrs) {
      auto item = TAttrList::NewAttr(a.Name, a.Value);
      // NewAttr is given just the name and value, so the quote style is set before the record
      // moves into the list.
      item->Flag = a.Single;
      list.AddItem(std::move(item));
    }
    EXPECT_EQ(list.BuildAttrs(), c.Text);
  }
}

TEST(AttrList, WellFormedTagsReadBackUnchanged) {
  // These texts already have the form BuildAttrs writes, with every value quoted; SRC=a.gif would
  // come back as SRC="a.gif".
  for (const char* text : {"<AREA SHAPE=\"rect\" COORDS=\"1,2,3,4\" HREF='a.html' NOHREF>",
                           "<IMG SRC=\"a.gif\" ALT='say \"hi\"' ISMAP>", " BORDER=\"0\" ALT=\"\""}) {
    TAttrList list;
    list.ParseAttrs(text);
    EXPECT_EQ(list.BuildAttrs(), text);
  }
}

TEST(AttrList, RawValues) {
  struct TCase {
    std::string Raw;
    std::string Value;
    bool Single;
  };
  const std::vector<TCase> cases = {
      {"'a'", "a", true}, {"\"a\"", "a", false}, {"a", "a", false}, {"'", "'", false},
      {"\"", "\"", false}, {"''", "", true}, {"'a\"", "'a\"", false}, {"", "", false}};
  TAttrList list;
  list.AddItem(TAttrList::NewAttr("ALT", "old"));
  list.SetFlagAt(0, true);
  // One record takes all raw values in turn, so its flag must follow each of them: 'a' sets it and
  // the double-quoted "a" has to clear it again.
  for (const auto& c : cases) {
    auto item = TAttrList::NewAttrFromRaw("ALT", c.Raw);
    EXPECT_EQ(item->SecondText(), c.Value) << c.Raw;
    EXPECT_EQ(item->Flag != 0, c.Single) << c.Raw;
    list.SetRawValueAt(0, c.Raw);
    EXPECT_EQ(list.ValueAt(0), c.Value) << c.Raw;
    EXPECT_EQ(list.FlagAt(0), c.Single) << c.Raw;
  }
}

TEST(AttrList, QuotedValueAt) {
  TAttrList list;
  list.ParseAttrs("<A HREF='a.html' ALT=\"b\" TITLE=c>");
  // Index 0 holds the tag name, so attributes start at 1. Only single quotes show in this form; b
  // and c look alike although b was quoted.
  EXPECT_EQ(list.QuotedValueAt(1), "'a.html'");
  EXPECT_EQ(list.QuotedValueAt(2), "b");
  EXPECT_EQ(list.QuotedValueAt(3), "c");
  // The display form turns back into tag text.
  EXPECT_EQ(QuoteValue(list.QuotedValueAt(1)), "'a.html'");
  EXPECT_EQ(QuoteValue(list.QuotedValueAt(2)), "\"b\"");
}

TEST(AttrList, LookUpByUpperCaseName) {
  TAttrList list;
  list.ParseAttrs("<img src=a.gif UseMap=\"#m1\" usemap=\"#m2\" ISMAP>");
  // The stored name is folded for the comparison, the argument is not. Of UseMap at 2 and usemap
  // at 3 the first one wins.
  EXPECT_EQ(list.IndexOfAttr("USEMAP"), 2);
  EXPECT_EQ(list.AttrValue("USEMAP"), "#m1");
  EXPECT_EQ(list.AttrValue("SRC"), "a.gif");
  EXPECT_EQ(list.IndexOfAttr("usemap"), -1);  // callers pass upper case
  EXPECT_EQ(list.IndexOfAttr("WIDTH"), -1);
  // An absent attribute reads like an empty one here; IndexOfAttr tells them apart.
  EXPECT_EQ(list.AttrValue("WIDTH"), "");
  EXPECT_EQ(list.IndexOfAttr(""), 4);  // the bare word
}

}  // namespace

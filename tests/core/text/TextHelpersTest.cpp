#include "text/TextHelpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zonemap;

namespace {

TEST(TextHelpers, PositionsAreOneBasedAndClipped) {
  EXPECT_EQ(CharAt("abc", 1), 'a');
  EXPECT_EQ(CharAt("abc", 3), 'c');
  EXPECT_EQ(CharAt("abc", 0), '\0');
  EXPECT_EQ(CharAt("abc", 4), '\0');
  EXPECT_EQ(SubText("abcdef", 2, 3), "bcd");
  EXPECT_EQ(SubText("abcdef", 5, 10), "ef");
  EXPECT_EQ(SubText("abcdef", NoRange), "");
  EXPECT_EQ(SubText("abcdef", 7, 1), "");
}

TEST(TextHelpers, CaseTouchesOnlyAsciiLetters) {
  const std::string bytes = "az\xe4\xc4\xff_1<";
  EXPECT_EQ(UpperCase(bytes), "AZ\xe4\xc4\xff_1<");
  EXPECT_TRUE(SameText("Map", "mAP"));
  EXPECT_FALSE(SameText("\xe4", "\xc4"));  // no case for bytes above ASCII
  EXPECT_FALSE(SameText("map", "maps"));
}

TEST(TextHelpers, CharacterClasses) {
  for (char ch : std::string("\t\n\r ")) EXPECT_TRUE(IsSpaceChar(ch)) << int(ch);
  for (char ch : std::string("\v\f\0x", 4)) EXPECT_FALSE(IsSpaceChar(ch)) << int(ch);
  EXPECT_TRUE(IsPlainWord(""));
  EXPECT_TRUE(IsPlainWord("NOHREF_x"));
  EXPECT_FALSE(IsPlainWord("h1"));  // digits are no name characters
  EXPECT_FALSE(IsPlainWord("data-1"));
}

TEST(TextHelpers, SkipSpacesAndFindCharBetween) {
  EXPECT_EQ(SkipSpaces(1, "  \tx"), 4);
  EXPECT_EQ(SkipSpaces(4, "  \tx"), 4);
  EXPECT_EQ(SkipSpaces(1, "   "), -1);
  EXPECT_EQ(SkipSpaces(-1, "x"), -1);
  EXPECT_EQ(SkipSpaces(5, "x"), -1);

  EXPECT_EQ(FindCharBetween('"', 2, 6, "a\"bc\"d"), 2);
  EXPECT_EQ(FindCharBetween('"', 3, 6, "a\"bc\"d"), 5);
  EXPECT_EQ(FindCharBetween('x', 1, 6, "a\"bc\"d"), 6);  // none: to
  EXPECT_EQ(FindCharBetween('a', 3, 2, "aaaa"), 2);      // from > to
  EXPECT_EQ(FindCharBetween('z', 1, 99, "abc"), 99);     // nothing read past the text
}

struct TTokenCase {
  std::string Text;
  TTextRange Range;  // Len -1: the whole text from Pos
  TTextRange Token;
};

TEST(TextHelpers, NextToken) {
  const std::vector<TTokenCase> cases = {
      {"  abc=def", {1, -1}, {3, 3}},
      {"=x", {1, -1}, {1, 1}},
      {"<IMG", {1, -1}, {1, 1}},
      {"'a b' c", {1, -1}, {1, 5}},     // quoted string with its quotes
      {"\"abc", {1, -1}, {1, 4}},       // closing quote missing: to the end
      {"ab\"cd\"", {1, -1}, {1, 2}},    // a quote ends a run
      {"ab>", {1, -1}, {1, 2}},
      {"a\tb", {1, -1}, {1, 1}},
      {"   ", {1, -1}, NoRange},
      {"", {1, -1}, NoRange},
      {"abcdef", {2, 3}, {2, 3}},       // the range bounds the run
      {"\"abc\"", {1, 3}, {1, 3}},      // and the quoted string
      {"ab  cd", {3, 2}, NoRange},      // only spaces inside the range
      {"x", {1, 50}, {1, 1}},           // a range past the text reads nothing beyond it
      {"\"", {1, -1}, {1, 1}},
  };
  for (const auto& c : cases) {
    TTextRange range = c.Range;
    if (range.Len == -1) range.Len = static_cast<int>(c.Text.size()) - range.Pos + 1;
    EXPECT_EQ(NextToken(range, QuoteChars, DelimiterChars, c.Text), c.Token) << c.Text;
  }
}

TEST(TextHelpers, SplitAtHash) {
  const std::vector<std::vector<std::string>> cases = {
      {"#m1", "", "m1"}, {"page.html#m1", "page.html", "m1"}, {"m1", "m1", ""},
      {"a#b#c", "a", "b#c"}, {"", "", ""}};
  for (const auto& c : cases) {
    std::string before = "junk", after = "junk";
    SplitAtHash(c[0], before, after);
    EXPECT_EQ(before, c[1]) << c[0];
    EXPECT_EQ(after, c[2]) << c[0];
  }
}

TEST(TextHelpers, QuoteValue) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"'x'", "'x'"}, {"''", "''"}, {"'", "\"'\""}, {"", "\"\""},
      {"a b", "\"a b\""}, {"'x", "\"'x\""}, {"a\"b", "'a\"b'"},
      // Single quotes inside too: written whole, so that it reads back the same.
      {"'a'b'", "\"'a'b'\""}, {"'''''", "\"'''''\""}};
  for (const auto& [in, out] : cases) EXPECT_EQ(QuoteValue(in), out) << in;
}

}  // namespace

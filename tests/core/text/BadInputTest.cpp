// Any bytes at all go through the attribute parser and the scanner: they end, they
// move forward, and they do not grow memory beyond a small multiple of the input.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdint>
#include <random>
#include <string>

#include "text/Texts.h"

using namespace zonemap;

namespace {

long PeakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// Bytes of every value, with the characters the scanner cares about made common.
std::string NoiseText(std::size_t size, unsigned seed) {
  static const char special[] = "<>\"'=!- \r\n\0";
  std::mt19937 random(seed);
  std::string text(size, ' ');
  for (char& ch : text) {
    const unsigned r = random();
    ch = r % 3 ? special[(r >> 8) % (sizeof special)] : static_cast<char>(r >> 16);
  }
  return text;
}

// Walks every tag, checking that each range lies inside the text and after the last.
int WalkChecked(THtmlText& html) {
  int tags = 0;
  int lastEnd = 0;
  html.Range = MakeRange(1, 0);
  for (html.NextTag(); html.Range.Pos != -1; html.NextTag()) {
    EXPECT_GT(html.Range.Pos, lastEnd);
    EXPECT_GE(html.Range.Len, 1);
    lastEnd = html.Range.Pos + html.Range.Len - 1;
    EXPECT_LE(lastEnd, static_cast<int>(html.Text.size()));
    html.ParseTag();
    html.BuildTag();
    ++tags;
  }
  return tags;
}

TEST(TextBadInput, NoiseIsScannedToTheEnd) {
  for (unsigned seed = 1; seed <= 4; ++seed) {
    THtmlText html;
    html.Text = NoiseText(200000, seed);
    WalkChecked(html);

    html.Range = MakeRange(1, 0);
    for (html.FindTag("!--"); html.Range.Pos != -1; html.FindTag("!--")) {
    }
    html.Range = MakeRange(1, 0);
    for (html.FindTagWithAttr("", "", "", false); html.Range.Pos != -1;
         html.FindTagWithAttr("", "", "", false)) {
    }
    TAttrList attrs;
    attrs.ParseAttrs(html.Text);
    attrs.BuildAttrs();
  }
}

TEST(TextBadInput, ShortOddTexts) {
  for (const char* text : {"<", "<<", "<'", "<a='", "<a=\"", "='", "<!--", "<!---", "<!-- -",
                           "\"", "'''", "<a b='c' d=\"e", "<>", "=", "<=", "<a ==== b>"}) {
    THtmlText html;
    html.Text = text;
    WalkChecked(html);
    html.Range = MakeRange(1, 0);
    html.FindTagWithAttr("A", "B", "c", false);
    TAttrList attrs;
    attrs.ParseAttrs(text);
    attrs.BuildAttrs();
  }
}

TEST(TextBadInput, HugeTagWithoutEnd) {
  const std::size_t size = 50u << 20;
  const long before = PeakKilobytes();
  THtmlText html;
  html.Text.reserve(size);
  html.Text = "<IMG";
  while (html.Text.size() + 2 <= size) html.Text += " a";  // a bare word every two bytes

  html.Range = MakeRange(1, 0);
  html.NextTag();
  EXPECT_EQ(html.Range, MakeRange(1, static_cast<int>(html.Text.size())));
  html.NextTag();
  EXPECT_EQ(html.Range.Pos, -1);

  html.Range = MakeRange(1, 0);
  html.FindTagWithAttr("IMG", "USEMAP", "#m1", false);
  EXPECT_EQ(html.Range.Pos, -1);
  EXPECT_LE(html.Attrs.Count(), TAttrList::MaxParsedAttrs);
  EXPECT_EQ(html.Attrs.ValueAt(0), "IMG");

  const long grownMegabytes = (PeakKilobytes() - before) / 1024;
  EXPECT_LT(grownMegabytes, 3 * 50) << "the text itself is 50 MB";
}

TEST(TextBadInput, UnclosedValueAndComment) {
  const std::size_t size = 2u << 20;
  THtmlText html;
  html.Text = "<A HREF=\"" + std::string(size, '>') + "<B>";
  html.Range = MakeRange(1, 0);
  html.NextTag();
  EXPECT_EQ(html.Range.Len, static_cast<int>(html.Text.size()));  // the value runs to the end
  html.ParseTag();
  EXPECT_EQ(html.Attrs.Count(), 2);

  html.Text = "<B><!--" + std::string(size, '-') + "<MAP>";
  html.Range = MakeRange(1, 0);
  html.FindTag("MAP");
  EXPECT_EQ(html.Range.Pos, -1);

  html.Text = "<a" + std::string(size, ' ') + "\"" + std::string(size, ' ') + "'>";
  EXPECT_EQ(WalkChecked(html), 1);
}

}  // namespace

// THtmlText over any text: NextTag walks the tags and comments in order, each found
// range lies inside the text and starts with "<", the walk ends; FindTag finds only
// tags of that walk with the name asked for, FindTagWithAttr only those of FindTag
// whose attribute has the value; rewriting a found tag leaves the rest of the text.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "text/HtmlText.h"
#include "text/TextHelpers.h"

using namespace zonemap;
using zonemap::fuzz::Printable;
using zonemap::fuzz::TFuzzInput;

namespace {

std::string Where(const THtmlText& html, TTextRange r) {
  return "range " + std::to_string(r.Pos) + "+" + std::to_string(r.Len) + " of " +
         std::to_string(html.Text.size()) + " in " + Printable(html.Text);
}

std::vector<TTextRange> WalkTags(THtmlText& html) {
  const int n = TextLength(html.Text);
  std::vector<TTextRange> tags;
  html.Range = MakeRange(1, 0);
  int nextFree = 1;
  for (;;) {
    html.NextTag();
    const TTextRange r = html.Range;
    if (r.Pos == -1) break;
    ZONEMAP_FUZZ_CHECK(r.Pos >= nextFree && r.Len >= 1 && r.Pos + r.Len - 1 <= n,
                       Where(html, r));
    ZONEMAP_FUZZ_CHECK(CharAt(html.Text, r.Pos) == '<', Where(html, r));
    const std::string_view text = SubText(html.Text, r);
    if (html.IsComment)
      ZONEMAP_FUZZ_CHECK(text.starts_with("<!--") && text.size() >= 5 && text.ends_with("-->"),
                         Where(html, r));
    else
      ZONEMAP_FUZZ_CHECK(text.ends_with(">") || r.Pos + r.Len - 1 == n, Where(html, r));
    nextFree = r.Pos + r.Len;
    tags.push_back(r);
    ZONEMAP_FUZZ_CHECK(tags.size() <= static_cast<std::size_t>(n), "the walk does not end");
  }
  // A search that found nothing finds nothing again.
  html.NextTag();
  ZONEMAP_FUZZ_CHECK(html.Range.Pos == -1, Where(html, html.Range));
  return tags;
}

bool Contains(const std::vector<TTextRange>& ranges, TTextRange r) {
  const auto at = std::lower_bound(ranges.begin(), ranges.end(), r,
                                   [](TTextRange a, TTextRange b) { return a.Pos < b.Pos; });
  return at != ranges.end() && *at == r;
}

std::vector<TTextRange> FindAll(THtmlText& html, std::string_view name,
                                const std::vector<TTextRange>& walk) {
  std::vector<TTextRange> found;
  html.Range = MakeRange(1, 0);
  for (html.FindTag(name); html.Range.Pos != -1; html.FindTag(name)) {
    const TTextRange r = html.Range;
    ZONEMAP_FUZZ_CHECK(Contains(walk, r), Where(html, r));
    ZONEMAP_FUZZ_CHECK(found.empty() || found.back().Pos < r.Pos, Where(html, r));
    if (name == "!--") {
      ZONEMAP_FUZZ_CHECK(html.IsComment, Where(html, r));
    } else {
      // The name follows the "<" and any blanks.
      const std::string_view text = SubText(html.Text, r);
      std::size_t i = 1;
      while (i < text.size() && IsSpaceChar(text[i])) ++i;
      ZONEMAP_FUZZ_CHECK(SameText(text.substr(i, name.size()), name), Where(html, r));
    }
    found.push_back(r);
  }
  return found;
}

void CheckFindTagWithAttr(THtmlText& html, std::string_view tag, std::string_view attr,
                          std::string_view value, bool caseSensitive,
                          const std::vector<TTextRange>& named) {
  const std::string upperAttr = UpperCase(attr);
  html.Range = MakeRange(1, 0);
  int lastPos = 0;
  for (html.FindTagWithAttr(tag, attr, value, caseSensitive); html.Range.Pos != -1;
       html.FindTagWithAttr(tag, attr, value, caseSensitive)) {
    const TTextRange r = html.Range;
    ZONEMAP_FUZZ_CHECK(Contains(named, r) && r.Pos > lastPos, Where(html, r));
    lastPos = r.Pos;
    ZONEMAP_FUZZ_CHECK(html.Attrs.IndexOfAttr(upperAttr) != -1, Where(html, r));
    const std::string held = html.TagAttr(upperAttr);
    ZONEMAP_FUZZ_CHECK(caseSensitive ? held == value : SameText(held, value), Where(html, r));
  }
}

// The last tag found is written back as BuildTag gives it: the text before and after
// it stays.
void CheckRewrite(THtmlText& html, TTextRange r) {
  const std::string before = html.Text.substr(0, static_cast<std::size_t>(r.Pos) - 1);
  const std::string after = html.Text.substr(static_cast<std::size_t>(r.Pos + r.Len) - 1);
  html.Range = r;
  html.ParseTag();
  const std::string tag = html.BuildTag();
  html.ReplaceRange(tag);
  ZONEMAP_FUZZ_CHECK(html.Text == before + tag + after, Where(html, r));
  ZONEMAP_FUZZ_CHECK(html.Range == MakeRange(r.Pos, static_cast<int>(tag.size())),
                     Where(html, html.Range));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TFuzzInput in(data, size);
  // Tag names are words: the program looks for none with a blank, "<" or ">".
  std::string tag;
  for (const char c : in.Text(8))
    if (!IsSpaceChar(c) && c != '<' && c != '>') tag += c;
  const std::string attr(in.Text(8));
  const std::string value(in.Text(16));
  const bool caseSensitive = in.Bool();
  THtmlText html;
  html.Text = std::string(in.Rest());

  const std::vector<TTextRange> walk = WalkTags(html);
  for (const std::string_view name : {std::string_view(tag), std::string_view("!--"),
                                      std::string_view("IMG"), std::string_view("/MAP")})
    FindAll(html, name, walk);
  const std::vector<TTextRange> named = FindAll(html, tag, walk);
  CheckFindTagWithAttr(html, tag, attr, value, caseSensitive, named);
  CheckFindTagWithAttr(html, "MAP", "NAME", value, false, FindAll(html, "MAP", walk));
  if (!walk.empty()) CheckRewrite(html, walk.back());
  return 0;
}

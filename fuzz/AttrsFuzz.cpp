// TAttrList: a well-formed list built from the input is written with BuildAttrs and
// read back with ParseAttrs; the list read must be the list written. Any text is also
// parsed and rebuilt, which must not crash.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "FuzzSupport.h"
#include "text/AttrList.h"
#include "text/TextHelpers.h"

using namespace zonemap;
using zonemap::fuzz::Printable;
using zonemap::fuzz::TFuzzInput;

namespace {

// A name or a tag name holds no blank, quote, "<", "=" or ">": those end a word.
std::string WordOf(std::string_view raw, std::string_view fallback) {
  std::string word;
  for (const char c : raw)
    if (!IsSpaceChar(c) && QuoteChars.find(c) == std::string_view::npos &&
        DelimiterChars.find(c) == std::string_view::npos)
      word += c;
  return word.empty() ? std::string(fallback) : word;
}

// A value written between these quotes cannot hold them.
std::string WithoutQuote(std::string_view raw, char quote) {
  std::string value;
  for (const char c : raw)
    if (c != quote) value += c;
  return value;
}

// One quoted string: a quote, no such quote, the same quote.
bool IsQuotedToken(std::string_view s) {
  return s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front() &&
         s.find(s.front(), 1) == s.size() - 1;
}

// The word without the quote it starts with and the same one it may end with.
std::string Unquoted(std::string_view word) {
  std::string_view inside = word.substr(1);
  if (!inside.empty() && inside.back() == word.front()) inside.remove_suffix(1);
  return std::string(inside);
}

// The entities the writer puts in a quoted word, back as characters.
std::string Unescaped(std::string_view text) {
  static const std::pair<std::string_view, char> entities[] = {
      {"&lt;", '<'}, {"&gt;", '>'}, {"&#61;", '='}, {"&quot;", '"'}, {"&#39;", '\''}};
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    bool replaced = false;
    for (const auto& [entity, c] : entities) {
      if (text.substr(i, entity.size()) == entity) {
        out += c;
        i += entity.size();
        replaced = true;
        break;
      }
    }
    if (!replaced) out += text[i++];
  }
  return out;
}

std::string Describe(const TAttrList& list) {
  std::string out;
  for (int i = 0; i < list.Count(); ++i)
    out += "[" + Printable(list.NameAt(i)) + "|" + Printable(list.ValueAt(i)) + "|" +
           std::to_string(list.FlagAt(i)) + "]";
  return out;
}

void CheckRoundTrip(TFuzzInput& in) {
  TAttrList written;
  // What ParseAttrs must give back for each item.
  TAttrList expected;
  if (in.Bool()) {
    std::string tagName = WordOf(in.Text(12), "T");
    // "<!--" starts a comment, not a tag.
    if (tagName.starts_with("!--")) tagName.insert(0, "X");
    written.AddItem(TAttrList::NewAttr("<", tagName));
    expected.AddItem(TAttrList::NewAttr("<", tagName));
  }
  while (!in.Empty() && written.Count() < 500) {
    const int kind = in.Byte() % 3;
    const bool single = in.Bool();
    const char quote = single ? '\'' : '"';
    if (kind == 0) {
      // NAME="value" or NAME='value'.
      const std::string name = WordOf(in.Text(16), "N");
      const std::string value = WithoutQuote(in.Text(48), quote);
      written.AddItem(TAttrList::NewAttr(name, value));
      written.SetFlagAt(written.Count() - 1, single);
      expected.AddItem(TAttrList::NewAttr(name, value));
      expected.SetFlagAt(expected.Count() - 1, single);
    } else if (kind == 1) {
      // A bare word of letters (NOHREF) is written as it is.
      std::string word;
      for (const char c : in.Text(16))
        if (IsNameChar(c)) word += c;
      if (word.empty()) word = "NOHREF";
      written.AddItem(TAttrList::NewAttr("", word));
      expected.AddItem(TAttrList::NewAttr("", word));
    } else {
      // Any other bare word is written in quotes and read back with them, as the
      // readers that unquote it (NewAttrFromRaw) expect; a word in quotes of its own
      // keeps them.
      // (No "&": the writer spells some characters as entities, which the check
      // below reads back.)
      const std::string word = WithoutQuote(WithoutQuote(in.Text(24), quote), '&');
      if (IsPlainWord(word)) continue;
      written.AddItem(TAttrList::NewAttr("", word));
      written.SetFlagAt(written.Count() - 1, single);
      expected.AddItem(TAttrList::NewAttr("", word));
      expected.SetFlagAt(expected.Count() - 1, true);  // marks a quoted bare word
    }
  }

  const std::string text = written.BuildAttrs();
  TAttrList read;
  read.ParseAttrs(text);
  const std::string why = "text: " + Printable(text) + "\n  written:  " + Describe(expected) +
                          "\n  read:     " + Describe(read);
  ZONEMAP_FUZZ_CHECK(read.Count() == expected.Count(), why);
  for (int i = 0; i < read.Count(); ++i) {
    ZONEMAP_FUZZ_CHECK(read.NameAt(i) == expected.NameAt(i), why);
    if (expected.NameAt(i).empty() && expected.FlagAt(i)) {
      const std::string word = expected.ValueAt(i);
      const std::string value = read.ValueAt(i);
      ZONEMAP_FUZZ_CHECK(!read.FlagAt(i) && IsQuotedToken(value), why);
      const std::string inside = Unescaped(value.substr(1, value.size() - 2));
      ZONEMAP_FUZZ_CHECK(inside == word || (word.front() == value.front() && inside == Unquoted(word)),
                         why);
      continue;
    }
    ZONEMAP_FUZZ_CHECK(read.ValueAt(i) == expected.ValueAt(i), why);
    ZONEMAP_FUZZ_CHECK(read.FlagAt(i) == expected.FlagAt(i), why);
  }
  // What was read is written as it was: a page saved again stays as it is.
  ZONEMAP_FUZZ_CHECK(read.BuildAttrs() == text, why + "\n  rebuilt:  " + Printable(read.BuildAttrs()));
}

// Any bytes parse. What is read and written reads back to the same text: a tag that
// a save rewrote once stays as it is at the next save.
void CheckAnyText(std::string_view text) {
  TAttrList list;
  list.ParseAttrs(text);
  ZONEMAP_FUZZ_CHECK(list.Count() <= TAttrList::MaxParsedAttrs, Printable(text));
  for (int i = 0; i < list.Count(); ++i) (void)list.QuotedValueAt(i);
  if (list.Count() >= TAttrList::MaxParsedAttrs) return;  // the rest of the tag was left
  // The program rewrites only tags it found by name (IMG, AREA): a tag whose name is
  // no word ("<\"a b\">", "< !--x>", "<''>") is not written back.
  if (list.Count() > 0 && list.NameAt(0) == "<" &&
      (list.ValueAt(0).empty() || list.ValueAt(0).starts_with("!--") ||
       WordOf(list.ValueAt(0), "") != list.ValueAt(0)))
    return;
  const std::string once = list.BuildAttrs();
  TAttrList again;
  again.ParseAttrs(once);
  ZONEMAP_FUZZ_CHECK(again.BuildAttrs() == once, "text: " + Printable(text) + "\n  written: " +
                                                     Printable(once) + "\n  again:   " +
                                                     Printable(again.BuildAttrs()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TFuzzInput in(data, size);
  CheckAnyText(std::string_view(reinterpret_cast<const char*>(data), size));
  CheckRoundTrip(in);
  return 0;
}

#pragma once
// Small helpers on single-byte text. The core never decodes: every byte is a
// character, and only the ASCII letters a-z have another case.
//
// Positions are 1-based. CharAt, TextLength and SubText are the one place where a
// position turns into a std::string offset; everything else in the text engine goes
// through them.

#include <climits>
#include <cstddef>
#include <string>
#include <string_view>

#include "text/TextRange.h"

namespace zonemap {

// The length of s as a position count. A text longer than the largest position is
// seen only up to that position, so position arithmetic never overflows.
inline int TextLength(std::string_view s) {
  return s.size() > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(s.size());
}
// The character at position pos, or '\0' when pos lies outside 1..TextLength(s).
inline char CharAt(std::string_view s, int pos) {
  if (pos < 1 || pos > TextLength(s)) return '\0';
  return s[static_cast<std::size_t>(pos) - 1];
}
// The len characters from pos, clipped to the text; empty for pos -1.
inline std::string_view SubText(std::string_view s, int pos, int len) {
  const int n = TextLength(s);
  if (pos < 1 || pos > n || len <= 0) return {};
  const int avail = n - pos + 1;
  return s.substr(static_cast<std::size_t>(pos) - 1,
                  static_cast<std::size_t>(len < avail ? len : avail));
}
inline std::string_view SubText(std::string_view s, TTextRange r) {
  return SubText(s, r.Pos, r.Len);
}

// ASCII-only case: 'a'..'z' become 'A'..'Z', every other byte stays as it is.
// Inline, as the scanner asks for every character.
inline char UpperChar(char ch) {
  return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
}
std::string UpperCase(std::string_view s);
// 'A'..'Z' become 'a'..'z'.
std::string LowerCase(std::string_view s);
bool SameText(std::string_view a, std::string_view b);

// A private copy of s. Items of the lists own their texts as std::string, so this is
// the copy that the lists make when a text is stored.
std::string NewCString(std::string_view s);

// TAB, LF, CR and blank only.
inline bool IsSpaceChar(char ch) { return ch == '\t' || ch == '\n' || ch == '\r' || ch == ' '; }
// 'A'-'Z', 'a'-'z' and '_' only; digits are no name characters.
bool IsNameChar(char ch);
// Every character IsNameChar; true for the empty text.
bool IsPlainWord(std::string_view s);

// The first position at or after pos that is not IsSpaceChar; -1 when pos is -1 or
// beyond the end, or when only spaces are left.
int SkipSpaces(int pos, std::string_view s);
// The first position p with from <= p <= to and s[p] == c; to when there is none
// (also when from > to).
int FindCharBetween(char c, int from, int to, std::string_view s);

// The character sets of tag text handed to NextToken.
inline constexpr std::string_view QuoteChars = "\"'";
inline constexpr std::string_view DelimiterChars = "<=>";

// The next token of tag text inside range: a run of ordinary characters, a single
// delimiter, or one quoted string with its quotes (up to the end of the range when
// the closing quote is missing). NoRange when only spaces are left.
TTextRange NextToken(TTextRange range, std::string_view quoteChars,
                     std::string_view delimiterChars, std::string_view s);

// Splits s at its first '#': "page.html#m1" gives "page.html" and "m1"; without '#',
// before is s and after is empty.
void SplitAtHash(std::string_view s, std::string& before, std::string& after);

// The tag text of a value that must read back as it is: between double quotes, or
// between single quotes when it holds a double quote (which would end it early). A
// value holding both kinds (a map renamed Tom's "plan") has no such form: it goes
// between double quotes with its double quotes written &quot;, as HTML writes them,
// which a browser reads as the value. The reader takes &quot; back for a double quote
// in a value in double quotes that holds a single quote too, so that whatever is
// written is found again; a "&quot;" of the value itself is written "&amp;quot;" then.
std::string QuoteText(std::string_view s);
// The value needs that form in double quotes: it holds a single quote and a double
// quote or a text the reader would take for one.
bool NeedsQuoteEntities(std::string_view s);
// The reader's side: the content of a value in double quotes with its entities taken
// back into value, and true, when it is written so; false and value untouched else.
bool DecodeQuoteEntities(std::string_view content, std::string& value);
// QuoteText (s) appended to out, for writers of many values.
void AppendQuoteText(std::string& out, std::string_view s);

// The tag text of a value in display form: a value in single quotes ('x') stays as it
// is unless x holds a single quote too; anything else, such a value included, is
// written whole as QuoteText writes it, which reads back as the same display form (taking
// off the outer quotes would lose two more at every save of a value like ''''').
std::string QuoteValue(std::string_view s);
// QuoteValue (s) appended to out.
void AppendQuoteValue(std::string& out, std::string_view s);

}  // namespace zonemap

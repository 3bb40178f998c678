#include "text/TextHelpers.h"

#include <array>
#include <cstdint>

namespace zonemap {

std::string UpperCase(std::string_view s) {
  std::string result(s);
  for (char& ch : result) ch = UpperChar(ch);
  return result;
}

std::string LowerCase(std::string_view s) {
  std::string result(s);
  for (char& ch : result)
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
  return result;
}

bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (UpperChar(a[i]) != UpperChar(b[i])) return false;
  return true;
}

std::string NewCString(std::string_view s) { return std::string(s); }

bool IsNameChar(char ch) {
  return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || ch == '_';
}

bool IsPlainWord(std::string_view s) {
  for (char ch : s)
    if (!IsNameChar(ch)) return false;
  return true;
}

int SkipSpaces(int pos, std::string_view s) {
  const int n = TextLength(s);
  if (pos == -1 || pos > n) return -1;
  for (int p = pos < 1 ? 1 : pos; p <= n; ++p)
    if (!IsSpaceChar(CharAt(s, p))) return p;
  return -1;
}

int FindCharBetween(char c, int from, int to, std::string_view s) {
  const int last = to < TextLength(s) ? to : TextLength(s);
  for (int p = from < 1 ? 1 : from; p <= last; ++p)
    if (CharAt(s, p) == c) return p;
  return to;
}

TTextRange NextToken(TTextRange range, std::string_view quoteChars,
                     std::string_view delimiterChars, std::string_view s) {
  if (range.Pos == -1) return NoRange;
  // The range may reach past the text; nothing is read beyond it.
  const long long wanted = static_cast<long long>(range.Pos) + range.Len - 1;
  const int end = wanted < TextLength(s) ? static_cast<int>(wanted) : TextLength(s);

  int c = range.Pos < 1 ? 1 : range.Pos;
  while (c <= end && IsSpaceChar(CharAt(s, c))) ++c;
  if (c > end) return NoRange;

  // What each character is to a run: most characters of a tag are ordinary, and with
  // the usual sets a table tells at once, where the sets given would be searched for
  // every character of every tag.
  enum : std::uint8_t { Ordinary, Delimiter, Quote, Space };
  static constexpr auto usualKinds = [] {
    std::array<std::uint8_t, 256> kinds{};
    for (const char ch : QuoteChars) kinds[static_cast<unsigned char>(ch)] = Quote;
    for (const char ch : DelimiterChars) kinds[static_cast<unsigned char>(ch)] = Delimiter;
    for (const char ch : {'\t', '\n', '\r', ' '}) kinds[static_cast<unsigned char>(ch)] = Space;
    return kinds;
  }();
  // The usual sets are nearly always the very constants, told apart by address.
  const bool usual = (quoteChars.data() == QuoteChars.data() && quoteChars.size() == QuoteChars.size() &&
                      delimiterChars.data() == DelimiterChars.data() &&
                      delimiterChars.size() == DelimiterChars.size()) ||
                     (quoteChars == QuoteChars && delimiterChars == DelimiterChars);
  const auto kindOf = [&](char ch) -> std::uint8_t {
    if (usual) return usualKinds[static_cast<unsigned char>(ch)];
    if (delimiterChars.find(ch) != std::string_view::npos) return Delimiter;
    if (quoteChars.find(ch) != std::string_view::npos) return Quote;
    return IsSpaceChar(ch) ? Space : Ordinary;
  };
  int i = c;
  for (; i <= end; ++i) {
    const char ch = s[static_cast<std::size_t>(i) - 1];  // 1 <= c <= i <= end <= length
    const std::uint8_t kind = kindOf(ch);
    if (kind == Ordinary) continue;
    if (kind == Delimiter) {
      if (i == c) return MakeRange(c, 1);
      break;
    }
    if (kind == Quote) {
      if (i == c) {
        // FindCharBetween (ch, c + 1, end, s): the closing quote, or end without one.
        const std::size_t close =
            s.substr(static_cast<std::size_t>(c), static_cast<std::size_t>(end - c)).find(ch);
        const int e = close == std::string_view::npos ? end : c + 1 + static_cast<int>(close);
        return MakeRange(c, e - c + 1);
      }
      break;
    }
    break;  // a blank ends the run
  }
  return MakeRange(c, i - c);
}

void SplitAtHash(std::string_view s, std::string& before, std::string& after) {
  const std::size_t hash = s.find('#');
  if (hash == std::string_view::npos) {
    before = std::string(s);
    after.clear();
  } else {
    before = std::string(s.substr(0, hash));
    after = std::string(s.substr(hash + 1));
  }
}

std::string QuoteText(std::string_view s) {
  std::string result;
  result.reserve(s.size() + 2);
  AppendQuoteText(result, s);
  return result;
}

namespace {

// The length of the entity at the start of s that the double-quoted form of a value
// with both kinds of quote uses: "&quot;" for a double quote, and "&amp;" before it
// once for every time the text itself held such an entity. 0 when s starts otherwise.
std::size_t QuotEntityAt(std::string_view s) {
  if (s.empty() || s.front() != '&') return 0;
  std::size_t i = 1;
  while (s.substr(i).starts_with("amp;")) i += 4;
  return s.substr(i).starts_with("quot;") ? i + 5 : 0;
}

bool HasQuotEntity(std::string_view s) {
  for (std::size_t at = s.find('&'); at != std::string_view::npos; at = s.find('&', at + 1))
    if (QuotEntityAt(s.substr(at))) return true;
  return false;
}

}  // namespace

bool NeedsQuoteEntities(std::string_view s) {
  return s.find('\'') != std::string_view::npos &&
         (s.find('"') != std::string_view::npos || HasQuotEntity(s));
}

bool DecodeQuoteEntities(std::string_view content, std::string& value) {
  if (content.find('\'') == std::string_view::npos || !HasQuotEntity(content)) return false;
  value.clear();
  value.reserve(content.size());
  for (std::size_t i = 0; i < content.size();) {
    const std::size_t n = QuotEntityAt(content.substr(i));
    if (n == 0) {
      value += content[i++];
    } else if (n == 6) {
      value += '"';
      i += n;
    } else {
      value += '&';  // one "amp;" fewer
      value += content.substr(i + 5, n - 5);
      i += n;
    }
  }
  return true;
}

void AppendQuoteText(std::string& result, std::string_view s) {
  const bool doubles = s.find('"') != std::string_view::npos;
  const bool singles = s.find('\'') != std::string_view::npos;
  const char quote = doubles && !singles ? '\'' : '"';
  result += quote;
  if (NeedsQuoteEntities(s)) {
    for (std::size_t i = 0; i < s.size(); ++i) {
      if (s[i] == '"') {
        result += "&quot;";
      } else if (s[i] == '&' && QuotEntityAt(s.substr(i))) {
        result += "&amp;";
      } else {
        result += s[i];
      }
    }
  } else {
    result += s;
  }
  result += quote;
}

std::string QuoteValue(std::string_view s) {
  std::string result;
  AppendQuoteValue(result, s);
  return result;
}

void AppendQuoteValue(std::string& result, std::string_view s) {
  if (s.size() >= 2 && s.front() == '\'' && s.back() == '\'' &&
      s.find('\'', 1) == s.size() - 1)
    result += s;
  else
    AppendQuoteText(result, s);
}

}  // namespace zonemap

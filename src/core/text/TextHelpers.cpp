#include "text/TextHelpers.h"

namespace zonemap {

std::string_view SubText(std::string_view s, int pos, int len) {
  const int n = TextLength(s);
  if (pos < 1 || pos > n || len <= 0) return {};
  const int avail = n - pos + 1;
  return s.substr(static_cast<std::size_t>(pos) - 1,
                  static_cast<std::size_t>(len < avail ? len : avail));
}

char UpperChar(char ch) { return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch; }

std::string UpperCase(std::string_view s) {
  std::string result(s);
  for (char& ch : result) ch = UpperChar(ch);
  return result;
}

bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (UpperChar(a[i]) != UpperChar(b[i])) return false;
  return true;
}

std::string NewCString(std::string_view s) { return std::string(s); }

bool IsSpaceChar(char ch) { return ch == '\t' || ch == '\n' || ch == '\r' || ch == ' '; }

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

  int i = c;
  for (; i <= end; ++i) {
    const char ch = CharAt(s, i);
    if (delimiterChars.find(ch) != std::string_view::npos) {
      if (i == c) return MakeRange(c, 1);
      break;
    }
    if (quoteChars.find(ch) != std::string_view::npos) {
      if (i == c) {
        const int e = FindCharBetween(ch, c + 1, end, s);
        return MakeRange(c, e - c + 1);
      }
      break;
    }
    if (IsSpaceChar(ch)) break;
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

std::string QuoteValue(std::string_view s) {
  if (s.size() >= 2 && s.front() == '\'' && s.back() == '\'') return std::string(s);
  std::string result;
  result.reserve(s.size() + 2);
  result += '"';
  result += s;
  result += '"';
  return result;
}

}  // namespace zonemap

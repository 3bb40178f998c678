#include "text/Text.h"

#include "platform/SourceLines.h"
#include "text/TextHelpers.h"

namespace zonemap {

TText::TText(TSourceLines* lines) : Lines(lines) {}
TText::~TText() = default;

void TText::LoadText() { Text = Lines ? Lines->GetText() : std::string(); }

void TText::StoreText() {
  if (Lines) Lines->SetText(Text);
}

std::string TText::RangeText(TTextRange r) const { return std::string(SubText(Text, r)); }

void TText::SetMark() { Mark = Range.Pos; }

void TText::ExtendToMark() {
  if (Range.Pos != -1) Range = MakeRange(Mark, Range.Pos + Range.Len - Mark);
}

void TText::FindText(std::string_view s) {
  if (Range.Pos == -1) return;
  if (s.empty()) {
    Range = NoRange;
    return;
  }
  const std::string want = UpperCase(s);
  const std::string_view text(Text);
  const long long n = TextLength(text);
  const long long m = static_cast<long long>(want.size());
  long long p = static_cast<long long>(Range.Pos) + Range.Len;
  if (p < 1) p = 1;
  Range = NoRange;
  // The first character picks the candidates; a letter matches in either case.
  const char head = want[0];
  const char lowerHead = head >= 'A' && head <= 'Z' ? static_cast<char>(head - 'A' + 'a') : head;
  const long long lastStart = n - m + 1;
  // The next place of each case is kept, so that a case missing from the rest of the
  // text is looked for once, not once per candidate.
  constexpr std::size_t none = std::string_view::npos;
  std::size_t nextHead = none, nextLower = none;
  bool headDone = false, lowerDone = lowerHead == head;
  while (p <= lastStart) {
    const std::size_t from = static_cast<std::size_t>(p - 1);
    if (!headDone && (nextHead == none || nextHead < from)) {
      nextHead = text.find(head, from);
      headDone = nextHead == none;
    }
    if (!lowerDone && (nextLower == none || nextLower < from)) {
      nextLower = text.find(lowerHead, from);
      lowerDone = nextLower == none;
    }
    const std::size_t at = nextHead < nextLower ? nextHead : nextLower;
    if (at == none) return;
    p = static_cast<long long>(at) + 1;
    if (p > lastStart) return;
    bool same = true;
    for (long long k = 1; k < m && same; ++k)
      same = UpperChar(text[static_cast<std::size_t>(p - 1 + k)]) == want[static_cast<std::size_t>(k)];
    if (same) {
      Range = MakeRange(static_cast<int>(p), static_cast<int>(m));
      return;
    }
    ++p;
  }
}

void TText::InsertText(std::string_view s) {
  if (Range.Pos < 0) return;
  // Beyond the end appends; the range is placed on the text actually inserted.
  int pos = Range.Pos < 1 ? 1 : Range.Pos;
  if (pos > TextLength(Text) + 1) pos = TextLength(Text) + 1;
  Text.insert(static_cast<std::size_t>(pos) - 1, s);
  Range = MakeRange(pos, TextLength(s));
}

void TText::DeleteRange() {
  const std::string_view doomed = SubText(Text, Range);
  if (!doomed.empty()) Text.erase(static_cast<std::size_t>(Range.Pos) - 1, doomed.size());
  Range.Len = 0;
}

void TText::ReplaceRange(std::string_view s) {
  DeleteRange();
  InsertText(s);
}

}  // namespace zonemap

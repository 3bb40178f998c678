#include "source/PageText.h"

#include <algorithm>

namespace zonemap {

namespace {

// Characters the editor turns into a break between its paragraphs: they come back
// from it as "\n".
bool IsEditorBreak(QChar c) {
  return c == QChar::ParagraphSeparator || c.unicode() == 0xFDD0 || c.unicode() == 0xFDD1;
}

}  // namespace

TPageText::TPageText() : TPageText(std::string()) {}

TPageText::TPageText(std::string bytes)
    : Bytes_(std::move(bytes)), Codec_(TPageCodec::ForPage(Bytes_)), Break_(LineBreakOf(Bytes_)) {
  QStringDecoder decoder = Codec_.Decoder();
  Text_.reserve(static_cast<qsizetype>(Bytes_.size()));
  const std::size_t n = Bytes_.size();
  std::size_t start = 0;
  for (;;) {
    std::size_t end = start;
    while (end < n && Bytes_[end] != '\r' && Bytes_[end] != '\n') ++end;
    Lines_.push_back({start, end, Text_.size()});
    if (end > start)
      Text_ += decoder.decode(QByteArrayView(Bytes_.data() + start,
                                             static_cast<qsizetype>(end - start)));
    if (end == n) break;
    start = end + (Bytes_[end] == '\r' && end + 1 < n && Bytes_[end + 1] == '\n' ? 2 : 1);
    Text_ += u'\n';
  }
  for (QChar& c : Text_)
    if (IsEditorBreak(c)) c = u'\n';
}

std::size_t TPageText::LineAt(qsizetype pos) const {
  const auto after = std::upper_bound(
      Lines_.begin(), Lines_.end(), pos,
      [](qsizetype p, const TLine& line) { return p < line.CharStart; });
  return static_cast<std::size_t>(after - Lines_.begin()) - 1;
}

std::string TPageText::Encoded(QStringView text) const {
  const QString brk = QLatin1String(LineBreakText(Break_).data(),
                                    static_cast<qsizetype>(LineBreakText(Break_).size()));
  QString styled = text.toString();
  if (Break_ != TLineBreak::Lf) styled.replace(u'\n', brk);
  return Codec_.Encode(styled);
}

std::string TPageText::BytesFor(const QString& editorText) const {
  if (editorText == Text_) return Bytes_;
  const QStringView e(editorText);
  const QStringView t(Text_);
  const qsizetype shorter = std::min(e.size(), t.size());

  // The lines before the first difference stand as they came.
  qsizetype prefix = 0;
  while (prefix < shorter && e[prefix] == t[prefix]) ++prefix;
  const std::size_t first = LineAt(prefix);
  const qsizetype from = Lines_[first].CharStart;

  // So do the lines after the last one, each with the break before it.
  qsizetype suffix = 0;
  const qsizetype maxSuffix = shorter - from;
  while (suffix < maxSuffix && e[e.size() - 1 - suffix] == t[t.size() - 1 - suffix]) ++suffix;
  // The first line whose preceding "\n" lies in the common tail; the tail starts at or
  // after the first changed line, so this one comes after it.
  const qsizetype tailStart = t.size() - suffix;
  const std::size_t next = LineAt(tailStart) + 1;

  const qsizetype textEnd = next < Lines_.size() ? Lines_[next].CharStart - 1 : t.size();
  const qsizetype editorEnd = e.size() - (t.size() - textEnd);

  std::string out;
  out.reserve(Bytes_.size() + static_cast<std::size_t>(editorEnd - from) * 2);
  out.append(Bytes_, 0, Lines_[first].ByteStart);
  out += Encoded(e.mid(from, editorEnd - from));
  if (next < Lines_.size()) out.append(Bytes_, Lines_[next - 1].ByteEnd, std::string::npos);
  return out;
}

}  // namespace zonemap

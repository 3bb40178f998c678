/*
 * Finds the line break style a page uses and rewrites the CR LF pairs of generated text in that
 * style, so that text put into the page matches its surroundings.
 */
#include "text/LineBreaks.h"

namespace zonemap {

TLineBreak LineBreakOf(std::string_view page) {
  const std::size_t at = page.find_first_of("\r\n");
  if (at == std::string_view::npos) return TLineBreak::CrLf;
  if (page[at] == '\n') return TLineBreak::Lf;
  // A CR at the very end has no LF to pair with: "a\r" gives Cr, "a\r\nb" gives CrLf.
  return at + 1 < page.size() && page[at + 1] == '\n' ? TLineBreak::CrLf : TLineBreak::Cr;
}

std::string_view LineBreakText(TLineBreak style) {
  switch (style) {
    case TLineBreak::Lf: return "\n";
    case TLineBreak::Cr: return "\r";
    case TLineBreak::CrLf: break;
  }
  return "\r\n";
}

std::string WithLineBreaks(std::string_view text, TLineBreak style) {
  if (style == TLineBreak::CrLf) return std::string(text);
  std::string out;
  out.reserve(text.size());
  AppendWithLineBreaks(out, text, style);
  return out;
}

void AppendWithLineBreaks(std::string& out, std::string_view text, TLineBreak style) {
  if (style == TLineBreak::CrLf) {
    out += text;
    return;
  }
  const std::string_view brk = LineBreakText(style);
  std::size_t from = 0;
  for (std::size_t at = text.find("\r\n"); at != std::string_view::npos;
       at = text.find("\r\n", from)) {
    out.append(text, from, at - from);
    out += brk;
    // Steps over both characters of the pair; for "a\r\nb" the loop appends "a" and the break, and
    // the tail below adds "b".
    from = at + 2;
  }
  out.append(text, from);
}

std::string InStyleOf(std::string_view page, std::string_view text) {
  return WithLineBreaks(text, LineBreakOf(page));
}

}  // namespace zonemap

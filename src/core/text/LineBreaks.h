#pragma once
// The line breaks of a page. A page keeps the breaks it was written with; the texts the
// program generates (tags, MAP blocks) are built with CR LF and take the page's style
// where they go into it.

#include <string>
#include <string_view>

namespace zonemap {

enum class TLineBreak { CrLf, Lf, Cr };

// The style of the page's first line break; CR LF, the program's own, for a page
// without any.
TLineBreak LineBreakOf(std::string_view page);
// The break itself: "\r\n", "\n" or "\r".
std::string_view LineBreakText(TLineBreak style);
// text with each of its CR LF pairs written in style; lone CRs and LFs stay.
std::string WithLineBreaks(std::string_view text, TLineBreak style);
// WithLineBreaks (text, style) appended to out.
void AppendWithLineBreaks(std::string& out, std::string_view text, TLineBreak style);
// WithLineBreaks in the style of page.
std::string InStyleOf(std::string_view page, std::string_view text);

}  // namespace zonemap

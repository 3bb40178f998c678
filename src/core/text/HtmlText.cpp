#include "text/HtmlText.h"

#include "text/TextHelpers.h"

namespace zonemap {

THtmlText::THtmlText(TSourceLines* lines) : TText(lines) {}
THtmlText::~THtmlText() = default;

bool THtmlText::IsAfterEquals(int pos) const {
  for (int p = pos - 1; p >= 1; --p) {
    const char ch = CharAt(Text, p);
    if (!IsSpaceChar(ch)) return ch == '=';
  }
  return false;
}

bool THtmlText::IsCommentStart(int pos) const {
  return static_cast<long long>(TextLength(Text)) >= static_cast<long long>(pos) + 3 &&
         SubText(Text, pos + 1, 3) == "!--";
}

void THtmlText::FindCommentEnd() { FindText("-->"); }

bool THtmlText::FindTagEnd() {
  if (Range.Pos == -1) return false;
  const std::string_view text(Text);
  const int n = TextLength(text);
  int i = Range.Pos + Range.Len;
  bool closed = true;
  while (i <= n) {
    const char ch = CharAt(text, i);
    if (ch == '<') {  // another tag starts before this one ended
      closed = false;
      break;
    }
    if (ch == '>') break;
    // Only a quote after "=" opens a value, and a ">" inside it does not end the tag.
    if ((ch == '"' || ch == '\'') && IsAfterEquals(i)) i = FindCharBetween(ch, i + 1, n, text);
    ++i;
  }
  if (i > n) i = n;  // an unclosed tag runs to the end of the text
  Range = MakeRange(i, 1);
  return closed;
}

int THtmlText::RawTextEnd() const {
  if (IsComment || Range.Pos < 1 || Range.Len < 2) return -1;
  const std::string_view text(Text);
  // Most tags are none of the two: their first letter tells at once.
  int i = Range.Pos + 1;
  const int last = Range.Pos + Range.Len - 1;
  while (i <= last && IsSpaceChar(CharAt(text, i))) ++i;
  const char first = UpperChar(CharAt(text, i));
  if (first != 'S') return -1;
  std::string_view name;
  if (IsTagNamed("SCRIPT"))
    name = "</SCRIPT";
  else if (IsTagNamed("STYLE"))
    name = "</STYLE";
  else
    return -1;
  if (CharAt(text, last) != '>' || TAttrList::IsSelfClosed(SubText(text, Range))) return -1;
  // The element's text runs to its end tag: "</" and the name, in any case, followed by
  // a blank, "/" or ">" (or the end of the text); without one, to the end of the text.
  const int n = TextLength(text);
  for (int p = last + 1; p + static_cast<int>(name.size()) - 1 <= n; ++p) {
    const std::size_t at = text.find("</", static_cast<std::size_t>(p) - 1);
    if (at == std::string_view::npos) break;
    p = static_cast<int>(at) + 1;
    if (!SameText(SubText(text, p, static_cast<int>(name.size())), name)) continue;
    const char next = CharAt(text, p + static_cast<int>(name.size()));
    if (next == '\0' || IsSpaceChar(next) || next == '/' || next == '>') return p;
  }
  return n + 1;
}

void THtmlText::NextTag() {
  // The text of a SCRIPT or STYLE element is no markup: a "<map" in a script's string
  // or comment is no tag. The walk goes on at the element's end tag.
  if (const int end = RawTextEnd(); end != -1) Range = MakeRange(end, 0);
  IsComment = false;
  FindText("<");
  int start = -1;
  for (;;) {
    start = Range.Pos;
    if (start == -1) return;
    if (IsCommentStart(start)) {
      FindCommentEnd();  // an unclosed comment ends the scan
      IsComment = Range.Pos != -1;
      break;
    }
    if (FindTagEnd()) break;
    // The "<" at start was a stray character; the tag begins at the next one.
  }
  if (Range.Pos != -1) Range = MakeRange(start, Range.Pos + Range.Len - start);
}

void THtmlText::FindTag(std::string_view name) {
  const std::string want = UpperCase(name);
  const bool comments = want == "!--";
  NextTag();
  while (Range.Pos != -1) {
    if (comments) {
      // Only a real comment: "< !-- >" is a tag, whatever its name looks like.
      if (IsComment) return;
      NextTag();
      continue;
    }
    if (IsTagNamed(want)) return;
    NextTag();
  }
}

bool THtmlText::IsTagNamed(std::string_view upperName) const {
  const std::string_view text(Text);
  const long long n = TextLength(text);
  const int last = Range.Pos + Range.Len - 1;
  int i = Range.Pos + 1;
  while (i <= last && IsSpaceChar(CharAt(text, i))) ++i;
  const long long after = static_cast<long long>(i) + static_cast<long long>(upperName.size());
  // The name counts only when a blank, ">" or "<" follows it inside the text.
  if (after <= n && SameText(SubText(text, i, static_cast<int>(upperName.size())), upperName)) {
    const char next = CharAt(text, static_cast<int>(after));
    return IsSpaceChar(next) || next == '>' || next == '<';
  }
  return false;
}

void THtmlText::FindFirstTag(std::string_view name) {
  Range = MakeRange(1, 0);
  FindTag(name);
}

void THtmlText::FindTagWithAttr(std::string_view tagName, std::string_view attrName,
                                std::string_view value, bool caseSensitive) {
  const std::string upperAttr = UpperCase(attrName);
  const std::string upperValue = UpperCase(value);
  FindTag(tagName);
  while (Range.Pos != -1) {
    ParseTag();
    const int i = Attrs.IndexOfAttr(upperAttr);
    if (i != -1) {
      const std::string held = Attrs.ValueAt(i);
      if (caseSensitive ? held == value : UpperCase(held) == upperValue) return;
    }
    FindTag(tagName);
  }
}

void THtmlText::ParseTag() { Attrs.ParseAttrs(SubText(Text, Range)); }

std::string THtmlText::TagAttr(std::string_view upperName) const {
  return Attrs.AttrValue(upperName);
}

std::string THtmlText::BuildTag() const {
  std::string out = "<";
  int first = 0;
  if (Attrs.Count() > 0 && Attrs.ItemAt(0) && Attrs.NameAt(0) == "<") {
    out += Attrs.ValueAt(0);
    first = 1;
  }
  for (int i = first; i < Attrs.Count(); ++i)
    if (const TParItem* item = Attrs.ItemAt(i)) out += TAttrList::ItemText(*item);
  TAttrList::CloseTag(out, Attrs.SelfClosed);
  return out;
}

}  // namespace zonemap

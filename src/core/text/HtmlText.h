#pragma once
// THtmlText: the HTML scanner. It finds, reads and rewrites tags of a page without a
// document model, moving the current range forward from tag to tag.
//
// Malformed markup never fails: a stray "<" is skipped, an unclosed tag runs to the end
// of the text, an unclosed comment ends the scan. A search that finds nothing leaves
// Range.Pos at -1, and a search that starts there finds nothing again.
//
// Idioms:
// - the block of a map: FindTagWithAttr("MAP", "NAME", name, false); then SetMark,
//   FindTag("/MAP") and ExtendToMark. No nesting: the first end tag closes it.
// - insert after what was found: Range := (Pos + Len, 0), InsertText; before it:
//   Range.Len := 0, InsertText.

#include <string>
#include <string_view>

#include "text/AttrList.h"
#include "text/Text.h"

namespace zonemap {

class THtmlText : public TText {
public:
  explicit THtmlText(TSourceLines* lines = nullptr);
  ~THtmlText() override;

  // The attributes of the current tag, filled by ParseTag.
  TAttrList Attrs;
  // The range NextTag found last is a complete comment.
  bool IsComment = false;

  // Range := the next tag, or complete comment, after the current range: from its "<"
  // to its ">" (or to the end of the text), or from "<!--" to the end of "-->". After
  // a SCRIPT or STYLE start tag the element's text is skipped up to its end tag.
  void NextTag();
  // With Range on a SCRIPT or STYLE start tag that is not self-closed: the position of
  // the "</" of the element's end tag (one past the text when it has none); else -1.
  int RawTextEnd() const;
  // The next tag after the current range named name ("IMG", "/MAP"; "!--" finds
  // comments). Tag names compare without regard to ASCII case.
  void FindTag(std::string_view name);
  // The tag under the current range, as NextTag found it, is named upperName: after
  // its "<" and any blanks come the name's letters in any case, then a blank, ">" or
  // "<". FindTag stops at such a tag.
  bool IsTagNamed(std::string_view upperName) const;
  // FindTag from the start of the text.
  void FindFirstTag(std::string_view name);
  // The next tag named tagName whose attribute attrName has the value; on return
  // Attrs holds the attributes of the tag found.
  void FindTagWithAttr(std::string_view tagName, std::string_view attrName,
                       std::string_view value, bool caseSensitive);
  // Attrs := the attributes of the text of the current range.
  void ParseTag();
  // An attribute of the tag last parsed, or the empty text.
  std::string TagAttr(std::string_view upperName) const;
  // Attrs written as one complete tag, every named value quoted.
  std::string BuildTag() const;

  // The parts of NextTag.
  // With Range on the "<" of a tag: Range := its ">" (or the last character of the
  // text) and true, or the next "<" and false when another tag starts first.
  bool FindTagEnd();
  // The three characters after pos are "!--".
  bool IsCommentStart(int pos) const;
  void FindCommentEnd();
  // The last non-space character before pos is "=".
  bool IsAfterEquals(int pos) const;
};

}  // namespace zonemap

#pragma once
// How the tags the program writes for a map are spelled. The program's own pages write
// tag names, attribute names and the SHAPE value in upper case and end every tag with
// ">"; a map that the page wrote in lower case (XHTML requires it, HTML5 authors write
// it) keeps lower case, and one whose tags the page self-closed ("<area ... />")
// keeps that mark, so an XHTML page stays well-formed.

#include <string>
#include <string_view>

#include "text/TextHelpers.h"

namespace zonemap {

struct TTagStyle {
  bool Lower = false;
  bool SelfClosedImg = false;
  bool SelfClosedAreas = false;

  // A word of the program's own spelling ("IMG", "OnClick", "RECT") in this case.
  std::string Word(std::string_view word) const {
    return Lower ? LowerCase(word) : std::string(word);
  }
  // The end of a tag.
  static std::string_view Close(bool selfClosed) { return selfClosed ? " />" : ">"; }
};

// The case the page wrote a tag in: lower when the tag's name (the value of the parsed
// tag's first item) holds no upper-case letter and at least one lower-case one.
inline bool IsLowerCaseName(std::string_view name) {
  bool lower = false;
  for (const char ch : name) {
    if (ch >= 'A' && ch <= 'Z') return false;
    if (ch >= 'a' && ch <= 'z') lower = true;
  }
  return lower;
}

}  // namespace zonemap

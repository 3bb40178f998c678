#pragma once
// TAttrList: the attributes of one HTML tag, read from and written back to tag text.
//
// Each item is an attribute: its name (First), its value (Second) and Flag 1 when the
// value was written in single quotes. A bare word (NOHREF, ISMAP) has an empty name and
// the word as value. A list that holds a whole tag starts with the item "<" whose value
// is the tag name; a list of attributes alone ("BORDER=0") has no such item.

#include <string>
#include <string_view>

#include "text/ParList.h"

namespace zonemap {

class TAttrList : public TParList {
public:
  // A tag with more attributes than this is read up to here: no page has such a tag,
  // and it keeps a hostile text from making a record per byte.
  static constexpr int MaxParsedAttrs = 10000;

  // The first index whose name, upper-cased, is upperName; -1 when absent.
  int IndexOfAttr(std::string_view upperName) const;
  // The value of the attribute, or the empty text when absent.
  std::string AttrValue(std::string_view upperName) const;

  static std::unique_ptr<TParItem> NewAttr(std::string_view name, std::string_view value);
  // As NewAttr for a value as written in the tag: a value in matching quotes loses
  // them, and Flag tells whether they were single quotes.
  static std::unique_ptr<TParItem> NewAttrFromRaw(std::string_view name,
                                                  std::string_view raw);

  // The value in display form: between single quotes when it was written so.
  std::string QuotedValueAt(int i) const;
  // Stores a value as written in a tag (quotes removed and flagged as NewAttrFromRaw).
  void SetRawValueAt(int i, std::string_view raw);

  // Fills the list from tag text ("<AREA HREF=x>") or attribute text ("BORDER=0").
  // Any bytes are accepted; what is not understood becomes bare words.
  void ParseAttrs(std::string_view text);
  // The list as tag text (with "<" and ">" when it holds a tag) or attribute text
  // (each attribute after a blank). Values are never escaped.
  std::string BuildAttrs() const;
};

}  // namespace zonemap

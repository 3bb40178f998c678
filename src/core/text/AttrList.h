#pragma once
// TAttrList: the attributes of one HTML tag, read from and written back to tag text.
//
// Each item is an attribute: its name (First), its value (Second) and Flag 1 when the
// value was written in single quotes. A bare word (NOHREF, ISMAP) has an empty name and
// the word as value. A list that holds a whole tag starts with the item "<" whose value
// is the tag name; a list of attributes alone ("BORDER=0") has no such item.

#include <functional>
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

  // One attribute as tag text, with the blank before it; BuildAttrs and
  // THtmlText::BuildTag write each item so. Whatever the item holds, the text reads
  // back as one attribute and never ends the tag early: a value in quotes that do not
  // end it, a bare word of letters as it is, any other name or word in quotes with the
  // characters that would end it written as HTML entities.
  static std::string ItemText(const TParItem& item);

  // Fills the list from tag text ("<AREA HREF=x>") or attribute text ("BORDER=0").
  // Any bytes are accepted; what is not understood becomes bare words. The "/" that
  // self-closes a tag is no attribute: SelfClosed tells whether it stood there.
  void ParseAttrs(std::string_view text);

  // The tag text ends in the self-closing mark: a "/" right before its ">"
  // ("<AREA ... />", "<BR/>", 'ALT="x"/>'), unless it ends a value written without
  // quotes (HREF=/ or HREF=a/), which takes it as a character of its own.
  static bool IsSelfClosed(std::string_view tagText);
  // The tag last parsed was self-closed; BuildAttrs closes a tag with " />" then.
  bool SelfClosed = false;
  // Ends the text of a tag: " />" when self-closed, else ">" (after a blank when the text
  // ends in a "/" of its own, so that it does not read as the mark).
  static void CloseTag(std::string& tag, bool selfClosed);

  // One attribute as ParseAttrs reads it: its name and its text, which is the value as
  // written when Raw (the item is NewAttrFromRaw (Name, Text)) and the value itself
  // otherwise (NewAttr (Name, Text): a bare word, or a name left without a value).
  struct TReadAttr {
    std::string_view Name;
    std::string_view Text;
    bool Raw = false;
  };
  // What ParseAttrs reads from text, handed to add one attribute at a time, without
  // making items: for a reader of very many tags. add gives back how many attributes
  // it holds now, which MaxParsedAttrs limits.
  static void ReadAttrs(std::string_view text, const std::function<int(const TReadAttr&)>& add);
  // The value of an attribute as written (NewAttrFromRaw's rule): in matching quotes it
  // loses them, and single tells whether they were single quotes. A value written with
  // the entities of QuoteText is taken back into decoded, which the result then views.
  static std::string_view RawValue(std::string_view raw, bool& single, std::string& decoded);

  // The list as tag text (with "<" and ">" when it holds a tag) or attribute text
  // (each attribute after a blank). Values are never escaped.
  std::string BuildAttrs() const;
};

}  // namespace zonemap

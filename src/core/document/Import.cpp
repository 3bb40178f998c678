#include "document/Import.h"

#include <deque>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "document/Doc.h"
#include "document/Sync.h"
#include "document/WaitScope.h"
#include "model/Area.h"
#include "model/AreaFromCoords.h"
#include "model/Layer.h"
#include "model/Map.h"
#include "platform/InspectorHooks.h"
#include "platform/SafeFile.h"
#include "platform/SourceLines.h"
#include "shell/Messages.h"
#include "shell/State.h"
#include "shell/Utils.h"
#include "text/HtmlText.h"
#include "text/TagStyle.h"
#include "text/TextHelpers.h"

namespace zonemap {

namespace {

// The first attribute of a parsed tag; item 0 is the tag name when the list holds one.
int FirstAttr(const TAttrList& tag) { return tag.Count() > 0 && tag.NameAt(0) == "<" ? 1 : 0; }

// The size a WIDTH or HEIGHT value asks for, or none for a missing value or text that is
// no number: taking 0 for those would shrink the picture to nothing in the saved page.
std::optional<int> TagSize(std::string_view text) {
  if (const int n = StrToIntOrZero(text); n != 0) return n;
  std::size_t i = 0;
  while (i < text.size() && (IsSpaceChar(text[i]) || text[i] == '\f')) ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  if (i == text.size()) return std::nullopt;
  for (; i < text.size(); ++i)
    if (text[i] != '0') return std::nullopt;
  return 0;
}

// The text without the blanks and line breaks around it.
std::string Trimmed(std::string_view text) {
  std::size_t b = 0;
  std::size_t e = text.size();
  while (b < e && IsSpaceChar(text[b])) ++b;
  while (e > b && IsSpaceChar(text[e - 1])) --e;
  return std::string(text.substr(b, e - b));
}

bool HasMapNamed(const TDoc& doc, std::string_view name) {
  for (int i = 0; i < doc.ChildCount(); ++i)
    if (SameText(doc.ChildAt(i)->Name(), name)) return true;
  return false;
}

bool IsImgTagOwnAttr(std::string_view name) {
  const std::string upper = UpperCase(name);
  return upper == "SRC" || upper == "USEMAP" || upper == "WIDTH" || upper == "HEIGHT";
}

// The page is XHTML or HTML5, whose authors write tags in lower case and mean it
// (XHTML requires it): it declares itself so ("<!DOCTYPE html>", an XHTML document type,
// an HTML tag with XMLNS). Maps of other pages are written in the program's own upper
// case, whatever case the page used.
bool KeepsTagCase(THtmlText& html) {
  html.Range = MakeRange(1, 0);
  for (html.NextTag(); html.Range.Pos != -1; html.NextTag()) {
    if (html.IsComment) continue;
    const std::string_view tag = SubText(html.Text, html.Range);
    if (tag.size() >= 9 && SameText(tag.substr(0, 9), "<!DOCTYPE")) {
      std::string rest = UpperCase(tag.substr(9));
      if (rest.find("XHTML") != std::string::npos) return true;
      std::erase_if(rest, [](char c) { return IsSpaceChar(c); });
      return rest == "HTML>";
    }
    if (html.IsTagNamed("HTML")) {
      html.ParseTag();
      return html.Attrs.IndexOfAttr("XMLNS") != -1;
    }
    if (html.IsTagNamed("BODY")) return false;
  }
  return false;
}

// One IMG tag under the scanner's range; the range moves on. The page's tags were read
// into tags beforehand.
void ImportImage(TDoc& doc, const TPageTags& tags, bool keepsCase) {
  THtmlText& html = doc.Html;
  html.ParseTag();
  const std::string use = html.TagAttr("USEMAP");
  if (use.empty()) return;
  std::string page, name;
  SplitAtHash(use, page, name);
  if (name.empty()) return;
  if (!page.empty()) {
    MsgForeignMap(use);
    return;
  }
  TAttrList tag;
  tag.Assign(html.Attrs);
  const bool imgSelfClosed = html.Attrs.SelfClosed;
  TMap& map = TNodeData::Create<TMap>(doc, name);
  // An area's ID may hold the name already (the page gave it before this map): the map
  // takes another, and its tags are found by the page's name until they are written.
  if (!SameText(map.Name(), name) && !HasMapNamed(doc, name)) map.PageName = name;
  TakeImgTag(map, tag);
  // The case follows the block's start tag; a map without a block is new to the page
  // and written as the program writes its own.
  map.TagStyle.SelfClosedImg = imgSelfClosed;
  map.TagStyle.SelfClosedAreas = imgSelfClosed;
  // For a new map this makes its first layer, which activates the map with it.
  TLayer& layer = map.EnsureActiveLayer();

  // The block is looked up by the name the page uses: a second image with the same map
  // gets a generated name but the same areas.
  TTextRange start, block;
  if (!tags.FindMapBlock(name, start, block)) return;
  TakeMapStartTag(map, html, start);
  const bool startLower = map.TagStyle.Lower;
  // A map self-closed like XHTML is written in the case of XHTML too.
  if (!keepsCase && !imgSelfClosed) map.TagStyle.Lower = false;
  const std::string_view text(html.Text);
  html.Mark = start.Pos;
  const int last = block.Pos + block.Len - 1;  // the ">" of "</MAP>"
  // What stands between the tags of the block: the text after one tag up to the next
  // AREA tag (or the end tag) is kept when it holds no tag the maps are tied by.
  int from = start.Pos + start.Len;
  bool clean = true;
  bool selfClosed = false;
  const auto between = [&](int to) {
    std::string kept;
    if (clean) kept = Trimmed(SubText(text, from, to - from));
    clean = true;
    return kept;
  };
  int endTag = last;
  for (std::size_t i = tags.FirstAfter(start.Pos);
       i < tags.Tags.size() && tags.Tags[i].Range.Pos < last; ++i) {
    const TPageTags::TTag& found = tags.Tags[i];
    if (found.Kind == TPageTags::TKind::MapEnd) {
      endTag = found.Range.Pos;
      break;
    }
    if (found.Kind != TPageTags::TKind::Area) {
      clean = false;
      continue;
    }
    html.Range = found.Range;
    std::string before = between(found.Range.Pos);
    TArea& area = ImportAreaTag(html, layer);
    area.TextBefore = std::move(before);
    if (TAttrList::IsSelfClosed(SubText(text, found.Range))) selfClosed = true;
    from = found.Range.Pos + found.Range.Len;
  }
  if (std::string tail = between(endTag); !tail.empty()) map.BlockTail.push_back(std::move(tail));
  if (selfClosed) {
    map.TagStyle.SelfClosedAreas = true;
    map.TagStyle.Lower = startLower;
  }
}

}  // namespace

bool ImportHtml(TDoc& doc, const std::string& fileName) {
  std::optional<std::string> bytes = ReadFileBytes(fileName, MaxPageFileSize);
  ImportHtmlText(doc, bytes ? std::move(*bytes) : std::string());
  return bytes.has_value();
}

void ImportHtmlText(TDoc& doc, std::string page) {
  TWaitScope wait(doc);
  THtmlText& html = doc.Html;
  if (html.Lines) {
    html.Lines->SetText(std::move(page));
    // The lines are the file now: what was typed into the old page must not mark
    // this one modified when the source page is left.
    html.Lines->SetModified(false);
    html.LoadText();
  } else {
    html.Text = std::move(page);
  }
  const bool keepsCase = KeepsTagCase(html);
  // One walk finds every tag the import needs; the page does not change meanwhile.
  const TPageTags tags(html);
  // Each IMG tag may make a map and each AREA tag an area with a name.
  doc.ReserveNames(tags.Tags.size());
  for (const TPageTags::TTag& tag : tags.Tags) {
    if (tag.Kind != TPageTags::TKind::Img) continue;
    html.Range = tag.Range;
    ImportImage(doc, tags, keepsCase);
  }
  html.Range = NoRange;
}

TArea& ImportAreaTag(THtmlText& html, TLayer& layer, bool freshIds) {
  // The attributes as ParseTag reads them, but without making a list of items: a page
  // of many areas reads one tag per area.
  struct TAttr {
    TAttrList::TReadAttr Read;
    std::string_view Value;  // ValueAt
    bool Single = false;     // FlagAt
    int Known = AreaAttrIndex::None;
  };
  thread_local std::vector<TAttr> attrs;
  // The values written with entities, taken back: a deque keeps them in place.
  thread_local std::deque<std::string> decoded;
  attrs.clear();
  decoded.clear();
  TAttrList::ReadAttrs(SubText(html.Text, html.Range), [](const TAttrList::TReadAttr& read) {
    TAttr attr;
    attr.Read = read;
    if (read.Raw) {
      std::string value;
      attr.Value = TAttrList::RawValue(read.Text, attr.Single, value);
      if (attr.Value.data() == value.data()) attr.Value = decoded.emplace_back(std::move(value));
    } else {
      attr.Value = read.Text;
    }
    attrs.push_back(attr);
    return static_cast<int>(attrs.size());
  });
  // The first item is the tag name when the text holds a tag.
  const std::size_t first = !attrs.empty() && attrs.front().Read.Name == "<" ? 1 : 0;
  // The ID is the name and needs no rename: the last one in the tag stands. SHAPE and
  // COORDS are the first ones, as TagAttr finds them.
  const TAttr* id = nullptr;
  const TAttr* shape = nullptr;
  const TAttr* coords = nullptr;
  for (std::size_t i = first; i < attrs.size(); ++i) {
    TAttr& attr = attrs[i];
    attr.Known = TArea::AttrIndex(attr.Read.Name);
    if (attr.Known == AreaAttrIndex::Id) id = &attr;
    if (attr.Known == AreaAttrIndex::Shape && !shape) shape = &attr;
    if (attr.Known == AreaAttrIndex::Coords && !coords) coords = &attr;
  }
  std::string fresh;
  if (freshIds && id && layer.NameInUse(id->Value))
    fresh = layer.MakeUniqueName(std::string(TArea::AreaBaseName));
  TArea& area = AreaFromCoords(layer, shape ? shape->Value : std::string_view(),
                               coords ? coords->Value : std::string_view(),
                               !fresh.empty() ? std::string_view(fresh)
                               : id           ? id->Value
                                              : std::string_view());
  for (std::size_t i = first; i < attrs.size(); ++i) {
    const TAttr& attr = attrs[i];
    if (attr.Known == AreaAttrIndex::None) {
      // As read, like the other attributes of an IMG tag: through the display form a
      // value that is itself in single quotes ("'x'") would lose them at every save.
      const TAttrList::TReadAttr& read = attr.Read;
      area.OtherAttrs().AddItem(read.Raw ? TAttrList::NewAttrFromRaw(read.Name, read.Text)
                                         : TAttrList::NewAttr(read.Name, read.Text));
    } else if (attr.Known != AreaAttrIndex::Id && attr.Known != AreaAttrIndex::Shape &&
               attr.Known != AreaAttrIndex::Coords) {
      // SetAttr ignores the shape's own two. QuotedValueAt: the display form, in single
      // quotes when it was written so.
      // An empty value the tag gives (HREF="", ALT="") is kept as such.
      area.SetAttrAsGiven(attr.Known, attr.Single ? "'" + std::string(attr.Value) + "'"
                                                  : std::string(attr.Value));
    }
  }
  if (!area.Name().empty()) area.Doc().Inspector().AddArea(area);
  return area;
}

void TakeMapStartTag(TMap& map, THtmlText& html, TTextRange start) {
  html.Range = start;
  html.ParseTag();
  const TAttrList& tag = html.Attrs;
  map.TagStyle.Lower = IsLowerCaseName(tag.Count() > 0 ? tag.ValueAt(0) : std::string());
  map.MapAttrs.ClearItems();
  for (int i = FirstAttr(tag); i < tag.Count(); ++i) {
    const TParItem* item = tag.ItemAt(i);
    if (item && !SameText(tag.NameAt(i), "NAME")) map.MapAttrs.AddItem(tag.CopyItem(item));
  }
}

void TakeImgTag(TMap& map, const TAttrList& tag) {
  map.SetImageSrcFromPage(tag.AttrValue("SRC"));
  if (const auto w = TagSize(tag.AttrValue("WIDTH"))) map.SetWidth(*w);
  if (const auto h = TagSize(tag.AttrValue("HEIGHT"))) map.SetHeight(*h);
  map.ImgAttrs.ClearItems();
  for (int i = FirstAttr(tag); i < tag.Count(); ++i) {
    const TParItem* item = tag.ItemAt(i);
    if (item && !IsImgTagOwnAttr(tag.NameAt(i))) map.ImgAttrs.AddItem(tag.CopyItem(item));
  }
}

}  // namespace zonemap

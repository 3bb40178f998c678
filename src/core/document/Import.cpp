#include "document/Import.h"

#include <optional>
#include <string_view>
#include <utility>

#include "document/Doc.h"
#include "document/Sync.h"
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

bool IsImgTagOwnAttr(std::string_view name) {
  const std::string upper = UpperCase(name);
  return upper == "SRC" || upper == "USEMAP" || upper == "WIDTH" || upper == "HEIGHT";
}

// One IMG tag under the scanner's range; the range moves on.
void ImportImage(TDoc& doc) {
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
  TMap& map = TNodeData::Create<TMap>(doc, name);
  TakeImgTag(map, tag);
  // For a new map this makes its first layer, which activates the map with it.
  TLayer& layer = map.EnsureActiveLayer();

  // The block is looked up by the name the page uses: a second image with the same map
  // gets a generated name but the same areas.
  TTextRange start;
  if (!FindMapBlock(html, name, &start)) return;
  const int last = html.Range.Pos + html.Range.Len - 1;  // the ">" of "</MAP>"
  html.Range = start;
  for (html.FindTag("AREA"); html.Range.Pos != -1 && html.Range.Pos < last;
       html.FindTag("AREA"))
    ImportAreaTag(html, layer);
}

class TWaitScope {
public:
  explicit TWaitScope(TDoc& doc) : Doc(doc) { Doc.BeginWait(); }
  ~TWaitScope() { Doc.EndWait(); }
  TWaitScope(const TWaitScope&) = delete;
  TWaitScope& operator=(const TWaitScope&) = delete;

private:
  TDoc& Doc;
};

}  // namespace

bool ImportHtml(TDoc& doc, const std::string& fileName) {
  std::optional<std::string> bytes = ReadFileBytes(fileName);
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
  html.FindFirstTag("IMG");
  while (html.Range.Pos != -1) {
    const TTextRange img = html.Range;
    ImportImage(doc);
    html.Range = img;
    html.FindTag("IMG");
  }
}

TArea& ImportAreaTag(THtmlText& html, TLayer& layer) {
  html.ParseTag();
  const TAttrList& attrs = html.Attrs;
  const int first = FirstAttr(attrs);
  // The ID is the name and needs no rename: the last one in the tag stands.
  std::string id;
  for (int i = first; i < attrs.Count(); ++i)
    if (attrs.ItemAt(i) && TArea::AttrIndex(attrs.NameAt(i)) == AreaAttrIndex::Id)
      id = attrs.ValueAt(i);
  TArea& area = AreaFromCoords(layer, html.TagAttr("SHAPE"), html.TagAttr("COORDS"), id);
  for (int i = first; i < attrs.Count(); ++i) {
    if (!attrs.ItemAt(i)) continue;
    const std::string name = attrs.NameAt(i);
    const int k = TArea::AttrIndex(name);
    if (k == AreaAttrIndex::None)
      area.OtherAttrs().AddItem(TAttrList::NewAttrFromRaw(name, attrs.QuotedValueAt(i)));
    else if (k != AreaAttrIndex::Id)
      area.SetAttr(k, attrs.QuotedValueAt(i));
  }
  if (!area.Name().empty()) area.Doc().Inspector().AddArea(area);
  return area;
}

void TakeImgTag(TMap& map, const TAttrList& tag) {
  map.SetImageSrc(MakeAbsolutePath(tag.AttrValue("SRC"), State().HtmlDir));
  if (const auto w = TagSize(tag.AttrValue("WIDTH"))) map.SetWidth(*w);
  if (const auto h = TagSize(tag.AttrValue("HEIGHT"))) map.SetHeight(*h);
  map.ImgAttrs.ClearItems();
  for (int i = FirstAttr(tag); i < tag.Count(); ++i) {
    const TParItem* item = tag.ItemAt(i);
    if (item && !IsImgTagOwnAttr(tag.NameAt(i))) map.ImgAttrs.AddItem(tag.CopyItem(item));
  }
}

}  // namespace zonemap

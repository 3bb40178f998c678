#include "document/Sync.h"

#include "document/Doc.h"
#include "document/Import.h"
#include "model/Map.h"
#include "platform/MainHooks.h"
#include "platform/SourceLines.h"
#include "shell/Messages.h"
#include "shell/Utils.h"
#include "text/HtmlText.h"
#include "text/LineBreaks.h"

namespace zonemap {

namespace {

bool SourcePageShown(TDoc& doc) { return doc.MainHooks().IsHtmlPage(); }

// The maps build their texts with CR LF; the page keeps its own breaks.
std::string InPageStyle(const TDoc& doc, std::string_view generated) {
  return InStyleOf(doc.Html.Text, generated);
}

TMap& MapAt(const TDoc& doc, int i) { return static_cast<TMap&>(*doc.ChildAt(i)); }

// LocateImgTag by the given name, which is the map's own except during a rename.
void LocateImgTagNamed(TDoc& doc, TMap& map, const std::string& name) {
  THtmlText& html = doc.Html;
  html.Range = MakeRange(1, 0);
  html.FindTagWithAttr("IMG", "USEMAP", "#" + name, false);
  if (html.Range.Pos != -1) return;
  MsgImgTagAdded(name);
  InsertImgTag(doc, map);
}

}  // namespace

void SyncToSource(TDoc& doc) {
  SyncMaps(doc, true);
  if (doc.Html.Lines) doc.Html.Lines->SetModified(doc.Modified());
}

void SyncFromSource(TDoc& doc) {
  const bool typed = doc.Html.Lines && doc.Html.Lines->Modified();
  doc.SetModified(doc.Modified() || typed);
  SyncMaps(doc, false);
}

void SyncMaps(TDoc& doc, bool write) {
  THtmlText& html = doc.Html;
  if (!write) html.LoadText();
  for (int i = 0; i < doc.ChildCount(); ++i) {
    TMap& map = MapAt(doc, i);
    LocateImgTag(doc, map);
    if (write) html.ReplaceRange(InPageStyle(doc, map.ImgTag()));
    // Located again from the start: the text before it may have changed.
    LocateMapBlock(doc, map);
    if (write) html.ReplaceRange(InPageStyle(doc, map.MapBlock()));
  }
  if (write) html.StoreText();
}

void LocateImgTag(TDoc& doc, TMap& map) { LocateImgTagNamed(doc, map, map.Name()); }

void LocateMapBlock(TDoc& doc, TMap& map) {
  if (FindMapBlock(doc.Html, map.Name())) return;
  MsgMapTagsAdded(map.Name());
  InsertMapBlock(doc, map);
}

void InsertImgTag(TDoc& doc, TMap& map) {
  THtmlText& html = doc.Html;
  html.FindFirstTag("BODY");
  if (html.Range.Pos == -1) {
    MsgNoBodyTag();
    html.Range = MakeRange(1, 0);
  }
  html.Range = MakeRange(html.Range.Pos + html.Range.Len, 0);
  html.InsertText(InPageStyle(doc, "\r\n" + map.ImgTag() + "\r\n"));
}

void InsertMapBlock(TDoc& doc, TMap& map) {
  THtmlText& html = doc.Html;
  html.FindFirstTag("/BODY");
  if (html.Range.Pos == -1) {
    MsgNoBodyEndTag();
    html.Range = MakeRange(1, 0);
  }
  html.Range.Len = 0;
  html.InsertText(InPageStyle(doc, map.MapBlock() + "\r\n"));
}

TMap& AddMapForImage(TDoc& doc, const std::string& imageFile) {
  TMap& map = TNodeData::Create<TMap>(doc, FileStem(imageFile));
  map.SetImageSrc(imageFile);
  map.NewLayer();
  const bool source = SourcePageShown(doc);
  if (source) doc.Html.LoadText();
  InsertImgTag(doc, map);
  InsertMapBlock(doc, map);
  if (source) doc.Html.StoreText();
  doc.SetModified(true);
  doc.MainHooks().UpdateCommands();
  return map;
}

TMap* CreateMapFromImgTag(TDoc& doc, TTextRange range) {
  if (range.Pos < 0) return nullptr;
  THtmlText& html = doc.Html;
  html.Range = range;
  html.ParseTag();
  TAttrList tag;
  tag.Assign(html.Attrs);
  TMap& map = TNodeData::Create<TMap>(doc, FileStem(tag.AttrValue("SRC")));
  TakeImgTag(map, tag);
  map.NewLayer();
  html.Range = range;
  html.ReplaceRange(InPageStyle(doc, map.ImgTag()));
  InsertMapBlock(doc, map);
  if (SourcePageShown(doc)) html.StoreText();
  doc.SetModified(true);
  return &map;
}

void RenameMapTags(TDoc& doc, TMap& map, const std::string& oldName) {
  THtmlText& html = doc.Html;
  const bool source = SourcePageShown(doc);
  if (source) html.LoadText();
  // Found by the old name, or inserted; either way rewritten with the new one.
  LocateImgTagNamed(doc, map, oldName);
  html.ReplaceRange(InPageStyle(doc, map.ImgTag()));
  // The start tag of the block the synchronisation would rewrite; else the first one
  // with the name. The areas inside wait for the next synchronisation.
  TTextRange start = NoRange;
  if (!FindMapBlock(html, oldName, &start)) {
    html.Range = MakeRange(1, 0);
    html.FindTagWithAttr("MAP", "NAME", oldName, false);
    start = html.Range;
  }
  if (start.Pos != -1) {
    html.Range = start;
    html.ReplaceRange("<MAP NAME=\"" + map.Name() + "\">");
  }
  if (source) html.StoreText();
}

void RemoveMapTags(TDoc& doc, TMap& map) {
  THtmlText& html = doc.Html;
  const bool source = SourcePageShown(doc);
  if (source) html.LoadText();
  html.Range = MakeRange(1, 0);
  html.FindTagWithAttr("IMG", "USEMAP", "#" + map.Name(), false);
  if (html.Range.Pos != -1) {
    // The picture stays in the page, without its map.
    html.Attrs.DeleteItem(html.Attrs.IndexOfAttr("USEMAP"));
    html.ReplaceRange(html.BuildTag());
  }
  if (FindMapBlock(html, map.Name())) html.DeleteRange();
  if (source) html.StoreText();
}

bool FindMapBlock(THtmlText& html, std::string_view name, TTextRange* startTag) {
  // The first "</MAP>" after the start tag in hand; kept while it also follows the next
  // candidate, so that a page of unclosed start tags is read once, not once per tag.
  TTextRange end = NoRange;
  bool endSought = false;
  html.Range = MakeRange(1, 0);
  html.FindTagWithAttr("MAP", "NAME", name, false);
  while (html.Range.Pos != -1) {
    const TTextRange start = html.Range;
    if (!endSought || end.Pos < start.Pos) {
      html.FindTag("/MAP");
      end = html.Range;
      endSought = true;
      if (end.Pos == -1) break;  // no later start tag can close either
    }
    html.Range = start;
    html.FindTag("MAP");
    if (html.Range.Pos == -1 || html.Range.Pos > end.Pos) {
      if (startTag) *startTag = start;
      html.Range = start;
      html.SetMark();
      html.Range = end;
      html.ExtendToMark();
      return true;
    }
    html.Range = start;
    html.FindTagWithAttr("MAP", "NAME", name, false);
  }
  html.Range = NoRange;
  return false;
}

}  // namespace zonemap

#pragma once
// Keeping the page's IMG tags and MAP blocks in step with the maps. The page exists
// twice: as the HTML Source editor's lines and as the document's working text. While
// the Images page is shown the working text is current, while the HTML Source page is
// shown the editor is; the page change is the moment of synchronisation.
//
// A map is tied to the page by its name alone: its IMG tag is the first IMG whose
// USEMAP is "#" + name, its block the first MAP start tag named name that closes with
// a "</MAP>" before any other MAP start tag, up to that "</MAP>". (A map that could not
// take the page's name goes by that name, TMap::PageName, until its tags are written.) A missing tag or
// block is never an error: it is announced and inserted (the IMG after the BODY start
// tag, the block before the BODY end tag, or at the very start of a page without
// them). Everything else in the page stays as the user wrote it, byte for byte; the
// texts put in follow the page's line breaks.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "text/TextRange.h"

namespace zonemap {

class TDoc;
class THtmlText;
class TMap;

// Leaving the Images page, and before a save: the maps' tags are written into the
// working text and the editor, whose modified flag then mirrors the document's.
void SyncToSource(TDoc& doc);
// Leaving the HTML Source page: the working text takes over the editor's lines, a
// change there marks the document modified, and missing tags are put back into the
// working text (the editor sees them at the next SyncToSource). The areas are not read
// back: the next SyncToSource writes each map's block from the map again.
void SyncFromSource(TDoc& doc);
// With write, every map's IMG tag and block are rewritten and the editor updated;
// without, the editor's text is loaded and only missing tags are inserted.
void SyncMaps(TDoc& doc, bool write);

// The texts ReplaceMapTags puts in place of a map's IMG tag and MAP block.
struct TMapTagTexts {
  std::function<std::string(const TMap&)> Img;
  std::function<std::string(const TMap&)> Block;
  // The texts are built with CR LF and take the page's breaks where they go in.
  bool InPageStyle = false;
};
// The maps' own texts, as SyncMaps writes them.
TMapTagTexts OwnMapTagTexts();
// For each map in order, its IMG tag and its block located as LocateImgTag and
// LocateMapBlock locate them in the working text as the maps before it left it (missing
// ones inserted, with their messages) and each replaced by its text; SyncMaps with write
// does this with the maps' own texts. The page is searched once, not once per map.
void ReplaceMapTags(TDoc& doc, const TMapTagTexts& texts);

// Leaves Html.Range on the map's IMG tag, inserting one first (with its message) when
// there is none; it then covers the text inserted.
void LocateImgTag(TDoc& doc, TMap& map);
// Leaves Html.Range on the map's whole MAP block, inserting one first (with its
// message) when there is none; it then covers the text inserted.
void LocateMapBlock(TDoc& doc, TMap& map);
// Inserts a line with the map's IMG tag right after the BODY start tag.
void InsertImgTag(TDoc& doc, TMap& map);
// Inserts the map's MAP block and a line break before the BODY end tag.
void InsertMapBlock(TDoc& doc, TMap& map);

// A picture file becomes a new map, named after the file when that name is free, with
// one layer, its IMG tag and its block in the page.
TMap& AddMapForImage(TDoc& doc, const std::string& imageFile);
// An IMG tag of the working text without USEMAP (its range, found by the caller in the
// current text) becomes a new map: the tag is replaced by the map's own and a block is
// added. Null, and nothing done, for a range with Pos below 0.
TMap* CreateMapFromImgTag(TDoc& doc, TTextRange range);

// The map was renamed from oldName: its IMG tag is rewritten (inserted first when
// missing) and its MAP start tag takes the new name; the areas in the block are left
// to the next synchronisation.
void RenameMapTags(TDoc& doc, TMap& map, const std::string& oldName);
// The map is being deleted: its picture stays in the page without USEMAP and its block
// goes. Nothing is said when either is missing.
void RemoveMapTags(TDoc& doc, TMap& map);

// Html.Range := the whole block of the map named name (compared without case), and
// true; startTag, when given, gets the range of its start tag. NoRange and false when
// there is no such block. A start tag whose block another MAP start tag interrupts
// before any "</MAP>" is left behind, so that rewriting a block never swallows the
// page up to another map's end tag.
bool FindMapBlock(THtmlText& html, std::string_view name, TTextRange* startTag = nullptr);

// The tags that tie maps to a page, read in one walk of the scanner over its text, so
// that a page of many maps is not searched from its start once per map: the IMG tags,
// the MAP start and end tags, the BODY start and end tags and the AREA tags, in page
// order and named as FindTag names them. Each IMG is filed under its USEMAP and each
// MAP start tag under its NAME, upper-cased as FindTagWithAttr compares them (the first
// such attribute of the tag). The positions are those of the text read; they answer for
// that text only.
struct TPageTags {
  enum class TKind : std::uint8_t { Img, MapStart, MapEnd, BodyStart, BodyEnd, Area };
  struct TTag {
    TTextRange Range;
    TKind Kind;
    // The tag's place in Family; -1 for the other kinds.
    int Family = -1;
  };

  // Walks html.Text from its start; html.Range and html.Attrs are left as the walk
  // leaves them.
  explicit TPageTags(THtmlText& html);
  // The kind of the tag under html.Range, as FindTag names it, if it is one of these.
  static std::optional<TKind> KindOf(const THtmlText& html);

  // What FindMapBlock finds in the text read: the block's start tag and the whole block.
  bool FindMapBlock(std::string_view name, TTextRange& startTag, TTextRange& block) const;
  // The index of the first tag that starts after pos; Tags.size() when none does.
  std::size_t FirstAfter(int pos) const;

  std::vector<TTag> Tags;
  // The MAP start and end tags, as indexes of Tags.
  std::vector<int> Family;
  std::unordered_map<std::string, std::vector<int>> ImgsByUse;
  std::unordered_map<std::string, std::vector<int>> MapsByName;
  std::vector<int> BodyStarts;
  std::vector<int> BodyEnds;
};

}  // namespace zonemap

#pragma once
// Importing the client-side image maps of an HTML page. Every IMG whose USEMAP names a
// map of the same page ("#name") becomes a map with one layer, and every AREA of the
// first complete MAP block of that name an area in the layer. The page is taken into
// the HTML Source page and the working text exactly as it is; the import reads it and
// writes nothing back. Problems are reported by message boxes and the import goes on.

#include <cstdint>
#include <string>

#include "text/TextRange.h"

namespace zonemap {

// The largest page or project file that is read: 64 MiB, far beyond any page written by
// hand or tool, and well inside the positions the scanner counts. OpenDocument refuses
// a larger file with its message before the document is touched.
inline constexpr std::uintmax_t MaxPageFileSize = 64u * 1024 * 1024;

class TArea;
class TAttrList;
class TDoc;
class THtmlText;
class TLayer;
class TMap;

// Reads the file whole into the document's page and imports its maps. The document is
// expected empty (OpenDocument empties it) with HtmlDir set to the file's folder. A
// file that cannot be read, or is larger than MaxPageFileSize, leaves an empty page
// without maps and gives false.
bool ImportHtml(TDoc& doc, const std::string& fileName);
// The same for a page at hand: it becomes the editor's lines and the working text.
void ImportHtmlText(TDoc& doc, std::string page);

// Reads the AREA tag (or a project's ZONAREA tag) under html's current range into a new
// last area of layer: its shape from SHAPE and COORDS, its ID as it stands (no test
// for uniqueness), the table attributes in their display form and every other
// attribute, bare words too, into OtherAttrs. Attributes the tag lacks keep the
// defaults of a new area; an empty value the tag gives stays given. An area with an ID
// is announced to the Area Inspector. With freshIds an ID that a node of the document
// has already (a pasted copy of an area) gives the area a generated name in its place
// ("Area1" …).
TArea& ImportAreaTag(THtmlText& html, TLayer& layer, bool freshIds = false);

// The map takes over a parsed IMG tag: its picture from SRC (relative to HtmlDir), its
// size from WIDTH and HEIGHT, and every other attribute in order, in place of the
// default ones. A size missing from the tag, or one that is no number (WIDTH="100%"),
// leaves the picture's own size.
void TakeImgTag(TMap& map, const TAttrList& tag);

// The map takes over the MAP start tag at start: the case the page wrote it in and its
// attributes other than NAME, in order. html's range and attributes are left on it.
void TakeMapStartTag(TMap& map, THtmlText& html, TTextRange start);

}  // namespace zonemap

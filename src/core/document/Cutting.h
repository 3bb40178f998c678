#pragma once
// Cut Map: the active map is split along its cutlines into a grid of parts, and every
// part is written beside the map's picture as an image (in the picture's own format,
// without loss) and an HTML page. The page
// is a copy of the document's page in which the map's IMG tag shows the part image
// and its MAP block holds the areas of the part, shifted to the part's coordinates,
// plus cross links: rectangles along the part's edges that lead to the pages of the
// neighbouring parts. The document itself is not changed.
//
// The grid: the vertical cutlines x1 < ... < xn give n + 1 columns; column c spans
// from the right edge of column c - 1 (0 for the first) to xc (Width - 1 for the
// last), so neighbours share the pixel line of the cutline between them. Rows are made
// the same way from the horizontal cutlines. Columns and rows count from 1. A part
// reaches CrossSize pixels into each neighbour (less at the picture's edges); the
// reach is its margin, and the cross links lie in it.

#include <string>
#include <string_view>

#include "base/Geometry.h"
#include "text/LineBreaks.h"

namespace zonemap {

class TArea;
class TDoc;
class TMap;
class TPicture;

// The command. Checks the active map (CheckCutMap), asks whether to cut it, and writes
// every part, row by row from the top, each row from the left: its page, then its
// image. Existing files are overwritten without a question. True when the parts were
// written; false when a check refused or the user said No. A failed write throws
// EFileError and ends the cut; the parts written before it stay.
bool CutMap(TDoc& doc);

// The active map (the first one is activated when none is) when it can be cut, after
// its cutlines on or past the picture's edges were dropped. Null, after its warning
// or information box, for no map, a zero size, a picture of a format whose parts cannot
// be written without loss (JPEG), or no cutline left.
TMap* CheckCutMap(TDoc& doc);

// The number of columns and rows of the map's grid.
int PartColumns(const TMap& map);
int PartRows(const TMap& map);
// The core rectangle of the part in column and row: all four edges included.
TRect PartCore(const TMap& map, int column, int row);

// How far a part reaches into its neighbours; 0 at the map's outer edges.
struct TPartMargins {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  friend bool operator==(const TPartMargins&, const TPartMargins&) = default;
};
TPartMargins PartMargins(const TMap& map, TRect core);

// The part image: the core with its margins, in display pixels.
int PartImageWidth(const TMap& map, TRect core);
int PartImageHeight(const TMap& map, TRect core);

// The part image's file: the folder of the map's picture, Prefix, the column and row
// marks (column in letters and row in digits with HorzLetter, "a1"; else the other way
// round, "1a"), Suffix and the picture's extension. CheckCutMap refuses a map whose
// names would leave that folder.
std::string PartFileName(const TMap& map, int column, int row);
// The same without the folder.
std::string PartLeafName(const TMap& map, int column, int row);
// The same with ".html" for the picture's extension: the part's page.
std::string PartHtmlName(const TMap& map, int column, int row);

// The document's page without the map's IMG tag and MAP block, in three pieces, with
// the style of its line breaks for the texts put in.
struct TPagePieces {
  std::string Before;
  std::string Between;
  std::string After;
  // The IMG tag stands before the block (Before, tag, Between, block, After).
  bool ImageFirst = true;
  TLineBreak LineBreak = TLineBreak::CrLf;
};
// Takes the editor's lines first while the HTML Source page is shown. A missing block
// is put into the working text, with the message of LocateMapBlock; a missing IMG tag
// counts as an empty tag at the very start of the page.
TPagePieces SplitPage(TDoc& doc, TMap& map);

enum class TPartMode { Page, Image };
// Page: the part's HTML page to PartHtmlName. Image: the part's picture to
// PartFileName, taken from the picture with the display size scaled to the picture's
// pixel size, in the format of the map's picture file (GIF, PNG or lossless WebP; GIF
// for a map without a picture of a format read).
void WritePart(const TMap& map, TRect core, int column, int row, const TPagePieces& page,
               TPartMode mode);

// The rectangle of picture pixels behind the part's image (core and margins), scaled
// from display to picture pixels and rounded half to even.
TRect PartSourceRect(const TMap& map, TRect core);

// One cross link of a part's block: a rectangle leading to pageName, whose ALT is the
// page name with CrossAltName, else CrossAlt. No line break.
std::string CrossLinkTag(const TMap& map, int x1, int y1, int x2, int y2,
                         std::string_view pageName);
// The area's line in a part's block: its attributes as in the map's block, four blanks
// in front, the coordinates moved by (dx, dy). No line break.
std::string ShiftedAreaTag(const TArea& area, int dx, int dy);
// Whether an area with these bounds belongs to the part with this core, by CutType:
// "All" every area, "Full" one lying wholly inside, anything else ("Part") one sharing
// a pixel with it. Edges count, so an area touching a cutline is on both sides.
bool AreaInPart(const TMap& map, TRect bounds, TRect core);
// The rectangle (edges included) of a picture as a picture of the same kind: an
// indexed one keeps its palette, its transparency and its indices unchanged, an RGB
// one its pixels. Pixels of the rectangle that lie off the picture get index 0 (black
// in RGB). An empty picture or rectangle throws EFileError naming fileName, the file
// the part was to go to.
TPicture BitmapPart(const TPicture& bitmap, TRect rect, const std::string& fileName);
// Writes BitmapPart of an 8-bit palette picture as a GIF file. A picture without
// palette, an empty rectangle and a failed write throw EFileError naming fileName.
void CopyBitmapPart(const TPicture& bitmap, TRect rect, const std::string& fileName);

}  // namespace zonemap

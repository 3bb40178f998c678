#include "document/Cutting.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "document/Doc.h"
#include "document/PageFile.h"
#include "document/Sync.h"
#include "document/WaitScope.h"
#include "model/Area.h"
#include "model/Layer.h"
#include "model/Lines.h"
#include "model/Map.h"
#include "platform/FileError.h"
#include "platform/GifWriter.h"
#include "platform/MainHooks.h"
#include "platform/Picture.h"
#include "platform/PictureCodecs.h"
#include "platform/SafeFile.h"
#include "shell/Messages.h"
#include "shell/Utils.h"
#include "text/HtmlText.h"
#include "text/TextHelpers.h"

namespace zonemap {

namespace {

std::string FolderOf(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? std::string_view{}
                                                     : path.substr(0, slash + 1));
}

// The file name without folder.
std::string NameOnly(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// ".gif" of /img/pic.gif, as the name has it; empty without a dot in the name.
std::string ExtensionOf(std::string_view path) {
  const std::string name = NameOnly(path);
  const std::size_t dot = name.rfind('.');
  return dot == std::string::npos ? std::string() : name.substr(dot);
}

// Halves go to the even neighbour (the default rounding mode).
int RoundHalfEven(double value) { return static_cast<int>(std::nearbyint(value)); }

std::string Coords(int x1, int y1, int x2, int y2) {
  return std::to_string(x1) + "," + std::to_string(y1) + "," + std::to_string(x2) + "," +
         std::to_string(y2);
}

// The edges of cell i (1-based) of a grid over 0..size - 1 cut at lines.
void CellEdges(const TLines& lines, int size, int i, int& from, int& to) {
  from = i == 1 ? 0 : lines.Position(i - 2);
  to = i == lines.Count() + 1 ? size - 1 : lines.Position(i - 1);
}

// The writer of the parts: the format of the map's picture, without loss. A map without
// a picture of a format read gets GIF parts. Null where the format has no lossless
// writer (JPEG).
using TPartSaver = void (*)(const TPicture&, const std::string&);
TPartSaver PartSaver(const TMap& map) {
  const TPictureCodec* codec = CodecOf(map.PictureLoad().Type);
  return codec ? codec->SaveLossless : SaveBitmapAsGif;
}

// A picture that failed to load has no pixels to cut; its parts are white, index 0
// of a white and black palette, in the size the page shows them.
TPicture BlankPart(int width, int height) {
  return TPicture::MakeIndexed(width, height, {TRgb{255, 255, 255}, TRgb{0, 0, 0}});
}

std::string PartPage(const TMap& map, TRect core, int column, int row, const TPagePieces& page) {
  const TPartMargins m = PartMargins(map, core);
  // Names and texts in the quotes that read them back, as the page's own tags have them,
  // and in the case and closing of the map's tags.
  const TTagStyle& style = map.TagStyle;
  const std::string imageTag = map.ImgTagFor(NameOnly(PartFileName(map, column, row)),
                                             PartImageWidth(map, core), PartImageHeight(map, core));

  std::string block = "<" + style.Word("MAP") + " " + style.Word("NAME") + "=" +
                      QuoteText(map.Name()) + map.MapAttrs.BuildAttrs() + ">\r\n";
  // The core inside the part image.
  const int L = m.Left;
  const int T = m.Top;
  const int R = m.Left + core.Right - core.Left;
  const int B = m.Top + core.Bottom - core.Top;
  auto link = [&](int dc, int dr, int x1, int y1, int x2, int y2) {
    block += CrossLinkTag(map, x1, y1, x2, y2, NameOnly(PartHtmlName(map, column + dc, row + dr)));
    block += "\r\n";
  };
  // Clockwise from the left neighbour.
  if (m.Left > 0) link(-1, 0, L - m.Left, T, L, B);
  if (m.Left > 0 && m.Top > 0) link(-1, -1, L - m.Left, T - m.Top, L, T);
  if (m.Top > 0) link(0, -1, L, T - m.Top, R, T);
  if (m.Top > 0 && m.Right > 0) link(1, -1, R, T - m.Top, R + m.Right, T);
  if (m.Right > 0) link(1, 0, R, T, R + m.Right, B);
  if (m.Right > 0 && m.Bottom > 0) link(1, 1, R, B, R + m.Right, B + m.Bottom);
  if (m.Bottom > 0) link(0, 1, L, B, R, B + m.Bottom);
  if (m.Bottom > 0 && m.Left > 0) link(-1, 1, L - m.Left, B, L, B + m.Bottom);

  for (int i = 0; i < map.ChildCount(); ++i) {
    const TLayer& layer = *map.LayerAt(i);
    if (!layer.Exportable()) continue;
    for (int j = 0; j < layer.ChildCount(); ++j) {
      const TArea& area = *layer.AreaAt(j);
      if (!AreaInPart(map, area.Bounds(), core)) continue;
      // Shifted only: an area crossing the part's edge keeps its points outside.
      block += ShiftedAreaTag(area, m.Left - core.Left, m.Top - core.Top);
      block += "\r\n";
    }
  }
  block += "</" + style.Word("MAP") + ">";
  block = WithLineBreaks(block, page.LineBreak);

  if (page.ImageFirst) return page.Before + imageTag + page.Between + block + page.After;
  return page.Before + block + page.Between + imageTag + page.After;
}

}  // namespace

bool CutMap(TDoc& doc) {
  TMap* map = CheckCutMap(doc);
  if (!map) return false;
  if (!AskCutMap(NameOnly(PartHtmlName(*map, 1, 1)))) return false;
  TWaitScope wait(doc);
  const TPagePieces page = SplitPage(doc, *map);
  for (int row = 1; row <= PartRows(*map); ++row)
    for (int column = 1; column <= PartColumns(*map); ++column) {
      const TRect core = PartCore(*map, column, row);
      WritePart(*map, core, column, row, page, TPartMode::Page);
      WritePart(*map, core, column, row, page, TPartMode::Image);
    }
  return true;
}

TMap* CheckCutMap(TDoc& doc) {
  doc.EnsureActiveMap();
  // The document's children are always maps.
  auto* map = static_cast<TMap*>(doc.ActiveMap());
  if (!map) {
    MsgNoActiveMap();
    return nullptr;
  }
  if (map->Width() == 0 || map->Height() == 0) {
    MsgZeroSizeMap();
    return nullptr;
  }
  if (!PartSaver(*map)) {
    MsgJpegNotCut();
    return nullptr;
  }
  map->PurgeCutlines();
  if (map->CutV().Count() == 0 && map->CutH().Count() == 0) {
    MsgNoCutlines();
    return nullptr;
  }
  // The part files go beside the picture and nowhere else: a prefix or suffix with a
  // "/" (a folder, "..") or a NUL byte would put them elsewhere. The marks hold neither,
  // so the first part tells for all.
  const std::string leaf = PartLeafName(*map, 1, 1);
  if (leaf.find_first_of(std::string_view("/\0", 2)) != std::string::npos) {
    MsgBadPartName(leaf);
    return nullptr;
  }
  return map;
}

int PartColumns(const TMap& map) { return map.CutV().Count() + 1; }
int PartRows(const TMap& map) { return map.CutH().Count() + 1; }

TRect PartCore(const TMap& map, int column, int row) {
  TRect core;
  CellEdges(map.CutV(), map.Width(), column, core.Left, core.Right);
  CellEdges(map.CutH(), map.Height(), row, core.Top, core.Bottom);
  return core;
}

TPartMargins PartMargins(const TMap& map, TRect core) {
  const int k = std::max(0, map.CrossSize);
  // In 64 bits: a cross size near the integer limit must not wrap.
  auto reach = [k](long long edge, long long limit) {
    return static_cast<int>(std::min(limit, edge + k) - edge);
  };
  return {std::min(k, core.Left), std::min(k, core.Top),
          reach(core.Right, map.Width() - 1), reach(core.Bottom, map.Height() - 1)};
}

int PartImageWidth(const TMap& map, TRect core) {
  const TPartMargins m = PartMargins(map, core);
  return core.Right - core.Left + 1 + m.Left + m.Right;
}

int PartImageHeight(const TMap& map, TRect core) {
  const TPartMargins m = PartMargins(map, core);
  return core.Bottom - core.Top + 1 + m.Top + m.Bottom;
}

std::string PartLeafName(const TMap& map, int column, int row) {
  const std::string marks = map.HorzLetter ? ColumnLetters(column) + std::to_string(row)
                                           : std::to_string(column) + ColumnLetters(row);
  return map.Prefix + marks + map.Suffix + ExtensionOf(map.ImageSrc());
}

std::string PartFileName(const TMap& map, int column, int row) {
  return FolderOf(map.ImageSrc()) + PartLeafName(map, column, row);
}

std::string PartHtmlName(const TMap& map, int column, int row) {
  return SiblingFileName(PartFileName(map, column, row), ".html");
}

TPagePieces SplitPage(TDoc& doc, TMap& map) {
  THtmlText& html = doc.Html;
  if (doc.MainHooks().IsHtmlPage()) html.LoadText();
  // The block first: one that has to be put in may land before the IMG tag (a page
  // without "</BODY>" gets it at the very start), which would move a tag found earlier.
  LocateMapBlock(doc, map);
  const TTextRange block = html.Range;
  html.Range = MakeRange(1, 0);
  html.FindTagWithAttr("IMG", "USEMAP", "#" + map.TagName(), false);
  const TTextRange image = html.Range.Pos == -1 ? MakeRange(1, 0) : html.Range;

  const std::string_view text = html.Text;
  auto piece = [&](int from, int to) {  // the characters from..to - 1
    return std::string(SubText(text, from, to - from));
  };
  const int imageEnd = image.Pos + image.Len;
  const int blockEnd = block.Pos + block.Len;
  TPagePieces page;
  page.LineBreak = LineBreakOf(text);
  // A missing tag stands at position 1, where a block at the very start also begins;
  // it goes first then, so that no piece holds the block.
  page.ImageFirst = block.Pos >= image.Pos;
  if (page.ImageFirst) {
    page.Before = piece(1, image.Pos);
    page.Between = piece(imageEnd, block.Pos);
    page.After = piece(blockEnd, INT_MAX);
  } else {
    page.Before = piece(1, block.Pos);
    page.Between = piece(blockEnd, image.Pos);
    page.After = piece(imageEnd, INT_MAX);
  }
  return page;
}

void WritePart(const TMap& map, TRect core, int column, int row, const TPagePieces& page,
               TPartMode mode) {
  if (mode == TPartMode::Page) {
    WritePageFile(PartHtmlName(map, column, row), PartPage(map, core, column, row, page));
    return;
  }
  const std::string file = PartFileName(map, column, row);
  const TPartSaver save = PartSaver(map);
  if (!save) throw EFileError(file, "No part picture can be written in this format");
  if (map.Picture().Empty()) {
    save(BlankPart(PartImageWidth(map, core), PartImageHeight(map, core)), file);
    return;
  }
  save(BitmapPart(map.Picture(), PartSourceRect(map, core), file), file);
}

TRect PartSourceRect(const TMap& map, TRect core) {
  const TPartMargins m = PartMargins(map, core);
  const TPicture& picture = map.Picture();
  if (map.Width() <= 0 || map.Height() <= 0) return {0, 0, -1, -1};
  const double sx = static_cast<double>(picture.Width()) / map.Width();
  const double sy = static_cast<double>(picture.Height()) / map.Height();
  TRect r{RoundHalfEven(sx * (core.Left - m.Left)), RoundHalfEven(sy * (core.Top - m.Top)),
          RoundHalfEven(sx * (core.Right + m.Right + 1)) - 1,
          RoundHalfEven(sy * (core.Bottom + m.Bottom + 1)) - 1};
  // A picture shown many times its size can leave a narrow part less than a pixel;
  // it still gets one, as a GIF cannot be empty.
  if (picture.Width() > 0 && r.Right < r.Left) r.Left = r.Right = std::min(r.Left, picture.Width() - 1);
  if (picture.Height() > 0 && r.Bottom < r.Top) r.Top = r.Bottom = std::min(r.Top, picture.Height() - 1);
  return r;
}

std::string CrossLinkTag(const TMap& map, int x1, int y1, int x2, int y2,
                         std::string_view pageName) {
  const std::string alt = map.CrossAltName ? std::string(pageName) : map.CrossAlt;
  const TTagStyle& style = map.TagStyle;
  if (style.Lower)
    return "    <area shape=\"rect\" coords=\"" + Coords(x1, y1, x2, y2) + "\" href=" +
           QuoteText(pageName) + " alt=" + QuoteText(alt) +
           std::string(TTagStyle::Close(style.SelfClosedAreas));
  return "    <AREA SHAPE=RECT COORDS=\"" + Coords(x1, y1, x2, y2) + "\" HREF=" +
         QuoteText(pageName) + " ALT=" + QuoteText(alt) +
         std::string(TTagStyle::Close(style.SelfClosedAreas));
}

std::string ShiftedAreaTag(const TArea& area, int dx, int dy) {
  const TTagStyle& style = area.Map().TagStyle;
  std::string tag = style.Lower ? "    <area" : "    <AREA";
  for (int i = 1; i < AreaAttrIndex::Coords; ++i) {
    const std::string value = area.GetAttr(i);
    // An empty value the page gave (ALT="") stays.
    if (value.empty() && !area.HasAttr(i)) continue;
    tag += ' ' + style.Word(TArea::AttrName(i)) + '=' +
           QuoteValue(i == AreaAttrIndex::Shape ? style.Word(value) : value);
  }
  // A DEFAULT area has no coordinates.
  if (const std::string coords = area.ShiftedCoordsText(dx, dy); !coords.empty())
    tag += " " + style.Word("COORDS") + "=\"" + coords + "\"";
  tag += area.OtherAttrs().BuildAttrs();
  tag += TTagStyle::Close(style.SelfClosedAreas);
  return tag;
}

bool AreaInPart(const TMap& map, TRect bounds, TRect core) {
  if (map.CutType == "All") return true;
  if (map.CutType == "Full") return RectInside(bounds, core);
  return RectsTouch(bounds, core);
}

TPicture BitmapPart(const TPicture& bitmap, TRect rect, const std::string& fileName) {
  if (bitmap.Empty()) throw EFileError(fileName, "No picture to take a part of");
  const long long width = static_cast<long long>(rect.Right) - rect.Left + 1;
  const long long height = static_cast<long long>(rect.Bottom) - rect.Top + 1;
  if (!PictureSizeFits(width, height))
    throw EFileError(fileName, "The part has no size that a picture can have");
  TPicture part;
  if (bitmap.IsIndexed()) {
    part = TPicture::MakeIndexed(static_cast<int>(width), static_cast<int>(height),
                                 bitmap.Palette(), bitmap.TransparentIndex());
    part.SetPaletteAlpha(bitmap.PaletteAlpha());
  } else {
    part = TPicture::MakeRgb(static_cast<int>(width), static_cast<int>(height));
  }
  // Only the rows and columns that lie on the picture are copied.
  const int bytes = bitmap.BytesPerPixel();
  const int fromX = std::clamp(rect.Left, 0, bitmap.Width());
  const int toX = std::clamp(rect.Right + 1, 0, bitmap.Width());
  for (int y = std::max(rect.Top, 0); y <= std::min(rect.Bottom, bitmap.Height() - 1); ++y) {
    if (fromX >= toX) break;
    const auto source = bitmap.Row(y);
    std::copy(source.begin() + fromX * bytes, source.begin() + toX * bytes,
              part.Row(y - rect.Top).begin() + (fromX - rect.Left) * bytes);
  }
  return part;
}

void CopyBitmapPart(const TPicture& bitmap, TRect rect, const std::string& fileName) {
  if (!bitmap.IsIndexed()) throw EFileError(fileName, "No palette picture to write as GIF");
  SaveBitmapAsGif(BitmapPart(bitmap, rect, fileName), fileName);
}

}  // namespace zonemap

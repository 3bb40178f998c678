#include "document/PageCheck.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <unordered_map>
#include <utility>

#include "document/TagShape.h"
#include "platform/LoadPicture.h"
#include "platform/Picture.h"
#include "shell/Utils.h"
#include "text/HtmlText.h"
#include "text/TextHelpers.h"

namespace zonemap {

namespace {

// The smallest target a finger or a pointer hits reliably, in pixels.
constexpr int MinTargetSize = 24;

// The attributes of one tag as written: named ones with their names upper-cased, and
// bare words upper-cased.
struct TTagAttrs {
  std::vector<std::pair<std::string, std::string>> Named;
  std::vector<std::string> Words;

  const std::string* Value(std::string_view upperName) const {
    for (const auto& [name, value] : Named)
      if (name == upperName) return &value;
    return nullptr;
  }
  std::string ValueOr(std::string_view upperName) const {
    const std::string* value = Value(upperName);
    return value ? *value : std::string();
  }
  bool Has(std::string_view upperName) const {
    return Value(upperName) || std::find(Words.begin(), Words.end(), upperName) != Words.end();
  }
};

// Items from `from` on (the tag's name item is not an attribute).
TTagAttrs ReadAttrs(const TAttrList& list, int from, int to = -1) {
  TTagAttrs attrs;
  if (to < 0) to = list.Count();
  for (int i = from; i < to; ++i) {
    if (list.NameAt(i).empty())
      attrs.Words.push_back(UpperCase(list.ValueAt(i)));
    else
      attrs.Named.emplace_back(UpperCase(list.NameAt(i)), list.ValueAt(i));
  }
  return attrs;
}

int FirstAttr(const TAttrList& list) { return list.Count() > 0 && list.NameAt(0) == "<" ? 1 : 0; }

struct TCheckedTag {
  int Pos = 0;
  TTagAttrs Attrs;
};

struct TCheckedBlock {
  int Pos = 0;
  std::string Name;
  std::vector<TCheckedTag> Areas;
};

// The page as the checker sees it: its IMG tags and its MAP blocks with their AREA
// tags, each in the page's order.
struct TCheckedPage {
  std::vector<TCheckedTag> Imgs;
  std::vector<TCheckedBlock> Blocks;
};

// The name the USEMAP value gives: what follows "#", or the whole value without one.
std::string UsedName(const std::string& usemap, bool& sameDocument) {
  std::string before, after;
  SplitAtHash(usemap, before, after);
  const bool hash = usemap.find('#') != std::string::npos;
  sameDocument = hash && before.empty() && !after.empty();
  return hash ? after : usemap;
}

// Which placeholders of a project's page stand for maps of its project part.
struct TPlaceholders {
  std::vector<std::string> ImgNames;    // upper-cased, each taken once
  std::vector<std::string> BlockNames;  // upper-cased, each taken once

  static bool Take(std::vector<std::string>& names, const std::string& upper) {
    auto it = std::find(names.begin(), names.end(), upper);
    if (it == names.end()) return false;
    names.erase(it);
    return true;
  }
};

// The tags of html's text from its current range on; comments are passed over. An
// AREA belongs to the block of the last MAP start tag before it, up to its "</MAP>".
void ReadPageTags(THtmlText& html, TCheckedPage& page, TPlaceholders* placeholders) {
  // The block the AREA tags go into; null outside a block and in a placeholder block.
  TCheckedBlock* block = nullptr;
  for (html.NextTag(); html.Range.Pos != -1; html.NextTag()) {
    if (html.IsComment) continue;
    const bool img = html.IsTagNamed("IMG");
    const bool map = !img && html.IsTagNamed("MAP");
    const bool mapEnd = !img && !map && html.IsTagNamed("/MAP");
    const bool area = !img && !map && !mapEnd && html.IsTagNamed("AREA");
    if (!img && !map && !mapEnd && !area) continue;
    if (mapEnd) {
      block = nullptr;
      continue;
    }
    html.ParseTag();
    TCheckedTag tag{html.Range.Pos, ReadAttrs(html.Attrs, FirstAttr(html.Attrs))};
    if (img) {
      if (placeholders && tag.Attrs.Value("USEMAP")) {
        bool same = false;
        const std::string name = UsedName(*tag.Attrs.Value("USEMAP"), same);
        if (same && TPlaceholders::Take(placeholders->ImgNames, UpperCase(name))) continue;
      }
      page.Imgs.push_back(std::move(tag));
    } else if (map) {
      const std::string name = tag.Attrs.ValueOr("NAME");
      block = nullptr;
      if (placeholders && TPlaceholders::Take(placeholders->BlockNames, UpperCase(name))) continue;
      page.Blocks.push_back({tag.Pos, name, {}});
      block = &page.Blocks.back();
    } else if (block) {
      block->Areas.push_back(std::move(tag));
    }
  }
}

TCheckedPage ReadPage(std::string_view text) {
  THtmlText html;
  html.Text = text;
  html.Range = MakeRange(1, 0);
  TCheckedPage page;
  ReadPageTags(html, page, nullptr);
  return page;
}

// A project: its ZONMAP tags give an IMG and a block each, the ZONAREA tags of its
// exportable layers the block's areas; the page after "</ZONDOC>" gives the rest, its
// placeholders of the project's maps left out. A text without a ZONDOC tag is all page.
TCheckedPage ReadProject(std::string_view text) {
  THtmlText html;
  html.Text = text;
  TCheckedPage page;
  html.FindFirstTag("ZONDOC");
  if (html.Range.Pos == -1) {
    html.Range = MakeRange(1, 0);
    ReadPageTags(html, page, nullptr);
    return page;
  }
  TPlaceholders placeholders;
  TCheckedBlock* block = nullptr;
  bool exportable = false;
  for (html.NextTag(); html.Range.Pos != -1; html.NextTag()) {
    if (html.IsComment) continue;
    html.ParseTag();
    const TAttrList& attrs = html.Attrs;
    const std::string name = attrs.Count() > 0 ? attrs.ValueAt(0) : std::string();
    if (name == "/ZONDOC") break;
    if (name == "ZONMAP") {
      // The map's IMG: its picture and size, and the IMG's own attributes after OTHER.
      const int first = FirstAttr(attrs);
      int other = first;
      while (other < attrs.Count() && !(attrs.NameAt(other).empty() && attrs.ValueAt(other) == "OTHER"))
        ++other;
      const TTagAttrs keys = ReadAttrs(attrs, first, other);
      TCheckedTag img{html.Range.Pos, ReadAttrs(attrs, std::min(other + 1, attrs.Count()))};
      const std::string mapName = keys.ValueOr("NAME");
      img.Attrs.Named.emplace_back("USEMAP", "#" + mapName);
      for (const char* key : {"SRC", "WIDTH", "HEIGHT"})
        if (const std::string* value = keys.Value(key)) img.Attrs.Named.emplace_back(key, *value);
      page.Imgs.push_back(std::move(img));
      page.Blocks.push_back({html.Range.Pos, mapName, {}});
      block = &page.Blocks.back();
      placeholders.ImgNames.push_back(UpperCase(mapName));
      placeholders.BlockNames.push_back(UpperCase(mapName));
    } else if (name == "/ZONMAP") {
      block = nullptr;
    } else if (name == "ZONLAYER") {
      exportable = ReadAttrs(attrs, FirstAttr(attrs)).Has("EXPORTABLE");
    } else if (name == "ZONAREA") {
      if (block && exportable)
        block->Areas.push_back({html.Range.Pos, ReadAttrs(attrs, FirstAttr(attrs))});
    }
  }
  if (html.Range.Pos != -1) {
    html.Range = MakeRange(html.Range.Pos + html.Range.Len, 0);
    ReadPageTags(html, page, &placeholders);
  }
  // The page's own tags come after the project part, so the order holds.
  return page;
}

// The 1-based line of a position: CR LF, CR and LF each end a line.
class TLineIndex {
public:
  explicit TLineIndex(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      if (text[i] == '\r' || text[i] == '\n') Starts.push_back(static_cast<int>(i) + 2);
    }
  }
  int LineOf(int pos) const {
    return static_cast<int>(std::upper_bound(Starts.begin(), Starts.end(), pos) - Starts.begin()) + 1;
  }

private:
  std::vector<int> Starts;  // 1-based positions where lines 2, 3 ... begin
};

bool BlankOnly(std::string_view text) {
  return std::all_of(text.begin(), text.end(), IsSpaceChar);
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if ((c | 0x20) >= 'a' && (c | 0x20) <= 'f') return (c | 0x20) - 'a' + 10;
  return -1;
}

// %XX as the byte it stands for.
std::string PercentDecoded(std::string_view path) {
  std::string out;
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (path[i] == '%' && i + 2 < path.size() && HexValue(path[i + 1]) >= 0 &&
        HexValue(path[i + 2]) >= 0) {
      out += static_cast<char>(HexValue(path[i + 1]) * 16 + HexValue(path[i + 2]));
      i += 2;
    } else {
      out += path[i];
    }
  }
  return out;
}

class TChecker {
public:
  TChecker(std::string_view text, const TCheckFiles& files) : Lines(text), Files(files) {}

  std::vector<TPageFinding> Run(const TCheckedPage& page) {
    // The first block of each name is the one an IMG uses.
    std::unordered_map<std::string, std::size_t> firstBlock;
    for (std::size_t b = 0; b < page.Blocks.size(); ++b)
      firstBlock.try_emplace(UpperCase(page.Blocks[b].Name), b);

    std::vector<const TCheckedTag*> userOf(page.Blocks.size(), nullptr);
    for (const TCheckedTag& img : page.Imgs) {
      const std::string* usemap = img.Attrs.Value("USEMAP");
      if (!usemap || usemap->empty()) continue;
      bool same = false;
      const std::string name = UsedName(*usemap, same);
      if (!img.Attrs.Value("ALT"))
        Add(img.Pos, TCheckCode::ImgAltMissing, MapWords(name) + ": the IMG has no ALT", name);
      auto found = same ? firstBlock.find(UpperCase(name)) : firstBlock.end();
      if (found == firstBlock.end()) {
        Add(img.Pos, TCheckCode::UsemapUnknown,
            MapWords(name) + ": USEMAP=\"" + *usemap + "\" names no MAP of the page", name);
        continue;
      }
      if (!userOf[found->second]) userOf[found->second] = &img;
    }

    // Every name an area's ID must not take: the maps' names, and the earlier IDs.
    std::unordered_map<std::string, int> taken;
    for (const TCheckedBlock& block : page.Blocks)
      taken.try_emplace(UpperCase(block.Name), block.Pos);

    for (std::size_t b = 0; b < page.Blocks.size(); ++b) {
      const TCheckedBlock& block = page.Blocks[b];
      const bool first = firstBlock[UpperCase(block.Name)] == b;
      if (!userOf[b])
        Add(block.Pos, TCheckCode::MapUnused, MapWords(block.Name) + ": no IMG uses the map",
            block.Name, -1, first);
      std::optional<std::pair<int, int>> size;
      if (userOf[b]) size = PictureSize(*userOf[b]);
      // Reserved, so that the pointers of earlier stay valid.
      std::vector<TTagShape> shapes;
      shapes.reserve(block.Areas.size());
      std::vector<const TTagShape*> earlier;
      for (std::size_t a = 0; a < block.Areas.size(); ++a) {
        const TCheckedTag& area = block.Areas[a];
        const int index = static_cast<int>(a);
        const std::string who = AreaWords(block.Name, area.Attrs);
        auto add = [&](TCheckCode code, const std::string& text) {
          Add(area.Pos, code, who + ": " + text, block.Name, index, first);
        };
        const std::string* href = area.Attrs.Value("HREF");
        if (href && !area.Attrs.Has("NOHREF") && BlankOnly(area.Attrs.ValueOr("ALT")))
          add(TCheckCode::AreaAltMissing, "a link without ALT text");

        shapes.emplace_back(area.Attrs.ValueOr("SHAPE"), area.Attrs.ValueOr("COORDS"));
        const TTagShape& shape = shapes.back();
        const bool geometric = userOf[b] != nullptr;
        if (geometric && shape.Empty()) add(TCheckCode::AreaEmpty, "the shape covers no pixel");

        const std::string id = area.Attrs.ValueOr("ID");
        if (!id.empty()) {
          auto [it, fresh] = taken.try_emplace(UpperCase(id), area.Pos);
          if (!fresh)
            add(TCheckCode::IdDuplicate,
                "the ID is already used on line " + std::to_string(Lines.LineOf(it->second)));
        }

        if (geometric && !shape.Empty()) {
          const TRect r = shape.Bounds();
          if (size && (r.Left < 0 || r.Top < 0 || r.Right > size->first || r.Bottom > size->second))
            add(TCheckCode::AreaOutside, "lies outside the picture of " + std::to_string(size->first) +
                                             "x" + std::to_string(size->second));
          const long long w = static_cast<long long>(r.Right) - r.Left;
          const long long h = static_cast<long long>(r.Bottom) - r.Top;
          if (w < MinTargetSize || h < MinTargetSize)
            add(TCheckCode::AreaSmall, "the target is " + std::to_string(w) + "x" + std::to_string(h) +
                                           " pixels, smaller than 24x24");
          if (ShapeCovered(shape, earlier, CoverLeft))
            add(TCheckCode::AreaCovered, "earlier areas cover it whole, no click can reach it");
        }

        earlier.push_back(&shape);

        if (href && BrokenLink(*href))
          add(TCheckCode::LinkBroken, "HREF=\"" + *href + "\" names no file beside the page");
        if (href && *href == "#") add(TCheckCode::HrefPlaceholder, "HREF=\"#\" goes nowhere");
      }
    }

    std::stable_sort(Found.begin(), Found.end(), [](const TPageFinding& a, const TPageFinding& b) {
      if (a.Pos != b.Pos) return a.Pos < b.Pos;
      return a.Code < b.Code;
    });
    return std::move(Found);
  }

private:
  static std::string MapWords(const std::string& name) { return "map \"" + name + "\""; }

  static std::string AreaWords(const std::string& map, const TTagAttrs& attrs) {
    const std::string id = attrs.ValueOr("ID");
    if (!id.empty()) return MapWords(map) + ", area \"" + id + "\"";
    return MapWords(map) + ", area COORDS=\"" + attrs.ValueOr("COORDS") + "\"";
  }

  void Add(int pos, TCheckCode code, std::string text, const std::string& map, int area = -1,
           bool first = true) {
    TPageFinding finding;
    finding.Line = Lines.LineOf(pos);
    finding.Code = code;
    finding.Text = std::move(text);
    finding.MapName = map;
    finding.AreaIndex = area;
    finding.FirstBlock = first;
    finding.Pos = pos;
    Found.push_back(std::move(finding));
  }

  // The IMG's WIDTH and HEIGHT, each else the picture's own.
  std::optional<std::pair<int, int>> PictureSize(const TCheckedTag& img) const {
    int width = StrToIntOrZero(img.Attrs.ValueOr("WIDTH"));
    int height = StrToIntOrZero(img.Attrs.ValueOr("HEIGHT"));
    if ((width <= 0 || height <= 0) && Files.PictureSize) {
      const std::string src = img.Attrs.ValueOr("SRC");
      if (src.empty()) return std::nullopt;
      const auto picture = Files.PictureSize(MakeAbsolutePath(src, Files.BaseDir));
      if (!picture) return std::nullopt;
      if (width <= 0) width = picture->first;
      if (height <= 0) height = picture->second;
    }
    if (width <= 0 || height <= 0) return std::nullopt;
    return std::make_pair(width, height);
  }

  // A relative HREF whose file (the part before "?" or "#") is not beside the page.
  bool BrokenLink(const std::string& href) const {
    if (href.empty() || href[0] == '#' || href[0] == '/' || HasUrlScheme(href) || !Files.Exists)
      return false;
    const std::string path = href.substr(0, href.find_first_of("?#"));
    if (path.empty()) return false;
    if (Files.Exists(MakeAbsolutePath(path, Files.BaseDir))) return false;
    const std::string decoded = PercentDecoded(path);
    return decoded == path || !Files.Exists(MakeAbsolutePath(decoded, Files.BaseDir));
  }

  TLineIndex Lines;
  const TCheckFiles& Files;
  long long CoverLeft = CoverBudget;
  std::vector<TPageFinding> Found;
};

}  // namespace

std::string_view CheckCodeName(TCheckCode code) {
  switch (code) {
    case TCheckCode::ImgAltMissing: return "img-alt-missing";
    case TCheckCode::AreaAltMissing: return "area-alt-missing";
    case TCheckCode::AreaEmpty: return "area-empty";
    case TCheckCode::IdDuplicate: return "id-duplicate";
    case TCheckCode::UsemapUnknown: return "usemap-unknown";
    case TCheckCode::AreaOutside: return "area-outside";
    case TCheckCode::AreaSmall: return "area-small";
    case TCheckCode::AreaCovered: return "area-covered";
    case TCheckCode::LinkBroken: return "link-broken";
    case TCheckCode::HrefPlaceholder: return "href-placeholder";
    case TCheckCode::MapUnused: return "map-unused";
  }
  return "";
}

TCheckSeverity CheckCodeSeverity(TCheckCode code) {
  return code < TCheckCode::AreaOutside ? TCheckSeverity::Error : TCheckSeverity::Warning;
}

TCheckFiles FilesBeside(std::string baseDir) {
  TCheckFiles files;
  files.BaseDir = std::move(baseDir);
  files.Exists = [](const std::string& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
  };
  files.PictureSize = [](const std::string& path) -> std::optional<std::pair<int, int>> {
    TPicture picture;
    LoadPicture(path, picture);
    if (picture.Empty()) return std::nullopt;
    return std::make_pair(picture.Width(), picture.Height());
  };
  return files;
}

std::vector<TPageFinding> CheckPageText(std::string_view page, const TCheckFiles& files) {
  return TChecker(page, files).Run(ReadPage(page));
}

std::vector<TPageFinding> CheckProjectText(std::string_view project, const TCheckFiles& files) {
  return TChecker(project, files).Run(ReadProject(project));
}

std::string FindingLine(std::string_view in, const TPageFinding& finding) {
  std::string line(in);
  line += ':';
  line += std::to_string(finding.Line);
  line += CheckCodeSeverity(finding.Code) == TCheckSeverity::Error ? ": error: " : ": warning: ";
  line += CheckCodeName(finding.Code);
  line += ": ";
  line += finding.Text;
  return line;
}

}  // namespace zonemap

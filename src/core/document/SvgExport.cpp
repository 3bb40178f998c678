/*
 * Writes a map as SVG text in one pass. MapSvgText gathers the areas of the exportable layers,
 * settles the picture's size, then writes the style, the image and one link per area. Page text
 * goes through AppendAttr or AppendXml, which keep the XML well formed, while numbers are written
 * directly. Paths depend on the output folder, which ExportMapSvg takes from the file name.
 */
#include "document/SvgExport.h"

#include <algorithm>

#include "model/Area.h"
#include "model/CircArea.h"
#include "model/Layer.h"
#include "model/Map.h"
#include "model/PolyArea.h"
#include "model/RectArea.h"
#include "platform/SafeFile.h"
#include "shell/State.h"
#include "shell/Utils.h"
#include "text/TextHelpers.h"

namespace zonemap {

namespace {

// The fill is transparent and not none because a shape without fill would catch the pointer only
// on its outline, and hovering inside would do nothing. The non-scaling stroke stays 2 wide
// however far the picture is scaled.
constexpr std::string_view SvgStyle =
    "<style>\n"
    "a > * { fill: transparent; stroke: none; }\n"
    "a:hover > *, a:focus > * { fill: rgba(0, 96, 223, 0.25); stroke: #0060df; "
    "stroke-width: 2; vector-effect: non-scaling-stroke; }\n"
    "</style>\n";

// A value in display form (in single quotes when it was written so) as the value itself.
std::string PlainValue(const std::string& display) {
  // The length test matters for a lone quote, which is both first and last character: size - 2
  // would wrap round there.
  if (display.size() >= 2 && display.front() == '\'' && display.back() == '\'')
    return display.substr(1, display.size() - 2);
  return display;
}

// Length of the UTF-8 sequence at text[i], 0 when it is not a whole valid one.
std::size_t Utf8Length(std::string_view text, std::size_t i) {
  // The lead byte alone sets the length, and each following byte must have the form 10xxxxxx. C3
  // A9 gives 2; C3 at the end of the text, or before a plain letter, gives 0. C0 and C1 could only
  // start overlong forms and are refused.
  const auto lead = static_cast<unsigned char>(text[i]);
  std::size_t length = 0;
  if (lead >= 0xC2 && lead <= 0xDF) length = 2;
  else if (lead >= 0xE0 && lead <= 0xEF) length = 3;
  else if (lead >= 0xF0 && lead <= 0xF4) length = 4;
  else return 0;
  if (i + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k)
    if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 0;
  return length;
}

// An "&" at text[i] that starts a reference XML knows: one of its five names or a
// character number.
bool XmlReferenceAt(std::string_view text, std::size_t i) {
  // The name is what lies between "&" and the next ";", however far off. "&#233;" gives "#233" and
  // passes; "&nbsp;" gives a name XML does not define, so AppendXml writes "&amp;nbsp;".
  const std::size_t end = text.find(';', i);
  if (end == std::string_view::npos) return false;
  const std::string_view name = text.substr(i + 1, end - i - 1);
  for (const std::string_view known : {"amp", "lt", "gt", "quot", "apos"})
    if (name == known) return true;
  if (name.size() < 2 || name[0] != '#') return false;
  const bool hex = name[1] == 'x' || name[1] == 'X';
  const std::string_view digits = name.substr(hex ? 2 : 1);
  if (digits.empty()) return false;
  return std::all_of(digits.begin(), digits.end(), [hex](char c) {
    // Setting bit 0x20 folds A to F onto a to f, so both cases pass with one test.
    return (c >= '0' && c <= '9') || (hex && (((c | 0x20) >= 'a' && (c | 0x20) <= 'f')));
  });
}

// Text of the page for XML: the page's own references stay, the markup characters are
// escaped, UTF-8 passes and every other byte above 127 is read as the character of that
// number (the single-byte reading), control characters become blanks.
void AppendXml(std::string& out, std::string_view text) {
  // The tests run in order: markup first, then control characters and plain ASCII, so that only
  // bytes above 127 reach the UTF-8 test. A lone E9 there becomes "&#xE9;".
  static constexpr char Hex[] = "0123456789ABCDEF";
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const auto byte = static_cast<unsigned char>(c);
    if (c == '&') out += XmlReferenceAt(text, i) ? "&" : "&amp;";
    else if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else if (c == '"') out += "&quot;";
    else if (byte < 0x20) out += (c == '\t' || c == '\n' || c == '\r') ? c : ' ';
    else if (byte < 0x80) out += c;
    else if (const std::size_t length = Utf8Length(text, i)) {
      out.append(text.substr(i, length));
      // The loop itself steps over the last byte of the sequence.
      i += length - 1;
    } else {
      out += "&#x";
      out += Hex[byte >> 4];
      out += Hex[byte & 15];
      out += ';';
    }
  }
}

void AppendAttr(std::string& out, std::string_view name, std::string_view value) {
  out += ' ';
  out += name;
  out += "=\"";
  AppendXml(out, value);
  out += '"';
}

void AppendNumberAttr(std::string& out, std::string_view name, long long value) {
  out += ' ';
  out += name;
  out += "=\"";
  out += std::to_string(value);
  out += '"';
}

bool HasNoHref(const TArea& area) {
  const TAttrList& other = area.OtherAttrs();
  for (int i = 0; i < other.Count(); ++i) {
    // An attribute that has no name is compared by its value, so a bare word is found as well as a
    // named one.
    const std::string word = other.NameAt(i).empty() ? other.ValueAt(i) : other.NameAt(i);
    if (SameText(word, "NOHREF")) return true;
  }
  return false;
}

// A relative HREF of the page, made relative to outDir.
std::string RebasedHref(const std::string& href, const std::string& outDir) {
  // An empty HREF, a fragment, a path from the root and an address with a scheme do not depend on
  // the page's folder, so they stay as written.
  if (href.empty() || href[0] == '#' || href[0] == '/' || HasUrlScheme(href)) return href;
  return MakeRelativePath(MakeAbsolutePath(href, State().HtmlDir), outDir);
}

void AppendShape(std::string& out, const TArea& area) {
  if (const auto* rect = dynamic_cast<const TRectArea*>(&area)) {
    out += "<rect";
    AppendNumberAttr(out, "x", rect->Left());
    AppendNumberAttr(out, "y", rect->Top());
    // Widened before subtracting, so that far apart coordinates cannot overflow an int: Left 10
    // and Right 110 give 100.
    AppendNumberAttr(out, "width", static_cast<long long>(rect->Right()) - rect->Left());
    AppendNumberAttr(out, "height", static_cast<long long>(rect->Bottom()) - rect->Top());
  } else if (const auto* circle = dynamic_cast<const TCircArea*>(&area)) {
    out += "<circle";
    AppendNumberAttr(out, "cx", circle->CentreX());
    AppendNumberAttr(out, "cy", circle->CentreY());
    AppendNumberAttr(out, "r", circle->Radius());
  } else {
    // Every area that is neither rectangle nor circle is drawn from its points, as in "0,0 10,0
    // 10,5".
    out += "<polygon points=\"";
    const TNodes& points = area.Points();
    for (int i = 0; i < points.Count(); ++i) {
      if (i > 0) out += ' ';
      out += std::to_string(points.X(i));
      out += ',';
      out += std::to_string(points.Y(i));
    }
    out += '"';
  }
  out += "/>";
}

}  // namespace

std::string MapSvgText(const TMap& map, const std::string& outDir) {
  std::vector<const TArea*> areas;
  for (int l = 0; l < map.ChildCount(); ++l) {
    const TLayer& layer = *map.LayerAt(l);
    if (!layer.Exportable()) continue;
    for (int a = 0; a < layer.ChildCount(); ++a) areas.push_back(layer.AreaAt(a));
  }
  // A map without a size takes the one its areas need.
  long long width = map.Width();
  long long height = map.Height();
  // One missing dimension is enough to measure both, and a given one then acts as a minimum: width
  // 300 and height 0 with an area reaching 350,120 give 350 by 120.
  if (width <= 0 || height <= 0) {
    for (const TArea* area : areas) {
      const TRect r = area->Bounds();
      width = std::max<long long>(width, r.Right);
      height = std::max<long long>(height, r.Bottom);
    }
    // With no areas the size could still be 0, and a viewBox of zero width or height shows
    // nothing.
    width = std::max<long long>(width, 1);
    height = std::max<long long>(height, 1);
  }

  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out += "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + std::to_string(width) + ' ' +
         std::to_string(height) + "\" width=\"100%\">\n";
  out += SvgStyle;
  // Written before the links because SVG paints in document order: the shapes must lie over the
  // picture to get the pointer.
  if (!map.ImageSrc().empty()) {
    out += "<image";
    AppendAttr(out, "href", MakeRelativePath(map.ImageSrc(), outDir));
    AppendNumberAttr(out, "width", width);
    AppendNumberAttr(out, "height", height);
    out += "/>\n";
  }
  for (const TArea* area : areas) {
    const std::string href = PlainValue(area->GetAttr(AreaAttrIndex::Href));
    const std::string target = PlainValue(area->GetAttr(AreaAttrIndex::Target));
    const std::string alt = PlainValue(area->GetAttr(AreaAttrIndex::Alt));
    out += "<a";
    // An area that is no link is an <a> without href, which goes nowhere.
    if (!href.empty() && !HasNoHref(*area)) {
      AppendAttr(out, "href", RebasedHref(href, outDir));
      AppendAttr(out, "target", target.empty() ? "_parent" : target);
    }
    if (!alt.empty()) AppendAttr(out, "aria-label", alt);
    out += '>';
    // The same text twice: aria-label names the link for assistive technology, the title child is
    // what browsers show as a tooltip.
    if (!alt.empty()) {
      out += "<title>";
      AppendXml(out, alt);
      out += "</title>";
    }
    AppendShape(out, *area);
    out += "</a>\n";
  }
  out += "</svg>\n";
  return out;
}

void ExportMapSvg(const TMap& map, const std::string& fileName) {
  const std::size_t slash = fileName.rfind('/');
  // The slash is kept: "/tmp/a.svg" gives "/tmp/". A bare file name gives an empty folder.
  const std::string folder = slash == std::string::npos ? std::string() : fileName.substr(0, slash + 1);
  WriteFileSafely(fileName, MapSvgText(map, folder));
}

}  // namespace zonemap

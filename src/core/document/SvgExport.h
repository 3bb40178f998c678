#pragma once
// A map as a standalone SVG picture that scales with its container, with no script:
// the picture, and over it one link per area of the exportable layers, in the map's
// area order, each shape transparent until the pointer is over it or the keyboard
// focus is on it. Put in a page with <object data="map.svg" type="image/svg+xml"> or
// written inline; it takes the width of its container and keeps its proportions.

#include <string>

namespace zonemap {

class TDoc;
class TMap;

// The SVG text of map, for a file in outDir (a folder ending with "/"): the picture's
// path and the relative HREFs of the page (relative to HtmlDir) are written relative
// to outDir. An area without TARGET gets target="_parent", so that inside an <object>
// its link replaces the page, as it does on the page itself.
std::string MapSvgText(const TMap& map, const std::string& outDir);

// Writes MapSvgText into fileName safely; a failed write throws EFileError.
void ExportMapSvg(const TMap& map, const std::string& fileName);

}  // namespace zonemap

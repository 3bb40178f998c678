#pragma once
// zonemap-cli list IN: the maps, layers and areas of a document, one per line.

#include <ostream>
#include <string>
#include <vector>

namespace zonemap {

class TDoc;

int RunList(const std::vector<std::string>& args);

// One line per map, layer and area in the order of the tree, indented two blanks per
// level below the maps. Picture paths are relative to HtmlDir.
void ListDocument(const TDoc& doc, std::ostream& out);

}  // namespace zonemap

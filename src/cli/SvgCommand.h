#pragma once
// zonemap-cli svg IN MAP OUT: one map of IN as a responsive SVG picture.

#include <string>
#include <vector>

namespace zonemap {

// Opens IN as the editor's Open does and writes the map named MAP (compared without
// regard to case) into OUT. Status 1 when IN cannot be opened, there is no such map or
// OUT cannot be written.
int RunSvg(const std::vector<std::string>& args);

}  // namespace zonemap

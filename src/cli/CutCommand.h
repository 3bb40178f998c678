#pragma once
// zonemap-cli cut IN [MAP]: opens IN and cuts a map into parts, as Cut Map does.

#include <string>
#include <vector>

namespace zonemap {

// MAP names the map (compared without regard to case); without it the map that is
// active after opening is cut. Fails when there is no such map, when the cut refused
// (its message says why) and when a part could not be written.
int RunCut(const std::vector<std::string>& args);

}  // namespace zonemap

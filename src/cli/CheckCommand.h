#pragma once
// zonemap-cli check IN: the faults of the page's image maps, one line per finding.

#include <string>
#include <vector>

namespace zonemap {

// IN is an HTML page, or a project when it ends in .zon, read as it is written. Each
// finding goes to standard output as "IN:LINE: SEVERITY: CODE: text", in the page's
// order. Status 1 when an error was found or IN cannot be read, 0 otherwise.
int RunCheck(const std::vector<std::string>& args);

}  // namespace zonemap

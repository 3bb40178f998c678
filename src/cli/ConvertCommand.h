#pragma once
// zonemap-cli convert IN OUT: opens IN and saves it as OUT, as Open and Save As do.

#include <string>
#include <vector>

namespace zonemap {

int RunConvert(const std::vector<std::string>& args);

}  // namespace zonemap

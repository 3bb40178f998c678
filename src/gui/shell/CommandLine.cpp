/*
 * Rebuilds a name the shell split: "my" and "map.html" give "my map.html".
 */
#include "shell/CommandLine.h"

namespace zonemap {

std::string FileToOpenFromArguments(int argc, const char* const* argv) {
  std::string file;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) file += ' ';
    file += argv[i];
  }
  return file;
}

}  // namespace zonemap

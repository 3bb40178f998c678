#pragma once
// The file named on the command line: all arguments after the program's own name
// joined with single blanks, so that an unquoted path with blanks still names one file.
// No arguments give the empty text.

#include <string>

namespace zonemap {

std::string FileToOpenFromArguments(int argc, const char* const* argv);

}  // namespace zonemap

#pragma once
// Writing a page or a project file. What the program writes it must open again: a file
// larger than the largest one it reads is not written at all.

#include <string>
#include <string_view>

namespace zonemap {

// Writes bytes to fileName safely. More than MaxPageFileSize bytes throw EFileError
// naming the file and the limit before anything is written.
void WritePageFile(const std::string& fileName, std::string_view bytes);

}  // namespace zonemap

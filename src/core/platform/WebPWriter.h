#pragma once
// Writing a picture as a lossless WebP file: the part images of a cut WebP map.

#include <string>

#include "platform/Picture.h"

namespace zonemap {

// The lossless WebP file of a picture: an RGB picture's pixels exactly; an indexed
// picture's colours (with their alpha) exactly. An empty picture gives the empty text.
std::string EncodeWebP(const TPicture& bitmap);

// Writes EncodeWebP (bitmap) to fileName, replacing an existing file through a
// temporary file in the same folder. An empty picture and a failed write throw
// EFileError naming fileName; the old file is then untouched.
void SaveBitmapAsWebP(const TPicture& bitmap, const std::string& fileName);

}  // namespace zonemap

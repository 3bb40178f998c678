#pragma once
// Writing a picture as a PNG file: the part images of a cut PNG map.

#include <string>

#include "platform/Picture.h"

namespace zonemap {

// The PNG file of a picture, lossless. An indexed picture stays indexed at 8 bits: its
// palette unchanged (with black entries added for indices past it, as the format needs
// a colour for every index used), the alpha of its entries and its transparent index
// as tRNS, its indices exactly. An RGB picture gives an 8-bit RGB file. An empty
// picture gives the empty text.
std::string EncodePng(const TPicture& bitmap);

// Writes EncodePng (bitmap) to fileName, replacing an existing file through a temporary
// file in the same folder. An empty picture and a failed write throw EFileError naming
// fileName; the old file is then untouched.
void SaveBitmapAsPng(const TPicture& bitmap, const std::string& fileName);

}  // namespace zonemap

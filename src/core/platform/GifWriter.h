#pragma once
// Writing an 8-bit palette picture as a GIF file: the part images of a cut map.

#include <string>

#include "platform/Picture.h"

namespace zonemap {

// The GIF file of an indexed picture: one frame of the picture's size, the palette
// copied unchanged and the indices exactly as held. The colour table has a power of
// two entries, at least 2, enough for the palette and for the largest index the
// pixels use (a picture may hold indices past its palette; the extra entries are
// black). A transparent index is kept. An empty or RGB picture gives the empty text,
// as GIF holds neither.
std::string EncodeGif(const TPicture& bitmap);

// Writes EncodeGif (bitmap) to fileName, replacing an existing file through a
// temporary file in the same folder. A picture that cannot be a GIF, and a failed
// write, throw EFileError naming fileName; the old file is then untouched.
void SaveBitmapAsGif(const TPicture& bitmap, const std::string& fileName);

}  // namespace zonemap

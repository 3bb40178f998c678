#pragma once
// Loading a map's picture from a file.

#include <cstdint>
#include <string>

#include "platform/Picture.h"

namespace zonemap {

// Files larger than this are not read: no picture within the size limit needs as much.
inline constexpr std::uintmax_t MaxPictureFileSize = 256u * 1024 * 1024;

// Loads fileName into picture, chosen by the extension in upper case: ".GIF" (the first
// frame), ".JPG" or ".JPEG". Any other extension, a file that cannot be read, a damaged
// or truncated picture and one larger than the limit leave picture empty; no message is
// shown, the caller tests Empty. Percent-done goes to PictureProgress.
void LoadPicture(const std::string& fileName, TPicture& picture);

}  // namespace zonemap

#pragma once
// Decoding of a JPEG file held in memory into an RGB picture.

#include <optional>
#include <string_view>

#include "platform/Picture.h"
#include "platform/PictureProgress.h"

namespace zonemap {

// The file starts with a JPEG start-of-image marker.
bool IsJpeg(std::string_view bytes);
// The size in the first frame header (SOF), or nothing when none can be read.
std::optional<TPictureSize> JpegHeaderSize(std::string_view bytes);

// The JPEG in bytes as R, G, B pixels (grey and CMYK files are converted). Any error or
// warning of the decoder (damaged or truncated data), and a size larger than the
// picture limit, give an empty picture. Reports the rows as percent done.
TPicture DecodeJpeg(std::string_view bytes, const TPictureProgress& progress = {});

}  // namespace zonemap

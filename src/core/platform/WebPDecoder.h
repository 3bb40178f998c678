#pragma once
// Decoding of a WebP file held in memory into an RGB picture.

#include <optional>
#include <string_view>

#include "platform/Picture.h"
#include "platform/PictureProgress.h"

namespace zonemap {

// The file is a RIFF container of WebP.
bool IsWebP(std::string_view bytes);
// The size in the header (the canvas of an animation), or nothing when there is no
// readable header.
std::optional<TPictureSize> WebPHeaderSize(std::string_view bytes);

// The WebP in bytes, lossy or lossless, as R, G, B pixels, transparency drawn over
// PictureBackground. An animated WebP gives its first frame on the canvas (the canvas
// around the frame is transparent). Damaged or truncated data and a canvas or frame
// larger than the picture limit give an empty picture. Reports the rows decoded as
// percent done.
TPicture DecodeWebP(std::string_view bytes, const TPictureProgress& progress = {});

}  // namespace zonemap

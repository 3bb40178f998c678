#pragma once
// Decoding of a GIF file held in memory into a still picture.

#include <optional>
#include <string_view>

#include "platform/Picture.h"
#include "platform/PictureProgress.h"

namespace zonemap {

// The file starts with a GIF signature ("GIF87a" or "GIF89a").
bool IsGif(std::string_view bytes);
// The size of the logical screen, or nothing when there is no readable header.
std::optional<TPictureSize> GifHeaderSize(std::string_view bytes);

// The first frame of the GIF in bytes, composed on the logical screen as 8-bit palette
// indices (pixels outside the frame get the transparent index, else the background
// index), with the frame's own palette, else the global one, else a grey ramp. Damaged
// or truncated data, a file without a frame, and a screen or frame larger than the
// picture limit give an empty picture. Reports the frame's rows as percent done.
TPicture DecodeGif(std::string_view bytes, const TPictureProgress& progress = {});

}  // namespace zonemap

#pragma once
// Decoding of a PNG file held in memory into a still picture.

#include <optional>
#include <string_view>

#include "platform/Picture.h"
#include "platform/PictureProgress.h"

namespace zonemap {

// The file starts with the PNG signature.
bool IsPng(std::string_view bytes);
// The size in the header (IHDR), or nothing when there is no readable header.
std::optional<TPictureSize> PngHeaderSize(std::string_view bytes);

// The PNG in bytes. A palette PNG stays indexed: its palette, its indices at every bit
// depth, and the alpha of its entries (tRNS). Every other PNG (grey, grey and alpha,
// RGB, RGBA, any bit depth) becomes RGB at 8 bits, 16-bit levels scaled, transparency
// drawn over PictureBackground. Interlaced files give the same picture. An animated
// PNG gives its default image, which is the first frame wherever the animation starts
// with it. Damaged or truncated data (an error of the decoder; its warnings are
// ignored) and a size larger than the picture limit give an empty picture. Reports the
// rows read as percent done.
TPicture DecodePng(std::string_view bytes, const TPictureProgress& progress = {});

}  // namespace zonemap

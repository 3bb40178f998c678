#pragma once
// What the picture targets check of a decoder: for any bytes, an empty picture, or one of
// the pixel formats the decoder promises, within the picture limit, whose rows have its
// width and all draw; percent-done reports only rise and stay within 0 to 100.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "platform/Picture.h"
#include "platform/PictureProgress.h"

namespace zonemap::fuzz {

using TDecoder = TPicture (*)(std::string_view bytes, const TPictureProgress& progress);

inline void CheckDecoder(TDecoder decode, const std::uint8_t* data, std::size_t size,
                         std::initializer_list<TPixelFormat> formats) {
  int lastPercent = -1;
  const TPictureProgress progress = [&](int percent) {
    ZONEMAP_FUZZ_CHECK(percent > lastPercent && percent >= 0 && percent <= 100, "progress");
    lastPercent = percent;
  };
  const TPicture picture = decode(std::string_view(reinterpret_cast<const char*>(data), size), progress);
  if (picture.Empty()) return;
  bool promised = false;
  for (TPixelFormat format : formats) promised = promised || picture.Format() == format;
  ZONEMAP_FUZZ_CHECK(promised && picture.BytesPerPixel() == (picture.IsIndexed() ? 1 : 3), "format");
  ZONEMAP_FUZZ_CHECK(PictureSizeFits(picture.Width(), picture.Height()), "size");
  ZONEMAP_FUZZ_CHECK(picture.Palette().size() <= 256 && picture.PaletteAlpha().size() <= 256, "palette");
  std::vector<std::uint32_t> argb(static_cast<std::size_t>(picture.Width()));
  for (int y = 0; y < picture.Height(); ++y) {
    ZONEMAP_FUZZ_CHECK(picture.Row(y).size() ==
                           static_cast<std::size_t>(picture.Width()) * picture.BytesPerPixel(),
                       "row");
    picture.ArgbRow(y, argb);
  }
}

}  // namespace zonemap::fuzz

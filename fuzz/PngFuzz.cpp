// PNG decoding of any bytes (DecodePng): an empty picture, or one within the size limit
// whose every row can be drawn.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "platform/PngDecoder.h"

using namespace zonemap;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  int lastPercent = -1;
  const TPictureProgress progress = [&](int percent) {
    ZONEMAP_FUZZ_CHECK(percent > lastPercent && percent >= 0 && percent <= 100, "progress");
    lastPercent = percent;
  };
  const TPicture picture =
      DecodePng(std::string_view(reinterpret_cast<const char*>(data), size), progress);
  if (picture.Empty()) return 0;
  ZONEMAP_FUZZ_CHECK(PictureSizeFits(picture.Width(), picture.Height()), "size");
  ZONEMAP_FUZZ_CHECK(picture.BytesPerPixel() == (picture.IsIndexed() ? 1 : 3), "format");
  ZONEMAP_FUZZ_CHECK(picture.Palette().size() <= 256 && picture.PaletteAlpha().size() <= 256, "palette");
  std::vector<std::uint32_t> argb(static_cast<std::size_t>(picture.Width()));
  for (int y = 0; y < picture.Height(); ++y) {
    ZONEMAP_FUZZ_CHECK(picture.Row(y).size() ==
                           static_cast<std::size_t>(picture.Width()) * picture.BytesPerPixel(),
                       "row");
    picture.ArgbRow(y, argb);
  }
  return 0;
}

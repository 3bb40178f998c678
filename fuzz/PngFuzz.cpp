// PNG decoding of any bytes (DecodePng): an empty picture, or an indexed or RGB one
// within the size limit whose every row can be drawn.

#include <cstddef>
#include <cstdint>

#include "PictureFuzz.h"
#include "platform/PngDecoder.h"

using namespace zonemap;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::CheckDecoder(DecodePng, data, size, {TPixelFormat::Indexed, TPixelFormat::Rgb});
  return 0;
}

// WebP decoding of any bytes (DecodeWebP): an empty picture, or an RGB one within the
// size limit whose every row can be drawn.

#include <cstddef>
#include <cstdint>

#include "PictureFuzz.h"
#include "platform/WebPDecoder.h"

using namespace zonemap;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::CheckDecoder(DecodeWebP, data, size, {TPixelFormat::Rgb});
  return 0;
}

// GIF decoding of any bytes (DecodeGif): an empty picture, or an indexed one within the
// size limit whose every row can be drawn.

#include <cstddef>
#include <cstdint>

#include "PictureFuzz.h"
#include "platform/GifDecoder.h"

using namespace zonemap;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::CheckDecoder(DecodeGif, data, size, {TPixelFormat::Indexed});
  return 0;
}

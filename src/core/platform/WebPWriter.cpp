/*
 * Turns a picture into lossless WebP bytes in memory through libwebp and saves them once they are
 * complete. A failed encoding comes back as an empty string, which the save step turns into an
 * exception before the file is touched.
 */
#include "platform/WebPWriter.h"

#include <webp/encode.h>

#include <vector>

#include "platform/FileError.h"
#include "platform/SafeFile.h"

namespace zonemap {

std::string EncodeWebP(const TPicture& bitmap) {
  if (bitmap.Empty()) return {};
  std::uint8_t* output = nullptr;
  std::size_t size = 0;
  if (bitmap.IsIndexed()) {
    // The colours of the indices, with their alpha, in R, G, B, A order.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(bitmap.Width()) * bitmap.Height() * 4);
    std::vector<std::uint32_t> line(static_cast<std::size_t>(bitmap.Width()));
    std::size_t at = 0;
    for (int y = 0; y < bitmap.Height(); ++y) {
      bitmap.ArgbRow(y, line);
      for (std::uint32_t argb : line) {
        // A pixel 0x80112233 is stored as the bytes 11 22 33 80.
        rgba[at++] = static_cast<std::uint8_t>(argb >> 16);
        rgba[at++] = static_cast<std::uint8_t>(argb >> 8);
        rgba[at++] = static_cast<std::uint8_t>(argb);
        rgba[at++] = static_cast<std::uint8_t>(argb >> 24);
      }
    }
    size = WebPEncodeLosslessRGBA(rgba.data(), bitmap.Width(), bitmap.Height(), bitmap.Width() * 4,
                                  &output);
  } else {
    // One pointer serves the whole picture, so the rows must follow one another without padding,
    // width * 3 bytes apart.
    size = WebPEncodeLosslessRGB(bitmap.Row(0).data(), bitmap.Width(), bitmap.Height(),
                                 bitmap.Width() * 3, &output);
  }
  std::string bytes;
  if (output && size > 0) bytes.assign(reinterpret_cast<const char*>(output), size);
  // The buffer is libwebp's, so it is released with WebPFree, after the copy.
  WebPFree(output);
  return bytes;
}

void SaveBitmapAsWebP(const TPicture& bitmap, const std::string& fileName) {
  const std::string bytes = EncodeWebP(bitmap);
  if (bytes.empty()) throw EFileError(fileName, "The WebP picture could not be made");
  WriteFileSafely(fileName, bytes);
}

}  // namespace zonemap

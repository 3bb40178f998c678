/*
 * Holds the table of picture formats and looks up entries by signature, file extension or type.
 * Each lookup walks the table in order and returns a pointer to the first match, or null. The
 * entries are static, so those pointers stay valid while the program runs.
 */
#include "platform/PictureCodecs.h"

#include "platform/GifDecoder.h"
#include "platform/GifWriter.h"
#include "platform/JpegDecoder.h"
#include "platform/PngDecoder.h"
#include "platform/PngWriter.h"
#include "platform/WebPDecoder.h"
#include "platform/WebPWriter.h"

namespace zonemap {

namespace {

constexpr std::string_view GifExtensions[] = {".GIF"};
constexpr std::string_view JpegExtensions[] = {".JPG", ".JPEG"};
constexpr std::string_view PngExtensions[] = {".PNG"};
constexpr std::string_view WebPExtensions[] = {".WEBP"};

// Each entry's extension span refers to the static arrays above. The last field is null for JPEG,
// so callers must test it before calling.
const TPictureCodec Codecs[] = {
    {TPictureFileType::Gif, GifExtensions, IsGif, GifHeaderSize, DecodeGif, SaveBitmapAsGif},
    {TPictureFileType::Jpeg, JpegExtensions, IsJpeg, JpegHeaderSize, DecodeJpeg, nullptr},
    {TPictureFileType::Png, PngExtensions, IsPng, PngHeaderSize, DecodePng, SaveBitmapAsPng},
    {TPictureFileType::WebP, WebPExtensions, IsWebP, WebPHeaderSize, DecodeWebP, SaveBitmapAsWebP},
};

// The extension from the last dot of the name (after the last "/"), upper-cased in
// ASCII only; empty without one.
std::string UpperExtension(std::string_view fileName) {
  const std::size_t slash = fileName.rfind('/');
  const std::size_t dot = fileName.rfind('.');
  // A dot before the last slash belongs to a directory: "v1.2/plan" has no extension, while
  // "v1.2/plan.png" gives ".PNG".
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return {};
  std::string extension(fileName.substr(dot));
  // Converted by hand so that the locale has no influence; other bytes stay as they are.
  for (char& c : extension)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return extension;
}

}  // namespace

std::span<const TPictureCodec> PictureCodecs() { return Codecs; }

const TPictureCodec* CodecByContent(std::string_view bytes) {
  for (const TPictureCodec& codec : Codecs)
    if (codec.HasSignature(bytes)) return &codec;
  return nullptr;
}

const TPictureCodec* CodecByExtension(std::string_view fileName) {
  const std::string extension = UpperExtension(fileName);
  for (const TPictureCodec& codec : Codecs)
    for (std::string_view known : codec.Extensions)
      if (extension == known) return &codec;
  return nullptr;
}

const TPictureCodec* CodecOf(TPictureFileType type) {
  for (const TPictureCodec& codec : Codecs)
    if (codec.Type == type) return &codec;
  return nullptr;
}

}  // namespace zonemap

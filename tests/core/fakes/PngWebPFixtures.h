#pragma once
// Tiny PNG and WebP files made in memory for the picture tests, the cutting tests and
// the fuzz seeds: PNGs of every colour type and bit depth with libpng's own writer,
// animated PNGs by adding the animation chunks to such a file, WebPs lossy, lossless
// and animated with libwebp's encoders, plus byte patches for oversized headers.

#include <png.h>
#include <webp/encode.h>
#include <webp/mux.h>
#include <zlib.h>

#include <array>
#include <csetjmp>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Picture.h"

namespace zonemap::fixtures {

struct TPngSpec {
  int Width = 0;
  int Height = 0;
  int ColourType = PNG_COLOR_TYPE_RGB;
  int Depth = 8;
  bool Interlace = false;
  // Width * Height * channels samples, rows from the top, each below 2^Depth.
  std::vector<std::uint16_t> Samples;
  std::vector<TRgb> Palette;                              // PLTE of a palette file
  std::vector<std::uint8_t> PaletteAlpha;                 // tRNS of a palette file
  std::optional<std::array<std::uint16_t, 3>> TransparentColour;  // tRNS of grey (first) or RGB
};

inline int PngChannels(int colourType) {
  switch (colourType) {
    case PNG_COLOR_TYPE_GRAY_ALPHA: return 2;
    case PNG_COLOR_TYPE_RGB: return 3;
    case PNG_COLOR_TYPE_RGB_ALPHA: return 4;
    default: return 1;
  }
}

// A PNG with the samples of a pattern that reaches every level of the depth: sample
// (x, y, c) = (7x + 13y + 5c + seed) mod 2^Depth. 16-bit samples repeat their high byte
// in the low one, so that they scale to 8 bits exactly.
inline TPngSpec PatternPng(int width, int height, int colourType, int depth, int seed = 0) {
  TPngSpec spec{width, height, colourType, depth};
  const int channels = PngChannels(colourType);
  const int levels = depth == 16 ? 256 : 1 << depth;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      for (int c = 0; c < channels; ++c) {
        const int k = (7 * x + 13 * y + 5 * c + seed) % levels;
        spec.Samples.push_back(static_cast<std::uint16_t>(depth == 16 ? k << 8 | k : k));
      }
  return spec;
}

namespace png_detail {
struct TWriteJob {
  std::string Out;
};
inline void Append(png_structp png, png_bytep bytes, std::size_t length) {
  static_cast<TWriteJob*>(png_get_io_ptr(png))->Out.append(reinterpret_cast<const char*>(bytes), length);
}
inline void Flush(png_structp) {}
[[noreturn]] inline void Fail(png_structp, png_const_charp message) { throw std::runtime_error(message); }
}  // namespace png_detail

inline std::string MakePng(const TPngSpec& spec) {
  png_detail::TWriteJob job;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, png_detail::Fail, nullptr);
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(png, &job, png_detail::Append, png_detail::Flush);
  png_set_IHDR(png, info, spec.Width, spec.Height, spec.Depth, spec.ColourType,
               spec.Interlace ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  std::vector<png_color> palette;
  for (const TRgb& c : spec.Palette) palette.push_back({c.R, c.G, c.B});
  if (!palette.empty()) png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
  std::vector<png_byte> alpha = spec.PaletteAlpha;
  png_color_16 colour{};
  if (!alpha.empty()) {
    png_set_tRNS(png, info, alpha.data(), static_cast<int>(alpha.size()), nullptr);
  } else if (spec.TransparentColour) {
    colour.gray = (*spec.TransparentColour)[0];
    colour.red = (*spec.TransparentColour)[0];
    colour.green = (*spec.TransparentColour)[1];
    colour.blue = (*spec.TransparentColour)[2];
    png_set_tRNS(png, info, nullptr, 0, &colour);
  }
  png_write_info(png, info);
  if (spec.Depth < 8) png_set_packing(png);  // one sample a byte, packed by libpng

  const int channels = PngChannels(spec.ColourType);
  const int bytesPerSample = spec.Depth == 16 ? 2 : 1;
  std::vector<std::vector<png_byte>> rows(static_cast<std::size_t>(spec.Height));
  std::vector<png_bytep> pointers;
  std::size_t at = 0;
  for (auto& row : rows) {
    for (int i = 0; i < spec.Width * channels; ++i) {
      const std::uint16_t sample = spec.Samples[at++];
      if (bytesPerSample == 2) row.push_back(static_cast<png_byte>(sample >> 8));
      row.push_back(static_cast<png_byte>(sample));
    }
    pointers.push_back(row.data());
  }
  png_write_image(png, pointers.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return job.Out;
}

inline void PutUint32(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>(value >> shift);
}

// One chunk: length, type, data, CRC.
inline std::string PngChunk(std::string_view type, std::string_view data) {
  std::string chunk;
  PutUint32(chunk, static_cast<std::uint32_t>(data.size()));
  chunk += type;
  chunk += data;
  const std::string covered = chunk.substr(4);
  PutUint32(chunk, static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(covered.data()),
                                                     static_cast<uInt>(covered.size()))));
  return chunk;
}

// The PNG with its header's size changed, the header's CRC made right again.
inline std::string PatchPngSize(std::string png, std::uint32_t width, std::uint32_t height) {
  std::string data = png.substr(16, 13);
  std::string size;
  PutUint32(size, width);
  PutUint32(size, height);
  data.replace(0, 8, size);
  return png.replace(8, 25, PngChunk("IHDR", data));
}

// The chunks of a PNG after its signature, as (type, data) pairs.
inline std::vector<std::pair<std::string, std::string>> PngChunks(std::string_view png) {
  std::vector<std::pair<std::string, std::string>> chunks;
  std::size_t at = 8;
  while (at + 12 <= png.size()) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(png[i])); };
    const std::uint32_t length = byte(at) << 24 | byte(at + 1) << 16 | byte(at + 2) << 8 | byte(at + 3);
    chunks.emplace_back(std::string(png.substr(at + 4, 4)), std::string(png.substr(at + 8, length)));
    at += 12 + length;
  }
  return chunks;
}

// An animated PNG of two frames of the same size and kind: the first is the file's own
// image (IDAT), the second follows in fdAT chunks.
inline std::string MakeAnimatedPng(const TPngSpec& first, const TPngSpec& second) {
  const auto firstChunks = PngChunks(MakePng(first));
  const auto secondChunks = PngChunks(MakePng(second));
  auto frameControl = [&](std::uint32_t sequence) {
    std::string data;
    PutUint32(data, sequence);
    PutUint32(data, static_cast<std::uint32_t>(first.Width));
    PutUint32(data, static_cast<std::uint32_t>(first.Height));
    PutUint32(data, 0);  // x offset
    PutUint32(data, 0);  // y offset
    data += std::string("\x00\x01\x00\x0A\x00\x00", 6);  // delay 1/10 s, no disposal, source blend
    return PngChunk("fcTL", data);
  };
  std::string out("\x89PNG\r\n\x1a\n", 8);
  std::uint32_t sequence = 0;
  for (const auto& [type, data] : firstChunks) {
    if (type == "IEND") {
      out += frameControl(sequence++);
      for (const auto& [otherType, otherData] : secondChunks) {
        if (otherType != "IDAT") continue;
        std::string frameData;
        PutUint32(frameData, sequence++);
        out += PngChunk("fdAT", frameData + otherData);
      }
    }
    if (type == "IDAT" && sequence == 0) out += frameControl(sequence++);
    out += PngChunk(type, data);
    if (type == "IHDR") {
      std::string control;
      PutUint32(control, 2);  // frames
      PutUint32(control, 0);  // plays
      out += PngChunk("acTL", control);
    }
  }
  return out;
}

// ---- WebP ---------------------------------------------------------------------------

struct TRgba {
  std::uint8_t R = 0, G = 0, B = 0, A = 255;
};

inline std::vector<std::uint8_t> RgbaPixels(int width, int height, const std::function<TRgba(int, int)>& colour) {
  std::vector<std::uint8_t> pixels;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const TRgba c = colour(x, y);
      pixels.insert(pixels.end(), {c.R, c.G, c.B, c.A});
    }
  return pixels;
}

// A still WebP, lossless or lossy at the quality given.
inline std::string MakeWebP(int width, int height, const std::function<TRgba(int, int)>& colour,
                            bool lossless, float quality = 90) {
  const std::vector<std::uint8_t> pixels = RgbaPixels(width, height, colour);
  std::uint8_t* out = nullptr;
  const std::size_t size =
      lossless ? WebPEncodeLosslessRGBA(pixels.data(), width, height, width * 4, &out)
               : WebPEncodeRGBA(pixels.data(), width, height, width * 4, quality, &out);
  if (!size) throw std::runtime_error("WebP encoding failed");
  std::string bytes(reinterpret_cast<const char*>(out), size);
  WebPFree(out);
  return bytes;
}

// An animated lossless WebP of the frames given, each of the canvas size.
inline std::string MakeAnimatedWebP(int width, int height,
                                    const std::vector<std::function<TRgba(int, int)>>& frames) {
  WebPAnimEncoderOptions options;
  WebPAnimEncoderOptionsInit(&options);
  WebPAnimEncoder* encoder = WebPAnimEncoderNew(width, height, &options);
  WebPConfig config;
  WebPConfigInit(&config);
  config.lossless = 1;
  int timestamp = 0;
  for (const auto& colour : frames) {
    std::vector<std::uint8_t> pixels = RgbaPixels(width, height, colour);
    WebPPicture picture;
    WebPPictureInit(&picture);
    picture.use_argb = 1;
    picture.width = width;
    picture.height = height;
    WebPPictureImportRGBA(&picture, pixels.data(), width * 4);
    if (!WebPAnimEncoderAdd(encoder, &picture, timestamp, &config))
      throw std::runtime_error("WebP frame refused");
    WebPPictureFree(&picture);
    timestamp += 100;
  }
  WebPAnimEncoderAdd(encoder, nullptr, timestamp, nullptr);
  WebPData data;
  WebPDataInit(&data);
  if (!WebPAnimEncoderAssemble(encoder, &data)) throw std::runtime_error("WebP animation failed");
  std::string bytes(reinterpret_cast<const char*>(data.bytes), data.size);
  WebPDataClear(&data);
  WebPAnimEncoderDelete(encoder);
  return bytes;
}

// An extended (VP8X) WebP with its canvas size changed; a file without the extended
// header is returned as it is.
inline std::string PatchWebPCanvas(std::string webp, int width, int height) {
  if (webp.size() < 30 || webp.substr(12, 4) != "VP8X") return webp;
  for (int i = 0; i < 3; ++i) {
    webp[24 + i] = static_cast<char>((width - 1) >> (8 * i));
    webp[27 + i] = static_cast<char>((height - 1) >> (8 * i));
  }
  return webp;
}

}  // namespace zonemap::fixtures

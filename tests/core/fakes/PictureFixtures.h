#pragma once
// Tiny GIF and JPEG files made in memory for the picture tests (and the cutting tests),
// with giflib's and libjpeg's own encoders, plus byte patches for damaged headers.

#include <gif_lib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <jpeglib.h>

#include "platform/Picture.h"

namespace zonemap::fixtures {

struct TGifFrame {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Pixels;  // Width * Height indices, rows top to bottom
  std::vector<TRgb> Palette;         // local palette; empty for none
  bool Interlace = false;
  int Transparent = -1;              // written in a graphic control block when >= 0
};

struct TGifSpec {
  int Width = 0;
  int Height = 0;
  std::vector<TRgb> Palette;  // global palette; empty for none
  int Background = 0;
  std::vector<TGifFrame> Frames;
};

// A frame of the given size whose pixel (x, y) is index(x, y).
inline TGifFrame GifFrame(int width, int height, const std::function<int(int, int)>& index) {
  TGifFrame frame;
  frame.Width = width;
  frame.Height = height;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) frame.Pixels.push_back(static_cast<std::uint8_t>(index(x, y)));
  return frame;
}

// n distinct colours, entry i = (i, 255 - i, 3 * i mod 256), so an entry shows its index.
inline std::vector<TRgb> NumberedPalette(int n) {
  std::vector<TRgb> palette;
  for (int i = 0; i < n; ++i)
    palette.push_back({static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i),
                       static_cast<std::uint8_t>(3 * i)});
  return palette;
}

namespace detail {

inline int AppendBytes(GifFileType* gif, const GifByteType* bytes, int length) {
  static_cast<std::string*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes),
                                                   static_cast<std::size_t>(length));
  return length;
}

// giflib wants a palette of 2, 4, ... 256 entries; the rest is padded with black.
inline ColorMapObject* MakeMap(const std::vector<TRgb>& palette) {
  if (palette.empty()) return nullptr;
  int count = 2;
  while (count < static_cast<int>(palette.size())) count *= 2;
  std::vector<GifColorType> colours(static_cast<std::size_t>(count), GifColorType{0, 0, 0});
  for (std::size_t i = 0; i < palette.size(); ++i)
    colours[i] = {palette[i].R, palette[i].G, palette[i].B};
  return GifMakeMapObject(count, colours.data());
}

inline void Check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string("GIF fixture: ") + what);
}

}  // namespace detail

// The GIF file of spec. giflib checks that every frame lies on the screen; for a frame
// that does not, write a larger screen and shrink it with PatchGifScreen.
inline std::string MakeGif(const TGifSpec& spec) {
  std::string out;
  int error = 0;
  GifFileType* gif = EGifOpen(&out, detail::AppendBytes, &error);
  detail::Check(gif != nullptr, "open");
  EGifSetGifVersion(gif, true);
  ColorMapObject* global = detail::MakeMap(spec.Palette);
  // giflib will not write a screen without any palette; such a file is made by
  // writing a global palette and removing it with StripGifGlobalPalette.
  const bool ok = EGifPutScreenDesc(gif, spec.Width, spec.Height, 8, spec.Background, global) == GIF_OK;
  GifFreeMapObject(global);
  detail::Check(ok, "screen");
  for (const TGifFrame& frame : spec.Frames) {
    if (frame.Transparent >= 0) {
      GraphicsControlBlock control{};
      control.DisposalMode = DISPOSAL_UNSPECIFIED;
      control.DelayTime = 10;
      control.TransparentColor = frame.Transparent;
      GifByteType block[4];
      const std::size_t length = EGifGCBToExtension(&control, block);
      detail::Check(EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), block) == GIF_OK,
                    "control block");
    }
    ColorMapObject* local = detail::MakeMap(frame.Palette);
    const bool put = EGifPutImageDesc(gif, frame.Left, frame.Top, frame.Width, frame.Height,
                                      frame.Interlace, local) == GIF_OK;
    GifFreeMapObject(local);
    detail::Check(put, "image descriptor");
    std::vector<int> order;
    if (frame.Interlace) {
      static constexpr std::pair<int, int> passes[] = {{0, 8}, {4, 8}, {2, 4}, {1, 2}};
      for (const auto& [start, step] : passes)
        for (int y = start; y < frame.Height; y += step) order.push_back(y);
    } else {
      for (int y = 0; y < frame.Height; ++y) order.push_back(y);
    }
    for (int y : order) {
      // EGifPutLine masks the line in place, so it gets a copy.
      std::vector<GifPixelType> line(frame.Pixels.begin() + y * frame.Width,
                                     frame.Pixels.begin() + (y + 1) * frame.Width);
      detail::Check(EGifPutLine(gif, line.data(), frame.Width) == GIF_OK, "line");
    }
  }
  detail::Check(EGifCloseFile(gif, &error) == GIF_OK, "close");
  return out;
}

// The logical screen size stands in bytes 6 to 9 of every GIF, little-endian.
inline std::string PatchGifScreen(std::string gif, int width, int height) {
  gif[6] = static_cast<char>(width & 0xFF);
  gif[7] = static_cast<char>(width >> 8);
  gif[8] = static_cast<char>(height & 0xFF);
  gif[9] = static_cast<char>(height >> 8);
  return gif;
}

inline std::size_t GlobalPaletteBytes(std::string_view gif) {
  const auto packed = static_cast<std::uint8_t>(gif[10]);
  return (packed & 0x80) ? 3u << ((packed & 7) + 1) : 0;
}

// Removes the global palette (flag in byte 10, table after byte 12).
inline std::string StripGifGlobalPalette(std::string gif) {
  const std::size_t bytes = GlobalPaletteBytes(gif);
  gif[10] = static_cast<char>(static_cast<std::uint8_t>(gif[10]) & 0x7F);
  gif.erase(13, bytes);
  return gif;
}

// Sets the size of the first frame, whose descriptor follows the global palette in a
// file written without a graphic control block.
inline std::string PatchGifFirstFrameSize(std::string gif, int width, int height) {
  const std::size_t at = 13 + GlobalPaletteBytes(gif);
  if (gif.at(at) != ',') throw std::runtime_error("GIF fixture: no frame after the palette");
  gif[at + 5] = static_cast<char>(width & 0xFF);
  gif[at + 6] = static_cast<char>(width >> 8);
  gif[at + 7] = static_cast<char>(height & 0xFF);
  gif[at + 8] = static_cast<char>(height >> 8);
  return gif;
}

// Indices that LZW cannot squeeze, so that cutting a file short cuts into its pixels.
inline TGifFrame NoisyGifFrame(int width, int height, int colours) {
  std::mt19937 random(7);
  return GifFrame(width, height, [&](int, int) { return static_cast<int>(random() % colours); });
}

enum class TJpegKind { Baseline, Progressive, Grey, Cmyk };

// A JPEG of the given size whose pixel (x, y) is colour(x, y). A grey file takes the
// green channel; a CMYK file stores the inks inverted, as Adobe's files do.
inline std::string MakeJpeg(int width, int height, const std::function<TRgb(int, int)>& colour,
                            TJpegKind kind = TJpegKind::Baseline, int quality = 95) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  switch (kind) {
    case TJpegKind::Grey: info.input_components = 1; info.in_color_space = JCS_GRAYSCALE; break;
    case TJpegKind::Cmyk: info.input_components = 4; info.in_color_space = JCS_CMYK; break;
    default: info.input_components = 3; info.in_color_space = JCS_RGB; break;
  }
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  if (kind == TJpegKind::Progressive) jpeg_simple_progression(&info);
  jpeg_start_compress(&info, TRUE);
  std::vector<JSAMPLE> row(static_cast<std::size_t>(width) * info.input_components);
  while (info.next_scanline < info.image_height) {
    const int y = static_cast<int>(info.next_scanline);
    for (int x = 0; x < width; ++x) {
      const TRgb c = colour(x, y);
      JSAMPLE* p = row.data() + x * info.input_components;
      switch (kind) {
        case TJpegKind::Grey: p[0] = c.G; break;
        case TJpegKind::Cmyk: {
          // Black ink is the common part; the rest is C, M, Y. Stored inverted.
          const int k = 255 - std::max({c.R, c.G, c.B});
          const auto ink = [k](int v) { return k == 255 ? 0 : (255 - v - k) * 255 / (255 - k); };
          p[0] = static_cast<JSAMPLE>(255 - ink(c.R));
          p[1] = static_cast<JSAMPLE>(255 - ink(c.G));
          p[2] = static_cast<JSAMPLE>(255 - ink(c.B));
          p[3] = static_cast<JSAMPLE>(255 - k);
          break;
        }
        default: p[0] = c.R; p[1] = c.G; p[2] = c.B; break;
      }
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  std::string out(reinterpret_cast<const char*>(buffer), size);
  jpeg_destroy_compress(&info);
  std::free(buffer);
  return out;
}

// Sets the size in the frame header (SOF0 or SOF2): height at +5, width at +7, big-endian.
inline std::string PatchJpegSize(std::string jpeg, int width, int height) {
  for (std::size_t i = 2; i + 8 < jpeg.size(); ++i) {
    const auto marker = static_cast<std::uint8_t>(jpeg[i + 1]);
    if (static_cast<std::uint8_t>(jpeg[i]) == 0xFF && (marker == 0xC0 || marker == 0xC2)) {
      jpeg[i + 5] = static_cast<char>(height >> 8);
      jpeg[i + 6] = static_cast<char>(height & 0xFF);
      jpeg[i + 7] = static_cast<char>(width >> 8);
      jpeg[i + 8] = static_cast<char>(width & 0xFF);
      return jpeg;
    }
  }
  throw std::runtime_error("JPEG fixture: no frame header");
}

}  // namespace zonemap::fixtures

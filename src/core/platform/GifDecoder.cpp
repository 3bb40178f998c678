#include "platform/GifDecoder.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

namespace zonemap {

namespace {

// The records are read one by one rather than with the whole-file reader, which
// allocates every frame a header claims before looking at the data.

struct TByteReader {
  std::string_view Bytes;
  std::size_t Pos = 0;
};

int ReadBytes(GifFileType* gif, GifByteType* buffer, int length) {
  auto* reader = static_cast<TByteReader*>(gif->UserData);
  if (length <= 0) return 0;
  const std::size_t count =
      std::min(static_cast<std::size_t>(length), reader->Bytes.size() - reader->Pos);
  std::memcpy(buffer, reader->Bytes.data() + reader->Pos, count);
  reader->Pos += count;
  return static_cast<int>(count);
}

struct TGifCloser {
  void operator()(GifFileType* gif) const {
    int error = 0;
    DGifCloseFile(gif, &error);
  }
};
using TGifFile = std::unique_ptr<GifFileType, TGifCloser>;

std::vector<TRgb> PaletteOf(const ColorMapObject& map) {
  std::vector<TRgb> palette;
  const int count = std::clamp(map.ColorCount, 0, 256);
  for (int i = 0; i < count; ++i)
    palette.push_back({map.Colors[i].Red, map.Colors[i].Green, map.Colors[i].Blue});
  return palette;
}

// A file with neither a local nor a global palette still has indices worth keeping;
// they are shown as shades of grey.
std::vector<TRgb> GreyRamp() {
  std::vector<TRgb> palette(256);
  for (int i = 0; i < 256; ++i) {
    const auto level = static_cast<std::uint8_t>(i);
    palette[i] = {level, level, level};
  }
  return palette;
}

// Reads an extension to its end; a graphic control block sets the transparent index
// for the frame that follows it.
bool ReadExtension(GifFileType* gif, int& transparent) {
  int code = 0;
  GifByteType* block = nullptr;
  if (DGifGetExtension(gif, &code, &block) == GIF_ERROR) return false;
  if (code == GRAPHICS_EXT_FUNC_CODE && block) {
    GraphicsControlBlock control;
    if (DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK)
      transparent = control.TransparentColor;
  }
  while (block) {
    if (DGifGetExtensionNext(gif, &block) == GIF_ERROR) return false;
  }
  return true;
}

// Reads the frame whose descriptor was just read and composes it on the screen.
TPicture ReadFrame(GifFileType* gif, int transparent, const TPictureProgress& progress) {
  const GifImageDesc& frame = gif->Image;
  if (frame.Width < 0 || frame.Height < 0) return {};
  if (frame.Width > 0 && frame.Height > 0 && !PictureSizeFits(frame.Width, frame.Height))
    return {};

  std::vector<TRgb> palette = frame.ColorMap   ? PaletteOf(*frame.ColorMap)
                              : gif->SColorMap ? PaletteOf(*gif->SColorMap)
                                               : GreyRamp();
  TPicture picture = TPicture::MakeIndexed(gif->SWidth, gif->SHeight, std::move(palette), transparent);
  if (picture.Empty()) return {};

  const int background = transparent >= 0 ? transparent : gif->SColorMap ? gif->SBackGroundColor : 0;
  for (int y = 0; y < picture.Height(); ++y)
    std::ranges::fill(picture.Row(y), static_cast<std::uint8_t>(background));

  if (frame.Width == 0 || frame.Height == 0) return picture;

  // Only the columns of the frame that lie on the screen are kept.
  const int left = frame.Left;
  const int from = std::clamp(left, 0, picture.Width());
  const int to = std::clamp(left + frame.Width, 0, picture.Width());

  // Interlaced frames store every 8th row from 0, every 8th from 4, every 4th from 2,
  // then every 2nd from 1.
  struct TPass { int Start, Step; };
  static constexpr TPass interlaced[] = {{0, 8}, {4, 8}, {2, 4}, {1, 2}};
  static constexpr TPass progressive[] = {{0, 1}};
  const std::span<const TPass> passes =
      frame.Interlace ? std::span<const TPass>(interlaced) : std::span<const TPass>(progressive);

  std::vector<GifPixelType> line(static_cast<std::size_t>(frame.Width));
  TRowProgress report(progress, frame.Height);
  int rowsRead = 0;
  for (const TPass& pass : passes) {
    for (int row = pass.Start; row < frame.Height; row += pass.Step) {
      if (DGifGetLine(gif, line.data(), frame.Width) == GIF_ERROR) return {};
      const int y = frame.Top + row;
      if (y >= 0 && y < picture.Height() && from < to)
        std::copy(line.begin() + (from - left), line.begin() + (to - left),
                  picture.Row(y).begin() + from);
      report.RowsDone(++rowsRead);
    }
  }
  return picture;
}

}  // namespace

bool IsGif(std::string_view bytes) {
  return bytes.substr(0, 6) == "GIF87a" || bytes.substr(0, 6) == "GIF89a";
}

std::optional<TPictureSize> GifHeaderSize(std::string_view bytes) {
  if (!IsGif(bytes) || bytes.size() < 10) return std::nullopt;
  auto little = [&](std::size_t at) {
    return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
  };
  return TPictureSize{little(6), little(8)};
}

TPicture DecodeGif(std::string_view bytes, const TPictureProgress& progress) {
  TByteReader reader{bytes};
  int error = 0;
  TGifFile gif(DGifOpen(&reader, ReadBytes, &error));
  if (!gif) return {};
  if (!PictureSizeFits(gif->SWidth, gif->SHeight)) return {};

  int transparent = NO_TRANSPARENT_COLOR;
  for (;;) {
    GifRecordType type = UNDEFINED_RECORD_TYPE;
    if (DGifGetRecordType(gif.get(), &type) == GIF_ERROR) return {};
    switch (type) {
      case EXTENSION_RECORD_TYPE:
        if (!ReadExtension(gif.get(), transparent)) return {};
        break;
      case IMAGE_DESC_RECORD_TYPE:
        if (DGifGetImageDesc(gif.get()) == GIF_ERROR) return {};
        return ReadFrame(gif.get(), transparent, progress);
      default:
        // The trailer before any frame: there is nothing to show.
        return {};
    }
  }
}

}  // namespace zonemap

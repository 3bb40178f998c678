#include "platform/GifWriter.h"

#include <gif_lib.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/FileError.h"
#include "platform/SafeFile.h"

namespace zonemap {

namespace {

int AppendBytes(GifFileType* gif, const GifByteType* bytes, int length) {
  if (length <= 0) return 0;
  static_cast<std::string*>(gif->UserData)
      ->append(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(length));
  return length;
}

struct TGifCloser {
  void operator()(GifFileType* gif) const {
    int error = 0;
    EGifCloseFile(gif, &error);
  }
};
using TGifFile = std::unique_ptr<GifFileType, TGifCloser>;

struct TMapCloser {
  void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};
using TColorMap = std::unique_ptr<ColorMapObject, TMapCloser>;

// A power of two, at least 2 (GIF has no smaller table) and at least needed.
int TableSize(int needed) {
  int size = 2;
  while (size < needed) size *= 2;
  return size;
}

TColorMap MakeColorMap(const TPicture& bitmap) {
  const std::vector<TRgb>& palette = bitmap.Palette();
  std::vector<GifColorType> colours(static_cast<std::size_t>(TableSize(PaletteEntriesNeeded(bitmap))),
                                    GifColorType{0, 0, 0});
  for (std::size_t i = 0; i < palette.size(); ++i)
    colours[i] = {palette[i].R, palette[i].G, palette[i].B};
  return TColorMap(GifMakeMapObject(static_cast<int>(colours.size()), colours.data()));
}

// The frame proper; false when giflib refused a step.
bool PutPicture(GifFileType* gif, const TPicture& bitmap, const ColorMapObject& map) {
  const bool transparent = bitmap.TransparentIndex() >= 0;
  // The transparency block is a GIF89a extension; without it the older version will do.
  EGifSetGifVersion(gif, transparent);
  if (EGifPutScreenDesc(gif, bitmap.Width(), bitmap.Height(), map.BitsPerPixel, 0, &map) ==
      GIF_ERROR)
    return false;
  if (transparent) {
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSAL_UNSPECIFIED;
    control.TransparentColor = bitmap.TransparentIndex();
    GifByteType block[4];
    const auto length = static_cast<int>(EGifGCBToExtension(&control, block));
    if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, length, block) == GIF_ERROR) return false;
  }
  if (EGifPutImageDesc(gif, 0, 0, bitmap.Width(), bitmap.Height(), false, nullptr) == GIF_ERROR)
    return false;
  // giflib masks the line it is given in place, so it gets a copy of each row.
  std::vector<GifPixelType> line(static_cast<std::size_t>(bitmap.Width()));
  for (int y = 0; y < bitmap.Height(); ++y) {
    const auto row = bitmap.Row(y);
    std::copy(row.begin(), row.end(), line.begin());
    if (EGifPutLine(gif, line.data(), bitmap.Width()) == GIF_ERROR) return false;
  }
  return true;
}

}  // namespace

std::string EncodeGif(const TPicture& bitmap) {
  if (!bitmap.IsIndexed() || bitmap.Empty()) return {};
  std::string out;
  int error = 0;
  TGifFile gif(EGifOpen(&out, AppendBytes, &error));
  if (!gif) return {};
  const TColorMap map = MakeColorMap(bitmap);
  if (!map || !PutPicture(gif.get(), bitmap, *map)) return {};
  // Closing writes the trailer and frees the handle whatever it answers.
  const bool closed = EGifCloseFile(gif.release(), &error) == GIF_OK;
  return closed ? out : std::string();
}

void SaveBitmapAsGif(const TPicture& bitmap, const std::string& fileName) {
  if (!bitmap.IsIndexed()) throw EFileError(fileName, "No palette picture to write as GIF");
  const std::string bytes = EncodeGif(bitmap);
  if (bytes.empty()) throw EFileError(fileName, "The GIF picture could not be made");
  WriteFileSafely(fileName, bytes);
}

}  // namespace zonemap

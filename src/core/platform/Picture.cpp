#include "platform/Picture.h"

#include <atomic>
#include <utility>

namespace zonemap {

namespace {

std::uint64_t NextSerial() {
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}

}  // namespace

bool PictureSizeFits(std::int64_t width, std::int64_t height) {
  return width >= 1 && height >= 1 && width <= MaxPictureSide &&
         height <= MaxPictureSide && width * height <= MaxPicturePixels;
}

TPicture TPicture::MakeIndexed(int width, int height, std::vector<TRgb> palette,
                               int transparentIndex) {
  TPicture picture;
  if (!PictureSizeFits(width, height)) return picture;
  if (palette.size() > 256) palette.resize(256);
  picture.Format_ = TPictureFormat::Gif;
  picture.Width_ = width;
  picture.Height_ = height;
  picture.Palette_ = std::move(palette);
  picture.Transparent_ = transparentIndex >= 0 && transparentIndex <= 255 ? transparentIndex : -1;
  picture.Pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
  picture.Serial_ = NextSerial();
  return picture;
}

TPicture TPicture::MakeRgb(int width, int height) {
  TPicture picture;
  if (!PictureSizeFits(width, height)) return picture;
  picture.Format_ = TPictureFormat::Jpeg;
  picture.Width_ = width;
  picture.Height_ = height;
  picture.Pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3, 0);
  picture.Serial_ = NextSerial();
  return picture;
}

int TPicture::BytesPerPixel() const {
  switch (Format_) {
    case TPictureFormat::Gif: return 1;
    case TPictureFormat::Jpeg: return 3;
    case TPictureFormat::None: break;
  }
  return 0;
}

std::span<std::uint8_t> TPicture::Row(int y) {
  Serial_ = NextSerial();
  const std::size_t stride = static_cast<std::size_t>(Width_) * BytesPerPixel();
  return {Pixels_.data() + static_cast<std::size_t>(y) * stride, stride};
}

std::span<const std::uint8_t> TPicture::Row(int y) const {
  const std::size_t stride = static_cast<std::size_t>(Width_) * BytesPerPixel();
  return {Pixels_.data() + static_cast<std::size_t>(y) * stride, stride};
}

void TPicture::ArgbRow(int y, std::span<std::uint32_t> out) const {
  const auto row = Row(y);
  const auto argb = [](TRgb c) {
    return 0xFF000000u | (std::uint32_t{c.R} << 16) | (std::uint32_t{c.G} << 8) | c.B;
  };
  if (IsIndexed()) {
    for (int x = 0; x < Width_; ++x) {
      const int index = row[x];
      if (index == Transparent_)
        out[x] = 0;
      else
        out[x] = index < static_cast<int>(Palette_.size()) ? argb(Palette_[index]) : argb({});
    }
  } else {
    for (int x = 0; x < Width_; ++x)
      out[x] = argb({row[3 * x], row[3 * x + 1], row[3 * x + 2]});
  }
}

}  // namespace zonemap

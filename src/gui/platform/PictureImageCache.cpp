#include "platform/PictureImageCache.h"

#include <span>

namespace zonemap {

TPictureImageCache::TKey TPictureImageCache::KeyOf(const TPicture& picture) {
  return TKey{picture.Width(), picture.Height(), picture.Format(), picture.Serial()};
}

namespace {

// An 0xAARRGGBB value drawn over the map's background, as an opaque RGB32 word.
std::uint32_t Opaque(std::uint32_t pixel) {
  const std::uint32_t alpha = pixel >> 24;
  if (alpha == 0xFF) return pixel;
  const TRgb colour = OverBackground({static_cast<std::uint8_t>(pixel >> 16),
                                      static_cast<std::uint8_t>(pixel >> 8),
                                      static_cast<std::uint8_t>(pixel)},
                                     static_cast<int>(alpha));
  return 0xFF000000u | (std::uint32_t{colour.R} << 16) | (std::uint32_t{colour.G} << 8) | colour.B;
}

}  // namespace

QImage TPictureImageCache::Convert(const TPicture& picture) {
  QImage image(picture.Width(), picture.Height(), QImage::Format_RGB32);
  if (image.isNull()) return image;
  const auto width = static_cast<std::size_t>(picture.Width());
  // RGB32 lines are 0xffRRGGBB words, the layout ArgbRow writes.
  auto line = [&](int y) {
    return std::span<std::uint32_t>(reinterpret_cast<std::uint32_t*>(image.scanLine(y)), width);
  };
  if (picture.IsIndexed()) {
    // Each index is drawn over the background once, not each pixel.
    auto values = picture.ArgbPalette();
    for (std::uint32_t& value : values) value = Opaque(value);
    for (int y = 0; y < picture.Height(); ++y) {
      const auto indices = picture.Row(y);
      const auto out = line(y);
      for (std::size_t x = 0; x < width; ++x) out[x] = values[indices[x]];
    }
    return image;
  }
  for (int y = 0; y < picture.Height(); ++y) {
    const auto out = line(y);
    picture.ArgbRow(y, out);
    for (std::uint32_t& pixel : out) pixel = Opaque(pixel);
  }
  return image;
}

const QImage& TPictureImageCache::Image(const TPicture& picture, QSize target) {
  static const QImage none;
  if (picture.Empty() || target.isEmpty()) return none;
  const TKey key = KeyOf(picture);
  if (key != Key_ || Converted_.isNull()) {
    Clear();
    Converted_ = Convert(picture);
    Key_ = key;
    ++Conversions_;
  }
  if (Scaled_.size() != target) {
    const std::int64_t pixels = std::int64_t{target.width()} * target.height();
    if (target == Converted_.size())
      Scaled_ = Converted_;
    else if (pixels <= MaxScaledPixels)
      // Nearest pixel, as the picture's own pixels should stay crisp when enlarged.
      Scaled_ = Converted_.scaled(target, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    else
      return Converted_;
  }
  return Scaled_.isNull() ? Converted_ : Scaled_;
}

void TPictureImageCache::Clear() {
  Key_ = {};
  Converted_ = {};
  Scaled_ = {};
}

}  // namespace zonemap

/*
 * Turns a picture into an opaque image and keeps the latest one, along with one scaled copy. Image
 * first checks the key of the picture, then the size of the scaled copy, and redoes only what no
 * longer fits.
 */
#include "platform/PictureImageCache.h"

#include <span>

namespace zonemap {

TPictureImageCache::TKey TPictureImageCache::KeyOf(const TPicture& picture) {
  return TKey{picture.Width(), picture.Height(), picture.Format(), picture.Serial()};
}

QImage TPictureImageCache::Convert(const TPicture& picture) {
  QImage image(picture.Width(), picture.Height(), QImage::Format_RGB32);
  if (image.isNull()) return image;
  for (int y = 0; y < picture.Height(); ++y) {
    // RGB32 lines are 0xffRRGGBB words, the layout ArgbRow writes.
    const std::span<std::uint32_t> line(reinterpret_cast<std::uint32_t*>(image.scanLine(y)),
                                        static_cast<std::size_t>(picture.Width()));
    picture.ArgbRow(y, line);
    for (std::uint32_t& pixel : line) {
      // For 0x80FF4020 the alpha is 0x80 and the casts keep the low bytes FF, 40 and 20; the
      // blended colour goes back with alpha FF.
      const std::uint32_t alpha = pixel >> 24;
      if (alpha == 0xFF) continue;
      const TRgb colour = OverBackground({static_cast<std::uint8_t>(pixel >> 16),
                                          static_cast<std::uint8_t>(pixel >> 8),
                                          static_cast<std::uint8_t>(pixel)},
                                         static_cast<int>(alpha));
      pixel = 0xFF000000u | (std::uint32_t{colour.R} << 16) | (std::uint32_t{colour.G} << 8) | colour.B;
    }
  }
  return image;
}

const QImage& TPictureImageCache::Image(const TPicture& picture, QSize target) {
  static const QImage none;
  if (picture.Empty() || target.isEmpty()) return none;
  const TKey key = KeyOf(picture);
  // A null image means the last conversion failed, so it is tried again even for the same key.
  if (key != Key_ || Converted_.isNull()) {
    // The scaled copy must go too, or one of the old picture at the same target size would pass
    // the size check below.
    Clear();
    Converted_ = Convert(picture);
    Key_ = key;
    ++Conversions_;
  }
  if (Scaled_.size() != target) {
    // Multiplied in 64 bits, as 50000 x 50000 overflows an int. A target of 5000 x 3000 is scaled
    // and kept; 5000 x 4000 gets the unscaled image, and the earlier scaled copy stays.
    const std::int64_t pixels = std::int64_t{target.width()} * target.height();
    if (target == Converted_.size())
      Scaled_ = Converted_;
    else if (pixels <= MaxScaledPixels)
      // Nearest pixel, as the picture's own pixels should stay crisp when enlarged.
      Scaled_ = Converted_.scaled(target, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    else
      return Converted_;
  }
  // If scaling failed the caller still gets the unscaled image. The reference is to a member,
  // whose content the next call may replace.
  return Scaled_.isNull() ? Converted_ : Scaled_;
}

void TPictureImageCache::Clear() {
  Key_ = {};
  Converted_ = {};
  Scaled_ = {};
}

}  // namespace zonemap

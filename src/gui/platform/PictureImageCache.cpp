#include "platform/PictureImageCache.h"

#include <cstring>
#include <span>

namespace zonemap {

namespace {

constexpr std::uint64_t HashFactor = 0x9E3779B97F4A7C15ull;

std::uint64_t Mix(std::uint64_t hash, std::uint64_t value) {
  hash ^= value;
  hash *= HashFactor;
  return hash ^ (hash >> 32);
}

// Eight bytes at a time: hashing is done on every redraw and must stay well below the
// cost of converting.
std::uint64_t HashBytes(std::uint64_t hash, std::span<const std::uint8_t> bytes) {
  std::size_t at = 0;
  for (; at + 8 <= bytes.size(); at += 8) {
    std::uint64_t word;
    std::memcpy(&word, bytes.data() + at, 8);
    hash = Mix(hash, word);
  }
  std::uint64_t tail = 0;
  for (std::size_t shift = 0; at < bytes.size(); ++at, shift += 8)
    tail |= std::uint64_t{bytes[at]} << shift;
  return Mix(hash, tail ^ (bytes.size() << 56));
}

}  // namespace

TPictureImageCache::TKey TPictureImageCache::KeyOf(const TPicture& picture) {
  TKey key{picture.Width(), picture.Height(), picture.Format(), 0};
  std::uint64_t hash = Mix(0, static_cast<std::uint64_t>(picture.TransparentIndex() + 1));
  for (const TRgb& colour : picture.Palette())
    hash = Mix(hash, (std::uint64_t{colour.R} << 16) | (std::uint64_t{colour.G} << 8) | colour.B);
  hash = HashBytes(hash, picture.PaletteAlpha());
  for (int y = 0; y < picture.Height(); ++y) hash = HashBytes(hash, picture.Row(y));
  key.Contents = hash;
  return key;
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

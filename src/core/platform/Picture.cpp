/*
 * Builds the pixel buffers that decoders fill and turns their rows into colours for drawing. The
 * two factories check the size before allocating and return an empty picture when it does not fit.
 * Rows lie back to back without padding, so a row starts at y times width times bytes per pixel; y
 * is not range-checked here. ArgbRow joins pixels, palette and alpha into 32-bit values.
 */
#include "platform/Picture.h"

#include <algorithm>
#include <atomic>
#include <utility>

namespace zonemap {

namespace {

std::uint64_t NextSerial() {
  // Atomic, so pictures made on different threads still get distinct numbers; the first is 1,
  // which keeps 0 for empty pictures.
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}

}  // namespace

bool PictureSizeFits(std::int64_t width, std::int64_t height) {
  // The sides are bounded before they are multiplied, so the product cannot overflow: 20000 by
  // 5000 just fits, 20000 by 5001 does not.
  return width >= 1 && height >= 1 && width <= MaxPictureSide &&
         height <= MaxPictureSide && width * height <= MaxPicturePixels;
}

TRgb OverBackground(TRgb colour, int alpha, TRgb background) {
  if (alpha >= 255) return colour;
  if (alpha <= 0) return background;
  // Rounded to the nearest level: what a browser shows for the pixel.
  auto mix = [alpha](int front, int back) {
    // Adding 127 makes the integer division round to nearest: front 1 over back 0 at alpha 128
    // gives (128 + 127) / 255 = 1 instead of 0.
    return static_cast<std::uint8_t>((front * alpha + back * (255 - alpha) + 127) / 255);
  };
  return {mix(colour.R, background.R), mix(colour.G, background.G), mix(colour.B, background.B)};
}

int PaletteEntriesNeeded(const TPicture& picture) {
  int largest = -1;
  for (int y = 0; y < picture.Height(); ++y)
    for (std::uint8_t index : picture.Row(y)) largest = std::max<int>(largest, index);
  // With 4 palette entries, largest index 9 and transparent index 12, this gives 10 and the next
  // line raises it to 13.
  const int needed = std::max(static_cast<int>(picture.Palette().size()), largest + 1);
  return std::max(needed, picture.TransparentIndex() + 1);
}

TPicture TPicture::MakeIndexed(int width, int height, std::vector<TRgb> palette,
                               int transparentIndex) {
  TPicture picture;
  if (!PictureSizeFits(width, height)) return picture;
  if (palette.size() > 256) palette.resize(256);
  picture.Format_ = TPixelFormat::Indexed;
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
  picture.Format_ = TPixelFormat::Rgb;
  picture.Width_ = width;
  picture.Height_ = height;
  picture.Pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3, 0);
  picture.Serial_ = NextSerial();
  return picture;
}

void TPicture::SetPaletteAlpha(std::vector<std::uint8_t> alpha) {
  if (!IsIndexed()) return;
  if (alpha.size() > 256) alpha.resize(256);
  PaletteAlpha_ = std::move(alpha);
}

int TPicture::AlphaOfIndex(int index) const {
  // Tested first, so the transparent index wins over any alpha stored for it.
  if (index == Transparent_) return 0;
  return index >= 0 && index < static_cast<int>(PaletteAlpha_.size()) ? PaletteAlpha_[index] : 255;
}

int TPicture::BytesPerPixel() const {
  switch (Format_) {
    case TPixelFormat::Indexed: return 1;
    case TPixelFormat::Rgb: return 3;
    case TPixelFormat::None: break;
  }
  return 0;
}

std::span<std::uint8_t> TPicture::Row(int y) {
  // Renewed on every call, even if the caller only reads, because later writes through the span
  // cannot be noticed.
  Serial_ = NextSerial();
  const std::size_t stride = static_cast<std::size_t>(Width_) * BytesPerPixel();
  return {Pixels_.data() + static_cast<std::size_t>(y) * stride, stride};
}

std::span<const std::uint8_t> TPicture::Row(int y) const {
  const std::size_t stride = static_cast<std::size_t>(Width_) * BytesPerPixel();
  return {Pixels_.data() + static_cast<std::size_t>(y) * stride, stride};
}

void TPicture::ArgbRow(int y, std::span<std::uint32_t> out) const {
  // Picks the const Row, so drawing leaves the serial unchanged.
  const auto row = Row(y);
  const auto argb = [](TRgb c, std::uint32_t alpha) {
    return (alpha << 24) | (std::uint32_t{c.R} << 16) | (std::uint32_t{c.G} << 8) | c.B;
  };
  if (IsIndexed()) {
    for (int x = 0; x < Width_; ++x) {
      const int index = row[x];
      const auto alpha = static_cast<std::uint32_t>(AlphaOfIndex(index));
      if (alpha == 0)
        out[x] = 0;
      else
        out[x] = argb(index < static_cast<int>(Palette_.size()) ? Palette_[index] : TRgb{}, alpha);
    }
  } else {
    for (int x = 0; x < Width_; ++x)
      out[x] = argb({row[3 * x], row[3 * x + 1], row[3 * x + 2]}, 0xFF);
  }
}

}  // namespace zonemap

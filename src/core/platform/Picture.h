#pragma once
// The picture holder of a map: empty, or the pixels of a loaded picture.
//
// A GIF picture is held as 8-bit palette indices (the first frame composed on the
// logical screen) with its palette and transparent index, so that cutting reads and
// copies the indices exactly. A JPEG picture is held as 8-bit R, G, B triples. The
// canvas stretch-draws either through ArgbRow; cutting works on Row and Palette.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace zonemap {

// The largest picture that is decoded: 20,000 pixels per side and 100 million pixels
// in all (100 MB as palette indices, 300 MB as RGB). A header that claims more gives an
// empty picture, so that a few bytes of a damaged file cannot demand gigabytes.
inline constexpr int MaxPictureSide = 20000;
inline constexpr std::int64_t MaxPicturePixels = 100'000'000;

// True when a picture of this size may be held (both sides at least 1).
bool PictureSizeFits(std::int64_t width, std::int64_t height);

enum class TPictureFormat { None, Gif, Jpeg };

struct TRgb {
  std::uint8_t R = 0;
  std::uint8_t G = 0;
  std::uint8_t B = 0;
  friend bool operator==(const TRgb&, const TRgb&) = default;
};

class TPicture {
public:
  // An empty picture.
  TPicture() = default;

  // An 8-bit palette picture (format GIF) of the given size, every index 0. At most 256
  // palette entries are kept; transparentIndex is -1 for none. A size that is not
  // positive or that does not fit the limit gives an empty picture.
  static TPicture MakeIndexed(int width, int height, std::vector<TRgb> palette,
                              int transparentIndex = -1);
  // An RGB picture (format JPEG) of the given size, every pixel black; the same size rule.
  static TPicture MakeRgb(int width, int height);

  bool Empty() const { return Format_ == TPictureFormat::None; }
  void Clear() { *this = TPicture(); }

  TPictureFormat Format() const { return Format_; }
  bool IsIndexed() const { return Format_ == TPictureFormat::Gif; }
  int Width() const { return Width_; }
  int Height() const { return Height_; }
  // Bytes per pixel in Row: 1 (palette index), 3 (R, G, B) or 0 when empty.
  int BytesPerPixel() const;

  // Row y (0 <= y < Height) of Width * BytesPerPixel bytes. The writable row gives the
  // picture a new Serial.
  std::span<std::uint8_t> Row(int y);
  std::span<const std::uint8_t> Row(int y) const;

  // The palette of an indexed picture (empty for RGB pictures).
  const std::vector<TRgb>& Palette() const { return Palette_; }
  // The palette index that shows no colour, or -1.
  int TransparentIndex() const { return Transparent_; }

  // Row y as 0xAARRGGBB values for drawing; out holds at least Width entries. The
  // transparent index gives alpha 0; an index past the end of the palette gives opaque
  // black, as the file names no colour for it.
  void ArgbRow(int y, std::span<std::uint32_t> out) const;

  // Tells pictures apart without looking at their pixels: a number of its own for every
  // picture made and every time its pixels may have changed; a copy keeps it, as it
  // holds the same pixels. 0 for an empty picture.
  std::uint64_t Serial() const { return Serial_; }

private:
  TPictureFormat Format_ = TPictureFormat::None;
  int Width_ = 0;
  int Height_ = 0;
  std::vector<TRgb> Palette_;
  int Transparent_ = -1;
  std::vector<std::uint8_t> Pixels_;
  std::uint64_t Serial_ = 0;
};

}  // namespace zonemap

#pragma once
// The picture holder of a map: empty, or the pixels of a loaded picture.
//
// A GIF picture and an indexed PNG are held as 8-bit palette indices with their palette
// and its transparency, so that cutting reads and copies the indices exactly. Every
// other picture (JPEG, the other PNGs, WebP) is held as 8-bit R, G, B triples, its
// transparency already drawn over the map's background (PictureBackground). The canvas
// stretch-draws either through ArgbRow; cutting works on Row and Palette.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace zonemap {

class TPicture;

// The largest picture that is decoded: 20,000 pixels per side and 100 million pixels
// in all (100 MB as palette indices, 300 MB as RGB). A header that claims more gives an
// empty picture, so that a few bytes of a damaged file cannot demand gigabytes.
inline constexpr int MaxPictureSide = 20000;
inline constexpr std::int64_t MaxPicturePixels = 100'000'000;

// The size a picture file's header claims, before anything of that size is read.
struct TPictureSize {
  std::int64_t Width = 0;
  std::int64_t Height = 0;
  friend bool operator==(const TPictureSize&, const TPictureSize&) = default;
};

// True when a picture of this size may be held (both sides at least 1).
bool PictureSizeFits(std::int64_t width, std::int64_t height);

// The number of palette entries a file of an indexed picture must hold: the palette,
// and enough for the largest index the pixels use and for the transparent index (a
// picture may hold indices past its palette; writers make the extra entries black).
int PaletteEntriesNeeded(const TPicture& picture);

// How a picture holds its pixels: none (empty), palette indices, or R, G, B triples.
enum class TPixelFormat { None, Indexed, Rgb };

struct TRgb {
  std::uint8_t R = 0;
  std::uint8_t G = 0;
  std::uint8_t B = 0;
  friend bool operator==(const TRgb&, const TRgb&) = default;
};

// What shows through a transparent pixel: the white of the box a map shows where it has
// no picture.
inline constexpr TRgb PictureBackground{255, 255, 255};

// The colour of (r, g, b) with the given alpha (255 opaque) drawn over background.
TRgb OverBackground(TRgb colour, int alpha, TRgb background = PictureBackground);

class TPicture {
public:
  // An empty picture.
  TPicture() = default;

  // An 8-bit palette picture of the given size, every index 0. At most 256
  // palette entries are kept; transparentIndex is -1 for none. A size that is not
  // positive or that does not fit the limit gives an empty picture.
  static TPicture MakeIndexed(int width, int height, std::vector<TRgb> palette,
                              int transparentIndex = -1);
  // An RGB picture of the given size, every pixel black; the same size rule.
  static TPicture MakeRgb(int width, int height);

  bool Empty() const { return Format_ == TPixelFormat::None; }
  void Clear() { *this = TPicture(); }

  TPixelFormat Format() const { return Format_; }
  bool IsIndexed() const { return Format_ == TPixelFormat::Indexed; }
  int Width() const { return Width_; }
  int Height() const { return Height_; }
  // Bytes per pixel in Row: 1 (palette index), 3 (R, G, B) or 0 when empty.
  int BytesPerPixel() const;

  // Row y (0 <= y < Height) of Width * BytesPerPixel bytes. The writable row gives the
  // picture a new Serial.
  std::span<std::uint8_t> Row(int y);
  std::span<const std::uint8_t> Row(int y) const;

  // Every row one after another, from the top: what a decoder that writes the whole
  // picture at once fills.
  std::span<std::uint8_t> Pixels() { return Pixels_; }
  std::span<const std::uint8_t> Pixels() const { return Pixels_; }

  // The palette of an indexed picture (empty for RGB pictures).
  const std::vector<TRgb>& Palette() const { return Palette_; }
  // The palette index that shows no colour, or -1.
  int TransparentIndex() const { return Transparent_; }
  // The alpha of palette entries (0 transparent, 255 opaque) from the first on, as a
  // PNG gives them; entries past its end are opaque. The transparent index is alpha 0
  // whatever this says. Kept only for indexed pictures, at most 256 entries.
  const std::vector<std::uint8_t>& PaletteAlpha() const { return PaletteAlpha_; }
  void SetPaletteAlpha(std::vector<std::uint8_t> alpha);
  // The alpha of palette index i by TransparentIndex and PaletteAlpha.
  int AlphaOfIndex(int index) const;

  // Row y as 0xAARRGGBB values for drawing; out holds at least Width entries. The
  // alpha of an index is AlphaOfIndex; an index past the end of the palette gives
  // black, as the file names no colour for it. RGB pixels are opaque.
  void ArgbRow(int y, std::span<std::uint32_t> out) const;

  // Tells pictures apart without looking at their pixels: a number of its own for every
  // picture made and every time its pixels may have changed; a copy keeps it, as it
  // holds the same pixels. 0 for an empty picture.
  std::uint64_t Serial() const { return Serial_; }

private:
  TPixelFormat Format_ = TPixelFormat::None;
  int Width_ = 0;
  int Height_ = 0;
  std::vector<TRgb> Palette_;
  int Transparent_ = -1;
  std::vector<std::uint8_t> PaletteAlpha_;
  std::vector<std::uint8_t> Pixels_;
  std::uint64_t Serial_ = 0;
};

}  // namespace zonemap

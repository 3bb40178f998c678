// Decoding of PNG and WebP files, and writing parts back in those formats.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "fakes/PngWebPFixtures.h"
#include "platform/Picture.h"
#include "platform/PngDecoder.h"
#include "platform/PngWriter.h"
#include "platform/WebPDecoder.h"
#include "platform/WebPWriter.h"

using namespace zonemap;
using namespace zonemap::fixtures;

namespace {

// Valid for Rgb pictures only: pixel x takes three bytes from byte 3 * x of its row, and nothing
// here checks the format, x or y.
TRgb RgbAt(const TPicture& picture, int x, int y) {
  const auto row = picture.Row(y);
  return {row[3 * x], row[3 * x + 1], row[3 * x + 2]};
}

std::string Name(TRgb c) {
  return "(" + std::to_string(c.R) + "," + std::to_string(c.G) + "," + std::to_string(c.B) + ")";
}

// What a PNG of the spec shows at (x, y): its samples at 8 bits, grey spread over R, G
// and B, transparency drawn over the background.
TRgb ExpectedPngColour(const TPngSpec& spec, int x, int y) {
  const int channels = PngChannels(spec.ColourType);
  // Samples lie row after row with one entry per channel, so pixel (2, 1) of an RGB file 13 wide
  // starts at (13 + 2) * 3 = 45.
  const std::size_t at = (static_cast<std::size_t>(y) * spec.Width + x) * channels;
  // 16-bit samples keep their high byte. Smaller depths are scaled so that the largest sample
  // becomes 255: 7 of 15 at 4 bits gives 7 * 255 / 15 = 119, and 1 of 3 at 2 bits gives 85. 8-bit
  // samples come out unchanged.
  auto to8 = [&](int sample) {
    return static_cast<std::uint8_t>(spec.Depth == 16 ? sample >> 8 : sample * 255 / ((1 << spec.Depth) - 1));
  };
  auto sample = [&](int c) { return spec.Samples[at + c]; };
  const bool grey = spec.ColourType == PNG_COLOR_TYPE_GRAY || spec.ColourType == PNG_COLOR_TYPE_GRAY_ALPHA;
  TRgb colour = grey ? TRgb{to8(sample(0)), to8(sample(0)), to8(sample(0))}
                     : TRgb{to8(sample(0)), to8(sample(1)), to8(sample(2))};
  int alpha = 255;
  if (spec.ColourType == PNG_COLOR_TYPE_GRAY_ALPHA) alpha = to8(sample(1));
  if (spec.ColourType == PNG_COLOR_TYPE_RGB_ALPHA) alpha = to8(sample(3));
  // The match is made on the samples as stored, before to8. Two 16-bit colours that share their
  // high bytes look alike at 8 bits, yet only the exact one turns transparent. Grey compares the
  // first entry alone.
  if (spec.TransparentColour) {
    const auto& t = *spec.TransparentColour;
    if (grey ? sample(0) == t[0] : sample(0) == t[0] && sample(1) == t[1] && sample(2) == t[2]) alpha = 0;
  }
  return OverBackground(colour, alpha);
}

void ExpectPngPixels(const TPngSpec& spec, const TPicture& picture, const std::string& what) {
  // A failed ASSERT leaves only this helper, and the caller goes on. The size checks come before
  // the loop because RgbAt would otherwise read outside a picture that is too small.
  ASSERT_EQ(picture.Format(), TPixelFormat::Rgb) << what;
  ASSERT_EQ(picture.Width(), spec.Width) << what;
  ASSERT_EQ(picture.Height(), spec.Height) << what;
  int wrong = 0;
  for (int y = 0; y < spec.Height; ++y)
    for (int x = 0; x < spec.Width; ++x) {
      const TRgb expected = ExpectedPngColour(spec, x, y);
      // The count rises only on a mismatch, so the first three wrong pixels are reported and the
      // rest stay silent; a picture that is wrong throughout does not flood the output.
      if (RgbAt(picture, x, y) != expected && ++wrong <= 3)
        ADD_FAILURE() << what << " at " << x << "," << y << ": " << Name(RgbAt(picture, x, y))
                      << " instead of " << Name(expected);
    }
}

// Red and blue wrap at 256 (entry 37 has blue 259 - 256 = 3), but green falls by one per entry, so
// up to 256 entries all differ and a mixed-up index shows.
std::vector<TRgb> Ramp(int n) {
  std::vector<TRgb> palette;
  for (int i = 0; i < n; ++i)
    palette.push_back({static_cast<std::uint8_t>(i * 3), static_cast<std::uint8_t>(255 - i), static_cast<std::uint8_t>(i * 7)});
  return palette;
}

// A palette file with its palette taken out.
std::string WithoutPalette(const std::string& png) {
  // The first 8 bytes are the PNG signature, which stands before the chunks and has to be copied
  // separately.
  std::string out = png.substr(0, 8);
  for (const auto& [type, data] : PngChunks(png))
    if (type != "PLTE") out += PngChunk(type, data);
  return out;
}

}  // namespace

TEST(OverBackground, MixesTheColourWithTheBackgroundByAlpha) {
  EXPECT_EQ(OverBackground({200, 100, 0}, 255), (TRgb{200, 100, 0}));
  EXPECT_EQ(OverBackground({200, 100, 0}, 0), PictureBackground);
  // Half-way alpha: red stays 255, while the other channels take 127 of 255 parts from the
  // background.
  EXPECT_EQ(OverBackground({255, 0, 0}, 128), (TRgb{255, 127, 127}));
  // Alpha 51 is a fifth of 255, so black leaves four fifths of the given background: 100, 200, 50
  // become 80, 160, 40 with no rounding involved.
  EXPECT_EQ(OverBackground({0, 0, 0}, 51, {100, 200, 50}), (TRgb{80, 160, 40}));
}

// Every colour type at every bit depth it allows, plain and interlaced, at sizes that
// leave some of the seven passes without pixels.
TEST(DecodePng, EveryColourTypeAndBitDepthGivesItsColours) {
  struct TKind {
    const char* Name;
    int ColourType;
    std::vector<int> Depths;
  };
  const TKind kinds[] = {
      {"grey", PNG_COLOR_TYPE_GRAY, {1, 2, 4, 8, 16}},
      {"grey and alpha", PNG_COLOR_TYPE_GRAY_ALPHA, {8, 16}},
      {"RGB", PNG_COLOR_TYPE_RGB, {8, 16}},
      {"RGBA", PNG_COLOR_TYPE_RGB_ALPHA, {8, 16}},
  };
  // 13x11 has pixels in all seven passes and 1x1 only in the first. 3x2 has them in passes 1, 4, 6
  // and 7, since the others start at column 4, row 4 or row 2.
  const std::pair<int, int> sizes[] = {{13, 11}, {1, 1}, {3, 2}};
  for (const TKind& kind : kinds)
    for (int depth : kind.Depths)
      for (bool interlace : {false, true})
        for (auto [w, h] : sizes) {
          TPngSpec spec = PatternPng(w, h, kind.ColourType, depth);
          spec.Interlace = interlace;
          const std::string what = std::string(kind.Name) + " " + std::to_string(depth) + "-bit " +
                                   (interlace ? "interlaced " : "") + std::to_string(w) + "x" +
                                   std::to_string(h);
          ExpectPngPixels(spec, DecodePng(MakePng(spec)), what);
        }
}

TEST(DecodePng, TransparentColourOfGreyAndRgbFilesShowsTheBackground) {
  TPngSpec grey = PatternPng(9, 5, PNG_COLOR_TYPE_GRAY, 4);
  // The transparent colour is taken from pixel (1, 0), so at least that pixel must vanish; others
  // of the same colour go with it. For RGB the same pixel is samples 3 to 5. The two zeros are not
  // compared for grey.
  grey.TransparentColour = std::array<std::uint16_t, 3>{grey.Samples[1], 0, 0};
  TPngSpec grey16 = PatternPng(9, 5, PNG_COLOR_TYPE_GRAY, 16);
  grey16.TransparentColour = std::array<std::uint16_t, 3>{grey16.Samples[1], 0, 0};
  TPngSpec rgb = PatternPng(9, 5, PNG_COLOR_TYPE_RGB, 8);
  rgb.TransparentColour = std::array<std::uint16_t, 3>{rgb.Samples[3], rgb.Samples[4], rgb.Samples[5]};
  for (const TPngSpec* spec : {&grey, &grey16, &rgb}) {
    const TPicture picture = DecodePng(MakePng(*spec));
    ExpectPngPixels(*spec, picture, "tRNS colour, depth " + std::to_string(spec->Depth));
    // Checks the chosen pixel directly, so the test does not rest on ExpectedPngColour alone.
    EXPECT_EQ(RgbAt(picture, 1, 0), PictureBackground);
  }
}

TEST(DecodePng, PaletteFilesStayIndexedWithTheirPaletteAndItsAlpha) {
  for (int depth : {1, 2, 4, 8})
    for (bool interlace : {false, true}) {
      // The cap makes the 8-bit palette shorter than the 256 entries its depth allows, so a
      // palette padded to full size would fail the comparison below.
      const int colours = std::min(1 << depth, 200);
      TPngSpec spec = PatternPng(11, 7, PNG_COLOR_TYPE_PALETTE, depth);
      // Keeps each index inside the palette: with 200 colours, 255 becomes 55.
      for (std::uint16_t& index : spec.Samples) index %= colours;
      spec.Interlace = interlace;
      spec.Palette = Ramp(colours);
      spec.PaletteAlpha = {0, 128};  // entries past the table are opaque
      const std::string what = std::to_string(depth) + "-bit" + (interlace ? " interlaced" : "");
      const TPicture picture = DecodePng(MakePng(spec));
      ASSERT_EQ(picture.Format(), TPixelFormat::Indexed) << what;
      EXPECT_EQ(picture.Palette(), spec.Palette) << what;
      // The alpha table must come back with its two entries, not filled up to the size of the
      // palette.
      EXPECT_EQ(picture.PaletteAlpha(), spec.PaletteAlpha) << what;
      std::vector<std::uint16_t> indices;
      for (int y = 0; y < picture.Height(); ++y)
        for (std::uint8_t index : picture.Row(y)) indices.push_back(index);
      EXPECT_EQ(indices, spec.Samples) << what;
    }
  // The alpha of the entries is what the canvas draws with.
  TPicture picture = DecodePng([] {
    TPngSpec spec{3, 1, PNG_COLOR_TYPE_PALETTE, 8, false, {0, 1, 2}, Ramp(3), {0, 128}};
    return MakePng(spec);
  }());
  std::uint32_t argb[3];
  picture.ArgbRow(0, argb);
  EXPECT_EQ(argb[0] >> 24, 0u);
  EXPECT_EQ(argb[1] >> 24, 128u);
  // Entry 2 of Ramp is (6, 253, 14). It lies past the two alpha entries, so its top byte is FF.
  EXPECT_EQ(argb[2], 0xFF000000u | (std::uint32_t{6} << 16) | (std::uint32_t{253} << 8) | 14u);
}

TEST(DecodePng, AnAnimatedPngGivesItsFirstFrame) {
  const TPngSpec first = PatternPng(6, 4, PNG_COLOR_TYPE_RGB, 8, 0);
  const TPngSpec second = PatternPng(6, 4, PNG_COLOR_TYPE_RGB, 8, 100);
  const std::string animated = MakeAnimatedPng(first, second);
  // APNG keeps the data of later frames in fdAT chunks. Without this check a file holding just one
  // frame would pass the test too.
  ASSERT_NE(animated.find("fdAT"), std::string::npos);
  ExpectPngPixels(first, DecodePng(animated), "animated");
}

TEST(DecodePng, DamagedTruncatedAndOversizedFilesGiveAnEmptyPicture) {
  const std::string png = MakePng(PatternPng(40, 30, PNG_COLOR_TYPE_RGB, 8));
  std::string badCrc = png;
  // Signature 8, length 4, type 4 and header data 13 make 29, where the four CRC bytes begin. The
  // cut at 33 below therefore falls right after the complete header chunk.
  badCrc[29] ^= 1;  // the header's CRC
  std::string badData = png;
  badData[png.find("IDAT") + 10] ^= 0x55;
  // The cuts leave nothing, the signature, the header, and a file without its end. The sizes test
  // two different things: 20001x30 is long on one side but has only 600,030 pixels, while
  // 10001x10000 has shorter sides and 100,010,000 pixels.
  const std::string cases[] = {
      "",
      png.substr(0, 8),
      png.substr(0, 33),
      png.substr(0, png.size() - 30),
      badCrc,
      badData,
      PatchPngSize(png, 20001, 30),
      PatchPngSize(png, 10001, 10000),
      PatchPngSize(png, 0, 30),
      WithoutPalette(MakePng(TPngSpec{2, 1, PNG_COLOR_TYPE_PALETTE, 8, false, {0, 1}, Ramp(2)})),
  };
  int i = 0;
  for (const std::string& bytes : cases) EXPECT_TRUE(DecodePng(bytes).Empty()) << "case " << i++;
  // Reading the size alone applies no such limit: 30000 is returned although DecodePng refuses a
  // width of 20001.
  EXPECT_EQ(PngHeaderSize(PatchPngSize(png, 30000, 7)), (TPictureSize{30000, 7}));
  // Byte 16 is where the width begins, so this cut leaves no size to read.
  EXPECT_EQ(PngHeaderSize(png.substr(0, 16)), std::nullopt);
}

// ---- WebP ---------------------------------------------------------------------------

namespace {

// Columns 0 and 1 are opaque. From column 2 on alpha grows by 40 per row, from 0 in row 0 to 160
// in row 4, so a small picture holds opaque, mixed and invisible pixels. In larger pictures the
// casts wrap the values at 256.
TRgba Pattern(int x, int y) {
  return {static_cast<std::uint8_t>(x * 20), static_cast<std::uint8_t>(y * 30),
          static_cast<std::uint8_t>(255 - x * y), static_cast<std::uint8_t>(x < 2 ? 255 : 40 * y)};
}

TRgba Opaque(int x, int y) {
  TRgba c = Pattern(x, y);
  c.A = 255;
  return c;
}

// Compares after mixing with the background, so the colour stored under alpha 0 does not matter. A
// tolerance of 0 asks for exact equality, and the first pixel outside the tolerance ends the
// check.
void ExpectWebPPixels(const TPicture& picture, int width, int height,
                      const std::function<TRgba(int, int)>& colour, int tolerance, const std::string& what) {
  ASSERT_EQ(picture.Format(), TPixelFormat::Rgb) << what;
  ASSERT_EQ(picture.Width(), width) << what;
  ASSERT_EQ(picture.Height(), height) << what;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const TRgba c = colour(x, y);
      const TRgb expected = OverBackground({c.R, c.G, c.B}, c.A);
      const TRgb actual = RgbAt(picture, x, y);
      const bool near = std::abs(actual.R - expected.R) <= tolerance &&
                        std::abs(actual.G - expected.G) <= tolerance &&
                        std::abs(actual.B - expected.B) <= tolerance;
      ASSERT_TRUE(near) << what << " at " << x << "," << y << ": " << Name(actual) << " instead of "
                        << Name(expected);
    }
}

}  // namespace

TEST(DecodeWebP, LosslessAndLossyPicturesWithAndWithoutAlpha) {
  ExpectWebPPixels(DecodeWebP(MakeWebP(7, 5, Opaque, true)), 7, 5, Opaque, 0, "lossless");
  ExpectWebPPixels(DecodeWebP(MakeWebP(7, 5, Pattern, true)), 7, 5, Pattern, 0, "lossless with alpha");
  const auto flat = [](int x, int) { return x < 8 ? TRgba{200, 40, 40} : TRgba{20, 40, 220}; };
  // The two edge columns are compared with the mean of the halves, (200 + 20) / 2 = 110 and (40 +
  // 220) / 2 = 130. A tolerance of 95 is wide, but swapped halves would be 180 off and still fail.
  ExpectWebPPixels(DecodeWebP(MakeWebP(16, 16, flat, false, 100)), 16, 16, [&](int x, int y) {
    // Lossy coding blurs the edge between the halves.
    return x == 7 || x == 8 ? TRgba{110, 40, 130} : flat(x, y);
  }, 95, "lossy");
  const auto seeThrough = [](int x, int) { return TRgba{0, 0, 0, static_cast<std::uint8_t>(x < 8 ? 255 : 0)}; };
  const TPicture lossyAlpha = DecodeWebP(MakeWebP(16, 16, seeThrough, false, 100));
  ASSERT_FALSE(lossyAlpha.Empty());
  // Alpha 0 must give exactly the background, whatever the coding did to the colour beneath. The
  // opaque black half gets a slack of 16. Columns 15 and 0 are the ones furthest from the edge at
  // column 8.
  EXPECT_EQ(RgbAt(lossyAlpha, 15, 3), PictureBackground);
  EXPECT_LE(RgbAt(lossyAlpha, 0, 3).R, 16);
}

TEST(DecodeWebP, AnAnimatedWebPGivesItsFirstFrame) {
  const auto first = [](int x, int y) {
    // Transparent around a block, so that the frame may be smaller than the canvas.
    return x >= 2 && x < 6 && y >= 1 && y < 4 ? TRgba{static_cast<std::uint8_t>(x * 30), 10, 200}
                                              : TRgba{0, 0, 0, 0};
  };
  // Opaque over the whole canvas, so taking this frame or drawing it on top would show at each
  // pixel.
  const auto second = [](int, int) { return TRgba{9, 99, 199}; };
  const std::string animated = MakeAnimatedWebP(8, 6, {first, second});
  ExpectWebPPixels(DecodeWebP(animated), 8, 6, first, 0, "animated");
}

TEST(DecodeWebP, DamagedTruncatedAndOversizedFilesGiveAnEmptyPicture) {
  const std::string webp = MakeWebP(40, 30, Pattern, true);
  const std::string animated = MakeAnimatedWebP(4, 4, {Opaque, Pattern});
  std::string badData = webp;
  // The first 30 bytes, with the container header and the picture size, stay intact, so the damage
  // has to be noticed while decoding the pixels.
  for (std::size_t i = 30; i < badData.size(); i += 3) badData[i] = static_cast<char>(badData[i] ^ 0xA5);
  // The 12-byte cut ends after the RIFF header, before any chunk. The canvas sizes test a long
  // side and a large area, as in the PNG test.
  const std::string cases[] = {
      "",
      webp.substr(0, 12),
      webp.substr(0, 30),
      webp.substr(0, webp.size() - 10),
      badData,
      animated.substr(0, animated.size() - 10),
      PatchWebPCanvas(animated, 20001, 4),
      PatchWebPCanvas(animated, 10001, 10000),
      PatchWebPCanvas(animated, 2, 2),  // the first frame does not fit on the canvas
  };
  int i = 0;
  for (const std::string& bytes : cases) EXPECT_TRUE(DecodeWebP(bytes).Empty()) << "case " << i++;
  EXPECT_EQ(WebPHeaderSize(PatchWebPCanvas(animated, 30000, 7)), (TPictureSize{30000, 7}));
  EXPECT_EQ(WebPHeaderSize(webp), (TPictureSize{40, 30}));
}

// ---- Writing --------------------------------------------------------------------------

TEST(EncodePng, IndexedAndRgbPicturesComeBackExactly) {
  TPicture indexed = TPicture::MakeIndexed(5, 3, Ramp(4), 3);
  indexed.SetPaletteAlpha({255, 100});
  // x + y runs from 0 to 6, so the indices 4 and 5 do occur in a picture with four palette
  // entries.
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) indexed.Row(y)[x] = static_cast<std::uint8_t>((x + y) % 6);  // 4, 5: past the palette
  const TPicture back = DecodePng(EncodePng(indexed));
  ASSERT_EQ(back.Format(), TPixelFormat::Indexed);
  for (int y = 0; y < 3; ++y)
    EXPECT_TRUE(std::ranges::equal(back.Row(y), indexed.Row(y))) << "row " << y;
  std::vector<TRgb> padded = Ramp(4);
  // The highest index used is 5, so the file's palette must grow to six entries, the added ones
  // holding the default colour.
  padded.resize(6);
  EXPECT_EQ(back.Palette(), padded);
  // The transparent index is alpha 0 in the file.
  EXPECT_EQ(back.PaletteAlpha(), (std::vector<std::uint8_t>{255, 100, 255, 0}));

  TPicture rgb = TPicture::MakeRgb(4, 3);
  // An odd factor gives no byte value twice within 256 steps, so in these 36 bytes any swapped or
  // shifted byte shows.
  for (std::size_t i = 0; i < rgb.Pixels().size(); ++i) rgb.Pixels()[i] = static_cast<std::uint8_t>(i * 37);
  const TPicture rgbBack = DecodePng(EncodePng(rgb));
  ASSERT_EQ(rgbBack.Format(), TPixelFormat::Rgb);
  EXPECT_TRUE(std::ranges::equal(rgbBack.Pixels(), rgb.Pixels()));
  EXPECT_EQ(EncodePng(TPicture()), "");
}

TEST(EncodeWebP, IsLosslessForRgbAndIndexedPictures) {
  TPicture rgb = TPicture::MakeRgb(9, 4);
  for (std::size_t i = 0; i < rgb.Pixels().size(); ++i) rgb.Pixels()[i] = static_cast<std::uint8_t>(i * 53);
  const TPicture back = DecodeWebP(EncodeWebP(rgb));
  ASSERT_EQ(back.Format(), TPixelFormat::Rgb);
  EXPECT_TRUE(std::ranges::equal(back.Pixels(), rgb.Pixels()));

  TPicture indexed = TPicture::MakeIndexed(3, 1, {{10, 20, 30}, {40, 50, 60}});
  // The other two pixels keep index 0, the first colour. The file gives back colours rather than
  // indices, which is why RgbAt can read the result.
  indexed.Row(0)[1] = 1;
  const TPicture colours = DecodeWebP(EncodeWebP(indexed));
  ASSERT_EQ(colours.Width(), 3);
  EXPECT_EQ(RgbAt(colours, 0, 0), (TRgb{10, 20, 30}));
  EXPECT_EQ(RgbAt(colours, 1, 0), (TRgb{40, 50, 60}));
  EXPECT_EQ(EncodeWebP(TPicture()), "");
}

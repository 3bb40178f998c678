/*
 * Builds pictures in memory with the fixtures, sometimes patches or cuts their bytes, and checks
 * what the decoders and LoadPicture make of them. The GIF tests compare exact indices, since
 * indexed pictures must come through unchanged, while the JPEG tests allow a tolerance. The
 * LoadPicture tests go through files in a scratch folder and check the chosen format, the reported
 * problem and its text, and the progress hook. Failure is expected as an empty picture with a
 * reason, not as an exception or a message.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "fakes/PictureFixtures.h"
#include "fakes/PngWebPFixtures.h"
#include "fakes/ScratchFolder.h"
#include "fakes/ScriptedMessageUi.h"
#include "platform/GifDecoder.h"
#include "platform/JpegDecoder.h"
#include "platform/LoadPicture.h"
#include "platform/Picture.h"
#include "platform/PictureProgress.h"
#include "platform/Platform.h"

using namespace zonemap;
using namespace zonemap::fixtures;

namespace {

// Joins the rows from top to bottom, the same order as the Pixels of a fixture frame, so the two
// can be compared directly. It expects an indexed picture; an Rgb row would add three bytes per
// pixel.
std::vector<std::uint8_t> IndicesOf(const TPicture& picture) {
  std::vector<std::uint8_t> indices;
  for (int y = 0; y < picture.Height(); ++y) {
    const auto row = picture.Row(y);
    indices.insert(indices.end(), row.begin(), row.end());
  }
  return indices;
}

// Reads three bytes per pixel in the order red, green, blue, so the picture must be Rgb and x must
// lie inside its width.
TRgb RgbAt(const TPicture& picture, int x, int y) {
  const auto row = picture.Row(y);
  return {row[3 * x], row[3 * x + 1], row[3 * x + 2]};
}

// JPEG is lossy, so each channel may be off by up to 10. The channels widen to int before
// subtracting, which keeps negative differences intact; the int() casts make the stream print a
// number instead of a character.
void ExpectNear(TRgb actual, TRgb expected, const std::string& where) {
  constexpr int tolerance = 10;
  EXPECT_LE(std::abs(actual.R - expected.R), tolerance) << where << " red " << int(actual.R);
  EXPECT_LE(std::abs(actual.G - expected.G), tolerance) << where << " green " << int(actual.G);
  EXPECT_LE(std::abs(actual.B - expected.B), tolerance) << where << " blue " << int(actual.B);
}

TGifSpec OneFrameGif(int width, int height, int colours, const std::function<int(int, int)>& index) {
  TGifSpec spec{.Width = width, .Height = height, .Palette = NumberedPalette(colours)};
  spec.Frames.push_back(GifFrame(width, height, index));
  return spec;
}

// Puts the previous picture-progress hook back when the test ends.
class TProgressScope {
public:
  // SetPictureProgress hands back the hook it replaces, and that is what the destructor needs. An
  // object of this class has to be destroyed before anything its hook refers to.
  explicit TProgressScope(TPictureProgress hook) : Saved(SetPictureProgress(std::move(hook))) {}
  ~TProgressScope() { SetPictureProgress(std::move(Saved)); }

private:
  TPictureProgress Saved;
};

}  // namespace

// ---- GIF ----------------------------------------------------------------------------

TEST(DecodeGif, KeepsIndicesAndPaletteExactly) {
  // The 15 pixels get the indices 0 to 14, each once, so any swapped or shifted pixel shows up.
  const TGifSpec spec = OneFrameGif(5, 3, 16, [](int x, int y) { return (x + 5 * y) % 16; });
  const TPicture picture = DecodeGif(MakeGif(spec));
  ASSERT_EQ(picture.Format(), TPixelFormat::Indexed);
  EXPECT_EQ(picture.Width(), 5);
  EXPECT_EQ(picture.Height(), 3);
  EXPECT_EQ(picture.BytesPerPixel(), 1);
  EXPECT_EQ(IndicesOf(picture), spec.Frames[0].Pixels);
  // Sixteen is already a power of two, so the palette returns without filler entries.
  EXPECT_EQ(picture.Palette(), NumberedPalette(16));
  EXPECT_EQ(picture.TransparentIndex(), -1);
}

TEST(DecodeGif, LocalPaletteTakesPrecedenceOverGlobal) {
  TGifSpec spec = OneFrameGif(2, 2, 4, [](int x, int y) { return x + 2 * y; });
  const std::vector<TRgb> local = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {9, 9, 9}};
  // The frame gets four colours of its own while the indices stay 0 to 3, so only the choice of
  // palette can change the result.
  spec.Frames[0].Palette = local;
  const TPicture picture = DecodeGif(MakeGif(spec));
  EXPECT_EQ(picture.Palette(), local);
  EXPECT_EQ(IndicesOf(picture), (std::vector<std::uint8_t>{0, 1, 2, 3}));
}

TEST(DecodeGif, WithoutAnyPaletteKeepsIndicesAndShowsGrey) {
  const TGifSpec spec = OneFrameGif(4, 2, 8, [](int x, int y) { return 7 - x - y; });
  // The table is taken out of the finished file, which leaves indices with no colours to look up.
  const TPicture picture = DecodeGif(StripGifGlobalPalette(MakeGif(spec)));
  ASSERT_FALSE(picture.Empty());
  EXPECT_EQ(IndicesOf(picture), spec.Frames[0].Pixels);
  ASSERT_EQ(picture.Palette().size(), 256u);
  EXPECT_EQ(picture.Palette()[7], (TRgb{7, 7, 7}));
}

TEST(DecodeGif, FrameIsPlacedOnTheScreenOverTheBackground) {
  TGifSpec spec{.Width = 6, .Height = 5, .Palette = NumberedPalette(4), .Background = 2};
  TGifFrame frame = GifFrame(2, 2, [](int x, int y) { return x == y ? 0 : 1; });
  frame.Left = 3;
  frame.Top = 2;
  spec.Frames.push_back(frame);
  const TPicture picture = DecodeGif(MakeGif(spec));
  ASSERT_EQ(picture.Width(), 6);
  ASSERT_EQ(picture.Height(), 5);
  // Frame pixel (0, 0) lands at screen column 3, row 2. Everything the frame does not cover holds
  // the background index 2.
  const std::vector<std::uint8_t> expected = {
      2, 2, 2, 2, 2, 2,  //
      2, 2, 2, 2, 2, 2,  //
      2, 2, 2, 0, 1, 2,  //
      2, 2, 2, 1, 0, 2,  //
      2, 2, 2, 2, 2, 2,  //
  };
  EXPECT_EQ(IndicesOf(picture), expected);
}

TEST(DecodeGif, FramePartlyOffTheScreenIsClipped) {
  // The encoder refuses a frame off its screen, so the screen is shrunk afterwards.
  TGifSpec spec{.Width = 8, .Height = 8, .Palette = NumberedPalette(16), .Background = 15};
  TGifFrame frame = GifFrame(4, 4, [](int x, int y) { return x + 4 * y; });
  frame.Left = 4;
  frame.Top = 3;
  spec.Frames.push_back(frame);
  // The frame spans columns 4 to 7 and rows 3 to 6, but a 6 by 5 screen keeps only columns 4 and 5
  // of rows 3 and 4. That leaves the indices 0, 1 and 4, 5: the second row starts at 4 because the
  // decoder still has to step by the full frame width.
  const TPicture picture = DecodeGif(PatchGifScreen(MakeGif(spec), 6, 5));
  ASSERT_EQ(picture.Width(), 6);
  ASSERT_EQ(picture.Height(), 5);
  const std::vector<std::uint8_t> expected = {
      15, 15, 15, 15, 15, 15,  //
      15, 15, 15, 15, 15, 15,  //
      15, 15, 15, 15, 15, 15,  //
      15, 15, 15, 15, 0,  1,   //
      15, 15, 15, 15, 4,  5,   //
  };
  EXPECT_EQ(IndicesOf(picture), expected);
}

TEST(DecodeGif, OutsideTheFrameIsTransparentWhenTheFrameHasATransparentIndex) {
  // The background is 2 on purpose, so that a decoder filling with it instead of the transparent
  // index 3 would be caught.
  TGifSpec spec{.Width = 3, .Height = 1, .Palette = NumberedPalette(4), .Background = 2};
  TGifFrame frame = GifFrame(1, 1, [](int, int) { return 1; });
  frame.Transparent = 3;
  spec.Frames.push_back(frame);
  const TPicture picture = DecodeGif(MakeGif(spec));
  EXPECT_EQ(picture.TransparentIndex(), 3);
  EXPECT_EQ(IndicesOf(picture), (std::vector<std::uint8_t>{1, 3, 3}));
}

TEST(DecodeGif, InterlacedRowsLandInOrder) {
  // 11 rows cover all four interlace passes, with a short last group.
  TGifSpec spec = OneFrameGif(3, 11, 16, [](int x, int y) { return (y + x) % 16; });
  spec.Frames[0].Interlace = true;
  const TPicture picture = DecodeGif(MakeGif(spec));
  EXPECT_EQ(IndicesOf(picture), spec.Frames[0].Pixels);
}

TEST(DecodeGif, AnimatedGifGivesItsFirstFrameOnly) {
  TGifSpec spec = OneFrameGif(3, 2, 4, [](int x, int) { return x; });
  TGifFrame second = GifFrame(3, 2, [](int, int) { return 3; });
  // The second frame differs in pixels, palette and transparent index, so anything leaking from it
  // into the first would fail one of the checks below.
  second.Transparent = 0;
  second.Palette = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}};
  spec.Frames.push_back(second);
  const TPicture picture = DecodeGif(MakeGif(spec));
  EXPECT_EQ(IndicesOf(picture), (std::vector<std::uint8_t>{0, 1, 2, 0, 1, 2}));
  EXPECT_EQ(picture.Palette(), NumberedPalette(4));
  EXPECT_EQ(picture.TransparentIndex(), -1);
}

// ---- JPEG ---------------------------------------------------------------------------

TEST(DecodeJpeg, SizeAndColoursOfEachKind) {
  // Left half one colour, right half another; 16-pixel halves keep the blocks clean.
  struct TCase {
    const char* Name;
    TJpegKind Kind;
    TRgb Left, Right;          // written
    TRgb LeftSeen, RightSeen;  // read back
  };
  // Seen colours match written ones except for grey, where the green value is expected in all
  // three channels: 180 gives 180, 180, 180. The CMYK file has to come back converted to RGB.
  const TCase cases[] = {
      {"baseline", TJpegKind::Baseline, {200, 40, 90}, {10, 120, 250}, {200, 40, 90}, {10, 120, 250}},
      {"progressive", TJpegKind::Progressive, {200, 40, 90}, {10, 120, 250}, {200, 40, 90}, {10, 120, 250}},
      {"grey", TJpegKind::Grey, {0, 180, 0}, {0, 30, 0}, {180, 180, 180}, {30, 30, 30}},
      {"cmyk", TJpegKind::Cmyk, {255, 0, 0}, {0, 0, 255}, {255, 0, 0}, {0, 0, 255}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::string bytes = MakeJpeg(32, 16, [&](int x, int) { return x < 16 ? c.Left : c.Right; }, c.Kind);
    const TPicture picture = DecodeJpeg(bytes);
    ASSERT_EQ(picture.Format(), TPixelFormat::Rgb);
    EXPECT_EQ(picture.Width(), 32);
    EXPECT_EQ(picture.Height(), 16);
    EXPECT_EQ(picture.BytesPerPixel(), 3);
    EXPECT_TRUE(picture.Palette().empty());
    // Both sample points lie more than ten columns from the border at x = 16, out of reach of the
    // blur that compression leaves there.
    ExpectNear(RgbAt(picture, 4, 4), c.LeftSeen, "left");
    ExpectNear(RgbAt(picture, 27, 11), c.RightSeen, "right");
  }
}

TEST(DecodeJpeg, DamageInTheScanDataGivesAnEmptyPicture) {
  std::string bytes = MakeJpeg(64, 64, [](int x, int y) {
    return TRgb{static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 4), static_cast<std::uint8_t>(x ^ y)};
  });
  // An end-of-image marker halfway through the compressed rows.
  const std::size_t scan = bytes.find("\xFF\xDA");
  ASSERT_NE(scan, std::string::npos);
  const std::size_t middle = scan + (bytes.size() - scan) / 2;
  bytes[middle] = '\xFF';
  bytes[middle + 1] = '\xD9';
  // The rows before the marker could still be decoded, but a half picture is not handed out.
  EXPECT_TRUE(DecodeJpeg(bytes).Empty());
}

// ---- Drawing and sizes --------------------------------------------------------------

TEST(Picture, ArgbRowsForDrawing) {
  // Index 1 has a colour and is also the transparent index, so it shows which of the two wins.
  TPicture indexed = TPicture::MakeIndexed(4, 1, {{255, 0, 0}, {0, 128, 255}}, 1);
  const std::uint8_t indices[] = {0, 1, 7, 0};
  std::ranges::copy(indices, indexed.Row(0).begin());
  std::uint32_t out[4] = {};
  indexed.ArgbRow(0, out);
  // Index 7 has no palette entry: opaque black.
  EXPECT_EQ(std::vector<std::uint32_t>(out, out + 4),
            (std::vector<std::uint32_t>{0xFFFF0000u, 0x00000000u, 0xFF000000u, 0xFFFF0000u}));

  TPicture rgb = TPicture::MakeRgb(2, 1);
  const std::uint8_t pixels[] = {1, 2, 3, 250, 251, 252};
  std::ranges::copy(pixels, rgb.Row(0).begin());
  // The buffer has room for four pixels, so the span is cut to the picture's width of two.
  rgb.ArgbRow(0, std::span(out, 2));
  // Rgb pixels come out opaque, with red in the higher byte: 1, 2, 3 gives FF010203.
  EXPECT_EQ(out[0], 0xFF010203u);
  EXPECT_EQ(out[1], 0xFFFAFBFCu);
}

TEST(Picture, SizeLimit) {
  struct TCase {
    std::int64_t Width, Height;
    bool Fits;
  };
  // A side may reach 20000 and the area 100 million pixels, both inclusive: 20000 x 5000 just
  // fits, 10001 x 10000 does not. The product of 65535 x 65535 is beyond a 32-bit int, so it also
  // checks that the area is computed in a wider type.
  const TCase cases[] = {
      {1, 1, true},      {20000, 5000, true},  {5000, 20000, true}, {0, 10, false},
      {10, 0, false},    {-1, 10, false},      {20001, 1, false},   {1, 20001, false},
      {10001, 10000, false}, {65535, 65535, false},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(PictureSizeFits(c.Width, c.Height), c.Fits) << c.Width << " x " << c.Height;
    if (!c.Fits) {
      // MakeIndexed keeps to the same limit and answers with an empty picture, so callers have to
      // test Empty().
      EXPECT_TRUE(TPicture::MakeIndexed(static_cast<int>(c.Width), static_cast<int>(c.Height), {}).Empty());
    }
  }
}

// ---- LoadPicture --------------------------------------------------------------------

TEST(LoadPicture, ANameOfAPictureFormatAndTheContentChooseTheDecoder) {
  TScratchFolder dir;
  const std::string gif = MakeGif(OneFrameGif(3, 2, 4, [](int x, int) { return x; }));
  const std::string jpeg = MakeJpeg(8, 8, [](int, int) { return TRgb{90, 90, 90}; });
  const std::string png = MakePng(PatternPng(3, 2, PNG_COLOR_TYPE_RGB, 8));
  const std::string webp = MakeWebP(3, 2, [](int, int) { return TRgba{1, 2, 3}; }, true);
  using enum TPictureFileType;
  struct TCase {
    const char* Name;
    // A reference to one of the strings above, which outlive the table.
    const std::string& Bytes;
    TPixelFormat Format;
    TPictureFileType Type;
  };
  // Letter case does not matter, and only the last extension counts, as in with.dots.gif. The
  // extension merely decides whether the file is tried; the bytes pick the decoder.
  const TCase cases[] = {
      {"a.gif", gif, TPixelFormat::Indexed, Gif},   {"b.GIF", gif, TPixelFormat::Indexed, Gif},
      {"c.Gif", gif, TPixelFormat::Indexed, Gif},   {"d.jpg", jpeg, TPixelFormat::Rgb, Jpeg},
      {"e.JPG", jpeg, TPixelFormat::Rgb, Jpeg},     {"f.jpeg", jpeg, TPixelFormat::Rgb, Jpeg},
      {"g.JpEg", jpeg, TPixelFormat::Rgb, Jpeg},    {"with.dots.gif", gif, TPixelFormat::Indexed, Gif},
      {"h.png", png, TPixelFormat::Rgb, Png},       {"i.PNG", png, TPixelFormat::Rgb, Png},
      {"j.webp", webp, TPixelFormat::Rgb, WebP},    {"k.WebP", webp, TPixelFormat::Rgb, WebP},
      // A picture under the name of another format is read by what it holds.
      {"jpeg-named.gif", jpeg, TPixelFormat::Rgb, Jpeg},
      {"gif-named.jpg", gif, TPixelFormat::Indexed, Gif},
      {"gif-named.png", gif, TPixelFormat::Indexed, Gif},
      {"png-named.webp", png, TPixelFormat::Rgb, Png},
  };
  for (const TCase& c : cases) {
    TPicture picture;
    const TPictureLoad load = LoadPicture(dir.Write(c.Name, c.Bytes), picture);
    EXPECT_EQ(picture.Format(), c.Format) << c.Name;
    EXPECT_EQ(load.Type, c.Type) << c.Name;
    EXPECT_EQ(load.Problem, TPictureProblem::None) << c.Name;
    EXPECT_EQ(PictureProblemText(load), "") << c.Name;
  }
}

TEST(LoadPicture, BadFilesGiveAnEmptyPictureAndSayWhyWithoutAMessage) {
  TScriptedMessageUi ui;  // fails the test if anything is shown
  TPlatformScope scope(&ui);
  TScratchFolder dir;
  const std::string gif = MakeGif(OneFrameGif(10, 10, 4, [](int x, int y) { return (x + y) % 4; }));
  // Noise compresses badly, so most of this file is pixel data and a cut at six tenths falls
  // inside it, after the header and palette.
  TGifSpec noisy{.Width = 64, .Height = 64, .Palette = NumberedPalette(256)};
  noisy.Frames.push_back(NoisyGifFrame(64, 64, 256));
  const std::string noisyGif = MakeGif(noisy);
  // Without a frame the file holds a valid screen and palette but nothing to show.
  TGifSpec noFrame{.Width = 10, .Height = 10, .Palette = NumberedPalette(4)};
  const std::string jpeg = MakeJpeg(64, 64, [](int x, int y) {
    return TRgb{static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 4), 77};
  });
  const std::string png = MakePng(PatternPng(64, 64, PNG_COLOR_TYPE_RGB, 8));
  const std::string webp = MakeWebP(64, 64, [](int x, int y) {
    return TRgba{static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 4), 9};
  }, true);
  const std::string animated = MakeAnimatedWebP(4, 4, {[](int, int) { return TRgba{1, 1, 1}; },
                                                       [](int, int) { return TRgba{2, 2, 2}; }});
  // A folder bearing a picture's name has to be reported as not found, not as a damaged file.
  std::filesystem::create_directory(dir.Path / "folder.gif");

  using enum TPictureProblem;
  struct TCase {
    const char* What;
    const char* Name;
    std::string Bytes;
    TPictureProblem Problem;
    std::string Text;
    // False leaves the file uncreated, for the missing names and for the folder that already
    // exists.
    bool Write = true;
  };
  // A header claiming more than the limit gives TooLarge together with the claimed size, and a
  // zero side gives Damaged. 15000 x 15000 passes the side limit but has 225 million pixels. Only
  // the GIF screen counts as its size, so an oversized frame is Damaged. A wrong extension is
  // refused even with good GIF bytes, yet a missing file is NotFound whatever its extension.
  const TCase cases[] = {
      {"truncated GIF", "t.gif", noisyGif.substr(0, noisyGif.size() * 6 / 10), Damaged, "damaged"},
      {"GIF cut inside its header", "h.gif", gif.substr(0, 10), Damaged, "damaged"},
      {"GIF without a frame", "n.gif", MakeGif(noFrame), Damaged, "damaged"},
      {"GIF screen wider than the limit", "w.gif", PatchGifScreen(gif, 30000, 10), TooLarge,
       "too large (30000 \u00D7 10)"},
      {"GIF screen of too many pixels", "p.gif", PatchGifScreen(gif, 15000, 15000), TooLarge,
       "too large (15000 \u00D7 15000)"},
      {"GIF screen of no pixels", "z.gif", PatchGifScreen(gif, 0, 10), Damaged, "damaged"},
      {"GIF frame larger than the limit", "f.gif", PatchGifFirstFrameSize(gif, 30000, 30000), Damaged,
       "damaged"},
      {"truncated JPEG", "t.jpg", jpeg.substr(0, jpeg.size() / 2), Damaged, "damaged"},
      {"JPEG header of no size", "s.jpg", PatchJpegSize(jpeg, 0, 0), Damaged, "damaged"},
      {"JPEG wider than the limit", "w.jpg", PatchJpegSize(jpeg, 30000, 16), TooLarge,
       "too large (30000 \u00D7 16)"},
      {"JPEG of too many pixels", "p.jpeg", PatchJpegSize(jpeg, 15000, 15000), TooLarge,
       "too large (15000 \u00D7 15000)"},
      {"truncated PNG", "t.png", png.substr(0, png.size() / 2), Damaged, "damaged"},
      {"PNG cut inside its header", "h.png", png.substr(0, 20), Damaged, "damaged"},
      {"PNG wider than the limit", "w.png", PatchPngSize(png, 30000, 10), TooLarge,
       "too large (30000 \u00D7 10)"},
      {"PNG of too many pixels", "p.png", PatchPngSize(png, 15000, 15000), TooLarge,
       "too large (15000 \u00D7 15000)"},
      {"PNG of no pixels", "z.png", PatchPngSize(png, 0, 10), Damaged, "damaged"},
      {"truncated WebP", "t.webp", webp.substr(0, webp.size() / 2), Damaged, "damaged"},
      {"WebP cut inside its header", "h.webp", webp.substr(0, 14), Damaged, "damaged"},
      {"WebP canvas wider than the limit", "w.webp", PatchWebPCanvas(animated, 30000, 10), TooLarge,
       "too large (30000 \u00D7 10)"},
      {"WebP canvas of too many pixels", "p.webp", PatchWebPCanvas(animated, 15000, 15000), TooLarge,
       "too large (15000 \u00D7 15000)"},
      {"a picture name holding no picture", "x.png", "plain text", Damaged, "damaged"},
      {"another extension", "a.bmp", gif, NotSupported, "format not supported"},
      {"a second extension", "a.gif.bak", gif, NotSupported, "format not supported"},
      {"no extension", "gif", gif, NotSupported, "format not supported"},
      {"zero-byte GIF", "e.gif", "", Damaged, "damaged"},
      {"zero-byte JPEG", "e.jpeg", "", Damaged, "damaged"},
      {"missing file", "missing.gif", "", NotFound, "not found", false},
      {"missing file of another format", "missing.bmp", "", NotFound, "not found", false},
      {"a folder", "folder.gif", "", NotFound, "not found", false},
  };
  const std::string good = dir.Write("good.gif", gif);
  for (const TCase& c : cases) {
    TPicture picture;
    // The picture is filled first, so the checks below prove that a failed load clears the old
    // content rather than leaving it in place.
    LoadPicture(good, picture);
    ASSERT_FALSE(picture.Empty());
    const std::string path = c.Write ? dir.Write(c.Name, c.Bytes) : dir.File(c.Name);
    const TPictureLoad load = LoadPicture(path, picture);
    EXPECT_TRUE(picture.Empty()) << c.What;
    EXPECT_EQ(picture.Width(), 0) << c.What;
    EXPECT_EQ(picture.Height(), 0) << c.What;
    EXPECT_EQ(load.Problem, c.Problem) << c.What;
    EXPECT_EQ(PictureProblemText(load), c.Text) << c.What;
  }
  EXPECT_TRUE(ui.Texts().empty());
}

TEST(LoadPicture, AFileOverTheSizeLimitIsNotReadButSaysWhatItsHeaderClaims) {
  TScratchFolder dir;
  // Sparse files: the size is there, the disk blocks are not.
  auto grown = [&](const std::string& name, const std::string& head) {
    const std::string path = dir.Write(name, head);
    // One byte over the limit is enough. The file starts with a real header and is extended to
    // that length.
    std::filesystem::resize_file(path, MaxPictureFileSize + 1);
    return path;
  };
  TPicture picture;
  const TPictureLoad fits =
      LoadPicture(grown("fits.png", MakePng(PatternPng(4, 4, PNG_COLOR_TYPE_RGB, 8))), picture);
  EXPECT_TRUE(picture.Empty());
  EXPECT_EQ(fits.Problem, TPictureProblem::TooLarge);
  // The header claims 4 x 4, which is within the limits, so the length of the file is the reason
  // and no size is named.
  EXPECT_EQ(PictureProblemText(fits), "too large");
  const TPictureLoad over = LoadPicture(
      grown("over.png", PatchPngSize(MakePng(PatternPng(4, 4, PNG_COLOR_TYPE_RGB, 8)), 20001, 4)),
      picture);
  // Here the header is over the limit as well, with a side of 20001, so its size goes into the
  // text even though the pixels are not read.
  EXPECT_EQ(PictureProblemText(over), "too large (20001 \u00D7 4)");
}

TEST(LoadPicture, ReportsPercentDoneToTheHook) {
  TScratchFolder dir;
  const std::string files[] = {
      dir.Write("p.gif", MakeGif(OneFrameGif(4, 40, 4, [](int x, int) { return x; }))),
      dir.Write("p.jpg", MakeJpeg(4, 40, [](int, int) { return TRgb{1, 2, 3}; })),
      dir.Write("p.png", MakePng(PatternPng(4, 40, PNG_COLOR_TYPE_RGB, 8))),
      dir.Write("i.png", [] {
        TPngSpec spec = PatternPng(4, 40, PNG_COLOR_TYPE_RGB, 8);
        // An interlaced PNG passes over the picture several times; the percentage must not start
        // again with each pass.
        spec.Interlace = true;
        return MakePng(spec);
      }()),
      // Large enough that the decoder gets its bytes in more than one slice.
      dir.Write("p.webp", MakeWebP(300, 300, [](int x, int y) {
        return TRgba{static_cast<std::uint8_t>(x * y), static_cast<std::uint8_t>(x ^ y), static_cast<std::uint8_t>(x + y)};
      }, true)),
  };
  for (const std::string& file : files) {
    std::vector<int> reports;
    // The hook writes into reports, declared just before it. Locals are destroyed in reverse
    // order, so the hook is gone before the vector is.
    TProgressScope scope([&](int percent) { reports.push_back(percent); });
    TPicture picture;
    LoadPicture(file, picture);
    ASSERT_FALSE(picture.Empty()) << file;
    ASSERT_FALSE(reports.empty()) << file;
    // Equal neighbours are allowed, so a decoder may report the same percentage twice but must not
    // go back.
    EXPECT_TRUE(std::ranges::is_sorted(reports)) << file;
    EXPECT_GE(reports.front(), 0) << file;
    // With the list sorted and starting at 0 or more, a last value of 100 keeps every report
    // within 0 to 100.
    EXPECT_EQ(reports.back(), 100) << file;
  }
}

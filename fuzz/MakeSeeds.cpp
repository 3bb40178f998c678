// Writes the picture seeds of the GIF, JPEG, PNG and WebP targets into CORPUS/gif/,
// CORPUS/jpeg/, CORPUS/png/ and CORPUS/webp/: small files of every kind the decoders handle, made with the picture
// fixtures of the tests. Run it after changing them: zonemap_fuzz_seeds fuzz/corpus

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "fakes/PictureFixtures.h"
#include "fakes/PngWebPFixtures.h"

using namespace zonemap;
using namespace zonemap::fixtures;

namespace {

// Makes the folder when it is missing and replaces a file of the same name, so a second run
// refreshes the seeds. Binary mode keeps line break bytes inside a picture from being translated
// on platforms that do so. The stream is a temporary, so the file is closed when the statement
// ends.
void Put(const std::filesystem::path& folder, const std::string& name, const std::string& bytes) {
  std::filesystem::create_directories(folder);
  std::ofstream(folder / name, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The casts keep the low eight bits, so a channel wraps in a wide picture: at x = 16, the last
// column of the 17 wide JPEG, red is 256 and becomes 0.
TRgb Gradient(int x, int y) {
  return {static_cast<std::uint8_t>(x * 16), static_cast<std::uint8_t>(y * 16),
          static_cast<std::uint8_t>((x + y) * 8)};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: zonemap_fuzz_seeds CORPUS\n");
    return 2;
  }
  const std::filesystem::path gif = std::filesystem::path(argv[1]) / "gif";
  const std::filesystem::path jpeg = std::filesystem::path(argv[1]) / "jpeg";

  // Gives only 0 and 1, which fit the two-colour palettes it is used with.
  auto checker = [](int x, int y) { return (x + y) % 2; };
  TGifSpec plain{4, 4, NumberedPalette(2), 0, {GifFrame(4, 4, checker)}};
  Put(gif, "plain.gif", MakeGif(plain));

  // Nine rows give every GIF interlace pass something to hold: rows 0 and 8, then 4, then 2 and 6,
  // then the odd ones.
  TGifSpec interlaced{3, 9, NumberedPalette(4), 1, {GifFrame(3, 9, [](int x, int y) { return (x * y) % 4; })}};
  interlaced.Frames[0].Interlace = true;
  Put(gif, "interlaced.gif", MakeGif(interlaced));

  // A frame smaller than the screen, with its own palette and a transparent index.
  TGifSpec framed{6, 5, NumberedPalette(8), 2, {GifFrame(3, 2, [](int x, int) { return x + 3; })}};
  // The 3 by 2 frame covers columns 2 to 4 and rows 1 to 2 of the 6 by 5 screen. Its indexes are
  // 3, 4 and 5 from left to right, so its last column is the transparent one.
  framed.Frames[0].Left = 2;
  framed.Frames[0].Top = 1;
  framed.Frames[0].Palette = NumberedPalette(16);
  framed.Frames[0].Transparent = 5;
  Put(gif, "framed.gif", MakeGif(framed));

  // Two frames: only the first is shown.
  TGifSpec frames{2, 2, NumberedPalette(2), 0, {GifFrame(2, 2, checker), GifFrame(2, 2, checker)}};
  Put(gif, "two-frames.gif", MakeGif(frames));

  Put(gif, "no-palette.gif", StripGifGlobalPalette(MakeGif(plain)));
  Put(gif, "noisy.gif", MakeGif({8, 8, NumberedPalette(64), 0, {NoisyGifFrame(8, 8, 64)}}));

  Put(jpeg, "baseline.jpg", MakeJpeg(8, 8, Gradient, TJpegKind::Baseline, 50));
  Put(jpeg, "progressive.jpg", MakeJpeg(8, 8, Gradient, TJpegKind::Progressive, 50));
  Put(jpeg, "grey.jpg", MakeJpeg(5, 3, Gradient, TJpegKind::Grey, 50));
  Put(jpeg, "cmyk.jpg", MakeJpeg(4, 4, Gradient, TJpegKind::Cmyk, 50));
  // JPEG codes blocks of 8 by 8, and 17 by 9 is one past a multiple both ways, so the last column
  // and row lie in partly filled blocks.
  Put(jpeg, "odd-size.jpg", MakeJpeg(17, 9, Gradient, TJpegKind::Baseline, 20));

  // Every colour type at a small and a large depth, plain and interlaced.
  const std::filesystem::path png = std::filesystem::path(argv[1]) / "png";
  struct TKind {
    const char* Name;
    int ColourType;
    int Low, High;
  };
  const TKind kinds[] = {{"grey", PNG_COLOR_TYPE_GRAY, 1, 16},
                         {"grey-alpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8, 16},
                         {"rgb", PNG_COLOR_TYPE_RGB, 8, 16},
                         {"rgba", PNG_COLOR_TYPE_RGB_ALPHA, 8, 16},
                         {"palette", PNG_COLOR_TYPE_PALETTE, 2, 8}};
  for (const TKind& kind : kinds)
    for (int depth : {kind.Low, kind.High}) {
      TPngSpec spec = PatternPng(5, 4, kind.ColourType, depth);
      if (kind.ColourType == PNG_COLOR_TYPE_PALETTE) {
        // The palette fills the depth: 4 colours at 2 bits, 256 at 8. Only the first two get an
        // alpha value; PNG takes the rest as opaque.
        spec.Palette = NumberedPalette(1 << depth);
        spec.PaletteAlpha = {0, 128};
      }
      const std::string name = std::string(kind.Name) + "-" + std::to_string(depth);
      Put(png, name + ".png", MakePng(spec));
      // The spec is built anew for each depth, so this flag does not reach the next plain file.
      spec.Interlace = true;
      Put(png, name + "-interlaced.png", MakePng(spec));
    }
  TPngSpec keyed = PatternPng(4, 4, PNG_COLOR_TYPE_RGB, 8);
  // The key is the first pixel's own colour, so at least that pixel matches it.
  keyed.TransparentColour = std::array<std::uint16_t, 3>{keyed.Samples[0], keyed.Samples[1], keyed.Samples[2]};
  Put(png, "rgb-trns.png", MakePng(keyed));
  Put(png, "animated.png", MakeAnimatedPng(PatternPng(4, 3, PNG_COLOR_TYPE_RGB, 8, 0),
                                           PatternPng(4, 3, PNG_COLOR_TYPE_RGB, 8, 9)));

  const std::filesystem::path webp = std::filesystem::path(argv[1]) / "webp";
  auto colour = [](int x, int y) {
    // Left of x = 3 all is opaque; from there alpha grows by 60 a row from 0, and wraps at y = 5,
    // where 300 becomes 44.
    return TRgba{static_cast<std::uint8_t>(x * 40), static_cast<std::uint8_t>(y * 40), 90,
                 static_cast<std::uint8_t>(x < 3 ? 255 : 60 * y)};
  };
  auto opaque = [&](int x, int y) {
    TRgba c = colour(x, y);
    c.A = 255;
    return c;
  };
  Put(webp, "lossless.webp", MakeWebP(6, 5, opaque, true));
  Put(webp, "lossless-alpha.webp", MakeWebP(6, 5, colour, true));
  Put(webp, "lossy.webp", MakeWebP(8, 8, opaque, false, 50));
  Put(webp, "lossy-alpha.webp", MakeWebP(8, 8, colour, false, 50));
  Put(webp, "animated.webp", MakeAnimatedWebP(6, 5, {colour, opaque}));
  return 0;
}

#include <gtest/gtest.h>

#include "PixelTools.h"
#include "platform/Picture.h"
#include "platform/QtCanvas.h"

namespace zonemap {
namespace {

using test::InkBounds;
using test::Rgb;

// 2 by 2 palette picture: red, green / blue, transparent.
TPicture IndexedPicture() {
  TPicture picture = TPicture::MakeIndexed(2, 2, {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {9, 9, 9}}, 3);
  picture.Row(0)[0] = 0;
  picture.Row(0)[1] = 1;
  picture.Row(1)[0] = 2;
  picture.Row(1)[1] = 3;
  return picture;
}

// 3 by 1 RGB picture: dark grey, yellow, cyan.
TPicture RgbPicture() {
  TPicture picture = TPicture::MakeRgb(3, 1);
  const std::uint8_t bytes[] = {40, 40, 40, 255, 255, 0, 0, 255, 255};
  std::copy(std::begin(bytes), std::end(bytes), picture.Row(0).begin());
  return picture;
}

// A black canvas, so that a pixel the picture leaves alone shows.
TQtCanvas BlackCanvas() {
  TQtCanvas canvas;
  canvas.SetView(QRect(0, 0, 30, 20), Qt::black);
  return canvas;
}

TEST(StretchDraw, IndexedPictureScalesPixelByPixelAndTransparentIsWhite) {
  TQtCanvas canvas = BlackCanvas();
  canvas.StretchDraw(10, 10, 14, 14, IndexedPicture());
  const QImage& image = canvas.Image();
  EXPECT_EQ(InkBounds(image, 0x000000), QRect(10, 10, 4, 4));
  for (const auto& [x, y, rgb] : {std::tuple{10, 10, 0xFF0000u}, {11, 11, 0xFF0000u},
                                  {12, 10, 0x00FF00u}, {13, 11, 0x00FF00u},
                                  {10, 12, 0x0000FFu}, {11, 13, 0x0000FFu},
                                  {12, 12, 0xFFFFFFu}, {13, 13, 0xFFFFFFu}})
    EXPECT_EQ(Rgb(image, x, y), rgb) << x << "," << y;
}

TEST(StretchDraw, RgbPictureFillsItsTargetExactly) {
  TQtCanvas canvas = BlackCanvas();
  canvas.StretchDraw(3, 2, 9, 4, RgbPicture());  // 6 by 2: each pixel twice as wide and high
  const QImage& image = canvas.Image();
  EXPECT_EQ(InkBounds(image, 0x000000), QRect(3, 2, 6, 2));
  for (int y = 2; y < 4; ++y) {
    EXPECT_EQ(Rgb(image, 3, y), 0x282828u);
    EXPECT_EQ(Rgb(image, 4, y), 0x282828u);
    EXPECT_EQ(Rgb(image, 5, y), 0xFFFF00u);
    EXPECT_EQ(Rgb(image, 6, y), 0xFFFF00u);
    EXPECT_EQ(Rgb(image, 7, y), 0x00FFFFu);
    EXPECT_EQ(Rgb(image, 8, y), 0x00FFFFu);
  }
}

TEST(StretchDraw, ThePictureLandsInSurfaceCoordinates) {
  TQtCanvas canvas;
  canvas.SetView(QRect(1000, 1000, 30, 20), Qt::black);
  canvas.StretchDraw(995, 1001, 1005, 1011, IndexedPicture());  // half of it in view
  EXPECT_EQ(InkBounds(canvas.Image(), 0x000000), QRect(0, 1, 5, 10));
  EXPECT_EQ(Rgb(canvas.Image(), 0, 1), 0x00FF00u);
}

TEST(StretchDraw, AZoomedPictureIsMadeOnlyWhereItShowsEachPixelASquare) {
  // The 2 by 2 picture at 1600 %, 32 by 32 pixels from surface (-5, -3): the view
  // (0, 0, 30, 20) holds a part of each of its four pixels.
  TQtCanvas canvas = BlackCanvas();
  const TPicture picture = IndexedPicture();
  canvas.StretchDraw(-5, -3, 27, 29, picture);
  const QImage& image = canvas.Image();
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 30; ++x) {
      const int column = x < 27 ? (x + 5) / 16 : -1;
      const int row = (y + 3) / 16;
      const unsigned expected = column < 0 ? 0x000000u
                                : row == 0 ? (column == 0 ? 0xFF0000u : 0x00FF00u)
                                           : (column == 0 ? 0x0000FFu : 0xFFFFFFu);
      ASSERT_EQ(Rgb(image, x, y), expected) << x << "," << y;
    }
  // A huge target costs no image of its size: only the picture itself is kept.
  canvas.StretchDraw(-100000, -100000, 1000000, 1000000, picture);
  EXPECT_EQ(canvas.PictureCache().Conversions(), 1);
  EXPECT_EQ(Rgb(canvas.Image(), 0, 0), 0xFF0000u);
}

TEST(StretchDraw, RedrawsDoNotConvertAgainUntilThePictureChanges) {
  TQtCanvas canvas = BlackCanvas();
  TPicture picture = IndexedPicture();
  canvas.StretchDraw(0, 0, 4, 4, picture);
  canvas.StretchDraw(0, 0, 4, 4, picture);
  EXPECT_EQ(canvas.PictureCache().Conversions(), 1);

  // Another size scales again from the same conversion.
  canvas.StretchDraw(0, 0, 8, 8, picture);
  EXPECT_EQ(canvas.PictureCache().Conversions(), 1);
  EXPECT_EQ(Rgb(canvas.Image(), 5, 1), 0x00FF00u);

  // Another picture in the same holder is seen, even at the same size and address.
  picture.Row(0)[0] = 2;
  canvas.StretchDraw(0, 0, 8, 8, picture);
  EXPECT_EQ(canvas.PictureCache().Conversions(), 2);
  EXPECT_EQ(Rgb(canvas.Image(), 1, 1), 0x0000FFu);

  // A picture out of view is not looked at.
  canvas.StretchDraw(100, 100, 108, 108, RgbPicture());
  EXPECT_EQ(canvas.PictureCache().Conversions(), 2);
}

TEST(StretchDraw, EmptyPictureOrEmptyTargetDrawsNothing) {
  TQtCanvas canvas = BlackCanvas();
  canvas.StretchDraw(0, 0, 10, 10, TPicture());
  canvas.StretchDraw(5, 5, 5, 9, IndexedPicture());
  EXPECT_TRUE(InkBounds(canvas.Image(), 0x000000).isEmpty());
}

}  // namespace
}  // namespace zonemap

/*
 * Draws on a TQtCanvas and reads the image back pixel by pixel to pin down spans, pens, brushes,
 * inversion and text. The fixture starts from a white view with a black pen and a clear brush; a
 * test changes the state it needs, draws, then measures the ink. One table of spans runs through
 * outline, ellipse and fill, and one table of drawings through both inverting pen modes. A view
 * has to be set before drawing, because without one there is no image.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>

#include <array>
#include <ostream>
#include <set>
#include <vector>

#include "PixelTools.h"
#include "platform/Picture.h"
#include "platform/QtCanvas.h"

namespace zonemap {
namespace {

using test::CountOf;
using test::InkBounds;
using test::Picture;
using test::Rgb;

constexpr TColor Black = 0x000000;
constexpr TColor Red = 0x0000FF;  // 0x00BBGGRR
// Qt keeps red in the high byte and TColor in the low one, so this is the colour that Red leaves
// in the image. Alpha is left out because Rgb masks it off.
constexpr QRgb QtRed = 0xFF0000;

// A white canvas over the surface part view, pen black and solid, brush clear.
struct TCanvasFixture {
  // SetView comes first because it supplies the image. With the default view, whose corner is (0,
  // 0), surface and image coordinates agree.
  explicit TCanvasFixture(QRect view = QRect(0, 0, 40, 30)) {
    Canvas.SetView(view, Qt::white);
    Canvas.SetPenColor(Black);
    Canvas.SetBrushStyle(1);
  }
  const QImage& Image() const { return Canvas.Image(); }
  TQtCanvas Canvas;
};

// A span given by two corners, with the right and bottom edges left out: Box runs from 5 to 15 and
// covers columns 5 to 14, so Covered is 10 wide. Inverted swaps the corners and has to cover the
// same pixels.
struct TSpanCase {
  const char* Name;
  int X1, Y1, X2, Y2;
  QRect Covered;  // in image pixels
  friend void PrintTo(const TSpanCase& c, std::ostream* os) { *os << c.Name; }
};

class CanvasSpans : public ::testing::TestWithParam<TSpanCase> {};

TEST_P(CanvasSpans, RectangleOutlineCoversItsSpanOnce) {
  const TSpanCase& c = GetParam();
  TCanvasFixture f;
  f.Canvas.Rectangle(c.X1, c.Y1, c.X2, c.Y2);
  EXPECT_EQ(InkBounds(f.Image()), c.Covered) << Picture(f.Image());
  const int w = c.Covered.width(), h = c.Covered.height();
  // The four corners belong to two sides each, hence the minus 4: Box gives 2 * (10 + 6) - 4 = 28.
  // A span with a side of 1 or 2 has no inside, so all of it is outline; for OneColumn the formula
  // would give 10 instead of 6.
  const int outline = (w <= 2 || h <= 2) ? w * h : 2 * (w + h) - 4;
  EXPECT_EQ(CountOf(f.Image(), 0x000000), outline) << Picture(f.Image());
}

TEST_P(CanvasSpans, EllipseIsInscribedInTheSameSpan) {
  const TSpanCase& c = GetParam();
  TCanvasFixture f;
  f.Canvas.Ellipse(c.X1, c.Y1, c.X2, c.Y2);
  EXPECT_EQ(InkBounds(f.Image()), c.Covered) << Picture(f.Image());
}

TEST_P(CanvasSpans, FilledRectangleAndFillRectCoverTheSpan) {
  const TSpanCase& c = GetParam();
  TCanvasFixture f;
  f.Canvas.SetBrushStyle(0);
  f.Canvas.SetBrushColor(Red);
  f.Canvas.Rectangle(c.X1, c.Y1, c.X2, c.Y2);
  EXPECT_EQ(InkBounds(f.Image()), c.Covered);
  EXPECT_EQ(CountOf(f.Image(), 0x000000) + CountOf(f.Image(), QtRed),
            c.Covered.width() * c.Covered.height());

  TCanvasFixture g;
  g.Canvas.SetBrushStyle(0);
  g.Canvas.SetBrushColor(Red);
  g.Canvas.FillRect(c.X1, c.Y1, c.X2, c.Y2);
  EXPECT_EQ(InkBounds(g.Image()), c.Covered);
  EXPECT_EQ(CountOf(g.Image(), QtRed), c.Covered.width() * c.Covered.height());
}

INSTANTIATE_TEST_SUITE_P(
    Spans, CanvasSpans,
    ::testing::Values(TSpanCase{"Box", 5, 6, 15, 12, QRect(5, 6, 10, 6)},
                      TSpanCase{"Square", 2, 2, 23, 23, QRect(2, 2, 21, 21)},
                      TSpanCase{"Inverted", 15, 12, 5, 6, QRect(5, 6, 10, 6)},
                      TSpanCase{"OneColumn", 7, 3, 8, 9, QRect(7, 3, 1, 6)},
                      TSpanCase{"OneRow", 3, 7, 9, 8, QRect(3, 7, 6, 1)},
                      TSpanCase{"Dot", 4, 4, 5, 5, QRect(4, 4, 1, 1)},
                      TSpanCase{"TwoByTwo", 4, 4, 6, 6, QRect(4, 4, 2, 2)}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(QtCanvas, EmptySpansDrawNothing) {
  TCanvasFixture f;
  f.Canvas.SetBrushStyle(0);
  f.Canvas.Rectangle(5, 5, 5, 9);
  f.Canvas.Ellipse(5, 5, 9, 5);
  f.Canvas.FillRect(3, 3, 3, 3);
  EXPECT_TRUE(InkBounds(f.Image()).isEmpty());
}

TEST(QtCanvas, EllipseIsSymmetricAndHollowWithAClearBrush) {
  TCanvasFixture f;
  f.Canvas.Ellipse(10, 4, 31, 25);  // 21 by 21, centre (20, 14)
  const QImage& image = f.Image();
  EXPECT_EQ(Rgb(image, 20, 14), 0xFFFFFFu);
  for (int y = 4; y < 25; ++y)
    for (int x = 10; x < 31; ++x) {
      // The columns run from 10 to 30 and the rows from 4 to 24, so 40 - x and 28 - y mirror a
      // pixel about the centre: 10 pairs with 30, and 4 with 24.
      EXPECT_EQ(Rgb(image, x, y), Rgb(image, 40 - x, y)) << x << "," << y;
      EXPECT_EQ(Rgb(image, x, y), Rgb(image, x, 28 - y)) << x << "," << y;
    }
  // The outline touches the middle of every side of its span and not its corners.
  EXPECT_EQ(Rgb(image, 10, 14), 0u);
  EXPECT_EQ(Rgb(image, 30, 14), 0u);
  EXPECT_EQ(Rgb(image, 20, 4), 0u);
  EXPECT_EQ(Rgb(image, 20, 24), 0u);
  EXPECT_EQ(Rgb(image, 10, 4), 0xFFFFFFu);
}

TEST(QtCanvas, LineToLeavesOutItsEndPixelAndMovesOn) {
  TCanvasFixture f;
  f.Canvas.MoveTo(2, 3);
  f.Canvas.LineTo(12, 3);
  f.Canvas.LineTo(12, 10);
  EXPECT_EQ(Rgb(f.Image(), 2, 3), 0u);
  EXPECT_EQ(Rgb(f.Image(), 11, 3), 0u);
  EXPECT_EQ(Rgb(f.Image(), 12, 9), 0u);
  EXPECT_EQ(Rgb(f.Image(), 12, 10), 0xFFFFFFu);
  // The first line inks columns 2 to 11, the second rows 3 to 9. The joint (12, 3) is skipped by
  // the first as its end and inked by the second as its start, so it counts once.
  EXPECT_EQ(CountOf(f.Image(), 0), 10 + 7) << Picture(f.Image());

  TCanvasFixture g;
  g.Canvas.MoveTo(5, 5);
  g.Canvas.LineTo(5, 5);
  EXPECT_TRUE(InkBounds(g.Image()).isEmpty());
}

TEST(QtCanvas, PolygonIsClosedAndFilled) {
  TCanvasFixture f;
  f.Canvas.SetBrushStyle(0);
  f.Canvas.SetBrushColor(Red);
  const std::vector<TPoint> triangle{{2, 2}, {20, 2}, {11, 14}};
  f.Canvas.Polygon(triangle);
  // Unlike the far edges of a rectangle, the corner points themselves are inked: x from 2 to 20 is
  // 19 wide and y from 2 to 14 is 13 high.
  EXPECT_EQ(InkBounds(f.Image()), QRect(2, 2, 19, 13)) << Picture(f.Image());
  EXPECT_EQ(Rgb(f.Image(), 11, 6), QtRed);
  // The closing edge from (11, 14) back to (2, 2) is drawn.
  EXPECT_EQ(Rgb(f.Image(), 5, 6), 0u) << Picture(f.Image());
}

// A picture to draw over: bands of colour, so that an inversion shows everywhere.
void PaintBands(TQtCanvas& canvas) {
  canvas.SetBrushStyle(0);
  const std::array<TColor, 4> colours{0x123456, 0xFFFFFF, 0x00FF00, 0x808080};
  for (int i = 0; i < 4; ++i) {
    canvas.SetBrushColor(colours[i]);
    canvas.FillRect(i * 10, 0, i * 10 + 10, 30);
  }
  // Clear again, so that the shapes drawn afterwards invert their outline only and leave the bands
  // inside them alone.
  canvas.SetBrushStyle(1);
}

using TDrawing = void (*)(TCanvas&);

struct TXorCase {
  const char* Name;
  // A plain function pointer, so a drawing cannot capture anything. The line drawings begin with
  // MoveTo because each is run twice, and the second run must follow the same path to undo the
  // first.
  TDrawing Draw;
  friend void PrintTo(const TXorCase& c, std::ostream* os) { *os << c.Name; }
};

class CanvasXor : public ::testing::TestWithParam<TXorCase> {};

TEST_P(CanvasXor, NotXorWithABlackPenInvertsAndDrawingTwiceRestores) {
  for (const TPenMode mode : {TPenMode::NotXor, TPenMode::Not}) {
    TCanvasFixture f;
    PaintBands(f.Canvas);
    const QImage before = f.Image().copy();
    f.Canvas.SetPenMode(mode);
    // The pen colour counts only for not-xor.
    f.Canvas.SetPenColor(mode == TPenMode::Not ? Red : Black);
    GetParam().Draw(f.Canvas);
    const QImage once = f.Image().copy();
    int inverted = 0;
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 40; ++x) {
        const QRgb was = Rgb(before, x, y);
        const QRgb now = Rgb(once, x, y);
        if (now == was) continue;
        // Not-xor gives ~(pen ^ screen), which for black is just ~screen. The first band, 0x123456
        // as a TColor, reads as 0x563412 and turns into 0xA9CBED. The mask drops the top byte that
        // ~ sets.
        EXPECT_EQ(now, ~was & 0xFFFFFF) << x << "," << y;
        ++inverted;
      }
    // Without this a drawing that left no mark would pass, since unchanged pixels are skipped
    // above.
    EXPECT_GT(inverted, 0);
    GetParam().Draw(f.Canvas);
    EXPECT_EQ(f.Image(), before) << GetParam().Name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, CanvasXor,
    ::testing::Values(
        TXorCase{"Line", [](TCanvas& c) { c.MoveTo(1, 1); c.LineTo(37, 26); }},
        TXorCase{"Polyline", [](TCanvas& c) {
                   c.MoveTo(3, 3); c.LineTo(30, 3); c.LineTo(30, 20); c.LineTo(3, 3);
                 }},
        TXorCase{"Rectangle", [](TCanvas& c) { c.Rectangle(4, 4, 33, 22); }},
        TXorCase{"DottedRectangle", [](TCanvas& c) { c.SetPenStyle(2); c.Rectangle(4, 4, 33, 22); }},
        TXorCase{"Ellipse", [](TCanvas& c) { c.Ellipse(2, 3, 35, 27); }},
        TXorCase{"Polygon", [](TCanvas& c) {
                   const std::vector<TPoint> points{{2, 2}, {35, 5}, {20, 27}, {5, 20}};
                   c.Polygon(points);
                 }}),
    [](const auto& info) { return std::string(info.param.Name); });

// Fills the canvas with brush style and returns the pixels as a set of black points.
std::set<std::pair<int, int>> Hatch(int style) {
  TCanvasFixture f(QRect(0, 0, 32, 32));
  f.Canvas.SetBrushStyle(style);
  f.Canvas.SetBrushColor(Black);
  f.Canvas.FillRect(0, 0, 32, 32);
  std::set<std::pair<int, int>> ink;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      if (Rgb(f.Image(), x, y) == 0) ink.emplace(x, y);
  return ink;
}

TEST(QtCanvas, EveryBrushStyleLeavesItsOwnPattern) {
  std::array<std::set<std::pair<int, int>>, 8> hatches;
  for (int style = 0; style < 8; ++style) hatches[style] = Hatch(style);
  for (int a = 0; a < 8; ++a)
    for (int b = a + 1; b < 8; ++b) EXPECT_NE(hatches[a], hatches[b]) << a << " and " << b;

  EXPECT_EQ(hatches[0].size(), 32u * 32u);  // solid
  EXPECT_TRUE(hatches[1].empty());          // clear
  // Coordinates wrap at 32, so a hatch line that leaves one edge is followed on the opposite one;
  // this needs a side that is a multiple of the pattern's repeat. Adding 32 first keeps -1 from
  // giving a negative remainder: it becomes 31.
  const auto has = [](const auto& ink, int x, int y) { return ink.count({(x + 32) % 32, (y + 32) % 32}) > 0; };
  for (int style = 2; style < 8; ++style) EXPECT_FALSE(hatches[style].empty()) << style;
  for (const auto& [x, y] : hatches[2]) EXPECT_TRUE(has(hatches[2], x + 1, y));      // horizontal
  for (const auto& [x, y] : hatches[3]) EXPECT_TRUE(has(hatches[3], x, y + 1));      // vertical
  for (const auto& [x, y] : hatches[4]) EXPECT_TRUE(has(hatches[4], x + 1, y + 1));  // "\"
  for (const auto& [x, y] : hatches[5]) EXPECT_TRUE(has(hatches[5], x + 1, y - 1));  // "/"
  // The crosses are the two lines of their kind together.
  std::set<std::pair<int, int>> cross = hatches[2], diagonalCross = hatches[4];
  cross.insert(hatches[3].begin(), hatches[3].end());
  diagonalCross.insert(hatches[5].begin(), hatches[5].end());
  EXPECT_EQ(hatches[6], cross);
  EXPECT_EQ(hatches[7], diagonalCross);
}

TEST(QtCanvas, HatchesKeepToTheSurfaceWhateverPartIsInView) {
  TCanvasFixture whole(QRect(0, 0, 40, 30));
  TCanvasFixture part(QRect(13, 5, 20, 20));
  for (TCanvasFixture* f : {&whole, &part}) {
    f->Canvas.SetBrushStyle(7);
    f->Canvas.SetBrushColor(Black);
    f->Canvas.FillRect(0, 0, 40, 30);
  }
  // The pattern is anchored to the surface and not to the view's corner. If it started anew at
  // (13, 5), parts painted separately would not join up.
  EXPECT_EQ(part.Image(), whole.Image().copy(13, 5, 20, 20));
}

TEST(QtCanvas, DrawsInSurfaceCoordinatesOffsetByTheView) {
  TCanvasFixture f(QRect(1000, 500, 40, 30));
  f.Canvas.Rectangle(1005, 505, 1015, 510);
  EXPECT_EQ(InkBounds(f.Image()), QRect(5, 5, 10, 5));
  // Outside the view nothing lands, and the view itself does not wrap.
  f.Canvas.Rectangle(0, 0, 100, 100);
  f.Canvas.Rectangle(1050, 540, 1060, 560);
  EXPECT_EQ(InkBounds(f.Image()), QRect(5, 5, 10, 5));
}

TEST(QtCanvas, ButtonFaceIsThePaletteColourAndOthersAreRgbInTheLowBytes) {
  TCanvasFixture f;
  // This value is not read as an RGB triple but looked up in the palette, until SetButtonFace
  // gives another colour.
  EXPECT_EQ(f.Canvas.ToQColor(ButtonFaceColor), QApplication::palette().color(QPalette::Button));
  EXPECT_EQ(f.Canvas.ToQColor(0x00563412), QColor(0x12, 0x34, 0x56));
  f.Canvas.SetButtonFace(QColor(1, 2, 3));
  f.Canvas.SetBrushStyle(0);
  f.Canvas.SetBrushColor(ButtonFaceColor);
  f.Canvas.FillRect(0, 0, 40, 30);
  EXPECT_EQ(Rgb(f.Image(), 20, 20), 0x010203u);
}

TEST(QtCanvas, FillRectCopiesWhateverThePenMode) {
  TCanvasFixture f;
  f.Canvas.SetPenMode(TPenMode::NotXor);
  f.Canvas.SetBrushStyle(0);
  f.Canvas.SetBrushColor(Red);
  f.Canvas.FillRect(0, 0, 10, 10);
  // The second fill is the one that tells. Not-xor of red on white gives red as well, but red on
  // red would turn white and leave no red pixels.
  f.Canvas.FillRect(0, 0, 10, 10);
  EXPECT_EQ(CountOf(f.Image(), QtRed), 100);
}

TEST(QtCanvas, TextRunsRightOrUpwardsFromItsCorner) {
  TCanvasFixture f(QRect(0, 0, 120, 120));
  f.Canvas.SetFont({.Name = "Courier", .Size = 8});
  const TTextExtent one = f.Canvas.TextExtent("1");
  const TTextExtent four = f.Canvas.TextExtent("1000");
  EXPECT_GT(one.Width, 0);
  EXPECT_GT(one.Height, 0);
  EXPECT_GT(four.Width, 3 * one.Width);
  f.Canvas.TextOut(10, 20, "1000");
  const QRect flat = InkBounds(f.Image());
  ASSERT_FALSE(flat.isEmpty());
  EXPECT_TRUE(QRect(10, 20, four.Width, four.Height).contains(flat)) << Picture(f.Image());
  EXPECT_GT(flat.width(), flat.height());

  TCanvasFixture g(QRect(0, 0, 120, 120));
  g.Canvas.SetFont({.Name = "Courier New", .Height = 12, .Escapement = 900});
  const TTextExtent extent = g.Canvas.TextExtent("1000");
  g.Canvas.TextOut(10, 100, "1000");
  const QRect turned = InkBounds(g.Image());
  ASSERT_FALSE(turned.isEmpty());
  // The text starts at (10, 100) and climbs. The extent is measured unturned, so its width becomes
  // the height of the box, which begins that far above 100, and its height becomes the width.
  EXPECT_TRUE(QRect(10, 100 - extent.Width, extent.Height, extent.Width).contains(turned))
      << Picture(g.Image());
  EXPECT_GT(turned.height(), turned.width());
}

TEST(QtCanvas, TellsEveryDrawingAndDrawsNothingWithoutAView) {
  TQtCanvas canvas;
  int changes = 0;
  canvas.Changed = [&] { ++changes; };
  canvas.Rectangle(0, 0, 10, 10);  // no image yet
  EXPECT_EQ(changes, 0);
  canvas.SetView(QRect(0, 0, 20, 20), Qt::white);
  canvas.Rectangle(0, 0, 10, 10);
  canvas.MoveTo(0, 0);
  canvas.LineTo(5, 5);
  // Rectangle and LineTo report once each; SetView and MoveTo report nothing.
  EXPECT_EQ(changes, 2);
}

}  // namespace
}  // namespace zonemap

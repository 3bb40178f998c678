/*
 * Draws one fixed sequence on a recording canvas and compares the whole log as a single string, so
 * a change in wording, order or spacing fails here.
 */
#include <gtest/gtest.h>

#include <vector>

#include "fakes/RecordingCanvas.h"
#include "platform/Picture.h"

using namespace zonemap;

// The log format other tests compare against.
TEST(RecordingCanvas, LogsPenAndBrushOnlyWhenTheyChange) {
  TRecordingCanvas canvas;
  // Logged as Blue: the high byte of the colour is the blue one.
  canvas.SetPenColor(0xFF0000);
  canvas.SetPenStyle(0);
  canvas.SetPenMode(TPenMode::Copy);
  canvas.SetBrushColor(ButtonFaceColor);
  canvas.SetBrushStyle(7);
  canvas.Rectangle(10, 10, 50, 40);
  canvas.Ellipse(0, 0, 5, 5);
  // These two changes are not logged at once. MoveTo draws nothing and goes into the log first,
  // and the new pen appears just before LineTo uses it.
  canvas.SetPenMode(TPenMode::NotXor);
  canvas.SetPenColor(0x000000);
  canvas.MoveTo(1, 2);
  canvas.LineTo(3, 4);
  canvas.FillRect(0, 0, 2, 2);
  const std::vector<TPoint> triangle{{0, 0}, {10, 0}, {5, 8}};
  canvas.Polygon(triangle);
  canvas.StretchDraw(1000, 1000, 1200, 1100, TPicture::MakeRgb(20, 10));
  canvas.SetFont({.Name = "Courier", .Size = 8});
  canvas.TextOut(3, 0, "100");
  canvas.TextOut(73, 0, "200");

  EXPECT_EQ(canvas.Text(),
            "Pen(Blue,0,copy) Brush(BtnFace,7) Rectangle(10,10,50,40) Ellipse(0,0,5,5) "
            "MoveTo(1,2) Pen(Black,0,notxor) LineTo(3,4) FillRect(0,0,2,2) "
            "Polygon(0,0 10,0 5,8) StretchDraw(1000,1000,1200,1100,20x10) "
            "Font(Courier,8pt) TextOut(3,0,100) TextOut(73,0,200)");
  // Three characters at 7 units each give the width of 21.
  EXPECT_EQ(canvas.TextExtent("100"), (TTextExtent{21, 12}));
}

#pragma once
// A canvas for tests that logs what is drawn as short readable strings. A drawing call
// is preceded by the pen, brush or font it uses whenever that changed since it was
// last logged, so a log reads like
//
//   Pen(Blue,0,copy) Brush(Blue,7) Rectangle(1010,1010,1051,1041)
//
// Colours show by name ("BtnFace" for the button-face colour, #BBGGRR for others),
// pen modes as copy, notxor and not; a pen width other than 1 follows the mode.
// TextExtent is 7 pixels per character by 12.
//
// TRecordingSurface is a drawing surface over such a canvas that keeps its size,
// scroll positions, pointer shape and the number of repaints asked for.

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "platform/DrawingSurface.h"
#include "platform/Picture.h"
#include "shell/Utils.h"

namespace zonemap {

class TRecordingCanvas final : public TCanvas {
public:
  std::vector<std::string> Log;

  // The log joined with blanks.
  std::string Text() const {
    std::string text;
    for (const std::string& entry : Log) {
      if (!text.empty()) text += ' ';
      text += entry;
    }
    return text;
  }
  // Forgets the log and what was logged of the pen, brush and font.
  void Clear() {
    Log.clear();
    LoggedPen.reset();
    LoggedBrush.reset();
    LoggedFont.reset();
  }

  static std::string ColorText(TColor color) {
    if (color == ButtonFaceColor) return "BtnFace";
    std::string name = ColorToName(color, "");
    if (!name.empty()) return name;
    char hex[16];
    std::snprintf(hex, sizeof hex, "#%06X", static_cast<unsigned>(color));
    return hex;
  }

  void SetPenColor(TColor color) override { PenColor = color; }
  void SetPenStyle(int style) override { PenStyle = style; }
  void SetPenWidth(int width) override { PenWidth = width; }
  void SetPenMode(TPenMode mode) override { PenMode = mode; }
  void SetBrushColor(TColor color) override { BrushColor = color; }
  void SetBrushStyle(int style) override { BrushStyle = style; }

  void Rectangle(int x1, int y1, int x2, int y2) override {
    Draw(true, true, "Rectangle" + Box(x1, y1, x2, y2));
  }
  void Ellipse(int x1, int y1, int x2, int y2) override {
    Draw(true, true, "Ellipse" + Box(x1, y1, x2, y2));
  }
  void Polygon(std::span<const TPoint> points) override {
    std::string text = "Polygon(";
    for (std::size_t i = 0; i < points.size(); ++i) {
      if (i) text += ' ';
      text += std::to_string(points[i].x) + "," + std::to_string(points[i].y);
    }
    Draw(true, true, text + ")");
  }
  void MoveTo(int x, int y) override {
    Draw(false, false, "MoveTo(" + std::to_string(x) + "," + std::to_string(y) + ")");
  }
  void LineTo(int x, int y) override {
    Draw(true, false, "LineTo(" + std::to_string(x) + "," + std::to_string(y) + ")");
  }
  void FillRect(int x1, int y1, int x2, int y2) override {
    Draw(false, true, "FillRect" + Box(x1, y1, x2, y2));
  }
  void StretchDraw(int x1, int y1, int x2, int y2, const TPicture& picture) override {
    std::string box = Box(x1, y1, x2, y2);
    box.pop_back();
    Draw(false, false,
         "StretchDraw" + box + "," + std::to_string(picture.Width()) + "x" +
             std::to_string(picture.Height()) + ")");
  }

  void SetFont(const TFont& font) override { Font = font; }
  void TextOut(int x, int y, std::string_view text) override {
    if (LoggedFont != Font) {
      std::string entry = "Font(" + Font.Name + ",";
      entry += Font.Height > 0 ? std::to_string(Font.Height) + "px"
                               : std::to_string(Font.Size) + "pt";
      if (Font.Escapement) entry += "," + std::to_string(Font.Escapement);
      Log.push_back(entry + ")");
      LoggedFont = Font;
    }
    Log.push_back("TextOut(" + std::to_string(x) + "," + std::to_string(y) + "," +
                  std::string(text) + ")");
  }
  TTextExtent TextExtent(std::string_view text) override {
    return {7 * static_cast<int>(text.size()), 12};
  }

  // The state in force.
  TColor PenColor = 0;
  int PenStyle = 0;
  int PenWidth = 1;
  TPenMode PenMode = TPenMode::Copy;
  TColor BrushColor = 0xFFFFFF;
  int BrushStyle = 0;
  TFont Font;

private:
  static std::string Box(int x1, int y1, int x2, int y2) {
    return "(" + std::to_string(x1) + "," + std::to_string(y1) + "," + std::to_string(x2) +
           "," + std::to_string(y2) + ")";
  }

  void Draw(bool usesPen, bool usesBrush, std::string call) {
    if (usesPen) {
      static const char* const modes[] = {"copy", "notxor", "not"};
      std::string pen = "Pen(" + ColorText(PenColor) + "," + std::to_string(PenStyle) + "," +
                        modes[static_cast<int>(PenMode)];
      if (PenWidth != 1) pen += "," + std::to_string(PenWidth);
      pen += ")";
      if (LoggedPen != pen) Log.push_back(pen);
      LoggedPen = pen;
    }
    if (usesBrush) {
      const std::string brush =
          "Brush(" + ColorText(BrushColor) + "," + std::to_string(BrushStyle) + ")";
      if (LoggedBrush != brush) Log.push_back(brush);
      LoggedBrush = brush;
    }
    Log.push_back(std::move(call));
  }

  std::optional<std::string> LoggedPen;
  std::optional<std::string> LoggedBrush;
  std::optional<TFont> LoggedFont;
};

class TRecordingSurface final : public TDrawingSurface {
public:
  int Width() const override { return Width_; }
  int Height() const override { return Height_; }
  void SetWidth(int width) override { Width_ = width; }
  void SetHeight(int height) override { Height_ = height; }
  int HorzScrollPos() const override { return HorzScroll; }
  int VertScrollPos() const override { return VertScroll; }
  void SetHorzScrollPos(int pos) override { HorzScroll = pos; }
  void SetVertScrollPos(int pos) override { VertScroll = pos; }
  TCanvas& Canvas() override { return Recorder; }
  void Repaint() override { ++Repaints; }
  void SetCursor(TCursorShape shape) override { Cursor = shape; }

  TRecordingCanvas Recorder;
  int Width_ = 0;
  int Height_ = 0;
  int HorzScroll = 0;
  int VertScroll = 0;
  int Repaints = 0;
  TCursorShape Cursor = TCursorShape::Default;
};

}  // namespace zonemap

#pragma once
// The canvas the maps, areas, lines and rulers draw on. Coordinates are those of the
// surface that owns the canvas; a rectangle (x1, y1, x2, y2) covers x1..x2-1 and
// y1..y2-1, and a line from the current position to (x, y) leaves out its end pixel.
// The pen, brush and font stay as they were set until the next change. The interface
// stands on the value types of base/ (points, rectangles, colours) and nothing else.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/Color.h"
#include "base/Geometry.h"
#include "platform/PenMode.h"

namespace zonemap {

class TPicture;

// Not a colour of its own but the system's colour of button faces, which the margins
// and the rulers are filled with; the high byte keeps it apart from every RGB value.
inline constexpr TColor ButtonFaceColor = 0x8000000F;

// A font by face and size in points, or by height in pixels when Height is above 0.
// Escapement turns the text, in tenths of a degree (900 runs upwards).
struct TFont {
  std::string Name;
  int Size = 0;
  int Height = 0;
  int Charset = 1;
  int Escapement = 0;
  friend bool operator==(const TFont&, const TFont&) = default;
};

struct TTextExtent {
  int Width = 0;
  int Height = 0;
  friend bool operator==(const TTextExtent&, const TTextExtent&) = default;
};

class TCanvas {
public:
  virtual ~TCanvas() = default;

  virtual void SetPenColor(TColor color) = 0;
  // 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 clear.
  virtual void SetPenStyle(int style) = 0;
  virtual void SetPenWidth(int width) = 0;
  virtual void SetPenMode(TPenMode mode) = 0;
  virtual void SetBrushColor(TColor color) = 0;
  // 0 solid, 1 clear, 2 horizontal, 3 vertical, 4 forward diagonal, 5 backward
  // diagonal, 6 cross, 7 diagonal cross.
  virtual void SetBrushStyle(int style) = 0;

  // Outline in the pen, inside in the brush.
  virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
  // The ellipse inscribed in the rectangle.
  virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
  // Closed outline through the points, filled with the brush.
  virtual void Polygon(std::span<const TPoint> points) = 0;
  virtual void MoveTo(int x, int y) = 0;
  virtual void LineTo(int x, int y) = 0;
  // The brush alone.
  virtual void FillRect(int x1, int y1, int x2, int y2) = 0;
  // The picture scaled into the rectangle.
  virtual void StretchDraw(int x1, int y1, int x2, int y2, const TPicture& picture) = 0;

  virtual void SetFont(const TFont& font) = 0;
  // The text with its top-left corner at (x, y), on a clear background.
  virtual void TextOut(int x, int y, std::string_view text) = 0;
  virtual TTextExtent TextExtent(std::string_view text) = 0;

  // The part of the surface whose pixels can change (right and bottom inclusive), so
  // that a full redraw may pass over what lies wholly outside it; none when every
  // drawing is to be made.
  virtual std::optional<TRect> VisibleRect() const { return std::nullopt; }
};

// Draws nothing; every text has no extent.
class TNullCanvas final : public TCanvas {
public:
  void SetPenColor(TColor) override {}
  void SetPenStyle(int) override {}
  void SetPenWidth(int) override {}
  void SetPenMode(TPenMode) override {}
  void SetBrushColor(TColor) override {}
  void SetBrushStyle(int) override {}
  void Rectangle(int, int, int, int) override {}
  void Ellipse(int, int, int, int) override {}
  void Polygon(std::span<const TPoint>) override {}
  void MoveTo(int, int) override {}
  void LineTo(int, int) override {}
  void FillRect(int, int, int, int) override {}
  void StretchDraw(int, int, int, int, const TPicture&) override {}
  void SetFont(const TFont&) override {}
  void TextOut(int, int, std::string_view) override {}
  TTextExtent TextExtent(std::string_view) override { return {}; }
};

}  // namespace zonemap

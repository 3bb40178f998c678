#pragma once
// TQtCanvas: the canvas of a drawing surface, over a backing image that holds only the
// part of the surface in view. The core draws in surface coordinates whenever it likes
// (rubber shapes during a drag, a full redraw after a change); the image is offset by
// the top-left corner of View, and the surface's widget copies it to the screen.
//
// The spans are those of the canvas rules: a rectangle or ellipse (x1, y1, x2, y2)
// covers x1..x2-1 and y1..y2-1, LineTo leaves out its end pixel, and no pixel of an
// outline is drawn twice, so that a not-xor drawing repeated restores the picture.
// The pen mode applies to the pen and to the brush of filled shapes; FillRect,
// StretchDraw and TextOut always copy, as they take no pen.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>

#include <functional>

#include "platform/Canvas.h"
#include "platform/PictureImageCache.h"

class QBrush;
class QPainter;
class QPen;

namespace zonemap {

class TQtCanvas final : public TCanvas {
public:
  TQtCanvas();

  // The part of the surface the image holds, in surface coordinates. A new size makes
  // a new image filled with fill; the same size keeps the pixels.
  void SetView(const QRect& view, const QColor& fill);
  QRect View() const { return View_; }
  const QImage& Image() const { return Image_; }
  void Fill(const QColor& color);

  // What ButtonFaceColor stands for; the application palette's button colour until set.
  void SetButtonFace(const QColor& color) { ButtonFace_ = color; }
  QColor ToQColor(TColor color) const;

  // Called after every call that may have changed pixels.
  std::function<void()> Changed;

  // The pictures stretch-drawn lately, as converted images.
  const TPictureImageCache& PictureCache() const { return Pictures_; }

  void SetPenColor(TColor color) override { PenColor_ = color; }
  void SetPenStyle(int style) override { PenStyle_ = style; }
  void SetPenWidth(int width) override { PenWidth_ = width; }
  void SetPenMode(TPenMode mode) override { PenMode_ = mode; }
  void SetBrushColor(TColor color) override { BrushColor_ = color; }
  void SetBrushStyle(int style) override { BrushStyle_ = style; }

  void Rectangle(int x1, int y1, int x2, int y2) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;
  void Polygon(std::span<const TPoint> points) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void FillRect(int x1, int y1, int x2, int y2) override;
  void StretchDraw(int x1, int y1, int x2, int y2, const TPicture& picture) override;

  void SetFont(const TFont& font) override;
  void TextOut(int x, int y, std::string_view text) override;
  TTextExtent TextExtent(std::string_view text) override;

private:
  enum class TShape { Rectangle, Ellipse };

  // A painter on the image in surface coordinates, composing as the pen mode says when
  // penMode is set; false when there is no image to paint on.
  bool Begin(QPainter& painter, bool penMode);
  void Done();
  QPen Pen() const;
  QBrush Brush() const;
  bool PenVisible() const;
  bool BrushVisible() const;
  void Box(TShape shape, int x1, int y1, int x2, int y2);

  QRect View_;
  QImage Image_;
  QColor ButtonFace_;

  TColor PenColor_ = 0;
  int PenStyle_ = 0;
  int PenWidth_ = 1;
  TPenMode PenMode_ = TPenMode::Copy;
  TColor BrushColor_ = 0xFFFFFF;
  int BrushStyle_ = 0;
  QFont Font_;
  int Escapement_ = 0;
  QPoint Pos_;

  TPictureImageCache Pictures_;
};

}  // namespace zonemap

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

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QRect>

#include <functional>
#include <memory>
#include <utility>

#include "platform/Canvas.h"
#include "platform/PictureImageCache.h"

namespace zonemap {

class TQtCanvas final : public TCanvas {
public:
  TQtCanvas();

  // The part of the surface the image holds, in surface coordinates. A new size makes
  // a new image filled with fill; the same size keeps the pixels.
  void SetView(const QRect& view, const QColor& fill);
  QRect View() const { return View_; }
  const QImage& Image() const {
    Painted_.End();
    return Painted_.Image;
  }
  void Fill(const QColor& color);

  // What ButtonFaceColor stands for; the application palette's button colour until set.
  void SetButtonFace(const QColor& color) {
    ButtonFace_ = color;
    // The pen or brush may be of that colour.
    PenKey_ = {};
    BrushKey_ = {};
  }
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
  // View, the only part there are pixels for.
  std::optional<TRect> VisibleRect() const override;

private:
  enum class TShape { Rectangle, Ellipse };

  // The image with a painter kept open on it from one drawing call to the next, as
  // opening one costs more than drawing a small shape. Handing out the image, and
  // copying or moving it, closes the painter first, so that a copy taken never changes
  // afterwards.
  class TPaintedImage {
  public:
    TPaintedImage() = default;
    TPaintedImage(const TPaintedImage& other) { *this = other; }
    TPaintedImage(TPaintedImage&& other) noexcept { *this = std::move(other); }
    TPaintedImage& operator=(const TPaintedImage& other) {
      End();
      other.End();
      Image = other.Image;
      return *this;
    }
    TPaintedImage& operator=(TPaintedImage&& other) noexcept {
      End();
      other.End();
      Image = std::move(other.Image);
      return *this;
    }
    ~TPaintedImage() { End(); }
    void End() const { Painter.reset(); }

    QImage Image;
    mutable std::unique_ptr<QPainter> Painter;
  };

  // The painter on the image in surface coordinates, composing as the pen mode says
  // when penMode is set; null when there is no image to paint on.
  QPainter* Begin(bool penMode);
  void Done();
  // The pen and brush of the settings, made anew only when a setting changed: the
  // core sets them before every shape, mostly to what they were.
  const QPen& Pen() const;
  const QBrush& Brush() const;
  bool PenVisible() const;
  bool BrushVisible() const;
  void Box(TShape shape, int x1, int y1, int x2, int y2);

  QRect View_;
  TPaintedImage Painted_;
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

  struct TPenKey {
    TColor Color = 0;
    int Style = -1;
    int Width = 0;
    friend bool operator==(const TPenKey&, const TPenKey&) = default;
  };
  mutable TPenKey PenKey_;
  mutable QPen Pen_;
  struct TBrushKey {
    TColor Color = 0;
    int Style = -1;
    friend bool operator==(const TBrushKey&, const TBrushKey&) = default;
  };
  mutable TBrushKey BrushKey_;
  mutable QBrush Brush_;

  TPictureImageCache Pictures_;
};

}  // namespace zonemap

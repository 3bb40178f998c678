#include "platform/QtCanvas.h"

#include <QBrush>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QPolygon>

#include <algorithm>
#include <vector>
#include <utility>

#include "platform/Picture.h"
#include "platform/QtText.h"

namespace zonemap {

namespace {

constexpr int PenStyleClear = 5;
constexpr int BrushStyleClear = 1;

Qt::PenStyle QtPenStyle(int style) {
  switch (style) {
    case 1: return Qt::DashLine;
    case 2: return Qt::DotLine;
    case 3: return Qt::DashDotLine;
    case 4: return Qt::DashDotDotLine;
    case PenStyleClear: return Qt::NoPen;
    default: return Qt::SolidLine;
  }
}

Qt::BrushStyle QtBrushStyle(int style) {
  switch (style) {
    case BrushStyleClear: return Qt::NoBrush;
    case 2: return Qt::HorPattern;
    case 3: return Qt::VerPattern;
    case 4: return Qt::FDiagPattern;
    case 5: return Qt::BDiagPattern;
    case 6: return Qt::CrossPattern;
    case 7: return Qt::DiagCrossPattern;
    default: return Qt::SolidPattern;
  }
}

QPainter::CompositionMode Composition(TPenMode mode) {
  switch (mode) {
    case TPenMode::NotXor: return QPainter::RasterOp_NotSourceXorDestination;
    case TPenMode::Not: return QPainter::RasterOp_NotDestination;
    case TPenMode::Copy: break;
  }
  return QPainter::CompositionMode_SourceOver;
}

// A hatch as an opaque-or-clear texture: the platform's own pattern brush is tiled
// every 8 pixels, and blending a span piece by piece costs more than the pixels do.
// The tile is made by that brush, so the pattern is the platform's to the pixel; its
// origin is that of the surface, as the brush's is.
QBrush HatchBrush(const QColor& color, Qt::BrushStyle style) {
  constexpr int TileWidth = 256;  // a multiple of the pattern's 8
  QImage tile(TileWidth, 8, QImage::Format_ARGB32_Premultiplied);
  tile.fill(Qt::transparent);
  QPainter painter(&tile);
  painter.fillRect(tile.rect(), QBrush(color, style));
  painter.end();
  return QBrush(tile);
}

// Left <= right and top <= bottom, as the platform's drawing calls take either order.
QRect SpanRect(int x1, int y1, int x2, int y2) {
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  return QRect(x1, y1, x2 - x1, y2 - y1);
}

}  // namespace

TQtCanvas::TQtCanvas()
    : ButtonFace_(QGuiApplication::palette().color(QPalette::Button)) {}

void TQtCanvas::SetView(const QRect& view, const QColor& fill) {
  // The painter's offset is that of the old view.
  Painted_.End();
  QImage& image = Painted_.Image;
  if (view.size() != View_.size() || image.isNull() != view.isEmpty()) {
    image = view.isEmpty() ? QImage() : QImage(view.size(), QImage::Format_RGB32);
    if (!image.isNull()) image.fill(fill);
  }
  View_ = view;
}

void TQtCanvas::Fill(const QColor& color) {
  Painted_.End();
  if (!Painted_.Image.isNull()) Painted_.Image.fill(color);
}

QColor TQtCanvas::ToQColor(TColor color) const {
  if (color == ButtonFaceColor) return ButtonFace_;
  return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

QPainter* TQtCanvas::Begin(bool penMode) {
  if (Painted_.Image.isNull()) return nullptr;
  if (!Painted_.Painter) {
    Painted_.Painter = std::make_unique<QPainter>(&Painted_.Image);
    // Surface coordinates; hatches then line up with the surface, not with the view.
    Painted_.Painter->translate(-View_.topLeft());
  }
  QPainter* painter = Painted_.Painter.get();
  painter->setCompositionMode(penMode ? Composition(PenMode_)
                                      : QPainter::CompositionMode_SourceOver);
  return painter;
}

void TQtCanvas::Done() {
  if (Changed) Changed();
}

bool TQtCanvas::PenVisible() const { return QtPenStyle(PenStyle_) != Qt::NoPen; }
bool TQtCanvas::BrushVisible() const { return QtBrushStyle(BrushStyle_) != Qt::NoBrush; }

const QPen& TQtCanvas::Pen() const {
  const TPenKey key{PenColor_, PenStyle_, PenWidth_};
  if (key == PenKey_) return Pen_;
  PenKey_ = key;
  if (!PenVisible())
    Pen_ = Qt::NoPen;
  else
    // Flat caps leave out the end pixel of a line; widths below 1 draw one pixel wide.
    Pen_ = QPen(ToQColor(PenColor_), std::max(1, PenWidth_), QtPenStyle(PenStyle_), Qt::FlatCap,
                Qt::MiterJoin);
  return Pen_;
}

const QBrush& TQtCanvas::Brush() const {
  const TBrushKey key{BrushColor_, BrushStyle_};
  if (key == BrushKey_) return Brush_;
  BrushKey_ = key;
  const Qt::BrushStyle style = QtBrushStyle(BrushStyle_);
  if (style == Qt::NoBrush || style == Qt::SolidPattern)
    Brush_ = style == Qt::NoBrush ? QBrush(Qt::NoBrush) : QBrush(ToQColor(BrushColor_), style);
  else
    Brush_ = HatchBrush(ToQColor(BrushColor_), style);
  return Brush_;
}

void TQtCanvas::Box(TShape shape, int x1, int y1, int x2, int y2) {
  const QRect span = SpanRect(x1, y1, x2, y2);
  if (span.isEmpty() || (!PenVisible() && !BrushVisible())) return;
  QPainter* const painter = Begin(true);
  if (!painter) return;
  const int w = span.width();
  const int h = span.height();
  // Qt outlines a rectangle one pixel beyond its width; giving it one less keeps the
  // outline on the span's last column and row.
  const QRect outline(span.x(), span.y(), w - 1, h - 1);
  if (w == 1 || h == 1) {
    // The outline is the whole span; a line covers it without drawing a pixel twice.
    if (PenVisible()) {
      painter->setPen(Pen());
      painter->drawLine(span.topLeft(),
                        w == 1 ? QPoint(span.x(), span.y() + h) : QPoint(span.x() + w, span.y()));
    } else {
      painter->fillRect(span, Brush());
    }
  } else if (shape == TShape::Rectangle) {
    if (PenVisible()) {
      // The inside and the outline apart, so that no pixel is drawn twice.
      if (BrushVisible() && w > 2 && h > 2)
        painter->fillRect(span.adjusted(1, 1, -1, -1), Brush());
      if (QtPenStyle(PenStyle_) == Qt::SolidLine && PenWidth_ <= 1) {
        // A plain outline as four fills, at a fraction of the stroke's cost: the rows
        // at top and bottom whole, the sides between them, so every pixel of the rim
        // once. (The stroke loses a corner where the view cuts the rectangle and draws
        // the corners of a span two pixels wide twice.)
        const QColor color = Pen().color();
        const int x = span.x();
        const int y = span.y();
        painter->fillRect(QRect(x, y, w, 1), color);
        painter->fillRect(QRect(x, y + h - 1, w, 1), color);
        if (h > 2) {
          painter->fillRect(QRect(x, y + 1, 1, h - 2), color);
          painter->fillRect(QRect(x + w - 1, y + 1, 1, h - 2), color);
        }
      } else {
        painter->setPen(Pen());
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(outline);
      }
    } else {
      painter->fillRect(span, Brush());
    }
  } else {
    if (!PenVisible() && QtBrushStyle(BrushStyle_) == Qt::SolidPattern)
      // A solid ellipse without a pen still fills its whole span: its rim in the brush.
      painter->setPen(QPen(ToQColor(BrushColor_), 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    else
      painter->setPen(Pen());
    painter->setBrush(Brush());
    painter->drawEllipse(outline);
  }
  Done();
}

void TQtCanvas::Rectangle(int x1, int y1, int x2, int y2) { Box(TShape::Rectangle, x1, y1, x2, y2); }

void TQtCanvas::Ellipse(int x1, int y1, int x2, int y2) { Box(TShape::Ellipse, x1, y1, x2, y2); }

void TQtCanvas::Polygon(std::span<const TPoint> points) {
  if (points.size() < 2 || (!PenVisible() && !BrushVisible())) return;
  QPolygon polygon(static_cast<int>(points.size()));
  for (std::size_t i = 0; i < points.size(); ++i)
    polygon.setPoint(static_cast<int>(i), points[i].x, points[i].y);
  QPainter* const painter = Begin(true);
  if (!painter) return;
  painter->setPen(Pen());
  painter->setBrush(Brush());
  // Alternate filling: a self-crossing outline leaves the crossed parts empty.
  painter->drawPolygon(polygon, Qt::OddEvenFill);
  Done();
}

void TQtCanvas::MoveTo(int x, int y) { Pos_ = QPoint(x, y); }

void TQtCanvas::LineTo(int x, int y) {
  const QPoint from = std::exchange(Pos_, QPoint(x, y));
  // A line to where it starts has no pixels, its only one being its end.
  if (from == Pos_ || !PenVisible()) return;
  QPainter* const painter = Begin(true);
  if (!painter) return;
  painter->setPen(Pen());
  painter->drawLine(from, Pos_);
  Done();
}

void TQtCanvas::FillRect(int x1, int y1, int x2, int y2) {
  const QRect span = SpanRect(x1, y1, x2, y2);
  if (span.isEmpty() || !BrushVisible()) return;
  QPainter* const painter = Begin(false);
  if (!painter) return;
  painter->fillRect(span, Brush());
  Done();
}

void TQtCanvas::StretchDraw(int x1, int y1, int x2, int y2, const TPicture& picture) {
  const QRect target = SpanRect(x1, y1, x2, y2);
  if (target.isEmpty() || picture.Empty() || Painted_.Image.isNull()) return;
  // Nothing of the picture in view: no need to look at its pixels at all.
  const QRect shown = target & View_;
  if (shown.isEmpty()) return;
  const QSize own(picture.Width(), picture.Height());
  const QImage& image = Pictures_.Image(picture, own);
  if (image.isNull()) return;
  if (image.size() == target.size()) {
    QPainter* const painter = Begin(false);
    if (!painter) return;
    painter->drawImage(target.topLeft(), image);
    Done();
    return;
  }
  // Scaled, only the part in view is made: a zoomed picture would be far too large to
  // keep whole. Surface pixel x shows picture column (x - left) * width / target width,
  // rounded down, the nearest pixel, so that enlarged pixels stay crisp and each one
  // covers exactly the surface pixels of its map pixel.
  Painted_.End();
  const auto sources = [](int from, int count, int origin, int ownLength, int targetLength) {
    std::vector<int> at(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
      at[static_cast<std::size_t>(i)] = static_cast<int>(
          (static_cast<long long>(from + i - origin) * ownLength) / targetLength);
    return at;
  };
  const std::vector<int> columns =
      sources(shown.left(), shown.width(), target.left(), own.width(), target.width());
  const std::vector<int> rows =
      sources(shown.top(), shown.height(), target.top(), own.height(), target.height());
  QImage& into = Painted_.Image;
  const int dx = shown.left() - View_.left();
  const int dy = shown.top() - View_.top();
  int lastRow = -1;
  for (int j = 0; j < shown.height(); ++j) {
    auto* line = reinterpret_cast<QRgb*>(into.scanLine(dy + j)) + dx;
    const int row = rows[static_cast<std::size_t>(j)];
    if (row == lastRow) {
      // The same picture row as the line above: a copy of it.
      const auto* above = reinterpret_cast<const QRgb*>(into.constScanLine(dy + j - 1)) + dx;
      std::copy(above, above + shown.width(), line);
      continue;
    }
    lastRow = row;
    const auto* source = reinterpret_cast<const QRgb*>(image.constScanLine(row));
    for (int i = 0; i < shown.width(); ++i) line[i] = source[columns[static_cast<std::size_t>(i)]];
  }
  Done();
}

void TQtCanvas::SetFont(const TFont& font) {
  QFont qfont(ToQString(font.Name));
  if (font.Height > 0)
    qfont.setPixelSize(font.Height);
  else if (font.Size > 0)
    qfont.setPointSize(font.Size);
  Font_ = qfont;
  Escapement_ = font.Escapement;
}

void TQtCanvas::TextOut(int x, int y, std::string_view text) {
  if (text.empty()) return;
  QPainter* const painter = Begin(false);
  if (!painter) return;
  // The turn is for this text only.
  painter->save();
  painter->setFont(Font_);
  painter->setPen(Qt::black);
  // The text turns about its top-left corner; 900 tenths of a degree run upwards.
  painter->translate(x, y);
  painter->rotate(-Escapement_ / 10.0);
  painter->drawText(QPoint(0, QFontMetrics(Font_).ascent()), ToQString(text));
  painter->restore();
  Done();
}

std::optional<TRect> TQtCanvas::VisibleRect() const {
  // Without an image every drawing call does nothing anyway.
  if (Painted_.Image.isNull()) return std::nullopt;
  return TRect{View_.left(), View_.top(), View_.right(), View_.bottom()};
}

TTextExtent TQtCanvas::TextExtent(std::string_view text) {
  const QFontMetrics metrics(Font_);
  return {metrics.horizontalAdvance(ToQString(text)), metrics.height()};
}

}  // namespace zonemap

#include "model/Ruler.h"

#include <string>

#include "model/Map.h"
#include "platform/DrawingSurface.h"

namespace zonemap {

TRuler::TRuler(TDrawingSurface& strip, TDrawingSurface& view, bool vertical)
    : Box_(&strip), View_(&view), Vertical_(vertical) {}

void TRuler::SetScroll(int v) {
  MoveView(v);
  PaintRuler();
}

void TRuler::SetScrollLater(int v) {
  MoveView(v);
  Box_->Repaint();
}

void TRuler::MoveView(int v) {
  Scroll_ = v;
  if (Vertical_)
    View_->SetVertScrollPos(v + TMap::Margin);
  else
    View_->SetHorzScrollPos(v + TMap::Margin);
}

void TRuler::SetMarker(int v) {
  if (v == Marker_) return;
  DrawMarker();
  Marker_ = v;
  DrawMarker();
}

void TRuler::DrawMarker() {
  TCanvas& canvas = Box_->Canvas();
  canvas.SetPenMode(TPenMode::Not);
  const int at = Origin + Marker_ - Scroll_;
  if (Vertical_) {
    canvas.MoveTo(0, at);
    canvas.LineTo(Box_->Width() - 5, at);
  } else {
    canvas.MoveTo(at, 0);
    canvas.LineTo(at, Box_->Height() - 5);
  }
}

void TRuler::Clear() {
  TCanvas& canvas = Box_->Canvas();
  canvas.SetBrushStyle(0);
  canvas.SetBrushColor(ButtonFaceColor);
  canvas.FillRect(0, 0, Box_->Width(), Box_->Height());
}

void TRuler::PaintRuler() {
  TCanvas& canvas = Box_->Canvas();
  if (Vertical_)
    canvas.SetFont(TFont{.Name = "Courier New", .Height = 12, .Charset = 1, .Escapement = 900});
  else
    canvas.SetFont(TFont{.Name = "Courier", .Size = 8, .Charset = 1});

  const int width = Box_->Width();
  const int height = Box_->Height();
  Clear();
  // Ticks and labels in black solid lines, whatever the strip's pen was left at.
  canvas.SetPenColor(0x000000);
  canvas.SetPenStyle(0);
  canvas.SetPenMode(TPenMode::Copy);

  const int length = Vertical_ ? height : width;
  // Division truncates towards zero, also left of the picture where Scroll is negative.
  const int first = Scroll_ / 10;
  const int last = (Scroll_ + length) / 10;
  for (int k = first; k <= last; ++k) {
    const int v = 10 * k;
    const int s = v + Origin - Scroll_;
    const int tick = v % 100 == 0 ? 10 : (v % 50 == 0 ? 7 : 4);
    if (Vertical_) {
      canvas.MoveTo(width, s);
      canvas.LineTo(width - tick, s);
    } else {
      canvas.MoveTo(s, height);
      canvas.LineTo(s, height - tick);
    }
    if (v % 100 == 0) {
      const std::string label = std::to_string(v);
      const int half = canvas.TextExtent(label).Width / 2;
      if (Vertical_)
        canvas.TextOut(0, s + half, label);
      else
        canvas.TextOut(s - half, 0, label);
    }
  }
  DrawMarker();
}

}  // namespace zonemap

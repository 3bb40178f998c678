/*
 * Draws a scale along one direction of a scrolled view and inverts a marker line over it. The
 * scroll position is kept in surface coordinates, and map coordinates are worked out from it
 * through the transform. A scroll change runs through MoveView, which also moves the view's scroll
 * bar, and then the strip is painted at once or asked to repaint later. The marker is removed by
 * drawing it again, so it must be drawn exactly once after each full paint.
 */
#include "model/Ruler.h"

#include <string>

#include "model/SurfaceTransform.h"
#include "platform/DrawingSurface.h"

namespace zonemap {

namespace {

// Labelled ticks at least this many screen pixels apart, room for "-1000".
constexpr int LabelSpacing = 64;

}  // namespace

// ScrollPos_ starts at the surface position of map coordinate 0, which is 1000 at 100 %, so that
// Scroll gives 0. The surfaces and the transform are kept by pointer and must outlive the ruler.
TRuler::TRuler(TDrawingSurface& strip, TDrawingSurface& view, const TSurfaceTransform& transform,
               bool vertical)
    : Box_(&strip),
      View_(&view),
      Transform_(&transform),
      ScrollPos_(transform.ToSurface(0)),
      Vertical_(vertical) {}

TRuler::TRuler(TDrawingSurface& strip, TDrawingSurface& view, bool vertical)
    : TRuler(strip, view, ActualSizeTransform(), vertical) {}

// A position inside a map pixel gives that pixel: at 400 % surface position 4002 gives 0, as 4000
// does.
int TRuler::Scroll() const { return Transform_->ToMap(ScrollPos_); }

void TRuler::SetScroll(int v) { SetScrollPos(Transform_->ToSurface(v)); }

void TRuler::SetScrollLater(int v) {
  MoveView(Transform_->ToSurface(v));
  Box_->Repaint();
}

void TRuler::SetScrollPos(int pos) {
  MoveView(pos);
  PaintRuler();
}

void TRuler::MoveView(int pos) {
  ScrollPos_ = pos;
  if (Vertical_)
    View_->SetVertScrollPos(pos);
  else
    View_->SetHorzScrollPos(pos);
}

TRulerSteps TRuler::Steps() const {
  // Labels 10, 20 or 50 times a power of ten apart, the nearest that leaves room.
  const TZoom zoom = Transform_->Zoom();
  // At 100 % the steps 10, 20 and 50 are too narrow and 100 gives 100, 50 and 10; at 400 % the
  // result is 20, 10 and 2. The smallest label step is 10, so Tick is at least 1 and PaintRuler
  // can divide by it.
  for (long long label = 10;; label *= 10) {
    for (const long long step : {label, 2 * label, 5 * label}) {
      if (step * zoom.Num >= static_cast<long long>(LabelSpacing) * zoom.Den || step >= 100000)
        return {static_cast<int>(step), static_cast<int>(step / 2), static_cast<int>(step / 10)};
    }
  }
}

void TRuler::SetMarker(int v) {
  if (v == Marker_) return;
  // The first call removes the line at the old place, so it has to come before Marker_ changes.
  DrawMarker();
  Marker_ = v;
  DrawMarker();
}

void TRuler::DrawMarker() {
  TCanvas& canvas = Box_->Canvas();
  canvas.SetPenMode(TPenMode::Not);
  const int at = Origin + Transform_->Centre(Marker_) - ScrollPos_;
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
  const TRulerSteps steps = Steps();
  // Division truncates towards zero, also left of the picture where Scroll is negative.
  const int first = Scroll() / steps.Tick;
  // The length is added in surface pixels before the conversion, so the zoom counts: at 400 % a
  // strip of 600 pixels spans 150 map pixels.
  const int last = Transform_->ToMap(ScrollPos_ + length) / steps.Tick;
  for (int k = first; k <= last; ++k) {
    const int v = steps.Tick * k;
    const int s = Origin + Transform_->Centre(v) - ScrollPos_;
    // Label is tested first because its multiples are multiples of Half too. With steps 100, 50
    // and 10, the value 200 gets length 10, 150 gets 7 and 130 gets 4.
    const int tick = v % steps.Label == 0 ? 10 : (v % steps.Half == 0 ? 7 : 4);
    if (Vertical_) {
      canvas.MoveTo(width, s);
      canvas.LineTo(width - tick, s);
    } else {
      canvas.MoveTo(s, height);
      canvas.LineTo(s, height - tick);
    }
    if (v % steps.Label == 0) {
      const std::string label = std::to_string(v);
      const int half = canvas.TextExtent(label).Width / 2;
      if (Vertical_)
        canvas.TextOut(0, s + half, label);
      else
        canvas.TextOut(s - half, 0, label);
    }
  }
  // Clear has wiped the old marker, so a single inverted drawing puts it back for SetMarker to
  // remove later.
  DrawMarker();
}

}  // namespace zonemap

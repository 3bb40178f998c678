/*
 * Keeps the positions of one set of lines as integer records in a sorted list, finds the line near
 * a point, and draws and drags lines on the surface. Positions stay in map coordinates; the
 * transform turns them into surface pixels for drawing and for the surface search. A drag runs
 * from BeginDrag or PullLine through DragTo to EndDrag, which share ActiveIndex. The searches rely
 * on ascending order, which a drag may break until EndDrag sorts.
 */
#include "model/Lines.h"

#include <cstdint>

#include "model/SurfaceTransform.h"
#include "platform/DrawingSurface.h"
#include "shell/State.h"
#include "shell/Utils.h"

namespace zonemap {

// Box and transform are kept as pointers, so both must outlive the set; a changed zoom takes
// effect at the next drawing.
TLines::TLines(TDrawingSurface& box, const TSurfaceTransform& transform, bool vertical,
               bool isCut)
    : Box_(&box), Transform_(&transform), Vertical_(vertical), IsCut_(isCut) {
  Sorted = true;
  Duplicates = false;
}

TLines::TLines(TDrawingSurface& box, bool vertical, bool isCut)
    : TLines(box, ActualSizeTransform(), vertical, isCut) {}

TLines::~TLines() = default;

std::unique_ptr<TParItem> TLines::NewLine(int position) {
  std::unique_ptr<TParItem> item = NewItem();
  item->First = static_cast<TParInt>(position);
  return item;
}

int TLines::AddLine(int position) { return AddItem(NewLine(position)); }

int TLines::Position(int i) const { return static_cast<int>(FirstIntAt(i)); }

void TLines::SetPosition(int i, int position) {
  SetFirstIntAt(i, static_cast<TParInt>(position));
}

std::string TLines::LinesText() const {
  std::string text;
  for (int i = 0; i < Count(); ++i) {
    if (i) text += ',';
    text += std::to_string(Position(i));
  }
  return text;
}

void TLines::SetLinesText(std::string_view text) {
  if (text.empty()) return;
  ClearItems();
  // The offset starts at 1, and ReadNextInt moves it on until it is -1. "40,40,120" gives two
  // lines, as AddLine refuses a held position.
  int pos = 1;
  while (pos != -1) AddLine(ReadNextInt(text, pos));
}

std::string TLines::LinesTextLines() const {
  std::string text;
  for (int i = 0; i < Count(); ++i) {
    if (i) text += "\r\n";
    text += std::to_string(Position(i));
  }
  return text;
}

namespace {

// The index of the line whose place (placeOf of its position) lies nearest to at within
// tolerance, the first of two at the same distance; -1 when none. Places grow with the
// positions, so the walk stops at the first line past the reach. In 64 bits, so that a
// place near the ends of int cannot wrap the window.
template <class TPlaceOf>
int Nearest(const TLines& lines, std::int64_t at, int tolerance, TPlaceOf placeOf) {
  const std::int64_t low = at - tolerance;
  const std::int64_t high = at + tolerance;
  int best = -1;
  std::int64_t bestDistance = 0;
  for (int i = 0; i < lines.Count(); ++i) {
    const std::int64_t place = placeOf(lines.Position(i));
    if (place > high) break;
    if (place < low) continue;
    const std::int64_t distance = place < at ? at - place : place - at;
    // Lines at 10 and 20 are both 5 away from 15; the strict comparison keeps the first.
    if (best == -1 || distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  return best;
}

}  // namespace

int TLines::FindNear(int position, int tolerance) const {
  return Nearest(*this, position, tolerance, [](int v) { return std::int64_t{v}; });
}

int TLines::FindNearOnSurface(int at, int tolerance) const {
  return Nearest(*this, at, tolerance, [this](int v) { return Transform_->WideCentre(v); });
}

void TLines::DrawLine(int position, bool normal) const {
  TCanvas& canvas = Box_->Canvas();
  const TState& state = State();
  canvas.SetPenStyle(IsCut_ ? state.CutlineStyle : state.GuideStyle);
  if (normal) {
    canvas.SetPenColor(IsCut_ ? state.CutlineColor : state.GuideColor);
    canvas.SetPenMode(TPenMode::Copy);
  } else {
    // Not-xor with black inverts each pixel; a white pen would change nothing.
    canvas.SetPenColor(0x000000);
    canvas.SetPenMode(TPenMode::NotXor);
  }
  const int at = Transform_->Centre(position);
  if (Vertical_) {
    canvas.MoveTo(at, 0);
    canvas.LineTo(at, Box_->Height());
  } else {
    canvas.MoveTo(0, at);
    canvas.LineTo(Box_->Width(), at);
  }
}

void TLines::DrawAll() const {
  // The dragged line must be inverted on a repaint too, or the next DragTo could not erase it.
  for (int i = 0; i < Count(); ++i) DrawLine(Position(i), i != ActiveIndex);
}

void TLines::BeginDrag(int index) {
  if (index < 0 || index >= Count()) return;
  ActiveIndex = index;
  DrawLine(Position(index), false);
}

void TLines::PullLine(int position) {
  InsertItem(0, NewLine(position));
  BeginDrag(0);
}

void TLines::DragTo(int position) {
  if (ActiveIndex < 0 || ActiveIndex >= Count()) return;
  // Erases the line at its old place, so it must come before the position changes.
  DrawLine(Position(ActiveIndex), false);
  SetPosition(ActiveIndex, position);
  DrawLine(position, false);
}

void TLines::EndDrag(bool remove) {
  if (remove && ActiveIndex >= 0 && ActiveIndex < Count()) DeleteItem(ActiveIndex);
  ActiveIndex = -1;
  // Sort drops the duplicates first, so a line dropped onto another merges with it.
  Sort();
  // The map's Redraw skips a kind that is switched off, so a line dropped while its kind was
  // hidden would otherwise vanish.
  if (IsCut_)
    State().SetCutlinesVisible(true);
  else
    State().SetGuidesVisible(true);
}

int TLines::CompareItems(const TParItem& a, const TParItem& b) const {
  const TParInt x = a.FirstInt();
  const TParInt y = b.FirstInt();
  // Compared rather than subtracted, since the difference of distant positions might not fit the
  // result.
  return x < y ? -1 : (x > y ? 1 : 0);
}

}  // namespace zonemap

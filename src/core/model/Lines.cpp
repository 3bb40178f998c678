#include "model/Lines.h"

#include <cstdint>

#include "model/SurfaceTransform.h"
#include "platform/DrawingSurface.h"
#include "shell/State.h"
#include "shell/Utils.h"

namespace zonemap {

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

int TLines::FindNear(int position, int tolerance) const {
  // In 64 bits, so that a position near the ends of int cannot wrap the window.
  const std::int64_t low = static_cast<std::int64_t>(position) - tolerance;
  const std::int64_t high = static_cast<std::int64_t>(position) + tolerance;
  int best = -1;
  std::int64_t bestDistance = 0;
  for (int i = 0; i < Count(); ++i) {
    const std::int64_t v = FirstIntAt(i);
    if (v > high) break;
    if (v < low) continue;
    const std::int64_t distance = v < position ? position - v : v - position;
    if (best == -1 || distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  return best;
}

int TLines::FindNearOnSurface(int at, int tolerance) const {
  // At 100 % a map pixel is a screen pixel, and the walk in map coordinates is the same.
  if (Transform_->Actual()) return FindNear(Transform_->ToMap(at), tolerance);
  const std::int64_t low = static_cast<std::int64_t>(at) - tolerance;
  const std::int64_t high = static_cast<std::int64_t>(at) + tolerance;
  int best = -1;
  std::int64_t bestDistance = 0;
  for (int i = 0; i < Count(); ++i) {
    const std::int64_t drawn = Transform_->Centre(Position(i));
    if (drawn > high) break;
    if (drawn < low) continue;
    const std::int64_t distance = drawn < at ? at - drawn : drawn - at;
    if (best == -1 || distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  return best;
}

void TLines::DrawLine(int position, bool normal) const {
  TCanvas& canvas = Box_->Canvas();
  const TState& state = State();
  canvas.SetPenStyle(IsCut_ ? state.CutlineStyle : state.GuideStyle);
  if (normal) {
    canvas.SetPenColor(IsCut_ ? state.CutlineColor : state.GuideColor);
    canvas.SetPenMode(TPenMode::Copy);
  } else {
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
  DrawLine(Position(ActiveIndex), false);
  SetPosition(ActiveIndex, position);
  DrawLine(position, false);
}

void TLines::EndDrag(bool remove) {
  if (remove && ActiveIndex >= 0 && ActiveIndex < Count()) DeleteItem(ActiveIndex);
  ActiveIndex = -1;
  // Sort drops the duplicates first, so a line dropped onto another merges with it.
  Sort();
  if (IsCut_)
    State().SetCutlinesVisible(true);
  else
    State().SetGuidesVisible(true);
}

int TLines::CompareItems(const TParItem& a, const TParItem& b) const {
  const TParInt x = a.FirstInt();
  const TParInt y = b.FirstInt();
  return x < y ? -1 : (x > y ? 1 : 0);
}

}  // namespace zonemap

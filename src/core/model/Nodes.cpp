/*
 * Stores an area's points as a plain vector and serves them as screen handles. Points are held in
 * map coordinates; drawing and hit testing convert them through the transform of the owner's map,
 * so handles keep their screen size at every zoom. A drag runs BeginHandleDrag, then DragHandle
 * for each pointer step, then EndHandleDrag, and leaves the change of shape to the owner's
 * MoveHandle.
 */
#include "model/Nodes.h"

#include <cstddef>
#include <cstdlib>

#include "document/DocLink.h"
#include "model/Area.h"
#include "model/Map.h"
#include "platform/Canvas.h"

namespace zonemap {

int TNodes::AddPoint(int x, int y) {
  Points_.push_back({x, y});
  return Count() - 1;
}

void TNodes::SetCapacity(int n) {
  if (n > 0) Points_.reserve(static_cast<std::size_t>(n));
}

void TNodes::DeleteItem(int i) {
  // Called for its range check alone: erase checks nothing itself, while at() throws for a bad
  // index, a negative one included, since it becomes huge as size_t.
  At(i);
  Points_.erase(Points_.begin() + i);
}

void TNodes::InsertPoint(int i, int x, int y) {
  if (i != Count()) At(i);
  Points_.insert(Points_.begin() + i, TPoint{x, y});
}

TPoint& TNodes::At(int i) { return Points_.at(static_cast<std::size_t>(i)); }
const TPoint& TNodes::At(int i) const { return Points_.at(static_cast<std::size_t>(i)); }

int TNodes::X(int i) const { return At(i).x; }
int TNodes::Y(int i) const { return At(i).y; }
TPoint TNodes::PointAt(int i) const { return At(i); }

void TNodes::SetPoint(int i, int x, int y) { At(i) = {x, y}; }
void TNodes::SetX(int i, int x) { At(i).x = x; }
void TNodes::SetY(int i, int y) { At(i).y = y; }

bool TNodes::SamePoint(int i, int j) const { return PointAt(i) == PointAt(j); }

void TNodes::DrawHandle(int i) {
  TCanvas& canvas = Owner_->Map().Canvas();
  canvas.SetPenColor(0x000000);
  canvas.SetPenStyle(0);
  canvas.SetBrushStyle(1);
  canvas.SetPenMode(TPenMode::Copy);
  const TPoint c = Owner_->Map().Transform().Centre(PointAt(i));
  const int x = c.x;
  const int y = c.y;
  // The + 1 is there because the right and bottom sides are exclusive: a middle at 50 passes 47
  // and 54 and covers 47 to 53.
  canvas.Rectangle(x - HandleReach, y - HandleReach, x + HandleReach + 1, y + HandleReach + 1);
}

void TNodes::DrawHandles() {
  for (int i = 0; i < Count(); ++i) DrawHandle(i);
}

int TNodes::HandleWithin(long long x, long long y) const {
  const TSurfaceTransform& transform = Owner_->Map().Transform();
  for (int i = 0; i < Count(); ++i) {
    // In 64 bits: a far point must not wrap round into reach.
    const long long dx = x - transform.WideCentre(X(i));
    const long long dy = y - transform.WideCentre(Y(i));
    // Where handles overlap, the lowest index wins.
    if (std::llabs(dx) <= HandleReach && std::llabs(dy) <= HandleReach) return i;
  }
  return -1;
}

int TNodes::HandleAtSurface(TPoint s) const { return HandleWithin(s.x, s.y); }

int TNodes::HandleAt(int x, int y) const {
  const TSurfaceTransform& transform = Owner_->Map().Transform();
  return HandleWithin(transform.WideCentre(x), transform.WideCentre(y));
}

void TNodes::BeginHandleDrag() {
  Owner_->SetSettled(false);
  Owner_->DrawXor();
}

void TNodes::DragHandle(int i, int x, int y) {
  Owner_->Doc().SetModified(true);
  // Drawing the XOR outline again at the old place erases it, so BeginHandleDrag must have drawn
  // it first.
  Owner_->DrawXor();
  Owner_->MoveHandle(i, x, y);
  Owner_->DrawXor();
}

void TNodes::EndHandleDrag() {
  Owner_->SetSettled(true);
  Owner_->Map().Redraw();
}

}  // namespace zonemap

#pragma once
// TNodes: the point list of an area — the 4 corners of a rectangle, the 8 handle
// points of a circle, the vertices of a polygon, in the order they were added. The
// list draws the handles and runs the dragging of one handle for its owner.
//
// It behaves as a list of items with x in First and y in Second (appended in order,
// duplicates allowed, never sorted), but holds the points as plain values side by
// side: a page of many areas has hundreds of thousands of them, and a record of its
// own for each costs more than the rest of the area to make, to walk and to free.

#include <vector>

#include "base/Geometry.h"

namespace zonemap {

class TArea;

class TNodes final {
public:
  // Half the side of a handle square in screen pixels: a handle covers x-3..x+3 and
  // y-3..y+3 round the middle of its point's pixel, at every zoom.
  static constexpr int HandleReach = 3;

  explicit TNodes(TArea& owner) : Owner_(&owner) {}

  // The area the list belongs to; a conversion hands the list to the new area.
  TArea& Owner() const { return *Owner_; }
  void SetOwner(TArea& owner) { Owner_ = &owner; }

  // Appends (x, y) and gives its index.
  int AddPoint(int x, int y);
  int Count() const { return static_cast<int>(Points_.size()); }
  // Room for n points, so that adding them does not move the list.
  void SetCapacity(int n);
  // Point i goes and later points move down.
  void DeleteItem(int i);
  // (x, y) becomes point i and later points move up; i may be Count() (appends).
  void InsertPoint(int i, int x, int y);
  void ClearItems() { Points_.clear(); }

  int X(int i) const;
  int Y(int i) const;
  TPoint PointAt(int i) const;
  void SetPoint(int i, int x, int y);
  void SetX(int i, int x);
  void SetY(int i, int y);

  // Items i and j lie on the same spot.
  bool SamePoint(int i, int j) const;

  // The 7 by 7 square of point i in black on the owner's map canvas.
  void DrawHandle(int i);
  void DrawHandles();
  // The first point whose handle holds the surface point s (within HandleReach in
  // both axes); -1 when none.
  int HandleAtSurface(TPoint s) const;
  // The same with the pointer in the middle of the map pixel (x, y).
  int HandleAt(int x, int y) const;

  // Dragging handle i: the owner is unsettled and shows its rubber outline; each step
  // moves the handle between two outlines; the end settles and repaints.
  void BeginHandleDrag();
  void DragHandle(int i, int x, int y);
  void EndHandleDrag();

private:
  // The first point whose handle's middle lies within HandleReach of (x, y), surface
  // coordinates in 64 bits.
  int HandleWithin(long long x, long long y) const;
  // An index outside the list is a caller's fault; it stops there rather than reading
  // past the points.
  TPoint& At(int i);
  const TPoint& At(int i) const;

  TArea* Owner_;
  std::vector<TPoint> Points_;
};

}  // namespace zonemap

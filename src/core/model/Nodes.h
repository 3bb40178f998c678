#pragma once
// TNodes: the point list of an area — the 4 corners of a rectangle, the 8 handle
// points of a circle, the vertices of a polygon, in the order they were added. Each
// item holds x in First and y in Second (map coordinates). The list draws the handles
// and runs the dragging of one handle for its owner.

#include <memory>

#include "shell/Geometry.h"
#include "text/ParList.h"

namespace zonemap {

class TArea;

class TNodes final : public TParList {
public:
  // Half the side of a handle square: a handle covers x-3..x+3 and y-3..y+3.
  static constexpr int HandleReach = 3;

  explicit TNodes(TArea& owner) : Owner_(&owner) {}

  // The area the list belongs to; a conversion hands the list to the new area.
  TArea& Owner() const { return *Owner_; }
  void SetOwner(TArea& owner) { Owner_ = &owner; }

  // An item for (x, y), not yet in the list; AddItem appends it.
  static std::unique_ptr<TParItem> NewPoint(int x, int y);
  // AddItem (NewPoint (x, y)).
  int AddPoint(int x, int y);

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
  // The first point within HandleReach of (x, y) in both axes; -1 when none.
  int HandleAt(int x, int y) const;

  // Dragging handle i: the owner is unsettled and shows its rubber outline; each step
  // moves the handle between two outlines; the end settles and repaints.
  void BeginHandleDrag();
  void DragHandle(int i, int x, int y);
  void EndHandleDrag();

private:
  TArea* Owner_;
};

}  // namespace zonemap

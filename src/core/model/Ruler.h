#pragma once
// TRuler: the pixel scale along the top ("RulHBox") or the left ("RulVBox") of the
// Images page, in map coordinates that follow the scrolling, with a marker line at the
// pointer's position. Each map owns two; the strips belong to the main window and
// show the rulers of the current map.

namespace zonemap {

class TDrawingSurface;

class TRuler {
public:
  // On strip, following the scrolling of view (the map's drawing surface). Vertical
  // is the left ruler (a y scale). Origin, Scroll and Marker start at 0; the map sets
  // Origin.
  TRuler(TDrawingSurface& strip, TDrawingSurface& view, bool vertical);

  TDrawingSurface& Box() const { return *Box_; }
  bool Vertical() const { return Vertical_; }
  // The strip coordinate at which the map coordinate Scroll is drawn.
  int Origin = 0;
  // The map coordinate at the view's left edge (top ruler) or top edge (left ruler).
  int Scroll() const { return Scroll_; }
  // The map coordinate of the pointer.
  int Marker() const { return Marker_; }

  // Moves the view's scroll bar of this direction to v (in surface coordinates, so
  // v plus the margin) and repaints the strip.
  void SetScroll(int v);
  // The same, but the strip is only asked to repaint itself later: the document is busy
  // (a page being read makes and activates map after map) and paints once it is done.
  void SetScrollLater(int v);
  // Moves the marker; nothing when it is there already.
  void SetMarker(int v);
  // The marker line, inverted: drawing it twice removes it.
  void DrawMarker();
  // The empty strip, for when no map is left.
  void Clear();
  // The whole strip: background, ticks every 10 units, labels every 100, the marker.
  void PaintRuler();

private:
  // Scroll := v, and the view's scroll bar follows.
  void MoveView(int v);

  TDrawingSurface* Box_;
  TDrawingSurface* View_;
  int Scroll_ = 0;
  int Marker_ = 0;
  bool Vertical_;
};

}  // namespace zonemap

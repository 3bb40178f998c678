#pragma once
// TRuler: the pixel scale along the top ("RulHBox") or the left ("RulVBox") of the
// Images page, in map coordinates that follow the scrolling and the zoom, with a marker
// line at the pointer's position. Each map owns two; the strips belong to the main
// window and show the rulers of the current map.
//
// A map coordinate is drawn where the surface draws a point at it (the middle of its
// pixel). The ticks are closer or further apart in map pixels as the zoom needs, so
// that their labels stay readable: at 100 % a short tick every 10, a longer one every
// 50 and a labelled one every 100.

namespace zonemap {

class TDrawingSurface;
class TSurfaceTransform;

// The map pixels between labelled ticks, between the ticks of middle length and
// between all ticks.
struct TRulerSteps {
  int Label = 100;
  int Half = 50;
  int Tick = 10;
  friend bool operator==(const TRulerSteps&, const TRulerSteps&) = default;
};

class TRuler {
public:
  // On strip, following the scrolling of view (the map's drawing surface, whose pixels
  // lie as transform says). Vertical is the left ruler (a y scale). Origin, Scroll and
  // Marker start at 0; the map sets Origin.
  TRuler(TDrawingSurface& strip, TDrawingSurface& view, const TSurfaceTransform& transform,
         bool vertical);
  // The same for a view at 100 %.
  TRuler(TDrawingSurface& strip, TDrawingSurface& view, bool vertical);

  TDrawingSurface& Box() const { return *Box_; }
  bool Vertical() const { return Vertical_; }
  // The strip coordinate at which the map coordinate Scroll is drawn.
  int Origin = 0;
  // The map coordinate at the view's left edge (top ruler) or top edge (left ruler).
  int Scroll() const;
  // The view's scroll position of this direction, in surface coordinates.
  int ScrollPos() const { return ScrollPos_; }
  // The map coordinate of the pointer.
  int Marker() const { return Marker_; }

  // Moves the view's scroll bar of this direction so that map coordinate v is at its
  // edge and repaints the strip.
  void SetScroll(int v);
  // The same, but the strip is only asked to repaint itself later: the document is busy
  // (a page being read makes and activates map after map) and paints once it is done.
  void SetScrollLater(int v);
  // The same as SetScroll for the surface position pos (which may lie inside a map pixel).
  void SetScrollPos(int pos);
  // Moves the marker; nothing when it is there already.
  void SetMarker(int v);
  // The marker line, inverted: drawing it twice removes it.
  void DrawMarker();
  // The empty strip, for when no map is left.
  void Clear();
  // The whole strip: background, ticks and labels, the marker.
  void PaintRuler();
  // The steps of the ticks at the transform's zoom.
  TRulerSteps Steps() const;

private:
  // The surface position at the view's edge := pos; the view's scroll bar follows.
  void MoveView(int pos);

  TDrawingSurface* Box_;
  TDrawingSurface* View_;
  const TSurfaceTransform* Transform_;
  int ScrollPos_ = 0;
  int Marker_ = 0;
  bool Vertical_;
};

}  // namespace zonemap

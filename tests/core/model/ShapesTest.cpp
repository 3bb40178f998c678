/*
 * Checks the geometry helpers and the rectangle, circle and polygon areas: reading and writing
 * their COORDS text, creating and converting them, hitting, dragging and drawing them. The area
 * tests build a fresh TAreaWorld, put areas on its layer and then compare bounds, handle points
 * and the text logged by the recording canvas and inspector. Much of the behaviour hangs on
 * whether an area is settled: while unsettled, a rectangle may stay inverted, and setting an edge
 * or a radius does not repaint. Handle points are derived from the shape, so the tests often check
 * both after a change. Canvas coordinates in the expected logs are map coordinates plus 1000.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/Geometry.h"
#include "model/AreaFromCoords.h"
#include "model/AreaWorld.h"
#include "model/Lines.h"

using namespace zonemap;
using namespace zonemap::testareas;

// --- points and rectangles -----------------------------------------------------------

TEST(Geometry, CircleSquareFitsAnEvenSquareAtTheFirstCorner) {
  struct TCase {
    TRect In;
    TRect Out;
  };
  // The side is the shorter of width and height, rounded down to an even number so that the centre
  // and radius are whole. The first corner stays put and the second is moved: from (41,30) towards
  // (10,10) a side of 20 ends at (21,10).
  const TCase cases[] = {
      {{10, 10, 41, 30}, {10, 10, 30, 30}},    // 31 by 20: side 20
      {{10, 10, 31, 50}, {10, 10, 30, 30}},    // odd width 21 gives 20
      {{41, 30, 10, 10}, {41, 30, 21, 10}},    // grows in the rectangle's own directions
      {{50, 50, 150, 150}, {50, 50, 150, 150}},  // an even square stays
      {{5, 5, 6, 20}, {5, 5, 6, 20}},          // width 1: side 0, unchanged
      {{5, 5, 5, 5}, {5, 5, 5, 5}},
  };
  for (const TCase& c : cases) {
    const TRect s = CircleSquare(c.In);
    EXPECT_EQ(s, c.Out) << c.In.Left << "," << c.In.Top << "," << c.In.Right << ","
                        << c.In.Bottom << " gave " << s.Left << "," << s.Top << "," << s.Right
                        << "," << s.Bottom;
  }
}

TEST(Geometry, RectangleTestsIncludeTheFarEdges) {
  const TRect r{10, 20, 30, 40};
  EXPECT_TRUE(PointInRect({30, 40}, r));
  EXPECT_TRUE(PointInRect({10, 20}, r));
  EXPECT_FALSE(PointInRect({31, 40}, r));
  EXPECT_FALSE(PointInRect({30, 41}, r));

  // The first argument is the inner rectangle. Equal rectangles count as inside, and one pixel
  // beyond a single edge is enough to fail.
  EXPECT_TRUE(RectInside({10, 20, 30, 40}, r));
  EXPECT_FALSE(RectInside({9, 20, 30, 40}, r));
  EXPECT_TRUE(RectsTouch({30, 40, 50, 60}, r));  // a shared corner counts
  EXPECT_FALSE(RectsTouch({31, 20, 50, 40}, r));

  // Each axis is sorted on its own: 30 and 10 swap as left and right, 40 and 20 as top and bottom.
  EXPECT_EQ(NormalizeRect({30, 40, 10, 20}), r);
  EXPECT_EQ(RectFromPoints({1, 2}, {3, 4}), (TRect{1, 2, 3, 4}));
}

// --- COORDS text ---------------------------------------------------------------------

TEST(Shapes, CoordsTextForms) {
  TAreaWorld w;
  TRectArea& rect = w.Rect({10, 20, 110, 70});
  // The square from 25 to 75 and from 35 to 85 has its centre at (50,60) and radius 25, which is
  // the form a circle is written in.
  TCircArea& circ = w.Circ({25, 35, 75, 85});
  TPolyArea& tri = w.Poly({{0, 0}, {10, 0}, {5, 8}});
  TPolyArea& neg = w.Poly({{-5, -7}, {10, 0}, {5, 8}});

  EXPECT_EQ(rect.CoordsText(), "10,20, 110,70");
  EXPECT_EQ(circ.CoordsText(), "50,60,25");
  EXPECT_EQ(tri.CoordsText(), "0,0, 10,0, 5,8, 0,0");
  EXPECT_EQ(neg.CoordsText(), "-5,-7, 10,0, 5,8, -5,-7");
  // Shifting works on the written text's points: 10 - 100 gives -90 and 20 - 50 gives -30. For a
  // circle the centre moves and the radius stays 25.
  EXPECT_EQ(rect.ShiftedCoordsText(-100, -50), "-90,-30, 10,20");
  EXPECT_EQ(circ.ShiftedCoordsText(-100, 5), "-50,65,25");
  EXPECT_EQ(tri.ShiftedCoordsText(1, 2), "1,2, 11,2, 6,10, 1,2");
  // A closed polygon repeats its first point at the end of the text, although that point is not
  // stored twice. Opening it drops the repetition.
  tri.SetOpen(true);
  EXPECT_EQ(tri.CoordsText(), "0,0, 10,0, 5,8");
  EXPECT_EQ(rect.GetAttr(AreaAttrIndex::Coords), rect.CoordsText());
}

TEST(Shapes, ReadingCoords) {
  struct TCase {
    const char* Shape;
    const char* Coords;
    int Kind;
    // The expected points, or null where the case does not check them. For a polygon these are its
    // stored vertices, without the closing repetition.
    const char* Points;
    // The expected text when the area is written back, or null where it is not checked.
    const char* Written;
  };
  // Numbers that are missing or unreadable count as 0: "1,2,3" becomes the corners (1,2) and
  // (3,0), which normalise to "1,0, 3,2". An empty or unknown shape name gives a rectangle. A last
  // polygon point equal to the first is dropped on reading and comes back on writing.
  const TCase cases[] = {
      {"CIRCLE", "10,10,5", TArea::CircKind, nullptr, "10,10,5"},
      {"circ", "10,10,-5", TArea::CircKind, nullptr, "10,10,5"},  // radius |r|
      {"POLY", "0,0, 10,0, 5,8, 0,0", TArea::PolyKind, "0,0 10,0 5,8", "0,0, 10,0, 5,8, 0,0"},
      {"polygon", "0,0, 10,0, 5,8", TArea::PolyKind, "0,0 10,0 5,8", "0,0, 10,0, 5,8, 0,0"},
      {"poly", "0,0,10,0,10,10,0,0", TArea::PolyKind, "0,0 10,0 10,10", nullptr},
      {"poly", "0,0,10,0,5", TArea::PolyKind, "0,0 10,0 5,0", nullptr},  // odd count
      {"poly", "1,2", TArea::PolyKind, "1,2 0,0", nullptr},  // fewer than four numbers
      {"poly", "x,2,3,4", TArea::PolyKind, "0,2 3,4", nullptr},
      {"RECT", "50,40,10,10", TArea::RectKind, "10,10 50,10 50,40 10,40", "10,10, 50,40"},
      {"", "1,2,3,4", TArea::RectKind, nullptr, "1,2, 3,4"},
      {"square", "1,2,3", TArea::RectKind, nullptr, "1,0, 3,2"},
  };
  for (const TCase& c : cases) {
    TAreaWorld w;
    TArea& area = AreaFromCoords(w.Layer, c.Shape, c.Coords);
    SCOPED_TRACE(std::string(c.Shape) + " " + c.Coords);
    EXPECT_EQ(area.Kind(), c.Kind);
    // The area read is appended to the layer, so reading areas in order keeps that order.
    EXPECT_EQ(&area, w.Layer.LastChild());
    EXPECT_EQ(area.Name(), "");
    if (c.Points) {
      EXPECT_EQ(PointsText(area), c.Points);
    }
    if (c.Written) {
      EXPECT_EQ(area.CoordsText(), c.Written);
    }
    // A polygon read from text is closed whether or not the text repeated its first point.
    if (auto* poly = dynamic_cast<TPolyArea*>(&area)) {
      EXPECT_FALSE(poly->Open());
    }
  }
}

// --- creation ------------------------------------------------------------------------

TEST(Shapes, NewShapesHaveTheirPointsKindAndIcons) {
  TAreaWorld w;
  // The corners are given in reverse; creation sorts them, so point 0 is the top left corner from
  // the start.
  TRectArea& rect = w.Rect({110, 70, 10, 20});
  EXPECT_EQ(rect.Bounds(), (TRect{10, 20, 110, 70}));
  EXPECT_EQ(PointsText(rect), "10,20 110,20 110,70 10,70");
  EXPECT_EQ(rect.GetAttr(AreaAttrIndex::Shape), "RECT");
  EXPECT_EQ(rect.Image(), 5);

  // The 31 by 20 rectangle is first cut to the square (10,10)-(30,30), which gives centre 20 and
  // radius 10.
  TCircArea& circ = w.Circ({10, 10, 41, 30});
  EXPECT_EQ(circ.CentreX(), 20);
  EXPECT_EQ(circ.CentreY(), 20);
  EXPECT_EQ(circ.Radius(), 10);
  EXPECT_EQ(circ.Shape(), "CIRCLE");
  EXPECT_EQ(circ.Image(), 6);

  // With false the new area goes in front of its siblings instead of behind them. A new polygon
  // starts open, with the two corners of the rectangle as its first two vertices.
  TPolyArea& poly = TNodeData::Create<TPolyArea>(w.Layer, TRect{1, 2, 3, 4}, false);
  EXPECT_TRUE(poly.Open());
  EXPECT_EQ(PointsText(poly), "1,2 3,4");
  EXPECT_EQ(&poly, w.Layer.FirstChild());
  EXPECT_EQ(poly.Kind(), TArea::PolyKind);
  EXPECT_EQ(poly.Image(), 7);
  ExpectMirrors(w.Doc, w.Tree);
  // An area without a name is shown in the tree by its class in brackets.
  EXPECT_EQ(w.Tree.Find(poly.TreeItem())->Text, "[PolyArea]");
}

TEST(Shapes, CircleHandlePointsRunClockwiseFromTheRightmost) {
  TAreaWorld w;
  TCircArea& circ = w.Circ({50, 50, 150, 150});
  // The handles lie 45 degrees apart. With radius 50 the diagonal offset is 50 * 0.707 = 35.4,
  // rounded to 35, so the second handle is at (135,135). As y grows downwards, going from right to
  // bottom is clockwise.
  EXPECT_EQ(PointsText(circ), "150,100 135,135 100,150 65,135 50,100 65,65 100,50 135,65");
}

TEST(Shapes, ThinRectangleGivesCircleOfRadiusZeroHitOnlyAtItsCentre) {
  TAreaWorld w;
  // The width of 1 gives a side of 0, so the rectangle is not changed to a square. The centre is
  // its middle with halves dropped: 5.5 becomes 5 and 12.5 becomes 12.
  TCircArea& dot = w.Circ({5, 5, 6, 20});
  EXPECT_EQ(dot.CentreX(), 5);
  EXPECT_EQ(dot.CentreY(), 12);
  EXPECT_EQ(dot.Radius(), 0);
  EXPECT_TRUE(dot.HitTest(5, 12));
  EXPECT_FALSE(dot.HitTest(6, 12));
}

// --- conversion ----------------------------------------------------------------------

TEST(Shapes, ConversionKeepsPlaceIdAndAttributesAndTakesTheShapeFromTheOldArea) {
  TAreaWorld w;
  w.Rect({0, 0, 5, 5}, "first");
  TRectArea& rect = w.Rect({10, 10, 41, 30}, "a1");
  w.Rect({0, 0, 5, 5}, "last");
  rect.SetAttr(AreaAttrIndex::OnClick, "go()");
  rect.OtherAttrs().AddItem(TAttrList::NewAttr("", "NOHREF"));
  // Kept to show that the replacements take over the same tree item rather than adding a new one.
  const TTreeItem item = rect.TreeItem();

  auto toCirc = TNodeData::CreateReplacing<TCircArea>(rect);
  // The result owns the replaced area. Releasing it here ends the life of rect, so from now on the
  // area must be reached through the new node, and the checks below prove that nothing in it still
  // depends on the old one.
  toCirc.Old.reset();
  TCircArea& circ = toCirc.Node;
  EXPECT_EQ(circ.IndexInParent(), 1);
  EXPECT_EQ(circ.TreeItem(), item);
  EXPECT_EQ(circ.Name(), "a1");
  EXPECT_EQ(circ.CoordsText(), "20,20,10");
  EXPECT_EQ(circ.Points().Count(), 8);
  // The points must name the new area as their owner; a reference to the old one would dangle
  // after the reset above.
  EXPECT_EQ(&circ.Points().Owner(), &circ);
  EXPECT_EQ(circ.GetAttr(AreaAttrIndex::OnClick), "go()");
  EXPECT_EQ(circ.GetAttr(AreaAttrIndex::Href), "#");
  EXPECT_EQ(circ.OtherAttrs().BuildAttrs(), " NOHREF");
  EXPECT_EQ(circ.Image(), 6);
  EXPECT_EQ(circ.ActiveImage(), 6);
  ExpectMirrors(w.Doc, w.Tree);

  // The rectangle is made from the circle's square, not from the original rectangle, so the right
  // edge is now 30 and the former 41 is lost.
  auto toRect = TNodeData::CreateReplacing<TRectArea>(circ);
  toRect.Old.reset();
  EXPECT_EQ(toRect.Node.CoordsText(), "10,10, 30,30");
  EXPECT_EQ(PointsText(toRect.Node), "10,10 30,10 30,30 10,30");

  // A rectangle becomes a polygon through its corners, closed.
  auto toPoly = TNodeData::CreateReplacing<TPolyArea>(toRect.Node);
  toPoly.Old.reset();
  EXPECT_FALSE(toPoly.Node.Open());
  EXPECT_EQ(toPoly.Node.CoordsText(), "10,10, 30,10, 30,30, 10,30, 10,10");
  // The corner points now belong to the polygon as its vertices, and must again point back to
  // their new owner.
  EXPECT_EQ(&toPoly.Node.Points().Owner(), &toPoly.Node);
  EXPECT_EQ(toPoly.Node.Image(), 7);
  EXPECT_EQ(w.Tree.Find(item)->Text, "a1");
  EXPECT_EQ(toPoly.Node.GetAttr(AreaAttrIndex::OnClick), "go()");
  ExpectMirrors(w.Doc, w.Tree);
}

TEST(Shapes, ConvertingAPolygonUsesItsVerticesForTheBounds) {
  TAreaWorld w;
  TPolyArea& poly = w.Poly({{5, 40}, {60, 10}, {30, 90}});
  // The rectangle spans the smallest and largest vertex coordinates: x from 5 to 60 and y from 10
  // to 90.
  auto toRect = TNodeData::CreateReplacing<TRectArea>(poly);
  toRect.Old.reset();
  EXPECT_EQ(toRect.Node.Bounds(), (TRect{5, 10, 60, 90}));
  // Without a name the item shows the new class.
  EXPECT_EQ(w.Tree.Find(toRect.Node.TreeItem())->Text, "[RectArea]");

  TCircArea& circ = w.Circ({50, 50, 150, 150});
  // The eight handle points of the circle become the polygon's vertices, so the result is an
  // octagon that only approximates the circle.
  auto toPoly = TNodeData::CreateReplacing<TPolyArea>(circ);
  toPoly.Old.reset();
  EXPECT_EQ(toPoly.Node.CoordsText(),
            "150,100, 135,135, 100,150, 65,135, 50,100, 65,65, 100,50, 135,65, 150,100");
}

// --- hit tests -----------------------------------------------------------------------

TEST(Shapes, HitTests) {
  TAreaWorld w;
  TRectArea& rect = w.Rect({10, 20, 30, 40});
  TCircArea& circ = w.Circ({10, 10, 30, 30});  // centre (20, 20), radius 10
  // A pentagram: under the even-odd rule its centre is outside.
  TPolyArea& star = w.Poly({{50, 0}, {79, 90}, {2, 35}, {98, 35}, {21, 90}});
  struct TCase {
    TArea* Area;
    TPoint P;
    bool Hit;
  };
  // The circle's border counts as inside: (27,27) is 49 + 49 = 98 from the centre in squared
  // distance, within 100, while (28,27) gives 64 + 49 = 113 and misses. For the star, (10,35) lies
  // on an edge and (50,0) is a vertex, and both hit.
  const TCase cases[] = {
      {&rect, {10, 20}, true},  {&rect, {30, 40}, true},   {&rect, {31, 40}, false},
      {&rect, {20, 19}, false}, {&circ, {30, 20}, true},   {&circ, {20, 10}, true},
      {&circ, {28, 27}, false}, {&circ, {27, 27}, true},   {&star, {50, 10}, true},
      {&star, {50, 50}, false}, {&star, {50, -1}, false},  {&star, {10, 35}, true},
      {&star, {0, 35}, false},  {&star, {50, 0}, true},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(c.Area->HitTest(c.P.x, c.P.y), c.Hit)
        << c.Area->DisplayName() << " at " << c.P.x << "," << c.P.y;

  // The edges of a polygon count as inside, as a rectangle's do.
  TPolyArea& square = w.Poly({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  for (TPoint p : {TPoint{0, 0}, TPoint{10, 5}, TPoint{5, 10}, TPoint{10, 10}, TPoint{5, 5}})
    EXPECT_TRUE(square.HitTest(p.x, p.y)) << p.x << "," << p.y;
  EXPECT_FALSE(square.HitTest(11, 5));
}

TEST(Shapes, OpenAndHugePolygonsAreNeverHit) {
  TAreaWorld w;
  TPolyArea& square = w.Poly({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  // An open polygon has no inside, so even its middle is not hit.
  square.SetOpen(true);
  EXPECT_FALSE(square.HitTest(5, 5));

  TPolyArea& huge = w.Poly({{0, 0}, {100, 0}});
  // Two vertices exist already, and this loop brings them to two below the limit. With the one
  // added after it, the polygon has 999 vertices, the largest count that is still filled and hit.
  for (int i = 2; i < TPolyArea::MaxFilledVertices - 2; ++i) huge.Points().AddPoint(100, i);
  huge.Points().AddPoint(0, 100);
  EXPECT_EQ(huge.Points().Count(), 999);
  EXPECT_TRUE(huge.HitTest(50, 50));
  // The thousandth vertex reaches the limit. The point (50,50) still lies within the outline, so
  // the miss comes from the count alone.
  huge.Points().AddPoint(0, 99);
  EXPECT_FALSE(huge.HitTest(50, 50));
}

// --- handles -------------------------------------------------------------------------

TEST(Shapes, HandleAtReachesThreePixelsAndPrefersTheEarlierHandle) {
  TAreaWorld w;
  TRectArea& rect = w.Rect({10, 10, 14, 40});
  const TNodes& points = rect.Points();
  // The reach is a square, three pixels on each axis: (7,7) is 3 and 3 away from the handle at
  // (10,10) and hits, though its straight distance is over 4. Four pixels on one axis already
  // miss, and -1 means no handle.
  EXPECT_EQ(points.HandleAt(7, 7), 0);
  EXPECT_EQ(points.HandleAt(6, 10), -1);
  EXPECT_EQ(points.HandleAt(10, 6), -1);
  EXPECT_EQ(points.HandleAt(12, 10), 0);  // handles 0 and 1 both within reach
  EXPECT_EQ(points.HandleAt(17, 13), 1);
  EXPECT_EQ(points.HandleAt(17, 43), 2);
  EXPECT_EQ(points.HandleAt(20, 25), -1);
}

TEST(Shapes, DraggingARectangleHandlePastTheOppositeCornerNormalisesAtTheEnd) {
  TAreaWorld w;
  TRectArea& rect = w.Rect({10, 10, 50, 40});
  rect.SetActive(true);
  // Creating and activating the area may have touched the flag, so it is cleared here to make sure
  // that the drag itself sets it.
  w.Doc.SetModified(false);
  TNodes& points = rect.Points();

  points.BeginHandleDrag();
  EXPECT_FALSE(rect.Settled());
  points.DragHandle(0, 70, 60);
  EXPECT_TRUE(w.Doc.Modified());
  // Inverted while the drag lasts.
  EXPECT_EQ(rect.Bounds(), (TRect{70, 60, 50, 40}));
  EXPECT_EQ(PointsText(rect), "70,60 50,60 50,40 70,40");
  // Ends the unsettled state. The bounds are compared only after the explicit Normalize below,
  // which also renumbers the corners: the one dragged as handle 0 is then handle 2.
  points.EndHandleDrag();
  EXPECT_TRUE(rect.Settled());
  rect.Normalize();
  EXPECT_EQ(rect.Bounds(), (TRect{50, 40, 70, 60}));
  EXPECT_EQ(points.HandleAt(70, 60), 2);
}

TEST(Shapes, RectangleHandlesMoveTheirEdgesAndSnapToGuidelines) {
  struct TCase {
    int Handle;
    TRect After;
  };
  // Handles 0 to 3 run clockwise from the top left corner, and each moves the two edges that meet
  // there. Handle 1 at (5,6) sets right to 5 and top to 6, leaving left at 10. An index of 4
  // changes nothing.
  const TCase cases[] = {
      {0, {5, 6, 50, 40}}, {1, {10, 6, 5, 40}}, {2, {10, 10, 5, 6}},
      {3, {5, 10, 50, 6}}, {4, {10, 10, 50, 40}},
  };
  for (const TCase& c : cases) {
    TAreaWorld w;
    TRectArea& rect = w.Rect({10, 10, 50, 40});
    // While unsettled the rectangle is not normalised, so the expected bounds may have their right
    // edge left of the left one.
    rect.SetSettled(false);
    rect.MoveHandle(c.Handle, 5, 6);
    EXPECT_EQ(rect.Bounds(), c.After) << "handle " << c.Handle;
  }

  TAreaWorld w;
  w.Settings.Get().Snap = true;
  w.Settings.Get().GuidesVisible = true;
  w.Map.GuideV().AddLine(100);
  w.Map.GuideH().AddLine(200);
  TRectArea& rect = w.Rect({10, 10, 50, 40});
  TPolyArea& poly = w.Poly({{0, 0}, {10, 0}, {5, 8}});
  rect.SetSettled(false);
  // Each axis snaps separately to its own guidelines: x 110 goes to 100 and y 190 to 200, both 10
  // pixels away.
  rect.MoveHandle(2, 110, 190);
  EXPECT_EQ(rect.Bounds(), (TRect{10, 10, 100, 200}));
  poly.SetSettled(false);
  // A distance of 15 still attracts, as y 215 goes to 200. In the next move both distances are 20
  // and the vertex stays at the pointer.
  poly.MoveHandle(1, 90, 215);
  EXPECT_EQ(PointsText(poly), "0,0 100,200 5,8");
  // Only the guidelines within reach attract.
  poly.MoveHandle(1, 80, 180);
  EXPECT_EQ(PointsText(poly), "0,0 80,180 5,8");
}

TEST(Shapes, CircleHandleSetsTheRoundedRadiusButNeverBelowOne) {
  TAreaWorld w;
  TCircArea& circ = w.Circ({0, 0, 40, 40});  // centre (20, 20), radius 20
  circ.SetSettled(false);
  // Whichever handle is dragged, the radius becomes the pointer's distance from the centre:
  // offsets 3 and 4 give 5. The centre does not move.
  circ.MoveHandle(5, 23, 24);  // distance 5
  EXPECT_EQ(circ.Radius(), 5);
  circ.MoveHandle(0, 27, 24);  // distance 8.06
  EXPECT_EQ(circ.Radius(), 8);
  circ.MoveHandle(0, 20, 20);  // the centre: radius 0 is refused
  EXPECT_EQ(circ.Radius(), 8);
  // The handles are recomputed from centre and radius, so handle 0 is again the rightmost point,
  // 20 + 8 = 28, and not where the pointer was.
  EXPECT_EQ(circ.Points().PointAt(0), (TPoint{28, 20}));
}

TEST(Shapes, PolygonHandleMovesOneVertexAndIgnoresOtherIndexes) {
  TAreaWorld w;
  TPolyArea& poly = w.Poly({{0, 0}, {10, 0}, {5, 8}});
  poly.SetSettled(false);
  poly.MoveHandle(2, 6, 9);
  EXPECT_EQ(PointsText(poly), "0,0 10,0 6,9");
  // Indexes one past the last vertex and below zero are ignored instead of reaching outside the
  // list.
  poly.MoveHandle(3, 1, 1);
  poly.MoveHandle(-1, 1, 1);
  EXPECT_EQ(PointsText(poly), "0,0 10,0 6,9");
}

// --- moving the whole area -----------------------------------------------------------

TEST(Shapes, DragToPutsPointZeroOnThePointer) {
  TAreaWorld w;
  TRectArea& rect = w.Rect({10, 10, 50, 40});
  TCircArea& circ = w.Circ({0, 0, 40, 40});
  TPolyArea& poly = w.Poly({{0, 0}, {10, 0}, {5, 8}});
  for (TArea* area : std::vector<TArea*>{&rect, &circ, &poly}) {
    // Cleared for each area, so that one area's drag cannot hide that another's fails to mark the
    // document.
    w.Doc.SetModified(false);
    area->BeginDrag();
    area->DragTo(100, 200);
    EXPECT_EQ(area->Points().PointAt(0), (TPoint{100, 200})) << area->DisplayName();
    EXPECT_TRUE(w.Doc.Modified());
    area->EndDrag(true);
  }
  // What point 0 is decides where the area lands. It is the top left corner of the rectangle, the
  // rightmost point of the circle, whose centre therefore ends at 100 - 20 = 80, and the first
  // vertex of the polygon.
  EXPECT_EQ(rect.Bounds(), (TRect{100, 200, 140, 230}));
  EXPECT_EQ(circ.CoordsText(), "80,200,20");
  EXPECT_EQ(poly.CoordsText(), "100,200, 110,200, 105,208, 100,200");

  // A settled area does not follow.
  w.Doc.SetModified(false);
  rect.DragTo(0, 0);
  EXPECT_EQ(rect.Bounds(), (TRect{100, 200, 140, 230}));
  EXPECT_FALSE(w.Doc.Modified());
}

// --- setters -------------------------------------------------------------------------

TEST(Shapes, RectangleSettersNormaliseAndRepaintOnlyWhenSettled) {
  TAreaWorld w;
  TRectArea& rect = w.Rect({10, 10, 50, 40});
  rect.SetActive(true);  // the map paints only while active
  w.ClearLogs();
  // Left moves past the right edge at 50, so the settled rectangle is normalised at once and the
  // value set ends up as its right edge.
  rect.SetLeft(60);
  EXPECT_EQ(rect.Bounds(), (TRect{50, 10, 60, 40}));
  EXPECT_EQ(PointsText(rect), "50,10 60,10 60,40 50,40");
  EXPECT_TRUE(w.Redrawn());
  EXPECT_NE(w.Insp.Names().size(), 0u);
  EXPECT_EQ(w.Insp.Names().back(), "Refresh");

  w.ClearLogs();
  // Setting the value it already has must neither refresh the inspector nor paint.
  rect.SetTop(10);  // unchanged
  EXPECT_TRUE(w.Insp.Calls.empty());
  EXPECT_TRUE(w.Canvas().Log.empty());

  // Unsettled, the same kind of change leaves the rectangle inverted and the map unpainted, yet
  // the points and the inspector still follow.
  rect.SetSettled(false);
  rect.SetBottom(0);
  EXPECT_EQ(rect.Bounds(), (TRect{50, 10, 60, 0}));
  EXPECT_EQ(PointsText(rect), "50,10 60,10 60,0 50,0");
  EXPECT_FALSE(w.Redrawn());
  EXPECT_EQ(w.Insp.Names(), (std::vector<std::string>{"Refresh"}));
}

TEST(Shapes, CircleSetters) {
  TAreaWorld w;
  TCircArea& circ = w.Circ({0, 0, 40, 40});
  circ.SetActive(true);
  circ.SetSettled(false);
  w.ClearLogs();
  circ.SetCentreX(30);  // the centre repaints even while unsettled
  EXPECT_TRUE(w.Redrawn());
  EXPECT_EQ(circ.Points().PointAt(0), (TPoint{50, 20}));
  w.ClearLogs();
  // Unlike the centre, the radius does not repaint while unsettled. The points are updated all the
  // same: point 2 is the lowest one, at 20 + 10 = 30.
  circ.SetRadius(10);
  EXPECT_FALSE(w.Redrawn());
  EXPECT_EQ(circ.Points().PointAt(2), (TPoint{30, 30}));
  circ.SetSettled(true);
  w.ClearLogs();
  // A radius below 1 is refused without a trace: the old value stays and the inspector is not
  // refreshed.
  circ.SetRadius(0);
  circ.SetRadius(-3);
  EXPECT_EQ(circ.Radius(), 10);
  EXPECT_TRUE(w.Insp.Calls.empty());
  circ.SetCentreY(25);
  EXPECT_EQ(circ.CoordsText(), "30,25,10");
  EXPECT_TRUE(w.Redrawn());
}

// --- drawing -------------------------------------------------------------------------

TEST(Shapes, DrawPaintsInTheLayerLookWithHandlesWhenActive) {
  TAreaWorld w;
  w.Layer.SetPenColor(0x0000FF);  // Red
  w.Layer.SetPenStyle(2);
  w.Layer.SetBrushColor(0x00FF00);  // Lime
  w.Layer.SetBrushStyle(6);
  TRectArea& rect = w.Rect({10, 20, 30, 40});
  w.ClearLogs();
  rect.Draw();
  // The canvas call leaves out the right and bottom edges, so they are passed one larger: 30
  // becomes 1031 and 40 becomes 1041.
  EXPECT_EQ(w.Canvas().Text(), "Pen(Red,2,copy) Brush(Lime,6) Rectangle(1010,1020,1031,1041)");

  // Active, the area also gets a 7-pixel square around each corner. The one at (10,20) covers 1007
  // to 1013, three pixels to each side, which matches the reach of HandleAt.
  rect.SetActive(true);
  w.ClearLogs();
  rect.Draw();
  EXPECT_EQ(w.Canvas().Text(),
            "Pen(Red,2,copy) Brush(Lime,6) Rectangle(1010,1020,1031,1041) "
            "Pen(Black,0,copy) Brush(Lime,1) Rectangle(1007,1017,1014,1024) "
            "Rectangle(1027,1017,1034,1024) Rectangle(1027,1037,1034,1044) "
            "Rectangle(1007,1037,1014,1044)");

  // Not settled: nothing at all.
  rect.SetSettled(false);
  w.ClearLogs();
  rect.Draw();
  EXPECT_TRUE(w.Canvas().Log.empty());
}

TEST(Shapes, DrawXorIsABlackOutlineWithoutFill) {
  TAreaWorld w;
  TCircArea& circ = w.Circ({0, 0, 40, 40});
  circ.SetActive(true);
  w.ClearLogs();
  // Drawing the same outline twice in this pen mode restores the pixels below it. BeginDrag draws
  // it once, and EndDrag draws it again at the same place to remove it.
  circ.BeginDrag();
  EXPECT_EQ(w.Canvas().Text(), "Pen(Black,0,notxor) Brush(Blue,1) Ellipse(1000,1000,1041,1041)");
  w.ClearLogs();
  circ.EndDrag(false);  // not moved: the outline goes, the map is not repainted
  EXPECT_TRUE(circ.Settled());
  EXPECT_FALSE(w.Redrawn());
  // Settled again, the active area's handles follow the outline.
  EXPECT_EQ(w.Canvas().Text().rfind(
                "Pen(Black,0,notxor) Brush(Blue,1) Ellipse(1000,1000,1041,1041) "
                "Pen(Black,0,copy) Rectangle(1037,1017,1044,1024)",
                0),
            0u);
  w.ClearLogs();
  circ.BeginDrag();
  circ.EndDrag(true);
  EXPECT_TRUE(w.Redrawn());
}

TEST(Shapes, PolygonDrawing) {
  TAreaWorld w;
  TPolyArea& poly = w.Poly({{0, 0}, {10, 0}, {5, 8}});
  poly.SetActive(true);
  w.ClearLogs();
  poly.Draw();
  // The text is cut before the first black pen, where the handles begin, so that the fill can be
  // compared on its own.
  const std::string filled = w.Canvas().Text();
  EXPECT_EQ(filled.substr(0, filled.find(" Pen(Black")),
            "Pen(Blue,0,copy) Brush(Blue,7) Polygon(1000,1000 1010,1000 1005,1008)");
  EXPECT_NE(filled.find("Rectangle(1002,1005,1009,1012)"), std::string::npos);  // handle 2

  // Open: a black polyline without handles.
  poly.SetOpen(true);
  w.ClearLogs();
  poly.Draw();
  EXPECT_EQ(w.Canvas().Text(),
            "MoveTo(1000,1000) Pen(Black,0,copy) LineTo(1010,1000) LineTo(1005,1008)");

  // 1000 vertices and more: a closed black polyline, with handles.
  TPolyArea& huge = w.Poly({{0, 0}, {1, 0}});
  // Brings the count to exactly the limit, where the filled polygon is given up for single lines.
  for (int i = 2; i < TPolyArea::MaxFilledVertices; ++i) huge.Points().AddPoint(i, i);
  w.ClearLogs();
  huge.Draw();
  const auto& log = w.Canvas().Log;
  // One line back to the first vertex (0,0) shows that the outline is closed.
  EXPECT_EQ(std::count(log.begin(), log.end(), "LineTo(1000,1000)"), 1);
  EXPECT_EQ(std::count_if(log.begin(), log.end(),
                          [](const std::string& s) { return s.rfind("Polygon", 0) == 0; }),
            0);

  // Fewer than two vertices: nothing.
  huge.Points().ClearItems();
  huge.Points().AddPoint(1, 1);
  w.ClearLogs();
  huge.Draw();
  EXPECT_TRUE(w.Canvas().Log.empty());
}

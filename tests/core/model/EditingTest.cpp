/*
 * Sends presses, moves, releases and double clicks to a map and checks the operation they start,
 * the areas and lines they leave and what is painted on the way. TEditWorld takes map coordinates
 * and adds the margin before it calls the mouse functions. Between events the state of an
 * operation lives in the map (DragMode, DragTarget, the anchor and the drag offset), so events
 * have to be sent in the order a real mouse would produce them. A table test covers the changes of
 * mode, and the tests after it look at single operations in detail. The last one goes through
 * TSurfaceEvents, which stands in front of the same mouse functions.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "model/Editing.h"
#include "model/Lines.h"
#include "model/MapWorld.h"
#include "model/Ruler.h"
#include "model/RulerPull.h"
#include "model/SurfaceEvents.h"

using namespace zonemap;
using namespace zonemap::testmaps;

namespace {

// A map position plus M is its surface position. The canvas logs surface positions, which is why
// map x 10 appears as 1010 in the expected texts.
constexpr int M = TMap::Margin;
constexpr TShiftState LeftDown{.Left = true};
constexpr TShiftState NoButton{};

// The tool numbers as SetTool takes them. They are plain ints here, so the tables below cast them
// to the setting's small type.
constexpr int Arrow = 1;
constexpr int RectTool = 2;
constexpr int CircleTool = 3;
constexpr int PolygonTool = 4;

// The active 200 by 100 map m1 with one empty layer L1 (not active yet), the arrow
// tool, guidelines and cutlines showing but none drawn, snapping on. Positions given to
// the helpers are map coordinates; the events get surface coordinates.
struct TEditWorld {
  // W has to stay the first member: members are initialised in the order of their declaration, and
  // Map and Layer are made out of W.
  TMapWorld W;
  TMap& Map = W.Map("m1");
  TLayer& Layer = W.Layer(Map, "L1");

  TEditWorld() { W.ReadyForEditing(Map); }

  TState& State() { return W.Settings.Get(); }

  // The left button is down unless a test says otherwise. Passing NoButton to Move gives plain
  // hovering.
  void Press(int x, int y, TShiftState shift = LeftDown) { MouseDown(Map, shift, x + M, y + M); }
  void Move(int x, int y, TShiftState shift = LeftDown) { MouseMove(Map, shift, x + M, y + M); }
  void Release(int x, int y) { MouseUp(Map, x + M, y + M); }
  // Sends exactly one move between press and release. Tests that need several moves call the three
  // steps themselves.
  void Drag(TPoint from, TPoint to) {
    Press(from.x, from.y);
    Move(to.x, to.y);
    Release(to.x, to.y);
  }

  // A rectangle (10, 10, 50, 40), selected.
  TRectArea& ActiveRect() {
    TRectArea& rect = W.Rect(Layer, {10, 10, 50, 40});
    rect.SetActive(true);
    // Making and selecting the rectangle leaves its own traces, so the flag and the logs are reset
    // last and a test sees only what it causes itself.
    W.Doc.SetModified(false);
    W.ClearLogs();
    return rect;
  }

  // Index 0 is the area drawn last, because a newly drawn area is put in front of the older ones.
  std::string Coords(int i = 0) const { return Layer.AreaAt(i)->CoordsText(); }
};

// For each shape the canvas drew in not-xor, how often it was drawn.
std::map<std::string, int> XorShapes(const TRecordingCanvas& canvas) {
  // Reads the log in order, as each Pen entry decides the mode for the shapes after it. A line is
  // logged in two parts, so its start is kept until the LineTo arrives and both together form the
  // key.
  std::map<std::string, int> counts;
  bool notXor = false;
  std::string lineFrom;
  for (const std::string& entry : canvas.Log) {
    if (entry.starts_with("Pen(")) {
      notXor = entry.find(",notxor") != std::string::npos;
    } else if (entry.starts_with("MoveTo(")) {
      lineFrom = entry;
    } else if (notXor && entry.starts_with("LineTo(")) {
      // A line that ends where it starts covers no pixel (the end is left out).
      if (lineFrom.substr(6) != entry.substr(6)) ++counts[lineFrom + " " + entry];
    } else if (notXor && (entry.starts_with("Rectangle(") || entry.starts_with("Ellipse("))) {
      ++counts[entry];
    }
  }
  return counts;
}

// Every shape drawn in not-xor was drawn again, so none is left on the screen.
void ExpectAllErased(const TRecordingCanvas& canvas) {
  const auto counts = XorShapes(canvas);
  // Without this check a canvas with no not-xor drawing at all would pass, since the loop would
  // have nothing to look at.
  EXPECT_FALSE(counts.empty());
  // Drawing a shape in not-xor a second time restores the pixels below it. Two or four draws
  // therefore leave nothing, while three leave the shape visible.
  for (const auto& [shape, count] : counts) EXPECT_EQ(count % 2, 0) << shape;
}

// The operations a press can start with the arrow tool and the drawing tools.
using TStep = std::function<void(TEditWorld&)>;

const std::map<int, TStep>& Starts() {
  // Keyed by the mode the press leads to, so the table test can use the key as the expected
  // result. The polygon is not in here because its operation goes on after a release, which the
  // shared rows would not allow.
  static const std::map<int, TStep> starts = {
      {TMap::ModeLine,
       [](TEditWorld& w) {
         // The guideline is at 60 and the press at 61: a line is also caught when the pointer is
         // slightly off.
         w.Map.GuideH().SetLinesText("60");
         w.Press(100, 61);
       }},
      {TMap::ModeHandle,
       [](TEditWorld& w) {
         // The rectangle has to be active for its corner 50,40 to act as a handle. In the next
         // entry it is not, and a press inside it starts a move.
         w.ActiveRect();
         w.Press(50, 40);
       }},
      {TMap::ModeMove,
       [](TEditWorld& w) {
         w.W.Rect(w.Layer, {10, 10, 50, 40});
         w.Press(20, 20);
       }},
      {TMap::ModeRect,
       [](TEditWorld& w) {
         w.State().SetTool(RectTool);
         w.Press(20, 20);
       }},
      {TMap::ModeCircle,
       [](TEditWorld& w) {
         w.State().SetTool(CircleTool);
         w.Press(20, 20);
       }},
  };
  return starts;
}

void StartPolygon(TEditWorld& w) {
  w.State().SetTool(PolygonTool);
  w.Press(10, 10);
}

// A polygon with its first two vertices, still being drawn.
void PolygonWithTwoVertices(TEditWorld& w) {
  // The press sets the first vertex and the release at the same place adds none. The second vertex
  // comes with the release at 60,10; the press before it is ignored, as presses are while a
  // polygon is being drawn.
  StartPolygon(w);
  w.Release(10, 10);
  w.Move(60, 10);
  w.Press(60, 10);
  w.Release(60, 10);
}

TEST(EditingTransitions, EveryRowOfTheTable) {
  // In the row names P, M, R and D stand for press, move, release and double click, and rows
  // starting with 6 begin with a polygon in progress. The setup brings the map into the starting
  // state, and only the event is judged.
  struct Row {
    const char* what;
    TStep setup;
    TStep event;
    std::uint8_t to;
  };
  const auto nothing = [](TEditWorld&) {};
  // Several presses are two pixels off on purpose: 52,38 for the handle at 50,40, x 98 for the
  // cutline at 100, y 72 for the guideline at 70. Each must still hit.
  std::vector<Row> rows = {
      {"P arrow on a handle of the active area", [](TEditWorld& w) { w.ActiveRect(); },
       [](TEditWorld& w) { w.Press(52, 38); }, TMap::ModeHandle},
      {"P arrow on a cutline",
       [](TEditWorld& w) { w.Map.CutV().SetLinesText("100"); },
       [](TEditWorld& w) { w.Press(98, 5); }, TMap::ModeLine},
      {"P arrow on a guideline",
       [](TEditWorld& w) { w.Map.GuideH().SetLinesText("70"); },
       [](TEditWorld& w) { w.Press(5, 72); }, TMap::ModeLine},
      {"P arrow on a hidden guideline",
       [](TEditWorld& w) {
         // The press in this row falls exactly on the line at 70, so only its being hidden can
         // explain the rubber band.
         w.Map.GuideH().SetLinesText("70");
         w.State().SetGuidesVisible(false);
       },
       [](TEditWorld& w) { w.Press(5, 70); }, TMap::ModeSelect},
      {"P arrow inside an area", [](TEditWorld& w) { w.W.Rect(w.Layer, {10, 10, 50, 40}); },
       [](TEditWorld& w) { w.Press(20, 20); }, TMap::ModeMove},
      // Empty space starts a rubber band, which the release ends.
      {"P arrow, nothing hit", [](TEditWorld& w) { w.ActiveRect(); },
       [](TEditWorld& w) { w.Press(150, 80); }, TMap::ModeSelect},
      {"P arrow, nothing hit, R", [](TEditWorld& w) { w.ActiveRect(); },
       [](TEditWorld& w) {
         w.Press(150, 80);
         w.Release(160, 90);
       },
       TMap::ModeIdle},
      {"P rectangle tool", [](TEditWorld& w) { w.State().SetTool(RectTool); },
       [](TEditWorld& w) { w.Press(20, 20); }, TMap::ModeRect},
      {"P circle tool", [](TEditWorld& w) { w.State().SetTool(CircleTool); },
       [](TEditWorld& w) { w.Press(20, 20); }, TMap::ModeCircle},
      {"P polygon tool", [](TEditWorld& w) { w.State().SetTool(PolygonTool); },
       [](TEditWorld& w) { w.Press(20, 20); }, TMap::ModePolygon},
      {"P drawing tool on a locked layer",
       [](TEditWorld& w) {
         // The refused press shows a warning, so its answer has to be queued in the setup.
         w.State().SetTool(RectTool);
         w.Layer.SetEditable(false);
         w.W.Ui.Answer(TMsgResult::OK);
       },
       [](TEditWorld& w) { w.Press(20, 20); }, TMap::ModeIdle},
      {"P drawing tool on a hidden layer",
       [](TEditWorld& w) {
         w.State().SetTool(CircleTool);
         w.Layer.SetVisible(false);
         w.W.Ui.Answer(TMsgResult::OK);
       },
       [](TEditWorld& w) { w.Press(20, 20); }, TMap::ModeIdle},
      {"P from a ruler strip", nothing,
       [](TEditWorld& w) { RulerMouseDown(&w.Map, TRulerSide::TopStrip, TMouseButton::Left, 0, 50); },
       TMap::ModeLine},
      {"P with the right button only", [](TEditWorld& w) { w.State().SetTool(RectTool); },
       [](TEditWorld& w) { w.Press(20, 20, TShiftState{.Right = true}); }, TMap::ModeIdle},
      {"6, first R after the starting press", StartPolygon,
       [](TEditWorld& w) { w.Release(10, 10); }, TMap::ModePolygon},
      {"6, R gives the second vertex",
       [](TEditWorld& w) {
         // No press comes before the release at 60,10, which shows that the release alone adds the
         // vertex.
         StartPolygon(w);
         w.Release(10, 10);
         w.Move(60, 10);
       },
       [](TEditWorld& w) { w.Release(60, 10); }, TMap::ModePolygon},
      {"6, R adds a vertex", PolygonWithTwoVertices,
       [](TEditWorld& w) {
         w.Move(60, 50);
         w.Release(60, 50);
       },
       TMap::ModePolygon},
      {"6, P is ignored", PolygonWithTwoVertices, [](TEditWorld& w) { w.Press(80, 80); },
       TMap::ModePolygon},
      {"6, D closes the polygon", PolygonWithTwoVertices,
       [](TEditWorld& w) { DoubleClick(w.Map); }, TMap::ModeIdle},
      {"6, D before the second vertex", StartPolygon,
       [](TEditWorld& w) {
         w.Release(10, 10);
         DoubleClick(w.Map);
       },
       TMap::ModeIdle},
  };
  // Adds three rows for each of the five starts: a move and a second press keep the mode, a
  // release ends it.
  for (const auto& [mode, start] : Starts()) {
    rows.push_back({"M keeps the operation", start,
                    [](TEditWorld& w) { w.Move(30, 30); }, static_cast<std::uint8_t>(mode)});
    rows.push_back({"R ends the operation", start,
                    [](TEditWorld& w) {
                      w.Move(30, 30);
                      w.Release(30, 30);
                    },
                    TMap::ModeIdle});
    rows.push_back({"P is ignored during the operation", start,
                    [](TEditWorld& w) { w.Press(150, 90); }, static_cast<std::uint8_t>(mode)});
  }

  for (const Row& row : rows) {
    // Each row gets a new world, so no tool, line or running operation is carried over from the
    // row before.
    TEditWorld w;
    row.setup(w);
    const std::uint8_t from = w.Map.DragMode;
    row.event(w);
    // The modes are std::uint8_t, which would be printed as characters in a failure message, hence
    // the casts to int.
    EXPECT_EQ(static_cast<int>(w.Map.DragMode), static_cast<int>(row.to))
        << row.what << " (from " << static_cast<int>(from) << ")";
  }
}

// The world is a base of the fixture, so the tests below use Press, Map and the rest directly. A
// new one is built for each test.
struct EditingTest : testing::Test, TEditWorld {};

TEST(EditingClicks, ClickWithoutDraggingMakesTheDefaultArea) {
  struct Case {
    int tool;
    bool atCorner;
    TPoint to;  // where the pointer is released, after a press at (100, 50)
    const char* coords;
    int width = 50;  // the default size of the settings
    int height = 30;
  };
  // By default the point is the centre: 50 by 30 around 100,50 runs from 100 - 25 = 75 to 125 and
  // from 50 - 15 = 35 to 65. With atCorner the point becomes the top left corner, and a circle of
  // radius 20 moves its centre to 120,70. For 51 by 31 the halves are rounded down to 25 and 15,
  // which gives 75 to 126 and 35 to 66.
  const Case cases[] = {
      {RectTool, false, {100, 50}, "75,35, 125,65"},
      {RectTool, true, {100, 50}, "100,50, 150,80"},
      // One pixel in either direction is still a click, placed at the release.
      {RectTool, false, {101, 51}, "76,36, 126,66"},
      {RectTool, false, {100, 90}, "75,75, 125,105"},
      // An odd size leaves the extra pixel right of and below the point.
      {RectTool, false, {100, 50}, "75,35, 126,66", 51, 31},
      {CircleTool, false, {100, 50}, "100,50,20"},
      {CircleTool, true, {100, 50}, "120,70,20"},
  };
  for (const Case& c : cases) {
    TEditWorld w;
    w.State().SetTool(static_cast<std::uint8_t>(c.tool));
    w.State().NewAreaAtCorner = c.atCorner;
    w.State().DefWidth = c.width;
    w.State().DefHeight = c.height;
    w.Drag({100, 50}, c.to);
    ASSERT_EQ(w.Layer.ChildCount(), 1) << c.coords;
    EXPECT_EQ(w.Coords(), c.coords);
  }
}

// Sizes from a hostile settings file: no overflow (the sanitizer build checks), no turned
// box, nothing larger than a picture can be.
TEST(EditingClicks, HostileDefaultSizesAreHeldToAPicturesRange) {
  // The largest and the lowest int, a negative size and zero. The lowest is written as a
  // subtraction because 2147483648 by itself does not fit an int.
  const int sizes[] = {2147483647, -2147483647 - 1, -5, 0};
  for (const int tool : {RectTool, CircleTool}) {
    for (const bool atCorner : {false, true}) {
      for (const int size : sizes) {
        SCOPED_TRACE(testing::Message() << tool << " " << atCorner << " " << size);
        TEditWorld w;
        w.State().SetTool(static_cast<std::uint8_t>(tool));
        w.State().NewAreaAtCorner = atCorner;
        // All three sizes are set, as the rectangle takes its width and height from here and the
        // circle its radius.
        w.State().DefWidth = size;
        w.State().DefHeight = size;
        w.State().DefRadius = size;
        w.Drag({100, 50}, {100, 50});
        ASSERT_EQ(w.Layer.ChildCount(), 1);
        const TRect box = w.Layer.AreaAt(0)->Bounds();
        EXPECT_LE(box.Left, box.Right);
        EXPECT_LE(box.Top, box.Bottom);
        // Widened before subtracting, so that the check itself cannot overflow when the box is far
        // too large.
        EXPECT_LE(static_cast<long long>(box.Right) - box.Left, 65535);
      }
    }
  }
}

TEST_F(EditingTest, DraggedRectangleIsNormalisedAndBecomesTheFirstActiveArea) {
  TRectArea& older = W.Rect(Layer, {150, 60, 190, 90}, "older");
  W.Doc.SetModified(false);
  W.ClearLogs();
  State().SetTool(RectTool);
  // Starts at the corner that ends up bottom right and goes up and left in two moves, so the sides
  // have to be swapped to give 10,10, 50,40.
  Press(50, 40);
  Move(30, 20);
  Move(10, 10);
  Release(10, 10);

  ASSERT_EQ(Layer.ChildCount(), 2);
  TArea& made = *Layer.AreaAt(0);
  EXPECT_EQ(made.Shape(), "RECT");
  EXPECT_EQ(made.CoordsText(), "10,10, 50,40");
  EXPECT_EQ(made.Name(), "");
  EXPECT_EQ(Layer.AreaAt(1), &older);
  EXPECT_EQ(Map.ActiveArea(), &made);
  EXPECT_TRUE(W.Doc.Modified());
  ASSERT_FALSE(W.Insp.Calls.empty());
  EXPECT_EQ(W.Insp.Calls.front().Name, "AddArea");
  EXPECT_EQ(W.Insp.Calls.front().Area, &made);
  EXPECT_TRUE(W.Redrawn());
  EXPECT_EQ(Map.DragMode, TMap::ModeIdle);
}

TEST_F(EditingTest, DrawingOnAMapWithoutLayersMakesOne) {
  TMap& bare = W.Map("m2");
  ASSERT_TRUE(bare.Active());
  State().SetTool(CircleTool);
  // The helpers always address the map m1, so the events for m2 are sent directly, with the margin
  // added by hand. The pointer ends 30 pixels right of the centre, which gives the radius 30.
  MouseDown(bare, LeftDown, 100 + M, 50 + M);
  MouseMove(bare, LeftDown, 130 + M, 50 + M);
  MouseUp(bare, 130 + M, 50 + M);
  ASSERT_EQ(bare.ChildCount(), 1);
  EXPECT_EQ(bare.LayerAt(0)->AreaAt(0)->CoordsText(), "100,50,30");
}

TEST_F(EditingTest, RectangleSnapsToGuidelinesButACirclesCentreDoesNot) {
  Map.GuideV().SetLinesText("100");
  State().SetTool(RectTool);
  // The release at x 110 is ten pixels from the guideline and is still pulled to 100; y 60 has no
  // line near it and stays.
  Drag({20, 20}, {110, 60});
  EXPECT_EQ(Coords(), "20,20, 100,60");

  // The press is snapped too.
  Drag({95, 20}, {150, 60});
  EXPECT_EQ(Coords(), "100,20, 150,60");

  State().SetTool(CircleTool);
  Press(110, 50);
  // The same ten pixels that moved a rectangle's corner leave the centre at 110.
  EXPECT_EQ(Map.AnchorX, 110);
  Move(140, 50);
  Release(140, 50);
  EXPECT_EQ(Coords(), "110,50,30");

  // Without snapping the rectangle ends where the pointer does.
  State().SetSnap(false);
  State().SetTool(RectTool);
  Drag({20, 20}, {110, 60});
  EXPECT_EQ(Coords(), "20,20, 110,60");
}

TEST_F(EditingTest, PolygonOfAPressTwoClicksAndADoubleClick) {
  // Two pixels right of the clicks at x 60, so those vertices land on 62. The vertices at x 10 are
  // too far away to be pulled.
  Map.GuideV().SetLinesText("62");
  State().SetTool(PolygonTool);
  // The platform's order of events: the double click comes between the two presses of
  // its clicks, and the second press and release follow it.
  Press(10, 10);
  Release(10, 10);
  Move(60, 10);
  Press(60, 10);
  Release(60, 10);
  ASSERT_EQ(Layer.ChildCount(), 1);
  auto* poly = dynamic_cast<TPolyArea*>(Layer.AreaAt(0));
  ASSERT_NE(poly, nullptr);
  EXPECT_TRUE(poly->Open());
  EXPECT_TRUE(W.Doc.Modified());
  Move(60, 50);
  Press(60, 50);
  Release(60, 50);
  Move(10, 50);
  Press(10, 50);
  Release(10, 50);
  // Adding vertices marks the document modified. The flag is cleared here so that the check below
  // concerns the closing alone.
  W.Doc.SetModified(false);
  W.ClearLogs();
  DoubleClick(Map);
  // The second press of the double click must be swallowed. The polygon tool is still chosen, so
  // it would otherwise start another polygon at 10,50.
  Press(10, 50);
  Release(10, 50);

  // Vertices after the first are snapped, like the corners of a rectangle.
  EXPECT_EQ(poly->CoordsText(), "10,10, 62,10, 62,50, 10,50, 10,10");
  EXPECT_FALSE(poly->Open());
  EXPECT_EQ(Map.ActiveArea(), poly);
  EXPECT_EQ(Map.DragMode, TMap::ModeIdle);
  EXPECT_TRUE(W.Redrawn());
  EXPECT_EQ(W.Insp.Names(), std::vector<std::string>{"Refresh"});
  // Closing is no change of its own.
  EXPECT_FALSE(W.Doc.Modified());
  EXPECT_FALSE(Map.SkipNextPress);

  // The next press starts afresh.
  Press(100, 80);
  EXPECT_EQ(Map.DragMode, TMap::ModePolygon);
  EXPECT_EQ(Map.AnchorX, 100);
}

TEST_F(EditingTest, DoubleClickBeforeTheSecondVertexLeavesNoPolygon) {
  State().SetTool(PolygonTool);
  Press(10, 10);
  Release(10, 10);
  DoubleClick(Map);
  EXPECT_FALSE(Map.SkipNextPress);
  // The press after the double click starts a new polygon at the pointer.
  Press(30, 40);
  Release(30, 40);
  EXPECT_EQ(Map.DragMode, TMap::ModePolygon);
  EXPECT_EQ(Map.AnchorX, 30);
  EXPECT_EQ(Map.AnchorY, 40);
  // The area is only made with the second vertex, so one finished attempt and one fresh start
  // leave the layer empty.
  EXPECT_EQ(Layer.ChildCount(), 0);
}

TEST_F(EditingTest, HandleDraggedPastTheOppositeCornerEndsNormalised) {
  TRectArea& rect = ActiveRect();
  Map.GuideV().SetLinesText("72");
  Press(11, 9);  // handle 0, off by a pixel
  EXPECT_EQ(std::get<int>(Map.DragTarget), 0);
  // The offset from the pointer to the handle, 10 - 11 = -1 and 10 - 9 = 1. It is added to each
  // later position, so the corner does not jump to the pointer.
  EXPECT_EQ(Map.DragX, -1);
  EXPECT_EQ(Map.DragY, 1);
  // With the offset the corner goes to 70,60, and the guideline then pulls x to 72. The opposite
  // corner stays at 50,40, so left is now greater than right.
  Move(71, 59);
  // Inside out while the drag lasts; the handle is snapped to the guideline at 72.
  EXPECT_EQ(rect.Left(), 72);
  EXPECT_EQ(rect.Top(), 60);
  EXPECT_FALSE(rect.Settled());
  EXPECT_TRUE(W.Doc.Modified());
  W.ClearLogs();
  Release(71, 59);

  EXPECT_EQ(rect.CoordsText(), "50,40, 72,60");
  EXPECT_TRUE(rect.Settled());
  // The dragged corner began as handle 0. After the sides are swapped it is the bottom right one,
  // and that place has the number 2.
  EXPECT_EQ(rect.Points().HandleAt(72, 60), 2);
  EXPECT_EQ(Map.DragMode, TMap::ModeIdle);
  EXPECT_TRUE(W.Redrawn());
  // The repaint shows the rectangle as it is stored.
  EXPECT_NE(W.Canvas().Text().find("Rectangle(1050,1040,1073,1061)"), std::string::npos);
}

TEST_F(EditingTest, CircleHandleChangesTheRadiusWithoutSnapping) {
  TCircArea& circ = W.Circ(Layer, 100, 50, 20);
  circ.SetActive(true);
  // Two pixels from where the handle is released. A pull to 132 would give the radius 32 instead
  // of 30.
  Map.GuideV().SetLinesText("132");
  Press(120, 50);  // handle 0
  ASSERT_EQ(Map.DragMode, TMap::ModeHandle);
  Move(130, 50);
  Release(130, 50);
  EXPECT_EQ(circ.CoordsText(), "100,50,30");
}

TEST_F(EditingTest, MovingAnAreaKeepsThePressOffsetAndDoesNotSnap) {
  TRectArea& rect = W.Rect(Layer, {10, 10, 50, 40});
  // Chosen close to where the left edge ends up: the move by 15,10 takes it from 10 to 25, and
  // snapping would make it 27.
  Map.GuideV().SetLinesText("27");
  Press(20, 20);
  EXPECT_EQ(Map.ActiveArea(), &rect);
  EXPECT_EQ(W.Box.Cursor, TCursorShape::Size);
  EXPECT_EQ(std::get<TArea*>(Map.DragTarget), &rect);
  W.ClearLogs();
  Move(35, 30);
  EXPECT_EQ(rect.CoordsText(), "25,20, 65,50");
  EXPECT_TRUE(Map.AreaMoved);
  // While the drag lasts only the outline is redrawn; the full repaint waits for the release.
  EXPECT_FALSE(W.Redrawn());
  Release(35, 30);
  EXPECT_TRUE(rect.Settled());
  EXPECT_TRUE(W.Redrawn());
  EXPECT_TRUE(W.Doc.Modified());
}

TEST_F(EditingTest, PressingAnAreaWithoutMovingChangesNothing) {
  TRectArea& rect = ActiveRect();
  Press(30, 30);
  Release(30, 30);
  EXPECT_EQ(rect.CoordsText(), "10,10, 50,40");
  EXPECT_TRUE(rect.Settled());
  // Only the rubber outline goes.
  EXPECT_FALSE(W.Redrawn());
  ExpectAllErased(W.Canvas());
  EXPECT_FALSE(W.Doc.Modified());
}

TEST_F(EditingTest, GuidelineDroppedAboveTheViewIsRemoved) {
  Map.GuideH().SetLinesText("50,80");
  Press(100, 51);
  EXPECT_EQ(std::get<TLines*>(Map.DragTarget), &Map.GuideH());
  // The line at 50 was caught at 51, so the offset is -1 and the line stays one pixel above the
  // pointer during the drag.
  EXPECT_EQ(Map.DragY, -1);
  Move(100, -10);
  Release(100, -10);
  EXPECT_EQ(Map.GuideH().LinesText(), "80");
  EXPECT_EQ(Map.GuideH().ActiveIndex, -1);
  EXPECT_EQ(Map.DragMode, TMap::ModeIdle);

  // Dropped inside the view it stays, the list in order.
  Press(100, 80);
  Move(100, 5);
  Release(100, 5);
  EXPECT_EQ(Map.GuideH().LinesText(), "5");

  // The view's edge, not the picture's: scrolled to x 100, a vertical line released at
  // x 90 is over the ruler.
  Map.GuideV().SetLinesText("20,150");
  Map.HorzRuler().SetScroll(100);
  Press(150, 40);
  Move(90, 40);
  Release(90, 40);
  EXPECT_EQ(Map.GuideV().LinesText(), "20");
  // A line from outside the view dropped into it stays.
  Press(20, 40);
  Move(120, 40);
  Release(120, 40);
  EXPECT_EQ(Map.GuideV().LinesText(), "120");
}

TEST_F(EditingTest, CutlinesComeBeforeGuidelinesAndHorizontalBeforeVertical) {
  // All four lines pass through 100,50, so a press there hits each of them and only the order of
  // the search decides.
  Map.GuideH().SetLinesText("50");
  Map.GuideV().SetLinesText("100");
  Map.CutH().SetLinesText("50");
  Map.CutV().SetLinesText("100");
  const struct {
    bool cutlines;
    bool guides;
    TLines* expected;
  } cases[] = {
      {true, true, &Map.CutH()},
      {false, true, &Map.GuideH()},
      {true, false, &Map.CutH()},
  };
  for (const auto& c : cases) {
    State().SetCutlinesVisible(c.cutlines);
    State().SetGuidesVisible(c.guides);
    Press(100, 50);
    EXPECT_EQ(std::get<TLines*>(Map.DragTarget), c.expected);
    // Released where it was pressed, which leaves the line at its place for the next case.
    Release(100, 50);
  }
}

TEST_F(EditingTest, MovingLinesDoesNotMarkTheDocumentModified) {
  Map.GuideV().SetLinesText("100");
  Map.CutH().SetLinesText("50");
  // The vertical line is caught at y 5, far from the cutline at 50, and the cutline at x 5, far
  // from the vertical line, so each drag can only take the line it means.
  Drag({100, 5}, {120, 5});
  Drag({5, 50}, {5, 70});
  Drag({120, 5}, {-30, 5});  // dropped left of the view: removed
  EXPECT_EQ(Map.GuideV().Count(), 0);
  EXPECT_EQ(Map.CutH().LinesText(), "70");
  EXPECT_FALSE(W.Doc.Modified());
}

TEST_F(EditingTest, ArrowIgnoresAreasOfLockedLayersAndClearsTheSelection) {
  // Something has to be selected beforehand, or the cleared selection below would prove nothing.
  ActiveRect();
  TLayer& locked = W.Layer(Map, "Locked");
  TRectArea& other = W.Rect(locked, {100, 10, 150, 40});
  locked.SetEditable(false);
  Press(120, 20);
  EXPECT_EQ(Map.ActiveArea(), nullptr);
  EXPECT_FALSE(other.Active());
  // Empty space as far as the mouse goes: a rubber band, which takes no locked area.
  EXPECT_EQ(Map.DragMode, TMap::ModeSelect);
  Release(160, 50);
  EXPECT_EQ(Map.ActiveArea(), nullptr);
  EXPECT_EQ(Map.DragMode, TMap::ModeIdle);

  // A hidden layer is passed over the same way.
  locked.SetEditable(true);
  locked.SetVisible(false);
  Press(120, 20);
  EXPECT_EQ(Map.ActiveArea(), nullptr);
  EXPECT_EQ(Map.DragMode, TMap::ModeSelect);
}

TEST_F(EditingTest, DrawingToolOnALockedLayerWarnsAndChangesNothing) {
  Layer.SetEditable(false);
  State().SetTool(RectTool);
  W.Ui.Answer(TMsgResult::OK);
  // The move and the release after the refused press must do nothing either; a single message in
  // the log shows that the press alone warned.
  Drag({20, 20}, {60, 60});
  ASSERT_EQ(W.Ui.Shown.size(), 1u);
  EXPECT_EQ(W.Ui.Shown[0].Text,
            "Operation cannot be completed.\r\nThe active layer \"L1\" is locked or invisible");
  EXPECT_EQ(W.Ui.Shown[0].Kind, TMsgKind::Warning);
  EXPECT_EQ(Layer.ChildCount(), 0);
  EXPECT_FALSE(W.Doc.Modified());
}

TEST_F(EditingTest, OverlappingAreasPickTheEarlierOne) {
  TRectArea& first = W.Rect(Layer, {10, 10, 50, 40});
  W.Rect(Layer, {30, 20, 80, 60});
  // The point 40,30 lies inside both rectangles, so position in the layer decides.
  Press(40, 30);
  EXPECT_EQ(Map.ActiveArea(), &first);
  EXPECT_EQ(std::get<TArea*>(Map.DragTarget), &first);
}

TEST_F(EditingTest, RubberShapesAreDrawnInNotXorAndErasedByDrawingThemAgain) {
  State().SetTool(RectTool);
  Press(10, 10);
  EXPECT_EQ(W.Canvas().Log.front(), "Pen(Black,0,notxor)");
  // Even a press without movement draws a shape, one pixel in size, from 1010 to 1011. The first
  // move then has something to erase.
  EXPECT_EQ(W.Canvas().Log.back(), "Rectangle(1010,1010,1011,1011)");
  EXPECT_EQ(W.Canvas().PenStyle, 0);
  EXPECT_EQ(W.Canvas().BrushStyle, 1);
  Move(20, 15);
  std::vector<std::string> rectangles;
  for (const std::string& entry : W.Canvas().Log)
    if (entry.starts_with("Rectangle(")) rectangles.push_back(entry);
  // The press draws the first one, the move draws it again to erase it and then draws the new one.
  // Its far corner is 20 + 1000 + 1 by 15 + 1000 + 1.
  EXPECT_EQ(rectangles, (std::vector<std::string>{"Rectangle(1010,1010,1011,1011)",
                                                   "Rectangle(1010,1010,1011,1011)",
                                                   "Rectangle(1010,1010,1021,1016)"}));
  Move(20, 15);  // no change, nothing drawn
  Move(5, 30);
  Release(5, 30);
  ExpectAllErased(W.Canvas());

  // The counts cover the whole log, so it is emptied between tools to judge each of them
  // separately.
  W.ClearLogs();
  State().SetTool(CircleTool);
  Press(100, 50);
  // The pointer is 3 right of and 4 below the centre, which gives the radius 5 and a box from 1095
  // to 1105.
  Move(103, 54);
  // Radius 5, one pixel smaller than the circle to come.
  EXPECT_NE(W.Canvas().Text().find("Ellipse(1095,1045,1105,1055)"), std::string::npos);
  Move(110, 50);
  Release(110, 50);
  ExpectAllErased(W.Canvas());
  EXPECT_EQ(Coords(), "100,50,10");

  W.ClearLogs();
  State().SetTool(PolygonTool);
  Press(10, 80);
  Release(10, 80);
  Move(40, 80);
  EXPECT_NE(W.Canvas().Text().find("MoveTo(1010,1080) LineTo(1040,1080)"), std::string::npos);
  Move(50, 90);
  Press(50, 90);
  Release(50, 90);
  Move(30, 95);
  Press(30, 95);
  Release(30, 95);
  DoubleClick(Map);
  ExpectAllErased(W.Canvas());
}

TEST_F(EditingTest, PointerShapeShowsWhatAPressWouldDo) {
  // The areas and lines are spread out so that each position in the table below is near one thing
  // at most.
  ActiveRect();
  W.Rect(Layer, {100, 60, 140, 90});
  Map.CutH().SetLinesText("50");
  Map.CutV().SetLinesText("160");
  Map.GuideH().SetLinesText("95");
  Map.GuideV().SetLinesText("190");
  struct Case {
    int tool;
    TPoint at;
    TCursorShape shape;
  };
  const Case cases[] = {
      {Arrow, {12, 8}, TCursorShape::Shape},
      {Arrow, {80, 52}, TCursorShape::SizeNS},
      {Arrow, {162, 5}, TCursorShape::SizeWE},
      {Arrow, {80, 95}, TCursorShape::SizeNS},
      {Arrow, {190, 5}, TCursorShape::SizeWE},
      {Arrow, {30, 30}, TCursorShape::Size},
      // Other areas show the arrow until they are pressed.
      {Arrow, {120, 70}, TCursorShape::Default},
      {Arrow, {80, 20}, TCursorShape::Default},
      {RectTool, {30, 30}, TCursorShape::NullCross},
      {PolygonTool, {80, 20}, TCursorShape::NullCross},
  };
  for (const Case& c : cases) {
    State().SetTool(static_cast<std::uint8_t>(c.tool));
    // Reset before each move so that the shape of the previous case does not stay on and pass for
    // the new one.
    W.Box.Cursor = TCursorShape::Default;
    Move(c.at.x, c.at.y, NoButton);
    EXPECT_EQ(W.Box.Cursor, c.shape) << c.at.x << "," << c.at.y;
  }

  // With a button down the shape stays as it is.
  State().SetTool(Arrow);
  // A shape the arrow tool would not choose here: at 30,30 it gives Size, so an unwanted change
  // would be noticed.
  W.Box.Cursor = TCursorShape::NullCross;
  Move(30, 30, LeftDown);
  EXPECT_EQ(W.Box.Cursor, TCursorShape::NullCross);
  Move(30, 30, TShiftState{.Right = true});
  EXPECT_EQ(W.Box.Cursor, TCursorShape::NullCross);

  // Hidden lines are no lines to the pointer.
  State().SetCutlinesVisible(false);
  // The same place gave SizeNS while the cutline at 50 was showing.
  Move(80, 52, NoButton);
  EXPECT_EQ(W.Box.Cursor, TCursorShape::Default);
}

TEST_F(EditingTest, RulerMarkersFollowThePointer) {
  Move(30, 40, NoButton);
  EXPECT_EQ(Map.HorzRuler().Marker(), 30);
  EXPECT_EQ(Map.VertRuler().Marker(), 40);
  // A release moves the markers too, even without a press before it. Positions outside the 200 by
  // 100 picture are passed on as they are, not held to its edges.
  Release(-5, 120);
  EXPECT_EQ(Map.HorzRuler().Marker(), -5);
  EXPECT_EQ(Map.VertRuler().Marker(), 120);
}

TEST_F(EditingTest, AreaDeletedDuringAnOperationIsNotTouched) {
  // The polygon being drawn goes (Object List, Delete Area) before it is closed.
  State().SetTool(PolygonTool);
  PolygonWithTwoVertices(*this);
  Layer.AreaAt(0)->DeleteTree(3);
  Move(60, 50);
  Release(60, 50);
  EXPECT_EQ(Map.DragMode, TMap::ModeIdle);
  // The deleted polygon must be let go of completely: monostate means that the map holds no target
  // any more.
  EXPECT_TRUE(std::holds_alternative<std::monostate>(Map.DragTarget));
  DoubleClick(Map);
  EXPECT_FALSE(Map.SkipNextPress);
  EXPECT_EQ(Layer.ChildCount(), 0);

  // An area being moved.
  State().SetTool(Arrow);
  W.Rect(Layer, {10, 10, 50, 40});
  Press(20, 20);
  // DragTarget pointed to this very area, so the move and the release that follow must not go
  // through the old pointer.
  Layer.AreaAt(0)->DeleteTree(3);
  Move(30, 30);
  Release(30, 30);
  EXPECT_EQ(Map.DragMode, TMap::ModeIdle);

  // An area whose handle is dragged.
  ActiveRect();
  Press(10, 10);
  // Here DragTarget holds only the number of the handle, not a pointer to the area, which makes
  // this a case of its own.
  ASSERT_EQ(Map.DragMode, TMap::ModeHandle);
  Layer.AreaAt(0)->DeleteTree(3);
  Move(30, 30);
  Release(30, 30);
  EXPECT_EQ(Map.DragMode, TMap::ModeIdle);
  EXPECT_EQ(Layer.ChildCount(), 0);
}

TEST_F(EditingTest, SurfaceEventsReachTheMapUnlessBusy) {
  TSurfaceEvents box(W.Doc);
  State().SetTool(RectTool);

  box.MouseMove(&Map, NoButton, 10 + M, 20 + M);
  // The status shows map coordinates, so the margin has been taken off again; the move at M - 7
  // below gives a negative number.
  EXPECT_EQ(W.Main.Status[0], "( 10 , 20 )");
  EXPECT_EQ(W.Box.Cursor, TCursorShape::NullCross);
  // The same place again is no move.
  W.Main.Log.clear();
  box.MouseMove(&Map, NoButton, 10 + M, 20 + M);
  EXPECT_TRUE(W.Main.Log.empty());
  box.MouseMove(&Map, NoButton, M - 7, M - 3);
  EXPECT_EQ(W.Main.Status[0], "( -7 , -3 )");

  box.MouseDown(&Map, LeftDown, 10 + M, 20 + M);
  box.MouseMove(&Map, LeftDown, 60 + M, 50 + M);
  // The result tells the caller whether to show the popup menu, and a left release never asks for
  // it here.
  EXPECT_FALSE(box.MouseUp(&Map, TMouseButton::Left, 60 + M, 50 + M));
  ASSERT_EQ(Layer.ChildCount(), 1);
  EXPECT_EQ(Coords(), "10,20, 60,50");

  // A right release shows the popup menu, unless it ended the drag of a line.
  EXPECT_TRUE(box.MouseUp(&Map, TMouseButton::Right, 5 + M, 5 + M));
  Map.GuideV().SetLinesText("150");
  State().SetTool(Arrow);
  box.MouseDown(&Map, LeftDown, 150 + M, 5 + M);
  ASSERT_EQ(Map.DragMode, TMap::ModeLine);
  // The line was caught with the left button, but the right release ends its drag, and that
  // release is used up by doing so.
  EXPECT_FALSE(box.MouseUp(&Map, TMouseButton::Right, 150 + M, 5 + M));

  // No map, nothing to do.
  box.MouseDown(nullptr, LeftDown, 10 + M, 20 + M);
  box.MouseMove(nullptr, LeftDown, 11 + M, 20 + M);
  EXPECT_FALSE(box.MouseUp(nullptr, TMouseButton::Right, 11 + M, 20 + M));
  box.DoubleClick(nullptr);

  W.Doc.BeginWait();
  // Kept for comparison: while the document is busy, a move must leave the old text standing and
  // only set the wait cursor.
  const std::string shown = W.Main.Status[0];
  State().SetTool(RectTool);
  box.MouseMove(&Map, NoButton, 100 + M, 80 + M);
  EXPECT_EQ(W.Main.Status[0], shown);
  EXPECT_TRUE(W.Main.WaitCursor);
  // The rectangle tool is chosen and the layer is free, so only the busy document keeps this press
  // from starting an area.
  box.MouseDown(&Map, LeftDown, 100 + M, 80 + M);
  EXPECT_EQ(Map.DragMode, TMap::ModeIdle);
  EXPECT_FALSE(box.MouseUp(&Map, TMouseButton::Right, 100 + M, 80 + M));
  W.Doc.EndWait();
  EXPECT_EQ(Layer.ChildCount(), 1);
}

}  // namespace

/*
 * Exercises TMap inside a TMapWorld, whose document, tabs, rulers, inspector and drawing surface
 * can be read back after each step. Tests create maps, change them, then compare names, HTML
 * texts, recorded drawing commands and scroll positions. The surface is the map plus 1000 on each
 * side, all multiplied by the zoom. A ruler's scroll counts from the picture's edge and the box's
 * from the surface's edge, so at 100 % they differ by 1000. Creating a map activates it and leaves
 * log entries, which is why many tests call ClearLogs just before the step they check.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/PictureFixtures.h"
#include "fakes/ScratchFolder.h"
#include "model/Lines.h"
#include "model/MapWorld.h"
#include "model/Ruler.h"

namespace zonemap::testmaps {
namespace {

// The positions of a line list as "1,2,3".
std::string Lines(const TLines& lines) { return lines.LinesText(); }

// ---- creation ----------------------------------------------------------------------

TEST(MapCreate, TakesTheWantedNameOnlyWhenNoNodeHasIt) {
  struct TCase {
    const char* Wanted;
    const char* Expected;
  };
  // Present before: map "M1" with layer "layer1".
  const TCase cases[] = {
      {"m2", "m2"},          // free
      {"", "Map1"},          // none wanted: generated
      {"m1", "Map1"},        // a map has it in another case
      {"LAYER1", "Map1"},    // a layer has it: names are unique across levels
      {"Map1", "Map1"},      // the generated name itself
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Wanted);
    TMapWorld w;
    TMap& first = w.Map("M1");
    w.Layer(first, "layer1");
    // Drops what the first map logged, so that entry 0 below belongs to the map under test.
    w.ClearLogs();
    TMap& map = w.Map(c.Wanted);
    EXPECT_EQ(map.Name(), c.Expected);
    EXPECT_EQ(map.Prefix, c.Expected);
    // Stops here on an empty log, since the next line reads its first entry.
    ASSERT_FALSE(w.Tabs.Rec.Log.empty());
    EXPECT_EQ(w.Tabs.Rec.Log[0], std::string("add ") + c.Expected);
    EXPECT_EQ(w.Tabs.TabIndex(), 1);
    EXPECT_EQ(w.Tabs.TabMap(1), &map);
    EXPECT_TRUE(map.Active());
    ExpectMirrors(w.Doc, w.Tree);
  }
}

TEST(MapCreate, SelectingItsTabActivatesItWithAllItPaintsWith) {
  TMapWorld w;
  TMap& map = w.Map("m1");
  EXPECT_TRUE(map.Active());
  EXPECT_EQ(w.Doc.ActiveChild(), &map);
  EXPECT_EQ(map.Width(), 0);
  EXPECT_EQ(map.Height(), 0);
  EXPECT_TRUE(map.Picture().Empty());
  EXPECT_EQ(map.ImageSrc(), "");
  EXPECT_EQ(map.DragMode, 0);
  // The activation fitted and painted the surface, and the view is at the picture.
  EXPECT_EQ(w.Box.Width(), 2000);
  EXPECT_EQ(w.Box.Height(), 2000);
  EXPECT_EQ(w.Box.HorzScroll, 1000);
  EXPECT_EQ(w.Box.VertScroll, 1000);
  EXPECT_TRUE(w.Redrawn());
  EXPECT_EQ(w.Insp.Names(), std::vector<std::string>{"RebuildAreaList"});
  EXPECT_EQ(w.Main.Log.back(), "UpdateCommands");
  ExpectMirrors(w.Doc, w.Tree);
}

TEST(MapCreate, TakesSettingsDefaultsExceptWhileAProjectIsRead) {
  // CrossSize and CutType come from the settings in both runs. The image attributes and the
  // CrossAlt pair are taken only in the editor, so a map made while a project is read starts
  // without them.
  for (const bool loading : {false, true}) {
    SCOPED_TRACE(loading ? "loading a project" : "in the editor");
    TMapWorld w;
    TState& state = w.Settings.Get();
    state.CrossSize = 55;
    state.CutType = "Full";
    state.CrossAltName = true;
    state.CrossAlt = "go";
    // Emptied first because ParseAttrs adds to the items already there, and the expected text must
    // hold just these two.
    state.MapAttributes.ClearItems();
    state.MapAttributes.ParseAttrs("BORDER=0 HSPACE=4");
    w.Doc.SetLoadingProject(loading);
    TMap& map = w.Map("m1");
    state.MapAttributes.ParseAttrs("VSPACE=1");  // the map holds a copy

    EXPECT_EQ(map.CrossSize, 55);
    EXPECT_EQ(map.CutType, "Full");
    EXPECT_EQ(map.Prefix, "m1");
    EXPECT_EQ(map.Suffix, "");
    EXPECT_EQ(map.ImgAttrs.BuildAttrs(), loading ? "" : " BORDER=\"0\" HSPACE=\"4\"");
    EXPECT_EQ(map.CrossAltName, !loading);
    EXPECT_EQ(map.CrossAlt, loading ? "" : "go");
    EXPECT_EQ(map.HorzLetter, !loading);
  }
}

// ---- texts -------------------------------------------------------------------------

TEST(MapImgTag, WritesSourceSizeAndExtraAttributesInOrder) {
  struct TCase {
    const char* Src;
    int Width;
    int Height;
    const char* Attrs;
    const char* Expected;
  };
  // The source is written relative to HtmlDir: from /site/pages/, the file /site/img/b.jpg becomes
  // ../img/b.jpg, while a full web address stays as it is. An unquoted attribute value gains
  // double quotes, single quotes are kept, and an attribute without a value stays bare.
  const TCase cases[] = {
      {"/site/pages/a.gif", 200, 100, "BORDER=0",
       "<IMG SRC=\"a.gif\" USEMAP=\"#m1\" WIDTH=200 HEIGHT=100 BORDER=\"0\">"},
      {"/site/img/b.jpg", 5, 7, "BORDER=0 ALT='Hi there' ISMAP HSPACE=\"3\"",
       "<IMG SRC=\"../img/b.jpg\" USEMAP=\"#m1\" WIDTH=5 HEIGHT=7 BORDER=\"0\" "
       "ALT='Hi there' ISMAP HSPACE=\"3\">"},
      {"", 0, 0, "", "<IMG SRC=\"\" USEMAP=\"#m1\" WIDTH=0 HEIGHT=0>"},
      {"http://example.org/p.gif", 1, 2, "",
       "<IMG SRC=\"http://example.org/p.gif\" USEMAP=\"#m1\" WIDTH=1 HEIGHT=2>"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Src);
    TMapWorld w;
    w.Settings.Get().HtmlDir = "/site/pages/";
    TMap& map = w.Map("m1");
    // Has to come before the sizes: setting a source also sets the map's size, here to 0 by 0, and
    // would overwrite them.
    map.SetImageSrc(c.Src);  // no such file: an empty picture
    map.SetWidth(c.Width);
    map.SetHeight(c.Height);
    // A map made in the editor starts with the attributes from the settings; they would appear in
    // the tag next to those of the case.
    map.ImgAttrs.ClearItems();
    map.ImgAttrs.ParseAttrs(c.Attrs);
    EXPECT_EQ(map.ImgTag(), c.Expected);
  }
}

TEST(MapBlock, WritesTheAreasOfExportableLayersInOrder) {
  TMapWorld w;
  TMap& map = w.Map("m1");
  EXPECT_EQ(map.MapBlock(), "<MAP NAME=\"m1\">\r\n</MAP>");

  TLayer& shown = w.Layer(map, "l1");
  w.Rect(shown, {10, 20, 110, 70}, "a1");
  w.Circ(shown, 50, 60, 25, "a2");
  TLayer& kept = w.Layer(map, "l2");
  kept.SetExportable(false);
  w.Rect(kept, {0, 0, 5, 5}, "a3");
  TLayer& hidden = w.Layer(map, "l3");  // hidden, but still written
  hidden.SetVisible(false);
  w.Poly(hidden, {{0, 0}, {10, 0}, {5, 8}}, "a4");
  w.Layer(map, "l4");  // exportable and empty

  // Areas follow layer order and then their order within the layer. A polygon is closed by
  // repeating its first point, so three points give four coordinate pairs ending in 0,0 again.
  EXPECT_EQ(map.MapBlock(),
            "<MAP NAME=\"m1\">\r\n"
            "     <AREA ID=\"a1\" SHAPE=\"RECT\" HREF=\"#\" COORDS=\"10,20, 110,70\">\r\n"
            "     <AREA ID=\"a2\" SHAPE=\"CIRCLE\" HREF=\"#\" COORDS=\"50,60,25\">\r\n"
            "     <AREA ID=\"a4\" SHAPE=\"POLY\" HREF=\"#\" COORDS=\"0,0, 10,0, 5,8, 0,0\">\r\n"
            "</MAP>");

  // No exportable area at all: the start line and the end tag.
  for (int i = 0; i < map.ChildCount(); ++i) map.LayerAt(i)->SetExportable(false);
  EXPECT_EQ(map.MapBlock(), "<MAP NAME=\"m1\">\r\n</MAP>");
}

// ---- picture and size --------------------------------------------------------------

namespace {

// a.gif in the folder: 20 by 10 pixels in four colours.
std::string StripesGif(const TScratchFolder& folder) {
  return folder.Write(
      "a.gif", fixtures::MakeGif({.Width = 20,
                                  .Height = 10,
                                  .Palette = fixtures::NumberedPalette(4),
                                  .Frames = {fixtures::GifFrame(20, 10, [](int x, int) {
                                    // Each column has one colour, cycling through palette entries
                                    // 0 to 3 from left to right.
                                    return x % 4;
                                  })}}));
}

}  // namespace

TEST(MapImageSrc, TakesThePictureAndItsSizeOrAnEmptyOne) {
  TScratchFolder folder;
  const std::string gif = StripesGif(folder);
  TMapWorld w;
  TMap& map = w.Map("m1");
  w.ClearLogs();
  map.SetImageSrc(gif);
  EXPECT_EQ(map.ImageSrc(), gif);
  EXPECT_FALSE(map.Picture().Empty());
  EXPECT_EQ(map.Width(), 20);
  EXPECT_EQ(map.Height(), 10);
  EXPECT_EQ(w.Box.Width(), 2020);
  EXPECT_EQ(w.Box.Height(), 2010);
  // The target runs from the picture's corner at 1000,1000 to 1020,1010; the last part is the
  // picture's own size. At this point the two sizes agree, so nothing is stretched yet.
  EXPECT_NE(w.Canvas().Text().find("StretchDraw(1000,1000,1020,1010,20x10)"), std::string::npos);
  EXPECT_EQ(w.Tabs.Rec.Log, std::vector<std::string>{"select 0"});
  EXPECT_EQ(w.Insp.Names(), std::vector<std::string>{"RebuildAreaList"});

  // The same path again changes nothing and paints nothing.
  w.ClearLogs();
  map.SetImageSrc(gif);
  EXPECT_EQ(w.Canvas().Log.size(), 0u);

  // A size from the tag stretches the picture.
  map.SetWidth(40);
  // Only the target grows, to 1040. The source stays 20x10, so the map's size and the picture's
  // size are kept apart.
  EXPECT_NE(w.Canvas().Text().find("StretchDraw(1000,1000,1040,1010,20x10)"), std::string::npos);

  // A file that is not a picture of ours: empty, size 0 by 0, painted white.
  const std::string png = folder.Write("b.png", "not a picture");
  w.ClearLogs();
  map.SetImageSrc(png);
  EXPECT_EQ(map.ImageSrc(), png);
  EXPECT_TRUE(map.Picture().Empty());
  EXPECT_EQ(map.Width(), 0);
  EXPECT_EQ(map.Height(), 0);
  EXPECT_EQ(w.Box.Width(), 2000);
  EXPECT_EQ(w.Canvas().Text().find("StretchDraw"), std::string::npos);
  // At 0 by 0 the picture's rectangle has no extent, yet the white fill is still issued in place
  // of StretchDraw.
  EXPECT_NE(w.Canvas().Text().find("Brush(White,0) FillRect(1000,1000,1000,1000)"),
            std::string::npos);
  EXPECT_TRUE(w.Ui.Shown.empty());
}

TEST(MapImageSrc, MapsOfOneFileShareItsPictureAndABusyDocumentPaintsLater) {
  TScratchFolder folder;
  const std::string gif = StripesGif(folder);
  TMapWorld w;
  TMap& first = w.Map("m1");
  first.SetImageSrc(gif);

  // A page being read: the new map takes the same picture and only asks to be painted.
  w.Doc.BeginWait();
  TMap& second = w.Map("m2");
  w.ClearLogs();
  // Counted after the map was made, so the increases checked below come from SetImageSrc alone.
  const int repaints = w.Box.Repaints;
  const int rulerRepaints = w.RulerH.Repaints;
  second.SetImageSrc(gif);
  // Compares addresses: both maps use one picture object, not two equal copies.
  EXPECT_EQ(&second.Picture(), &first.Picture());
  EXPECT_EQ(second.Width(), 20);
  EXPECT_EQ(w.Box.Width(), 2020);
  EXPECT_EQ(w.Canvas().Text().find("StretchDraw"), std::string::npos);
  EXPECT_TRUE(w.RulerH.Recorder.Log.empty());
  EXPECT_GT(w.Box.Repaints, repaints);
  EXPECT_GT(w.RulerH.Repaints, rulerRepaints);
  w.Doc.EndWait();
  // Once the document is done, the surface's paint event draws it.
  second.Redraw();
  EXPECT_NE(w.Canvas().Text().find("StretchDraw(1000,1000,1020,1010,20x10)"), std::string::npos);
}

// The status bar says why the active map's picture is not shown, and says nothing for
// a map whose picture is shown or when no map is active.
TEST(MapPictureStatus, TheActiveMapsPictureProblemStandsInTheStatusBar) {
  TScratchFolder folder;
  const std::string gif = folder.Write(
      "a.gif", fixtures::MakeGif({.Width = 4, .Height = 4, .Palette = fixtures::NumberedPalette(2),
                                  .Frames = {fixtures::GifFrame(4, 4, [](int, int) { return 0; })}}));
  TMapWorld w;
  // The status text names the file relative to this folder, hence the short "img/missing.png". The
  // slash at the end marks the path as a folder.
  w.Settings.Get().HtmlDir = folder.Path.string() + "/";
  TMap& good = w.Map("good");
  good.SetImageSrc(gif);
  EXPECT_EQ(w.Main.Status[PictureStatusPanel], "");

  TMap& bad = w.Map("bad");
  bad.SetImageSrc(folder.File("img/missing.png"));
  ASSERT_TRUE(bad.Active());
  EXPECT_EQ(bad.PictureStatus(), "Picture img/missing.png: not found");
  EXPECT_EQ(w.Main.Status[PictureStatusPanel], "Picture img/missing.png: not found");

  // Activation alone brings the message up to date, in both directions, without setting the source
  // again.
  good.SetActive(true);
  EXPECT_EQ(w.Main.Status[PictureStatusPanel], "");
  bad.SetActive(true);
  EXPECT_EQ(w.Main.Status[PictureStatusPanel], "Picture img/missing.png: not found");

  const std::string old = folder.Write("old.bmp", "BM");
  // The map is active, so its new problem replaces the old text at once. This file exists, which
  // turns "not found" into "format not supported".
  bad.SetImageSrc(old);
  EXPECT_EQ(w.Main.Status[PictureStatusPanel], "Picture old.bmp: format not supported");
  // With no map active the message must go as well, although the map still has its problem.
  bad.SetActive(false);
  EXPECT_EQ(w.Main.Status[PictureStatusPanel], "");
  EXPECT_TRUE(w.Ui.Shown.empty());
}

TEST(MapSize, IgnoresNegativeAndUnchangedValues) {
  TMapWorld w;
  TMap& map = w.Map("m1");
  map.SetWidth(200);
  map.SetHeight(100);
  w.ClearLogs();
  // Negative and unchanged values both return before any painting, so the log stays empty through
  // these four calls.
  map.SetWidth(-1);
  map.SetHeight(-5);
  map.SetWidth(200);
  map.SetHeight(100);
  EXPECT_EQ(map.Width(), 200);
  EXPECT_EQ(map.Height(), 100);
  EXPECT_TRUE(w.Canvas().Log.empty());
  // Zero is a valid size, unlike -1, and leaves only the margins: 2000.
  map.SetWidth(0);
  EXPECT_EQ(map.Width(), 0);
  EXPECT_EQ(w.Box.Width(), 2000);
}

TEST(MapSize, ClearsResizesAndTakesTheViewBackToThePictureEdge) {
  TMapWorld w;
  TMap& map = w.Map("m1");
  map.SetWidth(200);
  map.SetHeight(100);
  map.HorzRuler().SetScroll(150);
  map.VertRuler().SetScroll(30);
  w.ClearLogs();

  // A new width resets the horizontal scroll only, so the vertical 30 survives until the height
  // changes below.
  map.SetWidth(400);
  EXPECT_EQ(w.Box.Width(), 2400);
  EXPECT_EQ(map.HorzRuler().Scroll(), 0);
  EXPECT_EQ(w.Box.HorzScroll, 1000);
  EXPECT_EQ(map.VertRuler().Scroll(), 30);  // the other direction stays
  // Silver over the old surface first, then the new one painted.
  ASSERT_GE(w.Canvas().Log.size(), 2u);
  EXPECT_EQ(w.Canvas().Log[0], "Brush(Silver,0)");
  // The fill still has the old size, 2200 by 2100. It has to run before the resize to 2400, which
  // is why it stands at the start of the log.
  EXPECT_EQ(w.Canvas().Log[1], "FillRect(0,0,2200,2100)");
  EXPECT_NE(w.Canvas().Text().find("FillRect(1000,1000,1400,1100)"), std::string::npos);

  map.SetHeight(50);
  EXPECT_EQ(w.Box.Height(), 2050);
  EXPECT_EQ(map.VertRuler().Scroll(), 0);
  EXPECT_EQ(w.Box.VertScroll, 1000);
}

TEST(MapSize, FitBoxAndClearBox) {
  TMapWorld w;
  TMap& map = w.Map("m1");
  map.SetWidth(30);
  map.SetHeight(20);
  // Gives the box a wrong size behind the map's back, so that FitBox has something to restore.
  w.Box.SetWidth(5);
  w.Box.SetHeight(6);
  map.FitBox();
  EXPECT_EQ(w.Box.Width(), 2030);
  EXPECT_EQ(w.Box.Height(), 2020);
  w.ClearLogs();
  map.ClearBox();
  EXPECT_EQ(w.Canvas().Text(), "Brush(Silver,0) FillRect(0,0,2030,2020)");
}

// ---- drawing -----------------------------------------------------------------------

// Map 200 by 100 without picture; l1 (visible) holds the active rectangle a1, l2 is
// hidden, l3 (visible, red outline, clear fill) holds the circle c1; one guideline
// each way and one vertical cutline.
struct TDrawnMap : TMapWorld {
  // Members are initialised in the order of declaration, after the base: the map must exist before
  // the layers, and the layers get their order in the map from the lines below.
  TMap& M = Map("m1");
  TLayer& L1 = Layer(M, "l1");
  TLayer& L2 = Layer(M, "l2");
  TLayer& L3 = Layer(M, "l3");
  TDrawnMap() {
    M.SetWidth(200);
    M.SetHeight(100);
    Rect(L1, {10, 10, 40, 30}, "a1").SetActive(true);
    L2.SetVisible(false);
    Rect(L2, {60, 60, 70, 70}, "a2");
    // Red is the low byte of a colour value, so 0x0000FF is drawn as Pen(Red).
    L3.SetPenColor(0x0000FF);
    L3.SetBrushStyle(1);
    Circ(L3, 100, 50, 20, "c1");
    M.GuideH().AddLine(50);
    M.GuideV().AddLine(30);
    // Cutlines run both ways here: x = 100 is drawn at surface 1100 and y = 10 at 1010.
    M.CutV().AddLine(100);
    M.CutH().AddLine(10);
  }
};

TEST(MapRedraw, PaintsMarginsPictureAreasAndLinesInOrder) {
  TDrawnMap w;
  w.Settings.Get().GuidesVisible = true;
  w.Settings.Get().CutlinesVisible = true;
  w.ClearLogs();
  w.M.Redraw();
  // The four margin fills go round the picture without overlapping. Right and bottom edges are
  // exclusive, so 10..40 becomes 1010 to 1041. A handle is a 7-pixel square around a corner: 1010
  // - 3 = 1007 up to 1014. Pen and Brush appear only when they change: the circle has no Brush
  // entry because the handles left the same clear brush in place, and the second line of each kind
  // has no Pen entry.
  EXPECT_EQ(w.Canvas().Log, (std::vector<std::string>{
                                // margins of the 2200 by 2100 surface
                                "Brush(BtnFace,0)", "FillRect(0,0,1200,1000)",
                                "FillRect(1200,0,2200,1100)", "FillRect(1000,1100,2200,2100)",
                                "FillRect(0,1000,1000,2100)",
                                // no picture: white
                                "Brush(White,0)", "FillRect(1000,1000,1200,1100)",
                                // l1: the rectangle covers 10..40 by 10..30, with handles
                                "Pen(Blue,0,copy)", "Brush(Blue,7)",
                                "Rectangle(1010,1010,1041,1031)", "Pen(Black,0,copy)",
                                "Brush(Blue,1)", "Rectangle(1007,1007,1014,1014)",
                                "Rectangle(1037,1007,1044,1014)",
                                "Rectangle(1037,1027,1044,1034)",
                                "Rectangle(1007,1027,1014,1034)",
                                // l2 hidden; l3: the circle covers 80..120 by 30..70
                                "Pen(Red,0,copy)", "Ellipse(1080,1030,1121,1071)",
                                // guidelines, horizontal first, then cutlines likewise
                                "MoveTo(0,1050)", "Pen(Blue,2,copy)", "LineTo(2200,1050)",
                                "MoveTo(1030,0)", "LineTo(1030,2100)", "MoveTo(0,1010)",
                                "Pen(Red,1,copy)", "LineTo(2200,1010)", "MoveTo(1100,0)",
                                "LineTo(1100,2100)"}));
}

TEST(MapRedraw, HiddenLinesAreNotDrawnAndAnInactiveMapPaintsNothing) {
  TDrawnMap w;
  w.Settings.Get().GuidesVisible = false;
  w.Settings.Get().CutlinesVisible = false;
  w.ClearLogs();
  w.M.Redraw();
  const std::string text = w.Canvas().Text();
  EXPECT_EQ(text.find("LineTo"), std::string::npos);
  EXPECT_NE(text.find("Ellipse(1080,1030,1121,1071)"), std::string::npos);

  // Maps share one surface, so one that is not active must leave it alone even when asked to
  // redraw.
  w.M.SetActive(false);
  w.ClearLogs();
  w.M.Redraw();
  EXPECT_TRUE(w.Canvas().Log.empty());
}

TEST(MapRedraw, BringsTheRulersInStepWithTheScrollBox) {
  TDrawnMap w;
  // Written straight to the box, which leaves the rulers behind until Redraw reads the new place:
  // 1250 - 1000 = 250, and 900 - 1000 = -100 when the view reaches into the margin.
  w.Box.HorzScroll = 1250;  // the user scrolled
  w.Box.VertScroll = 900;
  w.ClearLogs();
  w.M.Redraw();
  EXPECT_EQ(w.M.HorzRuler().Scroll(), 250);
  EXPECT_EQ(w.M.VertRuler().Scroll(), -100);
  EXPECT_FALSE(w.RulerH.Recorder.Log.empty());  // repainted
  w.RulerH.Recorder.Clear();
  w.M.Redraw();
  EXPECT_TRUE(w.RulerH.Recorder.Log.empty());  // in step: left alone
}

// ---- layers ------------------------------------------------------------------------

TEST(MapZoom, ScalesTheSurfaceAndKeepsThePointUnderTheAnchor) {
  TDrawnMap w;
  w.M.HorzRuler().SetScroll(50);
  w.M.VertRuler().SetScroll(20);
  // The map point under view point (100, 40) is (150, 60); at 200 % it stays there.
  w.M.SetZoom({2, 1}, {100, 40});
  EXPECT_EQ(w.M.Zoom(), (TZoom{2, 1}));
  EXPECT_EQ(w.Box.Width_, 4400);
  EXPECT_EQ(w.Box.Height_, 4200);
  EXPECT_EQ(w.M.ToMap({w.Box.HorzScroll + 100, w.Box.VertScroll + 40}), (TPoint{150, 60}));
  EXPECT_EQ(w.M.HorzRuler().ScrollPos(), w.Box.HorzScroll);
  // Back to 100 % the view is where it was.
  w.M.SetZoom({1, 1}, {100, 40});
  EXPECT_EQ(w.Box.HorzScroll, 1050);
  EXPECT_EQ(w.Box.VertScroll, 1020);
  EXPECT_EQ(w.Box.Width_, 2200);

  // The whole redraw at 300 %: margins and picture scaled, areas over their pixels.
  w.M.SetZoom({3, 1});
  w.Settings.Get().GuidesVisible = true;
  w.ClearLogs();
  w.M.Redraw();
  const std::string drawn = w.Canvas().Text();
  // A map pixel is now a block of 3 by 3. The rectangle's last column, 40, ends before (1000 + 41)
  // * 3 = 3123, so the whole pixel is covered. The guideline at 50 goes through the middle of its
  // block, 3150 + 1 = 3151.
  for (const char* part : {"FillRect(0,0,3600,3000)", "FillRect(3000,3000,3600,3300)",
                           "Rectangle(3030,3030,3123,3093)", "Ellipse(3240,3090,3363,3213)",
                           "MoveTo(0,3151) Pen(Blue,2,copy) LineTo(6600,3151)"})
    EXPECT_NE(drawn.find(part), std::string::npos) << part << " in " << drawn;
}

TEST(MapZoom, EachMapKeepsItsOwnZoomAndFitInViewCentresThePicture) {
  TMapWorld w;
  TMap& m1 = w.Map("m1");
  m1.SetWidth(200);
  m1.SetHeight(100);
  TMap& m2 = w.Map("m2");
  m2.SetWidth(400);
  m2.SetHeight(300);
  ASSERT_TRUE(m2.Active());
  // Gives the second map a zoom of its own before the switch, to show that selecting the first one
  // brings back 1:1 and the 2200 surface.
  m2.SetZoom({1, 2});
  w.Tabs.SetTabIndex(0);
  EXPECT_EQ(m1.Zoom(), (TZoom{1, 1}));
  EXPECT_EQ(w.Box.Width_, 2200);
  // 400 % is the largest step at which 200 by 100 fits 1000 by 700; the 800 by 400
  // picture stands 100 and 150 pixels from the view's edges.
  m1.FitInView(1000, 700);
  EXPECT_EQ(m1.Zoom(), (TZoom{4, 1}));
  // The picture starts at 1000 * 4 = 4000. Half of the free space, (1000 - 800) / 2 = 100 across
  // and (700 - 400) / 2 = 150 down, is put before it.
  EXPECT_EQ(w.Box.HorzScroll, 4000 - 100);
  EXPECT_EQ(w.Box.VertScroll, 4000 - 150);
  w.Tabs.SetTabIndex(1);
  EXPECT_EQ(m2.Zoom(), (TZoom{1, 2}));
  // The margins are scaled with the picture: (400 + 2000) / 2 = 1200.
  EXPECT_EQ(w.Box.Width_, 1200);
  w.Tabs.SetTabIndex(0);
  EXPECT_EQ(w.Box.Width_, 4 * 2200);
  // Going back to map units rounds down, not towards zero: 3850 / 4 = 962.5 becomes 962, and 962 -
  // 1000 = -38. The x side divides evenly, 975 - 1000 = -25.
  EXPECT_EQ(m1.ToMap({w.Box.HorzScroll, w.Box.VertScroll}), (TPoint{-25, -38}));
}

TEST(MapZoom, PixelGridFromSixHundredPercentWhenSwitchedOn) {
  struct Case {
    TZoom zoom;
    bool on;
    bool grid;
  };
  const Case cases[] = {{{4, 1}, true, false}, {{6, 1}, true, true}, {{16, 1}, true, true},
                        {{6, 1}, false, false}};
  for (const Case& c : cases) {
    TDrawnMap w;
    w.Settings.Get().PixelGrid = c.on;
    // Guidelines and cutlines would add LineTo entries of their own and spoil the count below.
    w.Settings.Get().GuidesVisible = false;
    w.Settings.Get().CutlinesVisible = false;
    w.M.SetZoom(c.zoom);
    w.ClearLogs();
    w.M.Redraw();
    const std::string drawn = w.Canvas().Text();
    // The grid is recognised by its pen, which no other item of this drawing uses.
    EXPECT_EQ(drawn.find("Pen(Silver,2,copy)") != std::string::npos, c.grid)
        << c.zoom.Percent() << " % " << c.on;
    if (!c.grid) continue;
    // Between the picture's pixels only: 199 lines across, 99 down, each on the first
    // surface pixel of the pixel after it.
    const int x1 = w.M.Transform().ToSurface(1);
    const int top = w.M.Transform().ToSurface(0);
    const int bottom = w.M.Transform().ToSurface(100);
    EXPECT_NE(drawn.find("MoveTo(" + std::to_string(x1) + "," + std::to_string(top) + ") Pen(Silver,2,copy) LineTo(" +
                             std::to_string(x1) + "," + std::to_string(bottom) + ")"),
              std::string::npos)
        << drawn.substr(0, 400);
    // Counts the LineTo entries: 200 columns have 199 borders between them and 100 rows have 99,
    // so 298 at either zoom. The picture's outer edges get no grid line.
    std::size_t lines = 0;
    for (std::size_t at = drawn.find("LineTo"); at != std::string::npos;
         at = drawn.find("LineTo", at + 1))
      ++lines;
    EXPECT_EQ(lines, 199u + 99u) << c.zoom.Percent() << " %";
  }
}

TEST(MapLayers, NewLayerIsFirstAndEnsureActiveLayerFindsOrMakesOne) {
  TMapWorld w;
  TMap& map = w.Map("m1");
  // Cleared so that the Modified check below can be met only by the layer that EnsureActiveLayer
  // makes.
  w.Doc.SetModified(false);
  EXPECT_EQ(map.ActiveLayer(), nullptr);
  EXPECT_EQ(map.ActiveArea(), nullptr);

  TLayer& first = map.EnsureActiveLayer();  // none: a new one
  EXPECT_EQ(first.Name(), "Layer1");
  EXPECT_EQ(map.ActiveLayer(), &first);
  EXPECT_TRUE(w.Doc.Modified());
  TLayer& second = map.NewLayer();
  // NewLayer puts its layer in front of the others, so the order is newest first and the earlier
  // layer moves to index 1.
  EXPECT_EQ(ChildNames(map), "Layer2 Layer1");
  EXPECT_EQ(map.ActiveLayer(), &second);
  EXPECT_EQ(map.LayerAt(0), &second);
  EXPECT_EQ(map.LayerAt(1), &first);
  EXPECT_EQ(map.LayerAt(2), nullptr);
  EXPECT_EQ(map.LayerAt(-1), nullptr);
  EXPECT_EQ(&map.EnsureActiveLayer(), &second);  // active: kept
  ExpectMirrors(w.Doc, w.Tree);

  // Takes the active mark away while the layers stay. EnsureActiveLayer must then activate the one
  // at index 0 and not make a third.
  map.SetActiveChild(nullptr);
  EXPECT_EQ(&map.EnsureActiveLayer(), &second);  // none active: the first
  EXPECT_EQ(map.ChildCount(), 2);
  EXPECT_TRUE(second.Active());

  TRectArea& area = w.Rect(first, {1, 1, 5, 5}, "a1");
  // Activating an area also activates the layer that holds it, moving the mark from the second
  // layer to the first.
  area.SetActive(true);
  EXPECT_EQ(map.ActiveLayer(), &first);
  EXPECT_EQ(map.ActiveArea(), &area);
  ExpectMirrors(w.Doc, w.Tree);
}

// ---- cutlines and snapping ---------------------------------------------------------

TEST(MapPurgeCutlines, DropsLinesOnOrBeyondThePictureEdges) {
  struct TCase {
    int Width;
    int Height;
    const char* V;
    const char* H;
    const char* KeptV;
    const char* KeptH;
  };
  // A line is kept from 1 up to the size minus 2. For a width of 200 that is 1 to 198, so 0 and
  // 199 go along with the values outside the picture. For a size of 2 the range is empty.
  const TCase cases[] = {
      {200, 100, "-5,0,1,100,198,199,250", "0,1,50,98,99", "1,100,198", "1,50,98"},
      {200, 100, "", "", "", ""},
      {2, 2, "0,1,2", "1", "", ""},  // nothing fits inside a 2-pixel picture
      {0, 0, "0,5", "0,5", "", ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.V) + " / " + c.H);
    TMapWorld w;
    TMap& map = w.Map("m1");
    map.SetWidth(c.Width);
    map.SetHeight(c.Height);
    map.CutV().SetLinesText(c.V);
    map.CutH().SetLinesText(c.H);
    map.GuideV().SetLinesText("0,1,500");  // guidelines are not cutlines
    w.ClearLogs();
    map.PurgeCutlines();
    EXPECT_EQ(Lines(map.CutV()), c.KeptV);
    EXPECT_EQ(Lines(map.CutH()), c.KeptH);
    EXPECT_EQ(Lines(map.GuideV()), "0,1,500");
    EXPECT_TRUE(w.Redrawn());
  }
}

TEST(MapSnapPoint, MovesOntoNearGuidelinesOnlyWhenSnappingAndShown) {
  struct TCase {
    bool Snap;
    bool Shown;
    TPoint In;
    TPoint Out;
  };
  // Guidelines: x at 100 and 130, y at 50.
  const TCase cases[] = {
      {true, true, {112, 60}, {100, 50}},     // both within 15
      {true, true, {115, 35}, {100, 50}},     // exactly 15 away: attracted
      {true, true, {116, 34}, {130, 34}},     // 16 from 100 is 14 from 130; y too far
      {true, true, {84, 66}, {84, 66}},       // both 16 away
      {true, true, {-200, -200}, {-200, -200}},
      {true, false, {101, 51}, {101, 51}},    // guidelines hidden
      {false, true, {101, 51}, {101, 51}},    // snapping off
      {false, false, {101, 51}, {101, 51}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.In.x) + "," + std::to_string(c.In.y));
    TMapWorld w;
    w.Settings.Get().Snap = c.Snap;
    w.Settings.Get().GuidesVisible = c.Shown;
    TMap& map = w.Map("m1");
    map.GuideV().SetLinesText("100,130");
    map.GuideH().SetLinesText("50");
    // Placed as bait: for x = 112 the cutline at 110 is nearer than the guideline at 100, and for
    // y = 60 the other cutline is an exact hit. The expected 100,50 shows that both are passed
    // over.
    map.CutV().SetLinesText("110");  // cutlines never attract
    map.CutH().SetLinesText("60");
    EXPECT_EQ(map.SnapPoint(c.In), c.Out);
  }
}

// ---- hooks -------------------------------------------------------------------------

TEST(MapHooks, EachMapComesBackToItsOwnView) {
  TMapWorld w;
  TMap& m1 = w.Map("m1");
  TMap& m2 = w.Map("m2");
  EXPECT_TRUE(m2.Active());
  // Scrolls the active map only; the first map must still come back at the picture's corner, box
  // scroll 1000.
  m2.HorzRuler().SetScroll(70);
  m2.VertRuler().SetScroll(-20);

  w.Tabs.SetTabIndex(0);  // the user picks m1's tab
  EXPECT_TRUE(m1.Active());
  EXPECT_EQ(w.Box.HorzScroll, 1000);
  EXPECT_EQ(w.Box.VertScroll, 1000);
  m1.HorzRuler().SetScroll(250);
  m1.VertRuler().SetScroll(40);

  w.Tabs.SetTabIndex(1);
  EXPECT_EQ(w.Box.HorzScroll, 1070);
  EXPECT_EQ(w.Box.VertScroll, 980);
  w.Tabs.SetTabIndex(0);
  EXPECT_EQ(w.Box.HorzScroll, 1250);
  EXPECT_EQ(w.Box.VertScroll, 1040);
  // The saved values are ruler scrolls, counted from the picture's edge: 70 and -20, where the box
  // shows 1070 and 980.
  EXPECT_EQ(m2.SavedHScroll, 70);
  EXPECT_EQ(m2.SavedVScroll, -20);
  ExpectMirrors(w.Doc, w.Tree);
}

TEST(MapHooks, ActivatingAnAreaOfAnotherMapSelectsThatMapsTab) {
  TMapWorld w;
  TMap& m1 = w.Map("m1");
  TRectArea& area = w.Rect(w.Layer(m1, "l1"), {0, 0, 9, 9}, "a1");
  // The second map takes the active tab, so that activating the area has to switch back.
  w.Map("m2");
  EXPECT_EQ(w.Tabs.TabIndex(), 1);
  // The activation travels up from the area through its layer to the map, whose tab then becomes
  // the selected one.
  area.SetActive(true);
  EXPECT_EQ(w.Tabs.TabIndex(), 0);
  EXPECT_EQ(w.Doc.ActiveChild(), &m1);
  ExpectMirrors(w.Doc, w.Tree);
}

TEST(MapHooks, RenameShowsOnTheTab) {
  TMapWorld w;
  w.Map("m1");
  TMap& m2 = w.Map("m2");
  // The page has to mention the map before the rename, because the new name is written into both
  // the image's USEMAP and the MAP tag.
  w.Doc.Html.Text = "<BODY><IMG SRC=\"\" USEMAP=\"#m2\">\r\n<MAP NAME=\"m2\"></MAP></BODY>";
  w.ClearLogs();
  m2.Rename("plan");
  // Only the text of tab 1 changes; the log shows no tab being added, removed or selected.
  EXPECT_EQ(w.Tabs.Rec.Log, std::vector<std::string>{"text 1 plan"});
  EXPECT_EQ(w.Tabs.Rec.Tabs[1].Text, "plan");
  // The page follows through the document.
  EXPECT_NE(w.Doc.Html.Text.find("USEMAP=\"#plan\""), std::string::npos);
  EXPECT_NE(w.Doc.Html.Text.find("<MAP NAME=\"plan\">"), std::string::npos);
  ExpectMirrors(w.Doc, w.Tree);
}

TEST(MapHooks, DeletingMapsRemovesTheirTabsAndTheLastOneEmptiesTheSurface) {
  TMapWorld w;
  TMap& m1 = w.Map("m1");
  TLayer& l1 = w.Layer(m1, "l1");
  w.Rect(l1, {0, 0, 9, 9}, "a1").SetActive(true);
  TMap& m2 = w.Map("m2");
  m2.SetWidth(300);
  m2.SetHeight(200);
  TMap& m3 = w.Map("m3");
  // A known size makes the fill at the end predictable: clearing the ruler must cover exactly 500
  // by 20.
  w.RulerH.SetWidth(500);
  w.RulerH.SetHeight(20);
  w.ClearLogs();

  m2.DeleteTree(1);  // in the middle, not active
  // Stops the test on a wrong count before tabs 0 and 1 are read.
  ASSERT_EQ(w.Tabs.TabCount(), 2);
  EXPECT_EQ(w.Tabs.TabMap(0), &m1);
  EXPECT_EQ(w.Tabs.TabMap(1), &m3);
  EXPECT_EQ(w.Box.Width(), 2000);  // others are left: the surface keeps its size
  EXPECT_EQ(w.Insp.Names().back(), "RebuildAreaList");
  ExpectMirrors(w.Doc, w.Tree);

  // Takes the layer and its area along, so the references m1 and l1 must not be used after this
  // call.
  m1.DeleteTree(1);  // with its layer and area
  EXPECT_EQ(w.Tabs.TabCount(), 1);
  EXPECT_EQ(w.Tabs.TabMap(0), &m3);
  ExpectMirrors(w.Doc, w.Tree);

  w.ClearLogs();
  m3.DeleteTree(1);  // the last one
  EXPECT_EQ(w.Tabs.TabCount(), 0);
  EXPECT_EQ(w.Doc.ChildCount(), 0);
  EXPECT_EQ(w.Doc.ActiveChild(), nullptr);
  // With no map left the surface loses its margins too and shrinks to 0, unlike an empty map,
  // which still has 2000.
  EXPECT_EQ(w.Box.Width(), 0);
  EXPECT_EQ(w.Box.Height(), 0);
  // The ruler is painted over with the background colour, so no scale of the deleted map stays
  // visible.
  EXPECT_EQ(w.RulerH.Recorder.Text(), "Brush(BtnFace,0) FillRect(0,0,500,20)");
  EXPECT_NE(w.RulerV.Recorder.Text().find("FillRect"), std::string::npos);
  ExpectMirrors(w.Doc, w.Tree);
}

}  // namespace
}  // namespace zonemap::testmaps

/*
 * Feeds HTML pages to the import and checks the maps, layers and areas built from them, along with
 * the messages shown and the text left in the editor. Small helpers wrap a fragment into a whole
 * page, and a fresh page world imports it and records what the message box, inspector, tree and
 * main window were told. Cases that need a real page or picture write it to a scratch folder and
 * point HtmlDir there before importing. The last case also writes the result back and sets a time
 * limit on damaged input.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "document/PageWorld.h"
#include "fakes/PictureFixtures.h"
#include "fakes/ScratchFolder.h"
#include "model/CircArea.h"
#include "model/PolyArea.h"

using namespace zonemap;
using namespace zonemap::testpages;

namespace {

std::string Page(const std::string& body) {
  return "<HTML>\r\n<BODY>\r\n" + body + "\r\n</BODY>\r\n</HTML>\r\n";
}

// A page with one image of map m1 and a block holding the given AREA tags.
std::string PageWithAreas(const std::string& areas) {
  // The size stands in the tag, so the map has one although there is no picture file behind a.gif.
  return Page("<IMG SRC=\"a.gif\" USEMAP=\"#m1\" WIDTH=100 HEIGHT=50>\r\n<MAP NAME=\"m1\">\r\n" +
              areas + "\r\n</MAP>");
}

}  // namespace

TEST(ImportHtml, ImageWithCircleGivesOneMapWithOneLayerAndTheArea) {
  TPageWorld w;
  w.Import(Page("<IMG SRC=\"a.gif\" USEMAP=\"#m1\">\r\n"
                "<MAP NAME=\"m1\"><AREA SHAPE=\"circle\" COORDS=\"10,10,5\" HREF=\"x.html\"></MAP>"));

  ASSERT_EQ(w.MapCount(), 1);
  TMap& map = w.MapAt(0);
  EXPECT_EQ(map.Name(), "m1");
  // The relative SRC is joined to the folder of the page.
  EXPECT_EQ(map.ImageSrc(), "/site/pages/a.gif");
  ASSERT_EQ(map.ChildCount(), 1);
  ASSERT_EQ(w.LayerOf(0).ChildCount(), 1);
  const TArea& area = w.AreaAt(0, 0);
  // Fatal on purpose: the cast below is only valid for a circle.
  ASSERT_EQ(area.Kind(), TArea::CircKind);
  const auto& circle = static_cast<const TCircArea&>(area);
  EXPECT_EQ(circle.CentreX(), 10);
  EXPECT_EQ(circle.CentreY(), 10);
  EXPECT_EQ(circle.Radius(), 5);
  EXPECT_EQ(area.GetAttr(AreaAttrIndex::Href), "x.html");
  EXPECT_EQ(area.Name(), "");
  EXPECT_TRUE(w.Ui.Shown.empty());
  EXPECT_EQ(w.Doc.ActiveMap(), &map);
  EXPECT_FALSE(w.Doc.Busy());
  ExpectMirrors(w.Doc, w.Tree);
}

TEST(ImportHtml, ShapesAndTheirCoords) {
  struct TCase {
    const char* Tag;
    const char* Shape;
    const char* Points;
  };
  // The expected points show how odd lists are repaired. A closing point equal to the first is
  // dropped, a missing last number counts as 0, a single pair is filled up with 0,0, and rectangle
  // corners are put in order, so 9,9,1,1 starts at 1,1. A missing or unknown shape becomes a
  // rectangle.
  const std::vector<TCase> cases = {
      {"<AREA SHAPE=\"polygon\" COORDS=\"0,0,10,0,10,10,0,0\">", "POLY", "0,0 10,0 10,10"},
      {"<AREA SHAPE=\"poly\" COORDS=\"0,0,10,0,5\">", "POLY", "0,0 10,0 5,0"},
      {"<AREA SHAPE=poly COORDS=\"0,0, 10,0, 5,8\">", "POLY", "0,0 10,0 5,8"},
      {"<AREA SHAPE=POLY COORDS=\"3,4\">", "POLY", "3,4 0,0"},
      {"<AREA COORDS=\"1,2,3,4\">", "RECT", "1,2 3,2 3,4 1,4"},
      {"<AREA SHAPE=rect COORDS=\"9,9,1,1\">", "RECT", "1,1 9,1 9,9 1,9"},
      {"<AREA SHAPE=\"star\" COORDS=\"1,2,3,4\">", "RECT", "1,2 3,2 3,4 1,4"},
      {"<AREA SHAPE=rect COORDS=\"a,b,c,d\">", "RECT", "0,0 0,0 0,0 0,0"},
      {"<AREA SHAPE=rect>", "RECT", "0,0 0,0 0,0 0,0"},
      {"<AREA SHAPE=\"circ\" COORDS=\"20,30,-10\">", "CIRCLE", ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Tag);
    TPageWorld w;
    w.Import(PageWithAreas(c.Tag));
    ASSERT_EQ(w.LayerOf(0).ChildCount(), 1);
    const TArea& area = w.AreaAt(0, 0);
    EXPECT_EQ(area.Shape(), c.Shape);
    // A circle has no corner points to list, so its coordinates are compared instead; the radius
    // -10 of the table must come out as 10.
    if (area.Kind() == TArea::CircKind)
      EXPECT_EQ(area.CoordsText(), "20,30,10");
    else
      EXPECT_EQ(PointsOf(area), c.Points);
    // An imported polygon has to count as finished, or it would be taken for one still being
    // drawn.
    if (area.Kind() == TArea::PolyKind) {
      EXPECT_FALSE(static_cast<const TPolyArea&>(area).Open());
    }
  }
}

TEST(ImportHtml, AreaAttributesGoToTheirSlotsAndTheRestToOtherAttrs) {
  TPageWorld w;
  w.Import(PageWithAreas(
      "<AREA id=\"a1\" SHAPE=rect COORDS=\"0,0,5,5\" onclick='go()' ALT=pic NOHREF "
      "data-x=\"1\" title='t' TARGET=\"_top\" lang=ru>"));
  const TArea& area = w.AreaAt(0, 0);
  EXPECT_EQ(area.Name(), "a1");
  EXPECT_EQ(w.Tree.Find(area.TreeItem())->Text, "a1");
  // A value in single quotes is stored with them, while double quotes are dropped. This is how the
  // tag written back below can keep each value's quoting.
  EXPECT_EQ(area.GetAttr(AreaAttrIndex::OnClick), "'go()'");
  EXPECT_EQ(area.GetAttr(AreaAttrIndex::Alt), "pic");
  EXPECT_EQ(area.GetAttr(AreaAttrIndex::Title), "'t'");
  EXPECT_EQ(area.GetAttr(AreaAttrIndex::Target), "_top");
  EXPECT_EQ(area.GetAttr(AreaAttrIndex::Lang), "ru");
  // The tag lacks HREF: the default of a new area stays.
  EXPECT_EQ(area.GetAttr(AreaAttrIndex::Href), "#");
  // Bare words and unknown names keep their order and quoting.
  EXPECT_EQ(area.OtherAttrs().Count(), 2);
  // A bare word is kept as a value with an empty name.
  EXPECT_EQ(area.OtherAttrs().NameAt(0), "");
  EXPECT_EQ(area.OtherAttrs().ValueAt(0), "NOHREF");
  EXPECT_EQ(area.OtherAttrs().NameAt(1), "data-x");
  EXPECT_EQ(area.OtherAttrs().ValueAt(1), "1");
  // The tag is written in a fixed order, not that of the source: known attributes first, COORDS
  // after them, and the other attributes last in the order they were read. The name onclick takes
  // the table's spelling, while data-x stays as typed.
  EXPECT_EQ(area.AreaTag(),
            "     <AREA ID=\"a1\" SHAPE=\"RECT\" HREF=\"#\" TARGET=\"_top\" ALT=\"pic\" "
            "TITLE='t' LANG=\"ru\" OnClick='go()' COORDS=\"0,0, 5,5\" NOHREF data-x=\"1\">\r\n");
}

TEST(ImportHtml, IdsAreTakenAsTheyAreAndAnnouncedToTheInspector) {
  TPageWorld w;
  // A duplicate ID, and one equal to the map's name, are no reason for a message.
  w.Import(PageWithAreas("<AREA ID=\"a\" COORDS=\"0,0,1,1\">\r\n<AREA id=a COORDS=\"0,0,1,1\">\r\n"
                         "<AREA ID=\"M1\" COORDS=\"0,0,1,1\">\r\n<AREA COORDS=\"0,0,1,1\">"));
  ASSERT_EQ(w.LayerOf(0).ChildCount(), 4);
  EXPECT_EQ(w.AreaAt(0, 0).Name(), "a");
  EXPECT_EQ(w.AreaAt(0, 1).Name(), "a");
  EXPECT_EQ(w.AreaAt(0, 2).Name(), "M1");
  EXPECT_EQ(w.AreaAt(0, 3).Name(), "");
  EXPECT_TRUE(w.Ui.Shown.empty());
  std::vector<const TArea*> added;
  for (const auto& call : w.Insp.Calls)
    if (call.Name == "AddArea") added.push_back(call.Area);
  // The fourth area has no ID and is not announced. The named ones come as added and never as
  // renamed, so the inspector must hear of an area only once its ID is in place.
  EXPECT_EQ(added, (std::vector<const TArea*>{&w.AreaAt(0, 0), &w.AreaAt(0, 1), &w.AreaAt(0, 2)}));
  for (const auto& call : w.Insp.Calls) EXPECT_NE(call.Name, "AreaRenamed");
  ExpectMirrors(w.Doc, w.Tree);
}

TEST(ImportHtml, ImgAttributesOtherThanItsOwnGoToImgAttrsInOrder) {
  TPageWorld w;
  w.Import(Page("<img border=0 src=\"a.gif\" ALT='a b' usemap=\"#m1\" ISMAP width=30 "
                "height=\"20\" class=x>"));
  const TMap& map = w.MapAt(0);
  EXPECT_EQ(map.Width(), 30);
  EXPECT_EQ(map.Height(), 20);
  ASSERT_EQ(map.ImgAttrs.Count(), 4);  // the default BORDER=0 of the settings is gone
  // SRC, USEMAP, WIDTH and HEIGHT are taken out because the map writes them itself. The other
  // names keep their case and order, unquoted values gain double quotes, and single quotes stay.
  EXPECT_EQ(map.ImgAttrs.BuildAttrs(), " border=\"0\" ALT='a b' ISMAP class=\"x\"");
  EXPECT_EQ(map.ImgTag(),
            "<IMG SRC=\"a.gif\" USEMAP=\"#m1\" WIDTH=30 HEIGHT=20 border=\"0\" ALT='a b' ISMAP "
            "class=\"x\">");
}

TEST(ImportHtml, UsemapIntoAnotherPageIsReportedAndSkipped) {
  TPageWorld w;
  // Announced before the import, since the box comes up during it.
  w.ExpectBoxes(1);
  w.Import(Page("<IMG SRC=\"a.gif\" USEMAP=\"page2.html#m1\">\r\n<MAP NAME=\"m1\"></MAP>\r\n"
                "<IMG SRC=\"b.gif\" USEMAP=\"#m2\">"));
  ASSERT_EQ(w.Ui.Shown.size(), 1u);
  EXPECT_EQ(w.Ui.Shown[0].Text,
            "Some image needs a map in another document ( USEMAP=\"page2.html#m1\" ).\r\n"
            "Sorry, but this version of Zonemap works with maps only in the same document");
  EXPECT_EQ(w.Ui.Shown[0].Buttons, mbOK);
  // The page has a block named m1, but the reference goes to another page, so it must not be used.
  // The second image is still imported, which shows that the message does not end the run.
  ASSERT_EQ(w.MapCount(), 1);
  EXPECT_EQ(w.MapAt(0).Name(), "m2");
}

TEST(ImportHtml, ImagesWithoutAUsableMapNameAreSkippedSilently) {
  TPageWorld w;
  // Five ways to have no map: a name without the # sign, a # with no name, an empty value, no
  // USEMAP at all, and an image inside a comment. The m1 block is there so that a match made
  // without the # would show.
  w.Import(Page("<IMG SRC=\"a.gif\" USEMAP=\"m1\"><IMG SRC=\"a.gif\" USEMAP=\"#\">"
                "<IMG SRC=\"a.gif\" USEMAP=\"\"><IMG SRC=\"a.gif\"><!-- <IMG USEMAP=\"#c\"> -->"
                "<MAP NAME=\"m1\"></MAP>"));
  EXPECT_EQ(w.MapCount(), 0);
  EXPECT_TRUE(w.Ui.Shown.empty());
}

TEST(ImportHtml, BlocksAreMatchedByNameWhereverTheyStand) {
  TPageWorld w;
  w.Import(Page("<AREA COORDS=\"9,9,9,9\">\r\n"
                "<MAP NAME=\"M\">\r\n<AREA ID=\"first\" COORDS=\"1,1,2,2\">\r\n</MAP>\r\n"
                "<AREA ID=\"outside\" COORDS=\"9,9,9,9\">\r\n"
                "<MAP NAME=\"m\">\r\n<AREA ID=\"second\" COORDS=\"1,1,2,2\">\r\n</MAP>\r\n"
                "<IMG SRC=\"a.gif\" USEMAP=\"#m\">\r\n<IMG SRC=\"b.gif\" USEMAP=\"#M\">"));
  ASSERT_EQ(w.MapCount(), 2);
  EXPECT_EQ(w.MapAt(0).Name(), "m");
  // The name is taken: the second map keeps its generated name but reads the same block.
  EXPECT_EQ(w.MapAt(1).Name(), "Map1");
  // Names are matched without regard to case and the first block wins, so both images read the
  // block named M. The areas outside the blocks and the one in the second block must not turn up.
  for (int i = 0; i < 2; ++i) {
    ASSERT_EQ(w.LayerOf(i).ChildCount(), 1);
    EXPECT_EQ(w.AreaAt(i, 0).Name(), "first");
  }
  // The map imported last is left active.
  EXPECT_EQ(w.Doc.ActiveMap(), &w.MapAt(1));
  ExpectMirrors(w.Doc, w.Tree);
}

TEST(ImportHtml, MissingOrUnclosedBlockGivesAMapWithOneEmptyLayer) {
  // In all three pages the only image points to m1, which has no complete block, so one map with
  // an empty layer is due each time. Areas after an unclosed start tag must not be picked up.
  const std::vector<std::string> pages = {
      Page("<IMG SRC=\"a.gif\" USEMAP=\"#m1\">"),
      Page("<IMG SRC=\"a.gif\" USEMAP=\"#m1\">\r\n<MAP NAME=\"m1\">\r\n<AREA COORDS=\"1,1,2,2\">"),
      // The block of m1 would run into that of m2: m1 has none, m2 keeps its own area.
      Page("<IMG SRC=\"a.gif\" USEMAP=\"#m1\">\r\n<MAP NAME=\"m1\">\r\n<AREA ID=\"x\" "
           "COORDS=\"1,1,2,2\">\r\n<MAP NAME=\"m2\">\r\n<AREA ID=\"y\" COORDS=\"1,1,2,2\">\r\n"
           "</MAP>"),
  };
  for (const std::string& page : pages) {
    SCOPED_TRACE(page);
    TPageWorld w;
    w.Import(page);
    ASSERT_EQ(w.MapCount(), 1);
    ASSERT_EQ(w.MapAt(0).ChildCount(), 1);
    EXPECT_EQ(w.LayerOf(0).ChildCount(), 0);
    EXPECT_TRUE(w.Ui.Shown.empty());
  }
}

TEST(ImportHtml, AnUnclosedStartTagDoesNotHideALaterCompleteBlock) {
  TPageWorld w;
  // The first m1 tag meets another MAP tag before any end tag, so it has no block; the search has
  // to go on to the second one of the same name.
  w.Import(Page("<IMG SRC=\"a.gif\" USEMAP=\"#m1\">\r\n<MAP NAME=\"m1\">\r\n<P>text</P>\r\n"
                "<MAP NAME=\"m1\">\r\n<AREA ID=\"kept\" COORDS=\"1,1,2,2\">\r\n</MAP>"));
  ASSERT_EQ(w.LayerOf(0).ChildCount(), 1);
  EXPECT_EQ(w.AreaAt(0, 0).Name(), "kept");
}

TEST(ImportHtml, ReadsTheFileIntoEditorAndWorkingTextAsItIs) {
  TScratchFolder folder;
  TPageWorld w;
  // Relative picture names are resolved against this folder, so it must be set before the import.
  State().HtmlDir = folder.Path.string() + "/";
  // Bare line feeds and bytes outside ASCII show that nothing is converted on the way in. The last
  // escape ends at the < because that is no hex digit; a letter from A to F there would become
  // part of it.
  const std::string page = "<BODY>\n<IMG SRC=\"pic.gif\" USEMAP=\"#m1\">\n\xE9\xFF\x01</BODY>";
  const std::string file = folder.Write("page.htm", page);
  w.Editor.SetModified(true);

  EXPECT_TRUE(ImportHtml(w.Doc, file));
  EXPECT_EQ(w.Editor.GetText(), page);
  EXPECT_FALSE(w.Editor.Modified());  // what was typed before belonged to the old page
  EXPECT_EQ(w.Doc.Html.Text, page);
  ASSERT_EQ(w.MapCount(), 1);
  EXPECT_EQ(w.MapAt(0).ImageSrc(), folder.File("pic.gif"));
  EXPECT_FALSE(w.Doc.Busy());
  // The wait message must be the first thing the window is told, and by the end both the text and
  // the wait cursor must be gone.
  EXPECT_EQ(w.Main.Log.front(), "status 1 Wait please ...");
  EXPECT_EQ(w.Main.Status[1], "");
  EXPECT_FALSE(w.Main.WaitCursor);
}

TEST(ImportHtml, AFileThatCannotBeReadGivesAnEmptyPageWithoutMaps) {
  TScratchFolder folder;
  TPageWorld w;
  // Failing must still leave a usable document: empty texts, no maps and the busy state ended. A
  // folder can be named like a file but not read as one, so it has to fail in the same way.
  EXPECT_FALSE(ImportHtml(w.Doc, folder.File("missing.htm")));
  EXPECT_FALSE(ImportHtml(w.Doc, folder.Path.string()));  // a folder
  EXPECT_EQ(w.Editor.GetText(), "");
  EXPECT_EQ(w.Doc.Html.Text, "");
  EXPECT_EQ(w.MapCount(), 0);
  EXPECT_FALSE(w.Doc.Busy());
}

TEST(ImportHtml, SizeComesFromTheTagElseFromThePicture) {
  TScratchFolder folder;
  // A real picture of 7 by 5 with one frame, so that these numbers in a result can only have come
  // from the file.
  fixtures::TGifSpec gif{.Width = 7, .Height = 5, .Palette = fixtures::NumberedPalette(2)};
  gif.Frames.push_back(fixtures::GifFrame(7, 5, [](int, int) { return 0; }));
  folder.Write("pic.gif", fixtures::MakeGif(gif));
  struct TCase {
    const char* Size;
    int Width;
    int Height;
  };
  const std::vector<TCase> cases = {
      {"WIDTH=30 HEIGHT=20", 30, 20},
      {"", 7, 5},                          // no size in the tag: the picture's
      {"WIDTH=\"100%\" HEIGHT=x", 7, 5},   // no number: the picture's
      {"WIDTH=0 HEIGHT=\" 00\"", 0, 0},    // zero is a size
      {"WIDTH=-4 HEIGHT=12", 7, 12},       // a negative one is not
  };
  // Width and height are settled separately: -4 by 12 gives 7 from the picture and 12 from the
  // tag.
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Size);
    TPageWorld w;
    State().HtmlDir = folder.Path.string() + "/";
    w.Import(Page(std::string("<IMG SRC=\"pic.gif\" USEMAP=\"#m1\" ") + c.Size + ">"));
    EXPECT_EQ(w.MapAt(0).Width(), c.Width);
    EXPECT_EQ(w.MapAt(0).Height(), c.Height);
  }
  TPageWorld w;
  w.Import(Page("<IMG SRC=\"none.gif\" USEMAP=\"#m1\">"));
  EXPECT_TRUE(w.MapAt(0).Picture().Empty());
  // With neither a size in the tag nor a picture to measure, the size is zero.
  EXPECT_EQ(w.MapAt(0).Width(), 0);
}

// Each damaged page must be imported without changing its text, leave the expected number of maps
// and survive two synchronisations, all within two seconds.
TEST(ImportHtml, BadPagesGiveACleanResultAndSyncCleanly) {
  std::mt19937 random(11);
  std::string binary(64 * 1024, '\0');
  // The seed is fixed, so the same bytes are tried in every run.
  for (char& c : binary) c = static_cast<char>(random() % 256);
  std::string noEnd = "<IMG USEMAP=\"#m1\" SRC=a.gif ";
  noEnd.append(2 * 1024 * 1024, 'a');
  std::string strays(2 * 1024 * 1024, '<');
  // Were the end tag sought again for every start tag, this would take many seconds.
  std::string openMaps = "<IMG USEMAP=\"#m\">";
  // There are 20000 start tags but a single end tag, which only the last of them can claim.
  for (int i = 0; i < 20000; ++i) openMaps += "<MAP NAME=m>";
  openMaps += "</MAP>";
  struct TCase {
    const char* Name;
    std::string Page;
    int Maps;
    int Boxes;  // shown by the synchronisation
  };
  const std::vector<TCase> cases = {{"empty", "", 0, 0},
                                    {"binary", binary, 0, 0},
                                    // The open tag runs to the end; it has no block nor BODY.
                                    {"no >", noEnd, 1, 2},
                                    {"only <", strays, 0, 0},
                                    {"unclosed map tags", openMaps, 1, 0}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TPageWorld w;
    const auto started = std::chrono::steady_clock::now();
    w.Import(c.Page);
    EXPECT_EQ(w.Doc.Html.Text, c.Page);
    EXPECT_FALSE(w.Doc.Busy());
    EXPECT_EQ(w.MapCount(), c.Maps);
    // The number covers both synchronisations below, not each of them.
    w.ExpectBoxes(c.Boxes);
    SyncToSource(w.Doc);
    SyncToSource(w.Doc);
    EXPECT_EQ(w.Ui.Shown.size(), static_cast<std::size_t>(c.Boxes));
    // Without maps there is nothing to write, so the page must come back byte for byte.
    if (c.Maps == 0) {
      EXPECT_EQ(w.Editor.GetText(), c.Page);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
  }
}

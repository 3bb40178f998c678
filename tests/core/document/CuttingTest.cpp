/*
 * Cuts small maps along their cutlines and checks the image and page files this leaves in a
 * scratch folder. Most tests build a world with one map, add cutlines, queue the answer to the
 * confirmation box and call CutMap, then read the parts back from disk. Images are decoded and
 * compared pixel by pixel with a formula that gives each source pixel's index, and pages are
 * compared as text. The remaining tests call the helpers for names, cores, margins, source
 * rectangles, area choice and area tags directly. Coordinates are inclusive at both ends, so
 * neighbouring cores share the column or row of their cutline.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "document/Cutting.h"
#include "fakes/PictureFixtures.h"
#include "fakes/ScratchFolder.h"
#include "model/Lines.h"
#include "model/MapWorld.h"
#include "platform/FileError.h"
#include "fakes/PngWebPFixtures.h"
#include "platform/GifDecoder.h"
#include "platform/PngDecoder.h"
#include "platform/WebPDecoder.h"

using namespace zonemap;
using namespace zonemap::testmaps;

namespace {

// Every pixel of the test pictures tells where it came from: a part taken from the
// wrong columns or rows differs almost everywhere.
int Pattern(int x, int y) { return (7 * x + 13 * y) % 256; }

// Start of the confirmation question. The tests append the first part's page name and a closing
// bracket, so the naming rule is checked through the question too.
const std::string AskText = "Do you really want to cut the map?\r\n(Name of the first part is ";

// The document's page around map m's two tags; {IMG} and {MAP} mark where they stand.
std::string Fill(std::string page, const std::string& image, const std::string& block) {
  // Replaces the first occurrence of each mark. A page without one of the marks passes through
  // with that text left out, which the tests with marks in another order rely on as well.
  for (auto [mark, text] : {std::pair{std::string("{IMG}"), image}, {std::string("{MAP}"), block}}) {
    const std::size_t at = page.find(mark);
    if (at != std::string::npos) page.replace(at, mark.size(), text);
  }
  return page;
}

// The three paragraphs before, between and after the tags must turn up unchanged in each part
// page, so a split at the wrong place shows in the comparison.
const std::string PageFrame =
    "<HTML>\r\n<BODY>\r\n<P>before</P>\r\n{IMG}\r\n<P>between</P>\r\n{MAP}\r\n<P>after</P>\r\n"
    "</BODY>\r\n</HTML>\r\n";

// Joins the map world with a folder for the picture and the parts. Each test case builds a new
// one, so the file counts start from an empty folder.
struct TCutWorld : TMapWorld {
  TScratchFolder Folder;

  // Map m over the picture file pic.gif of the given pixel size, shown at that size,
  // whose pixel (x, y) has the index Pattern (x, y); its page is PageFrame.
  TMap& MapOverPicture(int width, int height) {
    // Pattern yields indices from 0 to 255, so the palette needs all 256 entries for each pixel to
    // be valid.
    fixtures::TGifSpec spec{width, height, fixtures::NumberedPalette(256), 0,
                            {fixtures::GifFrame(width, height, Pattern)}};
    const std::string file = Folder.Write("pic.gif", fixtures::MakeGif(spec));
    TMap& map = Map("m");
    map.SetImageSrc(file);
    // The AREA with COORDS 1,1,2,2 stands in the page text but not in the model. Its absence from
    // the expected parts shows that the block is rebuilt from the map's layers and not copied from
    // the page.
    Doc.Html.Text =
        Fill(PageFrame, "<IMG SRC=\"pic.gif\" USEMAP=\"#m\" WIDTH=" + std::to_string(width) +
                            " HEIGHT=" + std::to_string(height) + ">",
             "<MAP NAME=\"m\">\r\n     <AREA SHAPE=\"RECT\" COORDS=\"1,1,2,2\">\r\n</MAP>");
    return map;
  }

  // Answers the question with Yes and cuts.
  bool Cut() {
    // The answer has to be in place before CutMap runs, because the question comes up inside that
    // call.
    Ui.Answer(TMsgResult::Yes);
    return CutMap(Doc);
  }

  std::string Read(const std::string& name) const { return TScratchFolder::Read(Folder.File(name)); }
  // Decodes as GIF whatever the name says, so tests of PNG or WebP maps have to read the bytes and
  // pick their own decoder.
  TPicture PartImage(const std::string& name) const { return DecodeGif(Read(name)); }
};

// The part image holds exactly the indices of the source rectangle.
void ExpectPixelsFrom(const TPicture& part, TRect source, const std::function<int(int, int)>& index) {
  // A failed ASSERT leaves this helper but not the calling test, which goes on with its next
  // check.
  ASSERT_FALSE(part.Empty());
  // Both ends of the rectangle count: columns 0 to 140 make a part 141 pixels wide.
  ASSERT_EQ(part.Width(), source.Right - source.Left + 1);
  ASSERT_EQ(part.Height(), source.Bottom - source.Top + 1);
  for (int y = 0; y < part.Height(); ++y)
    for (int x = 0; x < part.Width(); ++x)
      ASSERT_EQ(part.Row(y)[x], index(source.Left + x, source.Top + y)) << "at " << x << "," << y;
}

}  // namespace

// A 200 x 100 map cut at x = 100 with cross links of 40 pixels.
TEST(CutMap, TwoPartsWithTheirImagesCrossLinksAndShiftedAreas) {
  TCutWorld w;
  TMap& map = w.MapOverPicture(200, 100);
  // Column 100 belongs to both cores, 0 to 100 on the left and 100 to 199 on the right.
  map.CutV().AddLine(100);
  TLayer& layer = w.Layer(map);
  w.Rect(layer, {10, 10, 50, 50}, "left");
  w.Rect(layer, {90, 20, 120, 40}, "both");
  w.Rect(layer, {150, 10, 190, 90}, "right");
  w.Circ(layer, 170, 50, 10, "round");
  // These defaults carry the expected values below: the prefix and the column letter give the
  // names ma1 and mb1, and the cross size gives the 40 pixel margins.
  ASSERT_EQ(map.Prefix, "m");
  ASSERT_TRUE(map.HorzLetter);
  ASSERT_EQ(map.CrossSize, 40);

  // Taken after the setup, which may itself change the flag, so that the comparison at the end
  // covers the cut alone.
  const bool modified = w.Doc.Modified();
  ASSERT_TRUE(w.Cut());

  ASSERT_EQ(w.Ui.Shown.size(), 1u);
  EXPECT_EQ(w.Ui.Shown[0].Text, AskText + "ma1.html)");
  EXPECT_EQ(w.Ui.Shown[0].Kind, TMsgKind::Confirmation);
  EXPECT_EQ(w.Ui.Shown[0].Buttons, mbYes | mbNo);

  // The left part runs 40 pixels past the cutline, to 100 + 40 = 140. The right part starts at 100
  // - 40 = 60 and ends at the picture's last column, 199.
  ExpectPixelsFrom(w.PartImage("ma1.gif"), {0, 0, 140, 99}, Pattern);
  ExpectPixelsFrom(w.PartImage("mb1.gif"), {60, 0, 199, 99}, Pattern);
  // The palette goes over unchanged.
  EXPECT_EQ(w.PartImage("ma1.gif").Palette(), map.Picture().Palette());

  // The link covers the margin strip from the cutline to column 140. Links stand before the areas,
  // and in HTML the first of two overlapping areas wins, so a click in columns 100 to 120 of
  // "both" leads to the neighbour.
  EXPECT_EQ(w.Read("ma1.html"),
            Fill(PageFrame, "<IMG SRC=\"ma1.gif\" USEMAP=\"#m\" WIDTH=141 HEIGHT=100 BORDER=\"0\">",
                 "<MAP NAME=\"m\">\r\n"
                 "    <AREA SHAPE=RECT COORDS=\"100,0,140,99\" HREF=\"mb1.html\" ALT=\"mb1.html\">\r\n"
                 "    <AREA ID=\"left\" SHAPE=\"RECT\" HREF=\"#\" COORDS=\"10,10, 50,50\">\r\n"
                 "    <AREA ID=\"both\" SHAPE=\"RECT\" HREF=\"#\" COORDS=\"90,20, 120,40\">\r\n"
                 "</MAP>"));
  // The part starts at picture column 60, so 60 is taken from each x: "both" moves from 90..120 to
  // 30..60 and the circle's centre from 170 to 110. The radius stays 10.
  EXPECT_EQ(w.Read("mb1.html"),
            Fill(PageFrame, "<IMG SRC=\"mb1.gif\" USEMAP=\"#m\" WIDTH=140 HEIGHT=100 BORDER=\"0\">",
                 "<MAP NAME=\"m\">\r\n"
                 "    <AREA SHAPE=RECT COORDS=\"0,0,40,99\" HREF=\"ma1.html\" ALT=\"ma1.html\">\r\n"
                 "    <AREA ID=\"both\" SHAPE=\"RECT\" HREF=\"#\" COORDS=\"30,20, 60,40\">\r\n"
                 "    <AREA ID=\"right\" SHAPE=\"RECT\" HREF=\"#\" COORDS=\"90,10, 130,90\">\r\n"
                 "    <AREA ID=\"round\" SHAPE=\"CIRCLE\" HREF=\"#\" COORDS=\"110,50,10\">\r\n"
                 "</MAP>"));
  EXPECT_EQ(w.Folder.EntryCount(), 5u);  // the picture and the four part files
  EXPECT_FALSE(w.Doc.Busy());
  EXPECT_EQ(w.Doc.Modified(), modified);
}

// Columns and rows count from 1. HorzLetter gives the letters to the column, otherwise the row
// gets them, and after z they go on with two: 27 is aa and 28 is ab. The picture's folder and
// extension are kept, even the case of ".GIF", while its base name gives way to prefix, column,
// row and suffix. A picture without an extension yields an image name without one, but the page
// still ends in ".html".
TEST(PartFileName, MarksPrefixSuffixFolderAndExtension) {
  struct TCase {
    bool HorzLetter;
    const char* Suffix;
    const char* Picture;
    int Column;
    int Row;
    const char* Image;
    const char* Page;
  };
  const TCase cases[] = {
      {true, "", "/site/img/pic.gif", 1, 1, "/site/img/ma1.gif", "/site/img/ma1.html"},
      {true, "", "/site/img/pic.gif", 2, 1, "/site/img/mb1.gif", "/site/img/mb1.html"},
      {false, "", "/site/img/pic.gif", 1, 1, "/site/img/m1a.gif", "/site/img/m1a.html"},
      {false, "", "/site/img/pic.gif", 2, 1, "/site/img/m2a.gif", "/site/img/m2a.html"},
      {false, "", "/site/img/pic.gif", 3, 28, "/site/img/m3ab.gif", "/site/img/m3ab.html"},
      {true, "_x", "/site/img/pic.GIF", 27, 12, "/site/img/maa12_x.GIF", "/site/img/maa12_x.html"},
      {true, "", "pic", 1, 2, "ma2", "ma2.html"},
  };
  for (const TCase& c : cases) {
    TMapWorld w;
    TMap& map = w.Map("m");
    map.HorzLetter = c.HorzLetter;
    map.Suffix = c.Suffix;
    // Only the name is wanted here: the file need not exist.
    map.SetImageSrc(c.Picture);
    EXPECT_EQ(PartFileName(map, c.Column, c.Row), c.Image) << c.Picture;
    EXPECT_EQ(PartHtmlName(map, c.Column, c.Row), c.Page) << c.Picture;
  }
}

// The question, the file names and the links between the parts must all follow the same naming
// rule, or a link would lead to a page that was not written.
TEST(CutMap, ColumnsInDigitsAndRowsInLettersWithoutHorzLetter) {
  TCutWorld w;
  TMap& map = w.MapOverPicture(200, 100);
  map.CutV().AddLine(100);
  map.HorzLetter = false;
  ASSERT_TRUE(w.Cut());
  EXPECT_EQ(w.Ui.Shown[0].Text, AskText + "m1a.html)");
  for (const char* name : {"m1a.gif", "m1a.html", "m2a.gif", "m2a.html"})
    EXPECT_TRUE(std::filesystem::exists(w.Folder.File(name))) << name;
  EXPECT_NE(w.Read("m1a.html").find("HREF=\"m2a.html\" ALT=\"m2a.html\""), std::string::npos);
}

// A negative cross size acts like zero. The parts still share the cutline's column, so the left
// one is 101 pixels wide and the right one 100.
TEST(CutMap, WithoutCrossSizePartsAreTheirCoresAndHaveNoLinks) {
  for (int crossSize : {0, -5}) {
    TCutWorld w;
    TMap& map = w.MapOverPicture(200, 100);
    map.CutV().AddLine(100);
    map.CrossSize = crossSize;
    ASSERT_TRUE(w.Cut());
    ExpectPixelsFrom(w.PartImage("ma1.gif"), {0, 0, 100, 99}, Pattern);
    ExpectPixelsFrom(w.PartImage("mb1.gif"), {100, 0, 199, 99}, Pattern);
    // Cross links are written with SHAPE=RECT unquoted and ordinary areas with quotes, so this
    // search finds links alone.
    for (const char* page : {"ma1.html", "mb1.html"})
      EXPECT_EQ(w.Read(page).find("SHAPE=RECT"), std::string::npos) << page;
    EXPECT_NE(w.Read("mb1.html").find("WIDTH=100 HEIGHT=100"), std::string::npos);
  }
}

// The middle part of a 3 x 3 grid links to all eight neighbours, clockwise from the
// left one; margins stop at the picture's edges and never pass a neighbour's width.
TEST(CutMap, EightCrossLinksInTheirOrder) {
  TCutWorld w;
  TMap& map = w.MapOverPicture(250, 240);
  map.CutV().AddLine(100);
  map.CutV().AddLine(200);
  map.CutH().AddLine(30);
  map.CutH().AddLine(120);
  map.CrossSize = 40;
  // With CrossAltName off, the links carry the fixed CrossAlt text instead of the name of the page
  // they lead to.
  map.CrossAltName = false;
  map.CrossAlt = "next";

  const TRect core = PartCore(map, 2, 2);
  EXPECT_EQ(core, (TRect{100, 30, 200, 120}));
  // The margins stand in the order left, top, right, bottom. The row above spans only 0 to 30, so
  // the top margin is 30 although the cross size is 40.
  EXPECT_EQ(PartMargins(map, core), (TPartMargins{40, 30, 40, 40}));
  EXPECT_EQ(PartMargins(map, PartCore(map, 3, 3)), (TPartMargins{40, 40, 0, 0}));
  EXPECT_EQ(PartMargins(map, PartCore(map, 1, 1)), (TPartMargins{0, 0, 40, 40}));

  ASSERT_TRUE(w.Cut());
  // The picture, plus a page and an image for each of the nine parts: 1 + 2 * 9 = 19.
  EXPECT_EQ(w.Folder.EntryCount(), 19u);
  const std::string page = w.Read("mb2.html");
  // The part's origin is picture pixel (60, 0), that is the core's corner (100, 30) less the
  // margins 40 and 30. The core thus lies at 40..140 by 30..120 in the part, and the links fill
  // the frame around it.
  const std::string links =
      "<MAP NAME=\"m\">\r\n"
      "    <AREA SHAPE=RECT COORDS=\"0,30,40,120\" HREF=\"ma2.html\" ALT=\"next\">\r\n"
      "    <AREA SHAPE=RECT COORDS=\"0,0,40,30\" HREF=\"ma1.html\" ALT=\"next\">\r\n"
      "    <AREA SHAPE=RECT COORDS=\"40,0,140,30\" HREF=\"mb1.html\" ALT=\"next\">\r\n"
      "    <AREA SHAPE=RECT COORDS=\"140,0,180,30\" HREF=\"mc1.html\" ALT=\"next\">\r\n"
      "    <AREA SHAPE=RECT COORDS=\"140,30,180,120\" HREF=\"mc2.html\" ALT=\"next\">\r\n"
      "    <AREA SHAPE=RECT COORDS=\"140,120,180,160\" HREF=\"mc3.html\" ALT=\"next\">\r\n"
      "    <AREA SHAPE=RECT COORDS=\"40,120,140,160\" HREF=\"mb3.html\" ALT=\"next\">\r\n"
      "    <AREA SHAPE=RECT COORDS=\"0,120,40,160\" HREF=\"ma3.html\" ALT=\"next\">\r\n"
      "</MAP>";
  EXPECT_NE(page.find(links), std::string::npos) << page;
  EXPECT_NE(page.find("<IMG SRC=\"mb2.gif\" USEMAP=\"#m\" WIDTH=181 HEIGHT=161 "),
            std::string::npos);
  // The core 100..200 by 30..120 widened by its margins gives 60..240 by 0..160, hence the 181 x
  // 161 in the IMG tag.
  ExpectPixelsFrom(w.PartImage("mb2.gif"), {60, 0, 240, 160}, Pattern);
  ExpectPixelsFrom(w.PartImage("mc3.gif"), {160, 80, 249, 239}, Pattern);
}

// "Full" wants the whole area inside the core, edges included. "Part" is content with one shared
// pixel: an area starting at column 100 meets the left core, one starting at 101 does not, nor
// does one ending at column -1. "All" takes areas that lie nowhere near the part.
TEST(AreaInPart, CutTypeDecidesWhichAreasAPartHolds) {
  // Core of the left part: (0, 0, 100, 99).
  const TRect left{0, 0, 100, 99};
  struct TCase {
    const char* CutType;
    TRect Area;
    bool In;
  } const cases[] = {
      {"Full", {10, 10, 50, 50}, true},    {"Full", {90, 10, 120, 50}, false},
      {"Full", {0, 0, 100, 99}, true},     {"Full", {150, 10, 190, 50}, false},
      {"Part", {90, 10, 120, 50}, true},   {"Part", {100, 10, 120, 50}, true},
      {"Part", {101, 10, 120, 50}, false}, {"Part", {-20, -20, -1, 50}, false},
      {"All", {150, 10, 190, 50}, true},   {"All", {5000, 5000, 5001, 5001}, true},
      // Anything but "All" and "Full" counts as "Part".
      {"part", {100, 10, 120, 50}, true},  {"", {101, 10, 120, 50}, false},
  };
  for (const TCase& c : cases) {
    TMapWorld w;
    TMap& map = w.Map("m");
    map.CutType = c.CutType;
    EXPECT_EQ(AreaInPart(map, c.Area, left), c.In)
        << c.CutType << " " << c.Area.Left << "," << c.Area.Top << "," << c.Area.Right << ","
        << c.Area.Bottom;
  }
}

// Areas are judged by the core and not by the image with its margins. "cross" ends at column 120,
// well inside the left image of 0..140, yet "Full" leaves it out of both parts. "edge" ends at
// column 100 and so is wholly in the left core, and under "Part" it also counts for the right one.
TEST(CutMap, CutTypeAndExportableDecideTheAreasOfEachPart) {
  struct TCase {
    const char* CutType;
    const char* InA;
    const char* InB;
  } const cases[] = {
      {"Full", "left edge", "right"},
      {"Part", "left cross edge", "cross edge right"},
      {"All", "left cross edge right", "left cross edge right"},
  };
  for (const TCase& c : cases) {
    TCutWorld w;
    TMap& map = w.MapOverPicture(200, 100);
    map.CutV().AddLine(100);
    map.CutType = c.CutType;
    TLayer& shown = w.Layer(map);
    w.Rect(shown, {10, 10, 50, 50}, "left");
    w.Rect(shown, {90, 20, 120, 40}, "cross");
    w.Rect(shown, {60, 60, 100, 80}, "edge");  // touches the cutline from the left
    w.Rect(shown, {150, 10, 190, 90}, "right");
    TLayer& hidden = w.Layer(map);
    // Areas of a layer that is not exportable stay out of the parts even with "All", so neither
    // "private" nor "wide" is in the expected lists.
    hidden.SetExportable(false);
    w.Rect(hidden, {20, 20, 30, 30}, "private");
    w.Rect(hidden, {20, 20, 180, 30}, "wide");
    ASSERT_TRUE(w.Cut());

    for (auto [page, expected] : {std::pair{"ma1.html", c.InA}, {"mb1.html", c.InB}}) {
      const std::string text = w.Read(page);
      std::string ids;
      // Collects the IDs in page order. Stepping over the four characters of the mark is what
      // moves the search on; without it the same match would come back for ever. Cross links have
      // no ID and do not show up.
      for (std::size_t at = 0; (at = text.find("ID=\"", at)) != std::string::npos;) {
        at += 4;
        if (!ids.empty()) ids += ' ';
        ids += text.substr(at, text.find('"', at) - at);
      }
      EXPECT_EQ(ids, expected) << c.CutType << " " << page;
    }
  }
}

// Lines on the first or last column or row would split off parts one pixel wide or high. They are
// removed from the map itself, as its line lists show afterwards, and the numbering then starts
// with the real left half.
TEST(CutMap, CutlinesOnTheEdgesAreDroppedFirst) {
  TCutWorld w;
  TMap& map = w.MapOverPicture(200, 100);
  for (int x : {0, 100, 199}) map.CutV().AddLine(x);
  for (int y : {0, 99}) map.CutH().AddLine(y);
  ASSERT_TRUE(w.Cut());
  EXPECT_EQ(map.CutV().LinesText(), "100");
  EXPECT_EQ(map.CutH().LinesText(), "");
  EXPECT_EQ(w.Folder.EntryCount(), 5u);
  ExpectPixelsFrom(w.PartImage("mb1.gif"), {60, 0, 199, 99}, Pattern);
}

TEST(CutMap, RefusalsShowTheirMessageAndWriteNothing) {
  struct TCase {
    const char* What;
    // Fills a new world for one refusal. The setup may write a picture of its own, so the files
    // are counted after it has run.
    std::function<void(TCutWorld&)> Setup;
    const char* Text;
    TMsgKind Kind;
  };
  const TCase cases[] = {
      {"no map", [](TCutWorld&) {}, "There is no active map.\r\nThere is nothing to cut!",
       TMsgKind::Warning},
      {"zero width",
       [](TCutWorld& w) {
         // Without a picture and with only the height set, the width stays zero. The cutline is
         // there so that the refusal cannot come from a lack of lines.
         TMap& map = w.Map("m");
         map.SetHeight(100);
         map.CutV().AddLine(50);
       },
       "Cannot cut map with zero width or height", TMsgKind::Warning},
      {"zero height",
       [](TCutWorld& w) {
         TMap& map = w.Map("m");
         map.SetWidth(100);
         map.CutV().AddLine(50);
       },
       "Cannot cut map with zero width or height", TMsgKind::Warning},
      {"JPEG picture",
       [](TCutWorld& w) {
         const std::string file =
             w.Folder.Write("pic.jpg", fixtures::MakeJpeg(40, 20, [](int, int) { return TRgb{}; }));
         TMap& map = w.Map("m");
         map.SetImageSrc(file);
         map.CutV().AddLine(20);
       },
       "This version of Zonemap does not cut Jpeg images", TMsgKind::Information},
      // Its parts could only be written in another format under the JPEG's name.
      {"JPEG picture that is not there",
       [](TCutWorld& w) {
         TMap& map = w.Map("m");
         map.SetImageSrc(w.Folder.File("missing.jpeg"));
         map.SetWidth(40);
         map.SetHeight(20);
         map.CutV().AddLine(20);
       },
       "This version of Zonemap does not cut Jpeg images", TMsgKind::Information},
      {"no cutlines", [](TCutWorld& w) { w.MapOverPicture(200, 100); },
       "There is no cutlines. There is nothing to cut!\r\nUse Save command to save file",
       TMsgKind::Warning},
      {"edge cutlines only",
       [](TCutWorld& w) {
         // 0 and 199 are the outer columns and 99 is the last row, so no line is left once the
         // edge lines are dropped.
         TMap& map = w.MapOverPicture(200, 100);
         map.CutV().AddLine(0);
         map.CutV().AddLine(199);
         map.CutH().AddLine(99);
       },
       "There is no cutlines. There is nothing to cut!\r\nUse Save command to save file",
       TMsgKind::Warning},
  };
  for (const TCase& c : cases) {
    TCutWorld w;
    c.Setup(w);
    const std::size_t files = w.Folder.EntryCount();
    // Only an OK is given, since a refusal has to come before the Yes or No question. The check on
    // the buttons confirms which box was shown.
    w.Ui.Answer(TMsgResult::OK);
    EXPECT_FALSE(CutMap(w.Doc)) << c.What;
    ASSERT_EQ(w.Ui.Shown.size(), 1u) << c.What;
    EXPECT_EQ(w.Ui.Shown[0].Text, c.Text) << c.What;
    EXPECT_EQ(w.Ui.Shown[0].Kind, c.Kind) << c.What;
    EXPECT_EQ(w.Ui.Shown[0].Buttons, mbOK) << c.What;
    EXPECT_EQ(w.Folder.EntryCount(), files) << c.What;
  }
}

TEST(CutMap, NoToTheQuestionWritesNothing) {
  TCutWorld w;
  w.MapOverPicture(200, 100).CutV().AddLine(100);
  w.Ui.Answer(TMsgResult::No);
  EXPECT_FALSE(CutMap(w.Doc));
  // The one file is the source picture that the setup wrote.
  EXPECT_EQ(w.Folder.EntryCount(), 1u);
  EXPECT_FALSE(w.Doc.Busy());
}

// The map's coordinates are display pixels; the parts take the picture's own pixels
// behind them, rounded half to even.
TEST(CutMap, PictureOfAnotherSizeIsCutAlongScaledRectangles) {
  // The rounding works on the edge just past the last pixel. The part ma1 shows columns 0..140 and
  // rows 0..90, so at half size its edges are 141 / 2 = 70.5 and 91 / 2 = 45.5, which round to 70
  // and 46 and give the last pixels 69 and 45. The second row starts at 50 - 40 = 10, which
  // becomes 5 at half size and 15 at one and a half.
  struct TCase {
    int PictureWidth, PictureHeight;
    TRect A1, B1, A2, B2;
  } const cases[] = {
      // Half the display size: 70.5 goes down to 70, 45.5 up to 46.
      {100, 50, {0, 0, 69, 45}, {30, 0, 99, 45}, {0, 5, 69, 49}, {30, 5, 99, 49}},
      // One and a half times: 211.5 goes up to 212, 136.5 down to 136.
      {300, 150, {0, 0, 211, 135}, {90, 0, 299, 135}, {0, 15, 211, 149}, {90, 15, 299, 149}},
  };
  for (const TCase& c : cases) {
    TCutWorld w;
    TMap& map = w.MapOverPicture(c.PictureWidth, c.PictureHeight);
    // Loading the picture gives the map the picture's size, so the display size has to be set
    // afterwards.
    map.SetWidth(200);
    map.SetHeight(100);
    map.CutV().AddLine(100);
    map.CutH().AddLine(50);
    ASSERT_TRUE(w.Cut());
    ExpectPixelsFrom(w.PartImage("ma1.gif"), c.A1, Pattern);
    ExpectPixelsFrom(w.PartImage("mb1.gif"), c.B1, Pattern);
    ExpectPixelsFrom(w.PartImage("ma2.gif"), c.A2, Pattern);
    ExpectPixelsFrom(w.PartImage("mb2.gif"), c.B2, Pattern);
    // The pages show the parts at their display size all the same.
    EXPECT_NE(w.Read("ma1.html").find("WIDTH=141 HEIGHT=91"), std::string::npos);
  }
}

// Display columns are worth a tenth of a picture pixel here. The first core, 0..1, has the edges 0
// and 0.2, which both round to 0, so it is widened to pixel 0. The second, 1..10, goes from 0.1 to
// 1.1 and also gets pixel 0; the third, 10..19, goes from 1 to 2 and gets pixel 1.
TEST(PartSourceRect, APartNarrowerThanOnePicturePixelStillGetsOne) {
  TCutWorld w;
  TMap& map = w.MapOverPicture(2, 1);
  map.SetWidth(20);
  map.SetHeight(10);
  map.CrossSize = 0;
  map.CutV().AddLine(1);
  map.CutV().AddLine(10);
  EXPECT_EQ(PartSourceRect(map, PartCore(map, 1, 1)), (TRect{0, 0, 0, 0}));
  EXPECT_EQ(PartSourceRect(map, PartCore(map, 2, 1)), (TRect{0, 0, 0, 0}));
  EXPECT_EQ(PartSourceRect(map, PartCore(map, 3, 1)), (TRect{1, 0, 1, 0}));
  ASSERT_TRUE(w.Cut());
  ExpectPixelsFrom(w.PartImage("ma1.gif"), {0, 0, 0, 0}, Pattern);
}

TEST(CutMap, PictureThatFailedToLoadGivesWhitePartsOfTheirSize) {
  TCutWorld w;
  TMap& map = w.Map("m");
  map.SetImageSrc(w.Folder.File("missing.gif"));
  ASSERT_TRUE(map.Picture().Empty());
  // With no picture to take a size from, the map needs one set by hand, or the cut would be
  // refused for zero width or height.
  map.SetWidth(200);
  map.SetHeight(100);
  map.CutV().AddLine(100);
  w.Doc.Html.Text = "<IMG USEMAP=\"#m\"><MAP NAME=\"m\"></MAP>";
  ASSERT_TRUE(w.Cut());
  // Blank parts hold index 0 throughout and palette entry 0 is white. As the colour is the same
  // everywhere, the rectangles below matter for their size only.
  const auto white = [](int, int) { return 0; };
  ExpectPixelsFrom(w.PartImage("ma1.gif"), {0, 0, 140, 99}, white);
  ExpectPixelsFrom(w.PartImage("mb1.gif"), {0, 0, 139, 99}, white);
  EXPECT_EQ(w.PartImage("mb1.gif").Palette()[0], (TRgb{255, 255, 255}));
}

// A PNG map gives PNG parts and a WebP map lossless WebP parts: an indexed PNG's parts
// keep its indices, palette and transparency, an RGB picture's parts its pixels.
TEST(CutMap, PngAndWebPMapsWritePartsInTheirOwnFormatWithoutLoss) {
  using fixtures::TRgba;
  // Red holds the column and green twice the row. With x up to 199 and 2 * y up to 198 both fit
  // into a byte, so no value wraps round.
  auto rgb = [](int x, int y) {
    return TRgba{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y * 2),
                 static_cast<std::uint8_t>(Pattern(x, y))};
  };
  fixtures::TPngSpec indexed{200, 100, PNG_COLOR_TYPE_PALETTE, 8};
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x) indexed.Samples.push_back(static_cast<std::uint16_t>(Pattern(x, y)));
  indexed.Palette = fixtures::NumberedPalette(256);
  // Covers the first three palette entries. PNG lets this list be shorter than the palette and
  // treats the remaining entries as opaque.
  indexed.PaletteAlpha = {0, 10, 200};
  fixtures::TPngSpec truecolour{200, 100, PNG_COLOR_TYPE_RGB, 8};
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x) {
      const TRgba c = rgb(x, y);
      truecolour.Samples.insert(truecolour.Samples.end(), {c.R, c.G, c.B});
    }
  struct TCase {
    const char* Name;
    std::string Bytes;
    // The decoder that fits the case's format, so that one loop can check PNG and WebP parts
    // alike.
    TPicture (*Decode)(std::string_view, const TPictureProgress&);
  };
  const TCase cases[] = {
      {"pic.png", fixtures::MakePng(indexed), DecodePng},
      {"pic.png", fixtures::MakePng(truecolour), DecodePng},
      {"pic.webp", fixtures::MakeWebP(200, 100, rgb, true), DecodeWebP},
  };
  for (const TCase& c : cases) {
    TCutWorld w;
    TMap& map = w.Map("m");
    map.SetImageSrc(w.Folder.Write(c.Name, c.Bytes));
    const TPicture& picture = map.Picture();
    ASSERT_EQ(map.Width(), 200) << c.Name;
    map.CutV().AddLine(100);
    w.Doc.Html.Text = "<IMG USEMAP=\"#m\"><MAP NAME=\"m\"></MAP>";
    ASSERT_TRUE(w.Cut()) << c.Name;

    const std::string extension = std::filesystem::path(c.Name).extension().string();
    // Pairs each part with its first column in the picture: 0 for the left one and 100 - 40 = 60
    // for the right one.
    for (auto [part, left] : {std::pair{std::string("ma1"), 0}, {std::string("mb1"), 60}}) {
      const std::string what = c.Name + (" " + part);
      const TPicture image = c.Decode(w.Read(part + extension), {});
      // Comparing the formats catches an indexed picture that comes back as RGB, which equal
      // colours alone would hide.
      ASSERT_EQ(image.Format(), picture.Format()) << what;
      ASSERT_EQ(image.Width(), part == "ma1" ? 141 : 140) << what;
      ASSERT_EQ(image.Height(), 100) << what;
      // Rows are spans of bytes, so columns and widths must be multiplied by the pixel size before
      // they can be used as offsets. An indexed picture has one byte for each pixel.
      const int bytes = picture.BytesPerPixel();
      for (int y = 0; y < 100; ++y)
        ASSERT_TRUE(std::ranges::equal(image.Row(y), picture.Row(y).subspan(left * bytes, image.Width() * bytes)))
            << what << " row " << y;
      EXPECT_EQ(image.Palette(), picture.Palette()) << what;
      EXPECT_EQ(image.PaletteAlpha(), picture.PaletteAlpha()) << what;
      EXPECT_NE(w.Read(part + ".html").find("<IMG SRC=\"" + part + extension + "\""),
                std::string::npos)
          << what;
    }
  }
}

TEST(CutMap, APngMapWhosePictureFailedToLoadGivesWhitePngParts) {
  TCutWorld w;
  TMap& map = w.Map("m");
  map.SetImageSrc(w.Folder.File("missing.png"));
  map.SetWidth(20);
  map.SetHeight(10);
  map.CutV().AddLine(10);
  w.Doc.Html.Text = "<IMG USEMAP=\"#m\"><MAP NAME=\"m\"></MAP>";
  ASSERT_TRUE(w.Cut());
  const TPicture part = DecodePng(w.Read("ma1.png"));
  // The right margin stops at the map's last column, so the part spans all 20 columns. This check
  // also guards the buffer below: it ends the test before ArgbRow could write more than 20 values.
  ASSERT_EQ(part.Width(), 20);
  std::uint32_t argb[20];
  part.ArgbRow(5, argb);
  EXPECT_EQ(argb[7], 0xFFFFFFFFu);
}

// Everything of the page but the map's own two tags goes into every part, byte for
// byte: other maps' tags, a block standing before its image, LF line breaks.
TEST(CutMap, PartPagesKeepTheRestOfThePage) {
  TCutWorld w;
  TMap& map = w.MapOverPicture(200, 100);
  map.CutV().AddLine(100);
  map.CrossSize = 0;
  TMap& other = w.Map("other");
  w.Rect(w.Layer(other), {1, 1, 5, 5}, "o1");
  // CutMap works on the active map, so "m" is made active after the second map has been added.
  map.SetActive(true);
  // Map names match without regard to case.
  const std::string page = "<html>\n<body>\n{MAP}\n"
                           "<IMG SRC=\"o.gif\" USEMAP=\"#other\" WIDTH=10 HEIGHT=10>\n"
                           "<!-- <IMG SRC=\"x.gif\"> -->\n{IMG}\n<MAP NAME=\"other\">\n     <AREA "
                           "HREF=\"stale.html\">\n</MAP>\n</body>\n</html>";
  // The old tags differ from the new ones in case, name and border. The parts must hold freshly
  // written tags with the map's own name "m" and BORDER 0, and the new block must use the page's
  // LF breaks.
  w.Doc.Html.Text = Fill(page, "<img src=\"pic.gif\" usemap=\"#M\" border=2>",
                         "<map name=\"M\">\n<area href=\"old.html\" coords=\"1,2,3,4\">\n</map>");
  const std::string before = w.Doc.Html.Text;
  ASSERT_TRUE(w.Cut());
  EXPECT_EQ(w.Read("mb1.html"),
            Fill(page, "<IMG SRC=\"mb1.gif\" USEMAP=\"#m\" WIDTH=100 HEIGHT=100 BORDER=\"0\">",
                 "<MAP NAME=\"m\">\n</MAP>"));
  // The cut writes its tags into the parts and leaves the document's own text as it was.
  EXPECT_EQ(w.Doc.Html.Text, before);
}

// Each case lacks a tag the split looks for, and the expected page shows where the part's own tag
// then goes. With the cross size at 0 and no areas, the block is just its two tags, so only
// positions and line breaks can differ.
TEST(SplitPage, MissingTagsAndBlocks) {
  struct TCase {
    const char* What;
    std::string Page;
    int Boxes;  // information boxes shown
    const char* Expected;  // the part page; {IMG} and {MAP} are the part's tags
  } const cases[] = {
      // The part's IMG tag goes to the very start of the page.
      {"no IMG tag", "<BODY>\r\n<P>x</P>\r\n<MAP NAME=\"m\"></MAP>\r\n</BODY>", 0,
       "{IMG}<BODY>\r\n<P>x</P>\r\n{MAP}\r\n</BODY>"},
      {"no IMG tag, block first in the page", "<MAP NAME=\"m\"></MAP>\r\n<BODY></BODY>", 0,
       "{IMG}{MAP}\r\n<BODY></BODY>"},
      // The block is put in before the BODY end tag, with its message; the line break
      // that came in with it belongs to it and stays out of the part.
      {"no block", "<BODY>\r\n<IMG USEMAP=\"#m\">\r\n</BODY>", 1,
       "<BODY>\r\n{IMG}\r\n{MAP}</BODY>"},
      // Without a BODY end tag the block comes in at the very start, before the image.
      {"no block and no BODY end tag", "<P>x</P>\r\n<IMG USEMAP=\"#m\">\r\n<P>y</P>", 2,
       "{MAP}<P>x</P>\r\n{IMG}\r\n<P>y</P>"},
  };
  for (const TCase& c : cases) {
    TCutWorld w;
    TMap& map = w.MapOverPicture(200, 100);
    map.CutV().AddLine(100);
    map.CrossSize = 0;
    // Must follow MapOverPicture, which puts its own page into the same field.
    w.Doc.Html.Text = c.Page;
    w.Ui.Answer(TMsgResult::Yes);
    for (int i = 0; i < c.Boxes; ++i) w.Ui.Answer(TMsgResult::OK);
    ASSERT_TRUE(CutMap(w.Doc)) << c.What;
    // The question itself counts as one box on top of the information boxes.
    EXPECT_EQ(w.Ui.Shown.size(), static_cast<std::size_t>(c.Boxes) + 1) << c.What;
    EXPECT_EQ(w.Read("ma1.html"),
              Fill(c.Expected, "<IMG SRC=\"ma1.gif\" USEMAP=\"#m\" WIDTH=101 HEIGHT=100 BORDER=\"0\">",
                   "<MAP NAME=\"m\">\r\n</MAP>"))
        << c.What;
  }
}

TEST(SplitPage, TakesTheEditorsTextWhileTheSourcePageIsShown) {
  TCutWorld w;
  TMap& map = w.MapOverPicture(200, 100);
  map.CutV().AddLine(100);
  map.CrossSize = 0;
  // Doc.Html.Text still holds the page from MapOverPicture. The word "typed" in the part therefore
  // proves that the editor's lines were used. That text has no line break of its own, and the new
  // block gets CRLF.
  w.Doc.Html.Lines->SetText("<BODY>typed <IMG USEMAP=\"#m\"> <MAP NAME=\"m\"></MAP></BODY>");
  w.Main.HtmlPage = true;
  ASSERT_TRUE(w.Cut());
  EXPECT_EQ(w.Read("ma1.html"),
            "<BODY>typed <IMG SRC=\"ma1.gif\" USEMAP=\"#m\" WIDTH=101 HEIGHT=100 BORDER=\"0\"> "
            "<MAP NAME=\"m\">\r\n</MAP></BODY>");
}

// Adds -5 to each x and 100 to each y, so (10, 10) becomes (5, 110), and repeats the first point
// at the end to close the polygon. A value that already has single quotes keeps them and gets no
// double ones. An attribute with an empty name is written as its bare value, as NOHREF shows.
TEST(ShiftedAreaTag, TableAttributesShiftedCoordsThenTheOtherAttributes) {
  TMapWorld w;
  TMap& map = w.Map("m");
  TLayer& layer = w.Layer(map);
  TPolyArea& poly = w.Poly(layer, {{10, 10}, {30, 10}, {20, 40}}, "p");
  poly.SetAttr(AreaAttrIndex::Href, "a b.html");
  poly.SetAttr(AreaAttrIndex::Alt, "'quoted'");
  poly.SetAttr(AreaAttrIndex::OnMouseUp, "go()");
  poly.OtherAttrs().AddItem(TAttrList::NewAttr("", "NOHREF"));
  poly.OtherAttrs().AddItem(TAttrList::NewAttr("DATA-X", "1"));
  EXPECT_EQ(ShiftedAreaTag(poly, -5, 100),
            "    <AREA ID=\"p\" SHAPE=\"POLY\" HREF=\"a b.html\" ALT='quoted' OnMouseUp=\"go()\" "
            "COORDS=\"5,110, 25,110, 15,140, 5,110\" NOHREF DATA-X=\"1\">");
}

TEST(CutMap, FailedWriteEndsTheCutAndKeepsWhatWasWritten) {
  TCutWorld w;
  TMap& map = w.MapOverPicture(200, 100);
  map.CutV().AddLine(100);
  // A folder in the place of the second part's page.
  std::filesystem::create_directory(w.Folder.File("mb1.html"));
  w.Ui.Answer(TMsgResult::Yes);
  try {
    CutMap(w.Doc);
    // Reached only if CutMap returns normally. The try block is written out because the
    // exception's file name is checked too.
    ADD_FAILURE() << "no error";
  } catch (const EFileError& error) {
    EXPECT_EQ(error.FileName(), w.Folder.File("mb1.html"));
  }
  EXPECT_TRUE(std::filesystem::exists(w.Folder.File("ma1.html")));
  EXPECT_TRUE(std::filesystem::exists(w.Folder.File("ma1.gif")));
  // Within a part the page is written before the image, so a failed page leaves no image behind.
  EXPECT_FALSE(std::filesystem::exists(w.Folder.File("mb1.gif")));
  // The busy state must end on the way out through an exception as well.
  EXPECT_FALSE(w.Doc.Busy());
}

TEST(CopyBitmapPart, CopiesTheRectangleAndGivesIndexZeroOffThePicture) {
  TScratchFolder folder;
  TPicture picture = TPicture::MakeIndexed(4, 3, fixtures::NumberedPalette(16), 3);
  // The indices run from 1 to 12, so none is 0 and a 0 in a copy can only come from outside the
  // picture. They also stay below the palette's 16 entries.
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) picture.Row(y)[x] = static_cast<std::uint8_t>(1 + x + 4 * y);
  const std::string file = folder.File("part.gif");

  CopyBitmapPart(picture, {1, 1, 2, 2}, file);
  TPicture part = DecodeGif(TScratchFolder::Read(file));
  ExpectPixelsFrom(part, {1, 1, 2, 2}, [](int x, int y) { return 1 + x + 4 * y; });
  EXPECT_EQ(part.Palette(), picture.Palette());
  EXPECT_EQ(part.TransparentIndex(), 3);

  // A rectangle reaching past the picture reads nothing outside it.
  CopyBitmapPart(picture, {-1, 2, 4, 3}, file);
  ExpectPixelsFrom(DecodeGif(TScratchFolder::Read(file)), {-1, 2, 4, 3}, [](int x, int y) {
    return x >= 0 && x < 4 && y < 3 ? 1 + x + 4 * y : 0;
  });

  // With inclusive ends, a right edge one less than the left means width 0, and likewise for the
  // height. Both are reported as a file error that names the target.
  for (TRect empty : {TRect{2, 0, 1, 2}, TRect{0, 2, 3, 1}}) {
    try {
      CopyBitmapPart(picture, empty, folder.File("empty.gif"));
      ADD_FAILURE() << "no error";
    } catch (const EFileError& error) {
      EXPECT_EQ(error.FileName(), folder.File("empty.gif"));
    }
  }
  // The second copy replaced part.gif, and the refused ones left no empty.gif behind.
  EXPECT_EQ(folder.EntryCount(), 1u);
}

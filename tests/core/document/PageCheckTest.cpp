#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "document/PageCheck.h"
#include "document/PageWorld.h"
#include "document/Project.h"
#include "fakes/ScratchFolder.h"

using namespace zonemap;
using namespace zonemap::testpages;

namespace {

// The page lies in /site/, beside a.html, sub/a b.html and two pictures.
TCheckFiles SiteFiles() {
  TCheckFiles files;
  files.BaseDir = "/site/";
  files.Exists = [](const std::string& path) {
    static const std::set<std::string> existing = {"/site/a.html", "/site/sub/a b.html"};
    return existing.count(path) > 0;
  };
  files.PictureSize = [](const std::string& path) -> std::optional<std::pair<int, int>> {
    if (path == "/site/pic.gif") return std::make_pair(100, 50);
    return std::nullopt;
  };
  return files;
}

std::vector<std::string> Lines(const std::vector<TPageFinding>& findings) {
  std::vector<std::string> lines;
  for (const TPageFinding& finding : findings) lines.push_back(FindingLine("p.html", finding));
  return lines;
}

std::vector<std::string> CheckPage(const std::string& page) {
  return Lines(CheckPageText(page, SiteFiles()));
}

// Line 1 the IMG of map m (100x100), line 2 the MAP, the areas from line 3 on.
std::string MapPage(const std::string& areas) {
  return "<img src=\"pic.gif\" usemap=\"#m\" width=100 height=100 alt=\"Plan\">\n"
         "<map name=\"m\">\n" +
         areas + "</map>\n";
}

struct TCheckCase {
  const char* Name;
  std::string Page;
  std::vector<std::string> Expected;
};

class PageCheckCases : public testing::TestWithParam<TCheckCase> {};

TEST_P(PageCheckCases, GiveTheExactLines) {
  EXPECT_EQ(CheckPage(GetParam().Page), GetParam().Expected);
}

const TCheckCase Cases[] = {
    {"CleanPage",
     "<html>\r\n<body>\r\n" +
         MapPage("<area shape=rect coords=\"0,0,50,50\" href=\"a.html\" alt=\"A\">\n"
                 "<area shape=circle coords=\"75,75,20\" href=\"http://example.org/\" alt=\"B\">\n"
                 "<area shape=poly coords=\"50,0,100,0,100,50,50,0\" href=\"sub/a%20b.html#top\" "
                 "alt=\"C\">\n"
                 "<area shape=rect coords=\"0,60,40,100\" nohref>\n") +
         "</body>\r\n</html>\r\n",
     {}},
    {"ImgAltMissing",
     "<img src=\"pic.gif\" usemap=\"#m\" width=100 height=100>\n<map name=\"m\">\n"
     "<area coords=\"0,0,50,50\" href=\"a.html\" alt=\"A\">\n</map>\n",
     {"p.html:1: error: img-alt-missing: map \"m\": the IMG has no ALT"}},
    {"AreaAltMissing",
     MapPage("<area id=\"a1\" coords=\"0,0,50,50\" href=\"a.html\">\n"
             "<area coords=\"50,0,100,50\" href=\"a.html\" alt=\" \t\">\n"
             "<area coords=\"0,50,50,100\" href=\"a.html\" nohref>\n"
             "<area coords=\"50,50,100,100\">\n"),
     {"p.html:3: error: area-alt-missing: map \"m\", area \"a1\": a link without ALT text",
      "p.html:4: error: area-alt-missing: map \"m\", area COORDS=\"50,0,100,50\": a link without "
      "ALT text"}},
    {"AreaEmptyGetsNoOtherGeometricFinding",
     MapPage("<area id=\"r\" coords=\"10,10,10,500\" alt=\"r\" href=\"a.html\">\n"
             "<area id=\"c\" shape=circle coords=\"500,50,0\" alt=\"c\" href=\"a.html\">\n"
             "<area id=\"p\" shape=poly coords=\"0,0,90,90,0,0,90,90\" alt=\"p\" href=\"a.html\">\n"
             "<area id=\"t\" shape=poly coords=\"0,0,90,0,0,90\" alt=\"t\" href=\"a.html\">\n"),
     {"p.html:3: error: area-empty: map \"m\", area \"r\": the shape covers no pixel",
      "p.html:4: error: area-empty: map \"m\", area \"c\": the shape covers no pixel",
      "p.html:5: error: area-empty: map \"m\", area \"p\": the shape covers no pixel"}},
    {"IdDuplicateOnTheLaterTag",
     MapPage("<area id=\"x\" coords=\"0,0,50,50\" href=\"a.html\" alt=\"1\">\n"
             "<area id=\"X\" coords=\"50,0,100,50\" href=\"a.html\" alt=\"2\">\n"
             "<area id=\"M\" coords=\"0,50,50,100\" href=\"a.html\" alt=\"3\">\n"),
     {"p.html:4: error: id-duplicate: map \"m\", area \"X\": the ID is already used on line 3",
      "p.html:5: error: id-duplicate: map \"m\", area \"M\": the ID is already used on line 2"}},
    {"UsemapUnknown",
     "<img src=\"pic.gif\" usemap=\"#x\" alt=\"a\">\n"
     "<img src=\"pic.gif\" usemap=\"m\" alt=\"b\">\n"
     "<img src=\"pic.gif\" usemap=\"other.html#m\" alt=\"c\">\n" +
         MapPage(""),
     {"p.html:1: error: usemap-unknown: map \"x\": USEMAP=\"#x\" names no MAP of the page",
      "p.html:2: error: usemap-unknown: map \"m\": USEMAP=\"m\" names no MAP of the page",
      "p.html:3: error: usemap-unknown: map \"m\": USEMAP=\"other.html#m\" names no MAP of the "
      "page"}},
    {"AreaOutside",
     MapPage("<area id=\"a\" coords=\"0,0,100,100\" href=\"a.html\" alt=\"a\">\n"
             "<area id=\"b\" coords=\"80,-1,120,40\" href=\"a.html\" alt=\"b\">\n"
             "<area id=\"c\" shape=circle coords=\"90,50,30\" href=\"a.html\" alt=\"c\">\n"),
     {"p.html:4: warning: area-outside: map \"m\", area \"b\": lies outside the picture of 100x100",
      "p.html:5: warning: area-outside: map \"m\", area \"c\": lies outside the picture of 100x100"}},
    {"AreaOutsideThePicturesOwnSize",
     "<img src=\"pic.gif\" usemap=\"#m\" alt=\"P\">\n<map name=\"m\">\n"
     "<area coords=\"0,0,100,50\" href=\"a.html\" alt=\"A\">\n"
     "<area coords=\"0,30,100,60\" href=\"a.html\" alt=\"B\">\n</map>\n",
     {"p.html:4: warning: area-outside: map \"m\", area COORDS=\"0,30,100,60\": lies outside the "
      "picture of 100x50"}},
    {"AreaSmall",
     MapPage("<area id=\"w\" coords=\"0,0,23,50\" href=\"a.html\" alt=\"w\">\n"
             "<area id=\"h\" coords=\"30,0,80,23\" href=\"a.html\" alt=\"h\">\n"
             "<area id=\"c\" shape=circle coords=\"50,70,11\" href=\"a.html\" alt=\"c\">\n"
             "<area id=\"ok\" coords=\"0,76,24,100\" href=\"a.html\" alt=\"ok\">\n"),
     {"p.html:3: warning: area-small: map \"m\", area \"w\": the target is 23x50 pixels, smaller "
      "than 24x24",
      "p.html:4: warning: area-small: map \"m\", area \"h\": the target is 50x23 pixels, smaller "
      "than 24x24",
      "p.html:5: warning: area-small: map \"m\", area \"c\": the target is 22x22 pixels, smaller "
      "than 24x24"}},
    {"AreaCoveredByEarlierAreasTogether",
     MapPage("<area id=\"l\" coords=\"0,0,50,100\" href=\"a.html\" alt=\"l\">\n"
             "<area id=\"r\" coords=\"50,0,100,100\" href=\"a.html\" alt=\"r\">\n"
             "<area id=\"in\" shape=poly coords=\"10,10,90,10,50,90\" href=\"a.html\" alt=\"in\">\n"
             "<area id=\"out\" coords=\"60,60,101,100\" href=\"a.html\" alt=\"out\">\n"),
     {"p.html:5: warning: area-covered: map \"m\", area \"in\": earlier areas cover it whole, no "
      "click can reach it",
      "p.html:6: warning: area-outside: map \"m\", area \"out\": lies outside the picture of "
      "100x100"}},
    {"LinkBroken",
     MapPage("<area id=\"a\" coords=\"0,0,50,50\" href=\"missing.html?q=1#x\" alt=\"a\">\n"
             "<area id=\"b\" coords=\"50,0,100,50\" href=\"a.html?q=1\" alt=\"b\">\n"
             "<area id=\"c\" coords=\"0,50,50,100\" href=\"mailto:me@example.org\" alt=\"c\">\n"
             "<area id=\"d\" coords=\"50,50,100,100\" href=\"/root.html\" alt=\"d\">\n"
             "<area id=\"e\" coords=\"0,0,1,1\" href=\"sub/a%20c.html\" alt=\"e\">\n"),
     {"p.html:3: warning: link-broken: map \"m\", area \"a\": HREF=\"missing.html?q=1#x\" names no "
      "file beside the page",
      "p.html:7: warning: area-small: map \"m\", area \"e\": the target is 1x1 pixels, smaller than "
      "24x24",
      "p.html:7: warning: area-covered: map \"m\", area \"e\": earlier areas cover it whole, no "
      "click can reach it",
      "p.html:7: warning: link-broken: map \"m\", area \"e\": HREF=\"sub/a%20c.html\" names no file "
      "beside the page"}},
    {"HrefPlaceholder",
     MapPage("<area id=\"a\" coords=\"0,0,50,50\" href=\"#\" alt=\"a\">\n"
             "<area id=\"b\" coords=\"50,0,100,50\" href=\"#top\" alt=\"b\">\n"),
     {"p.html:3: warning: href-placeholder: map \"m\", area \"a\": HREF=\"#\" goes nowhere"}},
    {"MapUnusedGetsNoGeometricFindings",
     "<map name=\"lost\">\n"
     "<area coords=\"5,5,5,5\" href=\"#\">\n"
     "</map>\n",
     {"p.html:1: warning: map-unused: map \"lost\": no IMG uses the map",
      "p.html:2: error: area-alt-missing: map \"lost\", area COORDS=\"5,5,5,5\": a link without "
      "ALT text",
      "p.html:2: warning: href-placeholder: map \"lost\", area COORDS=\"5,5,5,5\": HREF=\"#\" goes "
      "nowhere"}},
    {"CommentsAndAreasOutsideBlocksAreNotRead",
     "<!-- <img usemap=\"#m\"> -->\r\n<area coords=\"0,0,1,1\" href=\"#\">\r\n" + MapPage(""),
     {}},
    {"LaterBlockOfTheSameNameIsUnused",
     MapPage("") + "<map name=\"M\">\n<area coords=\"0,0,1,1\" href=\"a.html\" alt=\"x\"></map>\n",
     {"p.html:4: warning: map-unused: map \"M\": no IMG uses the map"}},
};

INSTANTIATE_TEST_SUITE_P(PageCheck, PageCheckCases, testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(PageCheck, LinesCountEveryKindOfLineBreak) {
  EXPECT_EQ(CheckPage("\r\n\n\r<map name=\"m\"></map>"),
            std::vector<std::string>{"p.html:4: warning: map-unused: map \"m\": no IMG uses the map"});
}

TEST(PageCheck, FindingsNameTheirMapAndArea) {
  const std::vector<TPageFinding> findings = CheckPageText(
      MapPage("<area coords=\"0,0,50,50\" href=\"a.html\" alt=\"a\">\n"
              "<area coords=\"0,0,10,10\" href=\"#\" alt=\"b\">\n") +
          "<map name=\"m\"><area href=\"#\" alt=\"\"></map>",
      SiteFiles());
  ASSERT_FALSE(findings.empty());
  EXPECT_EQ(findings.front().MapName, "m");
  EXPECT_EQ(findings.front().AreaIndex, 1);
  EXPECT_TRUE(findings.front().FirstBlock);
  EXPECT_EQ(findings.back().AreaIndex, 0);
  EXPECT_FALSE(findings.back().FirstBlock);
}

TEST(PageCheck, HugeShapesDoNotHang) {
  const std::vector<std::string> lines = CheckPage(
      MapPage("<area coords=\"-2000000000,-2000000000,2000000000,2000000000\" href=\"a.html\" alt=\"a\">\n"
              "<area shape=circle coords=\"0,0,2000000000\" href=\"a.html\" alt=\"b\">\n"
              "<area shape=poly coords=\"0,0,2000000000,0,0,2000000000\" href=\"a.html\" alt=\"c\">\n"));
  EXPECT_EQ(lines.size(), 3u);  // each lies outside; the tall ones are not examined for cover
}

// A project: the ZONMAP tag stands for the IMG and the block, the ZONAREA tags of the
// exportable layers for the areas; the page's placeholders are not tags of their own.
const std::string ExampleProject =
    "Zonemap project file. Do not edit this file directly.\r\n"                          // 1
    "<ZONDOC MAJOR=2 MINOR=1>\r\n"                                                       // 2
    " <ZONMAP NAME=\"m\" SRC=\"pic.gif\" WIDTH=\"100\" HEIGHT=\"100\" OTHER BORDER=\"0\">\r\n"  // 3
    "  <ZONLAYER NAME=\"Layer1\" VISIBLE EXPORTABLE>\r\n"                                // 4
    "   <ZONAREA ID=\"a\" SHAPE=\"RECT\" HREF=\"#\" COORDS=\"0,0,50,50\">\r\n"          // 5
    "  </ZONLAYER>\r\n"                                                                  // 6
    "  <ZONLAYER NAME=\"Hidden\">\r\n"                                                   // 7
    "   <ZONAREA ID=\"h\" SHAPE=\"RECT\" HREF=\"#\" COORDS=\"0,0,1,1\">\r\n"            // 8
    "  </ZONLAYER>\r\n"                                                                  // 9
    " </ZONMAP>\r\n"                                                                     // 10
    "</ZONDOC>\r\n"                                                                      // 11
    "<HTML><BODY>\r\n"                                                                   // 12
    "<IMG USEMAP=\"#m\">\r\n"                                                            // 13
    "<MAP NAME=\"m\"></MAP>\r\n"                                                         // 14
    "<IMG SRC=\"pic.gif\" USEMAP=\"#m\">\r\n"                                            // 15
    "</BODY></HTML>\r\n";

TEST(PageCheck, ProjectFindingsStandOnTheProjectsLines) {
  EXPECT_EQ(Lines(CheckProjectText(ExampleProject, SiteFiles())),
            (std::vector<std::string>{
                "p.html:3: error: img-alt-missing: map \"m\": the IMG has no ALT",
                "p.html:5: error: area-alt-missing: map \"m\", area \"a\": a link without ALT text",
                "p.html:5: warning: href-placeholder: map \"m\", area \"a\": HREF=\"#\" goes nowhere",
                "p.html:15: error: img-alt-missing: map \"m\": the IMG has no ALT",
            }));
}

TEST(PageCheck, ProjectWithoutProjectPartIsAllPage) {
  EXPECT_EQ(Lines(CheckProjectText("Zonemap project file.\r\n<MAP NAME=\"m\"></MAP>", SiteFiles())),
            std::vector<std::string>{"p.html:2: warning: map-unused: map \"m\": no IMG uses the map"});
}

// The project the editor writes for a page is checked as that page: same findings.
TEST(PageCheck, ProjectOfAPageGivesThePagesFindings) {
  TPageWorld w;
  TScratchFolder folder;
  State().HtmlDir = folder.File("");
  const std::string page =
      "<HTML>\r\n<BODY>\r\n"
      "<IMG SRC=\"pic.gif\" USEMAP=\"#m\" WIDTH=100 HEIGHT=100>\r\n"
      "<MAP NAME=\"m\">\r\n"
      "<AREA ID=\"a\" SHAPE=\"RECT\" COORDS=\"0,0,50,50\" HREF=\"a.html\">\r\n"
      "<AREA SHAPE=\"CIRCLE\" COORDS=\"20,20,10\" HREF=\"#\" ALT=\"in\">\r\n"
      "<AREA ID=\"a\" SHAPE=\"POLY\" COORDS=\"90,90,120,90,90,120\" HREF=\"x.html\" ALT=\"p\">\r\n"
      "</MAP>\r\n</BODY>\r\n</HTML>\r\n";
  w.Import(page);
  const std::string project = folder.File("p.zon");
  SaveProject(w.Doc, project);

  auto codesAndTexts = [](const std::vector<TPageFinding>& findings) {
    std::vector<std::string> out;
    for (const TPageFinding& f : findings) out.push_back(std::string(CheckCodeName(f.Code)) + " " + f.Text);
    return out;
  };
  const TCheckFiles files = FilesBeside(folder.File(""));
  const std::vector<std::string> fromPage = codesAndTexts(CheckPageText(page, files));
  EXPECT_EQ(fromPage.size(), 9u);
  EXPECT_EQ(codesAndTexts(CheckProjectText(TScratchFolder::Read(project), files)), fromPage);
}

}  // namespace

// Pages as they are found on the web: an XHTML 1.0 page, an HTML5 page with lower-case
// tags and ids, a hand-written page with comments and scripts. Each must come through
// import and save with its maps intact and everything else as it was.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "document/Cutting.h"
#include "document/DocFiles.h"
#include "document/PageFile.h"
#include "document/PageWorld.h"
#include "document/Project.h"
#include "fakes/PictureFixtures.h"
#include "fakes/ScratchFolder.h"
#include "model/DefaultArea.h"
#include "model/Lines.h"
#include "platform/FileError.h"
#include "shell/Utils.h"
#include "text/HtmlText.h"

using namespace zonemap;
using namespace zonemap::testpages;

namespace {

const std::string XhtmlHead =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
    "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">\n"
    "<html xmlns=\"http://www.w3.org/1999/xhtml\">\n"
    "<head><title>Floor</title><meta http-equiv=\"Content-Type\" content=\"text/html\" /></head>\n"
    "<body>\n";

// The XHTML page, and the same page as the program writes it.
const std::string XhtmlPage =
    XhtmlHead +
    "<p><img src=\"floor.gif\" usemap=\"#floor\" width=\"200\" height=\"100\" alt=\"Floor\" /><br/></p>\n"
    "<map name=\"floor\" id=\"floor\">\n"
    "  <area shape=\"rect\" coords=\"1,2,30,40\" href=\"room1.html\" alt=\"Room 1\" />\n"
    "  <area shape=\"circle\" coords=\"100,50,20\" href=\"room2.html\" alt=\"Room 2\"/>\n"
    "</map>\n"
    "</body>\n</html>\n";
const std::string XhtmlSaved =
    XhtmlHead +
    "<p><img src=\"floor.gif\" usemap=\"#floor\" width=\"200\" height=\"100\" alt=\"Floor\" /><br/></p>\n"
    "<map name=\"floor\" id=\"floor\">\n"
    "     <area shape=\"rect\" href=\"room1.html\" alt=\"Room 1\" coords=\"1,2, 30,40\" />\n"
    "     <area shape=\"circle\" href=\"room2.html\" alt=\"Room 2\" coords=\"100,50,20\" />\n"
    "</map>\n"
    "</body>\n</html>\n";

const std::string Html5Head =
    "<!DOCTYPE html>\n<html lang=\"en\">\n<head><meta charset=\"utf-8\"><title>Nav</title>\n"
    "<script>\n// <map name=\"nav\"><area href=\"old.html\"></map>\n"
    "var s = \"<img usemap='#nav'>\";\n</script>\n"
    "<style>/* <map name=\"nav\"> */ img { border: 0 }</style>\n"
    "</head>\n<body>\n"
    "<img src=\"nav.gif\" usemap=\"#nav\" width=\"120\" height=\"60\" class=\"menu\">\n";
const std::string Html5Page =
    Html5Head +
    "<map name=\"nav\" id=\"nav\" class=\"menu-map\" data-x=\"1\">\n"
    "  <!-- the old search link, kept for later -->\n"
    "  <area shape=\"rect\" coords=\" 10 , 20 , 30 , 40 \" href=\"\" alt=\"\">\n"
    "\n"
    "  <area shape=\"default\" href=\"index.html\" alt=\"Home\">\n"
    "  <!-- end of the menu -->\n"
    "</map>\n</body>\n</html>\n";
const std::string Html5Saved =
    Html5Head +
    "<map name=\"nav\" id=\"nav\" class=\"menu-map\" data-x=\"1\">\n"
    "     <!-- the old search link, kept for later -->\n"
    "     <area shape=\"rect\" href=\"\" alt=\"\" coords=\"10,20, 30,40\">\n"
    "     <area shape=\"default\" href=\"index.html\" alt=\"Home\">\n"
    "     <!-- end of the menu -->\n"
    "</map>\n</body>\n</html>\n";

const std::string HandHead =
    "<HTML>\r\n<HEAD>\r\n<SCRIPT LANGUAGE=\"JavaScript\">\r\n"
    "var t = '<MAP NAME=\"plan\"><AREA HREF=\"x\">';\r\n"
    "function go(u) { location = u; }\r\n</SCRIPT>\r\n</HEAD>\r\n<BODY>\r\n"
    "<IMG SRC=\"plan.gif\" USEMAP=\"#plan\" WIDTH=200 HEIGHT=100>\r\n";
const std::string HandPage =
    HandHead +
    "<MAP NAME=\"plan\">\r\n<!-- first floor -->\r\n"
    "<AREA SHAPE=RECT COORDS=\"0,0,99,99\" HREF=\"a.html\" ALT=\"\">\r\n"
    "<AREA SHAPE=POLY COORDS=\"100,0, 199,0, 150,99\" HREF=\"javascript:go('b.html')\">\r\n"
    "</MAP>\r\n</BODY>\r\n</HTML>\r\n";
const std::string HandSaved =
    HandHead +
    "<MAP NAME=\"plan\">\r\n     <!-- first floor -->\r\n"
    "     <AREA SHAPE=\"RECT\" HREF=\"a.html\" ALT=\"\" COORDS=\"0,0, 99,99\">\r\n"
    "     <AREA SHAPE=\"POLY\" HREF=\"javascript:go('b.html')\" COORDS=\"100,0, 199,0, 150,99, "
    "100,0\">\r\n"
    "</MAP>\r\n</BODY>\r\n</HTML>\r\n";

struct TRealPage {
  const char* Name;
  const std::string& Page;
  const std::string& Saved;
};
const std::vector<TRealPage> RealPages = {
    {"XHTML 1.0", XhtmlPage, XhtmlSaved},
    {"HTML5", Html5Page, Html5Saved},
    {"hand-written", HandPage, HandSaved},
};

// The page imported into w and saved as the editor's Save writes it.
std::string Saved(TPageWorld& w, const std::string& page) {
  w.Import(page);
  SyncToSource(w.Doc);
  return w.Doc.Html.Text;
}
std::string Saved(const std::string& page) {
  TPageWorld w;
  return Saved(w, page);
}

std::string NameOnlyOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

}  // namespace

// Every real page is written as the program writes its maps, once and for all: a
// second save changes nothing, and nothing is announced as missing.
TEST(RealPages, EachPageSavesAsExpectedAndStaysSo) {
  for (const TRealPage& c : RealPages) {
    TPageWorld w;
    const std::string once = Saved(w, c.Page);
    EXPECT_EQ(once, c.Saved) << c.Name;
    EXPECT_TRUE(w.Ui.Shown.empty()) << c.Name;
    EXPECT_EQ(Saved(once), once) << c.Name;
  }
}

// 1. The "/" before ">" closes the tag: it is neither a bare word nor part of a value.
TEST(RealPages, SelfClosingMarkIsNoAttribute) {
  struct TCase {
    const char* Tag;
    const char* Alt;       // the ALT read
    const char* Href;      // the HREF read
    int Others;            // attributes outside the table
    bool SelfClosed;
  };
  const std::vector<TCase> cases = {
      {"<area shape=\"rect\" coords=\"1,2,30,40\" href=\"a.html\" alt=\"Room 2\"/>", "Room 2",
       "a.html", 0, true},
      {"<area shape=\"rect\" coords=\"1,2,30,40\" href=\"a.html\" alt=\"Room 2\" />", "Room 2",
       "a.html", 0, true},
      {"<area href=a.html nohref />", "", "a.html", 1, true},
      {"<area alt='x' href=a.html/>", "'x'", "a.html/", 0, false},  // an unquoted value keeps it
      {"<area alt=x href=/>", "x", "/", 0, false},
      {"<area alt=\"x\" href=\"/\">", "x", "/", 0, false},
  };
  for (const TCase& c : cases) {
    TPageWorld w;
    w.Import("<body><img src=\"a.gif\" usemap=\"#m\"><map name=\"m\">" + std::string(c.Tag) +
             "</map></body>");
    const TArea& area = w.AreaAt(0, 0);
    EXPECT_EQ(area.GetAttr(AreaAttrIndex::Alt), c.Alt) << c.Tag;
    EXPECT_EQ(area.GetAttr(AreaAttrIndex::Href), c.Href) << c.Tag;
    EXPECT_EQ(area.OtherAttrs().Count(), c.Others) << c.Tag;
    EXPECT_EQ(w.MapAt(0).TagStyle.SelfClosedAreas, c.SelfClosed) << c.Tag;
    TAttrList attrs;
    attrs.ParseAttrs(c.Tag);
    EXPECT_EQ(attrs.SelfClosed, c.SelfClosed) << c.Tag;
    EXPECT_EQ(TAttrList::IsSelfClosed(c.Tag), c.SelfClosed) << c.Tag;
  }
  // A self-closed IMG is written self-closed; so are its areas, even the new ones.
  TPageWorld w;
  w.Import(XhtmlPage);
  EXPECT_TRUE(w.MapAt(0).TagStyle.SelfClosedImg);
  EXPECT_EQ(w.MapAt(0).ImgTag(),
            "<img src=\"floor.gif\" usemap=\"#floor\" width=\"200\" height=\"100\" alt=\"Floor\" />");
  // A map deleted from an XHTML page leaves its picture self-closed.
  w.MapAt(0).DeleteTree(1);
  EXPECT_NE(w.Doc.Html.Text.find("<img src=\"floor.gif\" width=\"200\" height=\"100\" alt=\"Floor\" />"),
            std::string::npos)
      << w.Doc.Html.Text;
}

// 2. The map's tags take the case of its MAP start tag on XHTML and HTML5 pages; other
// pages, and maps new to the page, get the program's upper case.
TEST(RealPages, TagsKeepThePagesCase) {
  struct TCase {
    const char* Name;
    std::string Page;
    bool Lower;
  };
  const std::string html5 = "<!DOCTYPE html>\n<html><body>\n";
  const std::string html4 = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">\n<html><body>\n";
  const std::string maps =
      "<img src=\"a.gif\" usemap=\"#m\">\n<map name=\"m\"><area shape=\"rect\" coords=\"1,1,2,2\"></map>\n"
      "</body></html>\n";
  const std::vector<TCase> cases = {
      {"XHTML", XhtmlPage, true},
      {"HTML5 doctype", html5 + maps, true},
      {"html with xmlns", "<html xmlns=\"http://www.w3.org/1999/xhtml\"><body>\n" + maps, true},
      {"HTML 4 page in lower case", html4 + maps, false},
      {"no doctype", "<html><body>\n" + maps, false},
      {"mixed-case MAP tag", html5 + "<img src=\"a.gif\" usemap=\"#m\">\n<Map name=\"m\"></Map>\n</body>", false},
      {"upper-case MAP tag", html5 + "<IMG SRC=\"a.gif\" USEMAP=\"#m\">\n<MAP NAME=\"m\"></MAP>\n</body>", false},
      {"self-closed areas on a page without doctype",
       "<body><img src=\"a.gif\" usemap=\"#m\"/><map name=\"m\"><area coords=\"1,1,2,2\"/></map></body>",
       true},
  };
  for (const TCase& c : cases) {
    TPageWorld w;
    w.Import(c.Page);
    EXPECT_EQ(w.MapAt(0).TagStyle.Lower, c.Lower) << c.Name;
    const std::string block = w.MapAt(0).MapBlock();
    EXPECT_EQ(block.starts_with("<map name="), c.Lower) << c.Name << ": " << block;
    EXPECT_EQ(w.MapAt(0).ImgTag().starts_with("<img src="), c.Lower) << c.Name;
  }
  // An area's table attributes and its shape in lower case.
  TPageWorld w;
  w.Import(html5 + "<img src=\"a.gif\" usemap=\"#m\">\n<map name=\"m\"><area shape=\"poly\" "
                   "coords=\"0,0,9,0,9,9\" onClick=\"go()\" TITLE=\"t\"></map>\n</body>");
  EXPECT_EQ(w.MapAt(0).MapBlock(),
            "<map name=\"m\">\r\n     <area shape=\"poly\" href=\"#\" title=\"t\" onclick=\"go()\" "
            "coords=\"0,0, 9,0, 9,9, 0,0\">\r\n</map>");
  // A map added to the page is written in upper case.
  TMap& added = AddMapForImage(w.Doc, "/site/pages/b.gif");
  EXPECT_TRUE(added.ImgTag().starts_with("<IMG SRC=\"b.gif\""));
}

// A project keeps how the page writes each map's tags: case, self-closing, MAP attributes.
TEST(RealPages, ProjectsKeepTheTagStyle) {
  for (const TRealPage& c : RealPages) {
    TScratchFolder folder;
    State().HtmlDir = folder.Path.string() + "/";
    TPageWorld w;
    w.Import(c.Page);
    const std::string file = folder.File("page.zon");
    SaveProject(w.Doc, file);
    TPageWorld read;
    LoadProject(read.Doc, file);
    ASSERT_EQ(read.MapCount(), 1) << c.Name;
    const TMap& before = w.MapAt(0);
    const TMap& after = read.MapAt(0);
    EXPECT_EQ(after.TagStyle.Lower, before.TagStyle.Lower) << c.Name;
    EXPECT_EQ(after.TagStyle.SelfClosedImg, before.TagStyle.SelfClosedImg) << c.Name;
    EXPECT_EQ(after.TagStyle.SelfClosedAreas, before.TagStyle.SelfClosedAreas) << c.Name;
    EXPECT_EQ(after.MapAttrs.BuildAttrs(), before.MapAttrs.BuildAttrs()) << c.Name;
    EXPECT_EQ(after.ImgTag(), before.ImgTag()) << c.Name;
    EXPECT_TRUE(read.Ui.Shown.empty()) << c.Name;
  }
}

// 3. The MAP start tag's other attributes stay, in order, after NAME.
TEST(RealPages, MapTagKeepsItsOtherAttributes) {
  struct TCase {
    const char* Tag;
    const char* Written;
  };
  const std::vector<TCase> cases = {
      {"<MAP NAME=\"m\" ID=\"m\">", "<MAP NAME=\"m\" ID=\"m\">"},
      {"<MAP ID=m CLASS='a b' NAME=m TITLE=\"T\">", "<MAP NAME=\"m\" ID=\"m\" CLASS='a b' TITLE=\"T\">"},
      {"<MAP NAME=\"m\" data-x=\"1\" hidden>", "<MAP NAME=\"m\" data-x=\"1\" hidden>"},
  };
  for (const TCase& c : cases) {
    TPageWorld w;
    const std::string saved =
        Saved(w, "<BODY>\r\n<IMG SRC=\"a.gif\" USEMAP=\"#m\">\r\n" + std::string(c.Tag) +
                     "\r\n</MAP>\r\n</BODY>\r\n");
    EXPECT_NE(saved.find(std::string(c.Written) + "\r\n</MAP>"), std::string::npos) << saved;
  }
  TPageWorld w;
  w.Import(Html5Page);
  EXPECT_EQ(w.MapAt(0).MapAttrs.BuildAttrs(), " id=\"nav\" class=\"menu-map\" data-x=\"1\"");
}

// 4. Text inside a block stays before the area that followed it, or at the end.
TEST(RealPages, NotesInsideABlockStay) {
  const std::string head = "<BODY>\r\n<IMG SRC=\"a.gif\" USEMAP=\"#m\" WIDTH=9 HEIGHT=9>\r\n<MAP NAME=\"m\">";
  const std::string a = "<AREA SHAPE=RECT COORDS=\"1,1,2,2\" ID=\"a\">";
  const std::string b = "<AREA SHAPE=RECT COORDS=\"3,3,4,4\" ID=\"b\">";
  const std::string lineA = "     <AREA ID=\"a\" SHAPE=\"RECT\" HREF=\"#\" COORDS=\"1,1, 2,2\">\r\n";
  const std::string lineB = "     <AREA ID=\"b\" SHAPE=\"RECT\" HREF=\"#\" COORDS=\"3,3, 4,4\">\r\n";
  struct TCase {
    const char* Name;
    std::string Inside;
    std::string Written;  // the lines between the start and end tag
  };
  const std::vector<TCase> cases = {
      {"blank lines only", "\r\n\r\n" + a + "\r\n \r\n" + b + "\r\n", lineA + lineB},
      {"a comment before each", "<!-- one -->" + a + "\r\n<!-- two\r\n lines -->\r\n" + b,
       "     <!-- one -->\r\n" + lineA + "     <!-- two\r\n lines -->\r\n" + lineB},
      {"text and tags at the end", a + b + "\r\n  <P>note</P> more\r\n",
       lineA + lineB + "     <P>note</P> more\r\n"},
      {"a comment in a block without areas", "\r\n<!-- none yet -->\r\n",
       "     <!-- none yet -->\r\n"},
  };
  for (const TCase& c : cases) {
    const std::string saved = Saved(head + c.Inside + "</MAP>\r\n</BODY>\r\n");
    EXPECT_EQ(saved, "<BODY>\r\n<IMG SRC=\"a.gif\" USEMAP=\"#m\" WIDTH=9 HEIGHT=9>\r\n<MAP NAME=\"m\">\r\n" +
                         c.Written + "</MAP>\r\n</BODY>\r\n")
        << c.Name;
  }
  // The note of a deleted area goes to the end of the block.
  TPageWorld w;
  w.Import(head + "<!-- one -->" + a + "<!-- two -->" + b + "</MAP>\r\n</BODY>\r\n");
  w.AreaAt(0, 0).DeleteTree(3);
  EXPECT_EQ(w.MapAt(0).MapBlock(),
            "<MAP NAME=\"m\">\r\n     <!-- two -->\r\n" + lineB + "     <!-- one -->\r\n</MAP>");
  // So do those of a deleted layer's areas.
  TLayer& other = w.MapAt(0).NewLayer();  // the new first layer
  w.MapAt(0).LayerAt(1)->DeleteTree(2);
  ASSERT_EQ(w.MapAt(0).ChildCount(), 1);
  EXPECT_EQ(&*w.MapAt(0).LayerAt(0), &other);
  EXPECT_EQ(w.MapAt(0).MapBlock(), "<MAP NAME=\"m\">\r\n     <!-- one -->\r\n     <!-- two -->\r\n</MAP>");
}

// 5. An empty value the page gives stays; the default HREF fills only a missing one.
TEST(RealPages, EmptyValuesStay) {
  struct TCase {
    const char* Attrs;
    const char* Written;  // the table attributes written
  };
  const std::vector<TCase> cases = {
      {"HREF=\"\" ALT=\"\"", " SHAPE=\"RECT\" HREF=\"\" ALT=\"\""},
      {"HREF=''", " SHAPE=\"RECT\" HREF=''"},  // in single quotes: the display form
      {"ALT=\"\"", " SHAPE=\"RECT\" HREF=\"#\" ALT=\"\""},
      {"", " SHAPE=\"RECT\" HREF=\"#\""},
      {"HREF=\"x.html\" TITLE=\"\" TARGET=", " SHAPE=\"RECT\" HREF=\"x.html\" TARGET=\"\" TITLE=\"\""},
  };
  for (const TCase& c : cases) {
    TPageWorld w;
    const std::string page = "<BODY><IMG SRC=\"a.gif\" USEMAP=\"#m\"><MAP NAME=\"m\"><AREA COORDS=\"1,1,2,2\" " +
                             std::string(c.Attrs) + "></MAP></BODY>";
    const std::string once = Saved(w, page);
    const std::string line = "     <AREA" + std::string(c.Written) + " COORDS=\"1,1, 2,2\">\r\n";
    EXPECT_NE(once.find(line), std::string::npos) << c.Attrs << ": " << once;
    // Saved and opened again, the page gives the same maps.
    EXPECT_EQ(Saved(once), once) << c.Attrs;
  }
  // Clearing a value in the inspector removes the attribute.
  TPageWorld w;
  w.Import(HandPage);
  w.AreaAt(0, 0).SetAttr(AreaAttrIndex::Alt, "");
  EXPECT_EQ(w.AreaAt(0, 0).AttrText(), " SHAPE=\"RECT\" HREF=\"a.html\" COORDS=\"0,0, 99,99\"");
  // Through a project, too.
  TScratchFolder folder;
  TPageWorld html5;
  State().HtmlDir = folder.Path.string() + "/";
  html5.Import(Html5Page);
  const std::string file = folder.File("nav.zon");
  SaveProject(html5.Doc, file);
  TPageWorld read;
  LoadProject(read.Doc, file);
  EXPECT_EQ(read.AreaAt(0, 0).AttrText(), " SHAPE=\"RECT\" HREF=\"\" ALT=\"\" COORDS=\"10,20, 30,40\"");
}

// 6. A DEFAULT area is kept as it is: no COORDS, its attributes, not on the map.
TEST(RealPages, DefaultAreasStay) {
  struct TCase {
    const char* Tag;
    const char* Line;
  };
  const std::vector<TCase> cases = {
      {"<AREA SHAPE=\"default\" HREF=\"index.html\" ALT=\"Home\">",
       "     <AREA SHAPE=\"DEFAULT\" HREF=\"index.html\" ALT=\"Home\">\r\n"},
      {"<AREA SHAPE=DEFAULT COORDS=\"1,2,3,4\" NOHREF>", "     <AREA SHAPE=\"DEFAULT\" HREF=\"#\" NOHREF>\r\n"},
  };
  for (const TCase& c : cases) {
    TPageWorld w;
    const std::string once = Saved(w, "<BODY><IMG SRC=\"a.gif\" USEMAP=\"#m\" WIDTH=50 HEIGHT=40><MAP NAME=\"m\">" +
                                          std::string(c.Tag) + "</MAP></BODY>");
    EXPECT_NE(once.find(c.Line), std::string::npos) << once;
    TArea& area = w.AreaAt(0, 0);
    EXPECT_EQ(area.Kind(), TArea::DefaultKind);
    EXPECT_EQ(area.Shape(), "DEFAULT");
    EXPECT_EQ(area.CoordsText(), "");
    EXPECT_FALSE(area.HitTest(10, 10));
    EXPECT_EQ(area.Bounds(), (TRect{0, 0, 49, 39}));
    EXPECT_EQ(Saved(once), once);
  }
  TPageWorld w;
  w.Import(Html5Page);
  EXPECT_EQ(w.AreaAt(0, 1).DisplayName(), "[DefaultArea]");
}

// 7. Blanks around the numbers of COORDS are no part of them.
TEST(RealPages, BlanksInsideCoords) {
  struct TCase {
    const char* Shape;
    const char* Coords;
    const char* Read;
  };
  const std::vector<TCase> cases = {
      {"rect", " 10 , 20 , 30 , 40 ", "10,20, 30,40"},
      {"rect", "10,\t20,\r\n30,40", "10,20, 30,40"},
      {"circle", "50 ,60 ,25 ", "50,60,25"},
      {"poly", "0 , 0 , 10 , 0 , 10 , 10 ", "0,0, 10,0, 10,10, 0,0"},
      {"rect", "1 2,3,4,5", "0,3, 4,5"},  // a blank inside a number still makes it no number
  };
  for (const TCase& c : cases) {
    TPageWorld w;
    w.Import("<BODY><IMG SRC=\"a.gif\" USEMAP=\"#m\"><MAP NAME=\"m\"><AREA SHAPE=\"" + std::string(c.Shape) +
             "\" COORDS=\"" + c.Coords + "\"></MAP></BODY>");
    EXPECT_EQ(w.AreaAt(0, 0).CoordsText(), c.Read) << c.Coords;
  }
}

// 8. What a SCRIPT or STYLE element holds is text: no tag of it is the map's.
TEST(RealPages, ScriptAndStyleAreRawText) {
  struct TCase {
    const char* Name;
    std::string Head;
  };
  const std::vector<TCase> cases = {
      {"a block in a script's comment", "<script>// <map name=\"m\"><area href=\"x\"></map>\n</script>"},
      {"an IMG in a string", "<SCRIPT>var i = '<IMG SRC=\"b.gif\" USEMAP=\"#m\">';</SCRIPT>"},
      {"a block in a style", "<style type=\"text/css\">/* <MAP NAME=\"m\"> */</style >"},
      {"the end tag in another case", "<Script>x = '<map name=\"m\">';</SCRIPT>"},
  };
  const std::string body = "<BODY>\n<IMG SRC=\"a.gif\" USEMAP=\"#m\" WIDTH=9 HEIGHT=9>\n<MAP NAME=\"m\">\n"
                           "     <AREA SHAPE=\"RECT\" HREF=\"#\" COORDS=\"1,1, 2,2\">\n</MAP>\n</BODY>\n";
  for (const TCase& c : cases) {
    TPageWorld w;
    const std::string page = "<HTML><HEAD>" + c.Head + "</HEAD>\n" + body;
    EXPECT_EQ(Saved(w, page), page) << c.Name;
    EXPECT_TRUE(w.Ui.Shown.empty()) << c.Name;
    ASSERT_EQ(w.MapAt(0).LayerAt(0)->ChildCount(), 1) << c.Name;
  }
  // The scanner: a self-closed script holds nothing; an unclosed one runs to the end.
  THtmlText html;
  html.Text = "<script src=\"x.js\"/><MAP NAME=a></MAP><script><MAP NAME=b>";
  html.FindFirstTag("MAP");
  html.ParseTag();
  EXPECT_EQ(html.TagAttr("NAME"), "a");
  html.FindTag("MAP");
  EXPECT_EQ(html.Range.Pos, -1);
}

// 9. Picture paths already absolute on the web are written as they stand.
TEST(RealPages, WebAbsolutePicturePathsStay) {
  struct TCase {
    const char* Src;
    const char* Written;  // after a save one folder up
  };
  const std::vector<TCase> cases = {
      {"//cdn.example.com/x.gif", "//cdn.example.com/x.gif"},
      {"/img/x.gif", "/img/x.gif"},
      {"http://example.com/x.gif", "http://example.com/x.gif"},
      {"data:image/gif;base64,R0lG", "data:image/gif;base64,R0lG"},
      {"img/x.gif", "pages/img/x.gif"},
      {"a:b.gif", "pages/a:b.gif"},  // a file with a colon in its name
  };
  for (const TCase& c : cases) {
    TPageWorld w;
    w.Import("<BODY><IMG SRC=\"" + std::string(c.Src) + "\" USEMAP=\"#m\"><MAP NAME=\"m\"></MAP></BODY>");
    State().HtmlDir = "/site/";
    SyncToSource(w.Doc);
    EXPECT_NE(w.Doc.Html.Text.find("<IMG SRC=\"" + std::string(c.Written) + "\""), std::string::npos)
        << c.Src << ": " << w.Doc.Html.Text;
  }
  EXPECT_EQ(MakeAbsolutePath("a:b.gif", "/site/"), "/site/a:b.gif");
  EXPECT_EQ(MakeAbsolutePath("mailto:a@b", "/site/"), "mailto:a@b");
  EXPECT_EQ(MakeAbsolutePath("svn+ssh://host/x", "/site/"), "svn+ssh://host/x");
}

// 10. A name with any mix of quotes is found again by the next save, and reopened.
TEST(RealPages, NamesWithBothKindsOfQuote) {
  const std::vector<std::string> names = {
      "Tom's \"big\" plan", "a\"b", "a'b", "it's &quot;x", "'&quot;\"", "&amp;quot;'\"", "plain"};
  for (const std::string& name : names) {
    TPageWorld w;
    w.Import(HandPage);
    w.MapAt(0).Rename(name);
    ASSERT_EQ(w.MapAt(0).Name(), name);
    w.AreaAt(0, 0).SetAttr(AreaAttrIndex::Id, name + " 1");
    SyncToSource(w.Doc);
    const std::string once = w.Doc.Html.Text;
    SyncToSource(w.Doc);
    EXPECT_EQ(w.Doc.Html.Text, once) << name;
    EXPECT_TRUE(w.Ui.Shown.empty()) << name;
    TPageWorld read;
    EXPECT_EQ(Saved(read, once), once) << name;
    ASSERT_EQ(read.MapCount(), 1) << name;
    EXPECT_EQ(read.MapAt(0).Name(), name);
    EXPECT_EQ(read.AreaAt(0, 0).Name(), name + " 1");
    EXPECT_TRUE(read.Ui.Shown.empty()) << name;
  }
}

// 11. An area's ID that holds a later map's name: that map's own tags are rewritten.
TEST(RealPages, AreaIdEqualToALaterMapsName) {
  const std::string page =
      "<BODY>\r\n<IMG SRC=\"a.gif\" USEMAP=\"#top\" WIDTH=9 HEIGHT=9>\r\n"
      "<MAP NAME=\"top\"><AREA ID=\"nav\" SHAPE=RECT COORDS=\"1,1,2,2\"></MAP>\r\n"
      "<IMG SRC=\"b.gif\" USEMAP=\"#nav\" WIDTH=9 HEIGHT=9>\r\n"
      "<MAP NAME=\"nav\"><AREA SHAPE=RECT COORDS=\"3,3,4,4\"></MAP>\r\n</BODY>\r\n";
  TPageWorld w;
  const std::string once = Saved(w, page);
  ASSERT_EQ(w.MapCount(), 2);
  const std::string second = w.MapAt(1).Name();
  EXPECT_NE(second, "nav");
  EXPECT_TRUE(w.Ui.Shown.empty());
  // One picture stays one picture, and its block is the one rewritten.
  EXPECT_EQ(once.find("b.gif"), once.rfind("b.gif")) << once;
  EXPECT_NE(once.find("<IMG SRC=\"b.gif\" USEMAP=\"#" + second + "\""), std::string::npos) << once;
  EXPECT_NE(once.find("<MAP NAME=\"" + second + "\">\r\n     <AREA SHAPE=\"RECT\" HREF=\"#\" COORDS=\"3,3, 4,4\">"),
            std::string::npos)
      << once;
  EXPECT_EQ(once.find("#nav"), std::string::npos) << once;
  EXPECT_EQ(Saved(once), once);
  // A layer's name held it just the same (fuzzing found it): the page's IMG is the map's.
  TPageWorld layer;
  layer.ExpectBoxes(2);  // both blocks are missing
  const std::string saved =
      Saved(layer, "<BODY>\r\n<IMG USEMAP=#m>\r\n<IMG SRC=\"b.gif\" USEMAP=#LAYER1>\r\n</BODY>\r\n");
  EXPECT_EQ(saved.find("b.gif"), saved.rfind("b.gif")) << saved;
  EXPECT_EQ(saved.find("USEMAP=#LAYER1"), std::string::npos) << saved;
}

// 12. The project's texts written in single quotes are read without them.
TEST(RealPages, SingleQuotedProjectValues) {
  struct TCase {
    const char* Written;
    const char* CutType;
    const char* Prefix;
    const char* Suffix;
    const char* CrossAlt;
  };
  const std::vector<TCase> cases = {
      {"CUTTYPE='All' PREFIX='p' SUFFIX='_s' CROSSALT='go on'", "All", "p", "_s", "go on"},
      {"CUTTYPE=\"Full\" PREFIX=\"\" CROSSALT='say \"hi\"'", "Full", "", "", "say \"hi\""},
      {"PREFIX=\"'q'\"", "Part", "'q'", "", ""},
  };
  for (const TCase& c : cases) {
    TPageWorld w;
    const std::string page = "<BODY><IMG USEMAP=\"#m\"><MAP NAME=\"m\"></MAP></BODY>";
    LoadProjectText(w.Doc, "Zonemap project file.\r\n<ZONDOC MAJOR=2 MINOR=1>\r\n <ZONMAP NAME=\"m\" " +
                               std::string(c.Written) + " OTHER>\r\n </ZONMAP>\r\n</ZONDOC>\r\n" + page);
    ASSERT_EQ(w.MapCount(), 1) << c.Written;
    const TMap& map = w.MapAt(0);
    EXPECT_EQ(map.CutType, c.CutType) << c.Written;
    EXPECT_EQ(map.Prefix, c.Prefix) << c.Written;
    EXPECT_EQ(map.Suffix, c.Suffix) << c.Written;
    EXPECT_EQ(map.CrossAlt, c.CrossAlt) << c.Written;
    // Written and read again, each stays as it is.
    TPageWorld again;
    LoadProjectText(again.Doc, WriteProjectText(w.Doc) + page);
    EXPECT_EQ(again.MapAt(0).Prefix, c.Prefix) << c.Written;
    EXPECT_EQ(again.MapAt(0).CrossAlt, c.CrossAlt) << c.Written;
    EXPECT_EQ(WriteProjectText(again.Doc), WriteProjectText(w.Doc)) << c.Written;
  }
}

// 13. Part names that would leave the picture's folder are refused; part pages quote
// what they write.
TEST(RealPages, CutMapNames) {
  struct TCase {
    std::string Prefix;
    std::string Suffix;
    bool Cut;
  };
  const std::vector<TCase> cases = {
      {"../", "", false}, {"sub/p", "", false}, {"p", "/x", false}, {std::string("p\0q", 3), "", false},
      {"..", "", true},   {"say \"hi\" ", "'s", true},
  };
  for (const TCase& c : cases) {
    TScratchFolder folder;
    TPageWorld w;
    State().HtmlDir = folder.Path.string() + "/";
    folder.Write("pic.gif", fixtures::MakeGif({20, 10, fixtures::NumberedPalette(4), 0,
                                               {fixtures::GifFrame(20, 10, [](int x, int) { return x % 4; })}}));
    w.Import("<BODY><IMG SRC=\"pic.gif\" USEMAP=\"#m\"><MAP NAME=\"m\"><AREA COORDS=\"1,1,5,5\"></MAP></BODY>");
    TMap& map = w.MapAt(0);
    map.Prefix = c.Prefix;
    map.Suffix = c.Suffix;
    map.CrossAltName = false;
    map.CrossAlt = "say \"hi\" it's";
    map.CutV().AddLine(10);
    w.Ui.Answer(c.Cut ? TMsgResult::Yes : TMsgResult::OK);
    EXPECT_EQ(CutMap(w.Doc), c.Cut) << c.Prefix;
    if (!c.Cut) {
      ASSERT_EQ(w.Ui.Shown.size(), 1u) << c.Prefix;
      std::string leaf = PartLeafName(map, 1, 1);
      std::replace(leaf.begin(), leaf.end(), '\0', '?');  // shown so
      EXPECT_EQ(w.Ui.Shown[0].Text, "Cannot cut the map: the part file name \"" + leaf +
                                        "\" would not lie in the folder of the picture.\r\n"
                                        "Change the prefix or the suffix in the Cut Settings");
      EXPECT_EQ(w.Ui.Shown[0].Kind, TMsgKind::Error);
      // Nothing written, beside the picture or elsewhere.
      EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path),
                              std::filesystem::directory_iterator{}),
                1);
      EXPECT_FALSE(std::filesystem::exists(folder.Path.parent_path() / "a1.html"));
      continue;
    }
    // Each part page reads back with the map and its cross link.
    const std::string partPage = TScratchFolder::Read(SiblingFileName(PartFileName(map, 1, 1), ".html"));
    TPageWorld read;
    read.Import(partPage);
    ASSERT_EQ(read.MapCount(), 1) << partPage;
    EXPECT_EQ(read.MapAt(0).Name(), "m");
    ASSERT_EQ(read.LayerOf(0).ChildCount(), 2) << partPage;
    EXPECT_EQ(read.AreaAt(0, 0).GetAttr(AreaAttrIndex::Alt), "say \"hi\" it's");
    EXPECT_EQ(read.AreaAt(0, 0).GetAttr(AreaAttrIndex::Href), NameOnlyOf(PartHtmlName(map, 2, 1)));
  }
}

// The part pages of an XHTML map are XHTML too: lower case, self-closed, quoted.
TEST(RealPages, CutPartsOfAnXhtmlMap) {
  TScratchFolder folder;
  TPageWorld w;
  State().HtmlDir = folder.Path.string() + "/";
  folder.Write("floor.gif", fixtures::MakeGif({200, 100, fixtures::NumberedPalette(4), 0,
                                               {fixtures::GifFrame(200, 100, [](int x, int) { return x % 4; })}}));
  w.Import(XhtmlPage);
  TMap& map = w.MapAt(0);
  map.CrossSize = 10;
  map.CutV().AddLine(100);
  w.Ui.Answer(TMsgResult::Yes);
  ASSERT_TRUE(CutMap(w.Doc));
  const std::string part = TScratchFolder::Read(folder.File("floora1.html"));
  EXPECT_NE(part.find("<p><img src=\"floora1.gif\" usemap=\"#floor\" width=\"111\" height=\"100\" "
                      "alt=\"Floor\" /><br/></p>\n<map name=\"floor\" id=\"floor\">\n"
                      "    <area shape=\"rect\" coords=\"100,0,110,99\" href=\"floorb1.html\" "
                      "alt=\"floorb1.html\" />\n"
                      "    <area shape=\"rect\" href=\"room1.html\" alt=\"Room 1\" coords=\"1,2, 30,40\" />\n"
                      "    <area shape=\"circle\" href=\"room2.html\" alt=\"Room 2\" coords=\"100,50,20\" />\n"
                      "</map>"),
            std::string::npos)
      << part;
}

// 14. A page that would be larger than the largest one opened is not written.
TEST(RealPages, WhatItWritesItOpens) {
  TScratchFolder folder;
  const std::string file = folder.File("big.html");
  const std::string big(static_cast<std::size_t>(MaxPageFileSize) + 1, 'x');
  try {
    WritePageFile(file, big);
    FAIL() << "written";
  } catch (const EFileError& error) {
    EXPECT_EQ(error.FileName(), file);
    EXPECT_NE(std::string(error.what()).find("64 MB"), std::string::npos);
  }
  EXPECT_FALSE(std::filesystem::exists(file));
  // Through Save: the error box, and the document stays modified.
  TPageWorld w;
  w.Import(HandPage);
  w.Doc.Html.Text += big;
  w.Doc.SetModified(true);
  w.Ui.Answer(TMsgResult::OK);
  EXPECT_EQ(SaveCommand(w.Doc, [&] { return std::optional<std::string>(file); }), TSaveResult::Failed);
  EXPECT_TRUE(w.Doc.Modified());
  EXPECT_FALSE(std::filesystem::exists(file));
}

// 15. A project file cut short opens nothing and says so.
TEST(RealPages, TruncatedProjectFile) {
  TScratchFolder folder;
  State().HtmlDir = folder.Path.string() + "/";
  TPageWorld saved;
  saved.Import(HandPage);
  const std::string file = folder.File("plan.zon");
  SaveProject(saved.Doc, file);
  const std::string whole = TScratchFolder::Read(file);
  const std::size_t end = whole.find("</ZONDOC>");
  for (const std::size_t n : {whole.find("<ZONDOC") + 20, whole.find("<ZONAREA") + 5, end, end + 5}) {
    const std::string cut = folder.Write("cut.zon", whole.substr(0, n));
    TPageWorld w;
    w.Ui.Answer(TMsgResult::OK);
    LoadProject(w.Doc, cut);
    EXPECT_EQ(w.MapCount(), 0) << n;
    ASSERT_EQ(w.Ui.Shown.size(), 1u) << n;
    EXPECT_EQ(w.Ui.Shown[0].Text, "The project file " + cut + " is damaged: it ends before its </ZONDOC> tag");
    EXPECT_EQ(w.Ui.Shown[0].Kind, TMsgKind::Error);
    EXPECT_EQ(w.Doc.Html.Text.find("Zonemap project file"), std::string::npos) << n;
  }
}

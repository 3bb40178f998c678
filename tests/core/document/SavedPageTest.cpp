/*
 * Checks text that is made from a page while the page itself stays as it is: SavedPageText returns
 * the document with its maps written in, PageWithBase adds a BASE tag for a folder, and FolderUrl
 * turns a folder path into a file URL. The cases for the first build a document through
 * TPageWorld; the other two need only strings.
 */
#include <gtest/gtest.h>

#include <string>

#include "document/PageWorld.h"
#include "document/SavedPage.h"
#include "model/RectArea.h"

using namespace zonemap;
using namespace zonemap::testpages;

namespace {

const std::string Page =
    "<HTML>\n<HEAD><TITLE>t</TITLE></HEAD>\n<BODY>\n"
    "<IMG SRC=\"a.gif\" USEMAP=\"#m1\" WIDTH=100 HEIGHT=50>\n"
    "<MAP NAME=\"m1\">\n</MAP>\n</BODY>\n</HTML>\n";

TEST(SavedPageText, HoldsTheUnsavedAreaAndLeavesTheDocumentAsItWas) {
  TPageWorld w;
  w.Import(Page);
  TNodeData::Create<TRectArea>(w.LayerOf(0), TRect{1, 2, 30, 40}, true, "new");
  // Taken after the area is created, so the comparison below measures SavedPageText alone.
  const std::string before = w.Doc.Html.Text;

  const std::string saved = SavedPageText(w.Doc);

  EXPECT_NE(saved.find("<AREA ID=\"new\" SHAPE=\"RECT\" HREF=\"#\" COORDS=\"1,2, 30,40\">"),
            std::string::npos)
      << saved;
  // The page's own line breaks, the rest byte for byte.
  EXPECT_EQ(saved.find('\r'), std::string::npos);
  EXPECT_TRUE(saved.starts_with("<HTML>\n<HEAD><TITLE>t</TITLE></HEAD>\n<BODY>\n<IMG SRC=\"a.gif\""));
  EXPECT_EQ(w.Doc.Html.Text, before);
  EXPECT_TRUE(w.TakeMessages().empty());
}

TEST(SavedPageText, PutsAMissingBlockInWithoutAMessage) {
  TPageWorld w;
  w.Import(Page);
  // The user deleted the block on the HTML Source page.
  w.Doc.Html.Text = "<HTML><BODY>\n<IMG SRC=\"a.gif\" USEMAP=\"#m1\">\n</BODY></HTML>\n";
  const std::string saved = SavedPageText(w.Doc);
  EXPECT_NE(saved.find("<MAP NAME=\"m1\">"), std::string::npos) << saved;
  EXPECT_TRUE(w.TakeMessages().empty());
  // The block is only in the returned text; the document still lacks it.
  EXPECT_EQ(w.Doc.Html.Text.find("<MAP"), std::string::npos);
}

struct TBaseCase {
  std::string Page;
  std::string Expected;
};

TEST(PageWithBase, GoesAfterHeadElseHtmlElseFirst) {
  // The first row has both an html and a head tag, and head wins. The space in the folder name
  // becomes %20.
  const TBaseCase cases[] = {
      {"<html><head><title>t</title></head></html>",
       "<html><head><BASE HREF=\"file:///site/my%20pages/\"><title>t</title></head></html>"},
      {"<html><body></body></html>", "<html><BASE HREF=\"file:///site/my%20pages/\"><body></body></html>"},
      {"<p>x", "<BASE HREF=\"file:///site/my%20pages/\"><p>x"},
      // A BASE of the page's own that names an address is kept; a relative one is not.
      {"<head><base href=\"https://example.org/\"></head>", "<head><base href=\"https://example.org/\"></head>"},
      {"<head><base href=\"sub/\"></head>",
       "<head><BASE HREF=\"file:///site/my%20pages/\"><base href=\"sub/\"></head>"},
  };
  for (const TBaseCase& c : cases) EXPECT_EQ(PageWithBase(c.Page, "/site/my pages/"), c.Expected);
  // With an empty folder no BASE is added and the page comes back unchanged.
  EXPECT_EQ(PageWithBase("<p>", ""), "<p>");
}

TEST(FolderUrl, EscapesWhatIsNotSafeInAUrl) {
  // Slashes stay as separators, and the two UTF-8 bytes of the accented letter are escaped one by
  // one.
  EXPECT_EQ(FolderUrl("/a b/\"x\"#%/\xC3\xA9/"), "file:///a%20b/%22x%22%23%25/%C3%A9/");
}

}  // namespace

/*
 * Pins down how the maps of a document and the HTML text of its page are kept in step.
 * SyncToSource writes the maps' tags into the document's text and hands the result to the editor;
 * SyncFromSource takes the editor's text back. Adding, renaming or deleting a map edits the tags
 * at once, and Main.HtmlPage decides where: when it is set, the editor's text is the one worked
 * on, otherwise only Doc.Html.Text changes and the editor follows at the next SyncToSource. Cases
 * that lead to message boxes announce their number with ExpectBoxes before the call and compare
 * the texts afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/PageWorld.h"
#include "fakes/PictureFixtures.h"
#include "fakes/ScratchFolder.h"
#include "model/RectArea.h"

using namespace zonemap;
using namespace zonemap::testpages;

namespace {

// The map's own form of the tag: WIDTH and HEIGHT bare, BORDER in quotes. MapPage has BORDER=0
// without quotes, so a tag that was not rewritten shows up as a difference.
const std::string GenImg = "<IMG SRC=\"a.gif\" USEMAP=\"#m1\" WIDTH=10 HEIGHT=20 BORDER=\"0\">";

// A page with one map m1 whose IMG tag and block the import reads and the
// synchronisation writes back in the map's own form.
std::string MapPage(const std::string& nl, const std::string& body, bool finalBreak) {
  return "<HTML>" + nl + "<BODY>" + nl + body + nl +
         "<IMG SRC=\"a.gif\" USEMAP=\"#m1\" WIDTH=10 HEIGHT=20 BORDER=0>" + nl +
         "<MAP NAME=\"m1\">" + nl +
         "<AREA SHAPE=rect COORDS=\"1,2,3,4\" HREF=\"x.html\" ALT=\"caf\xC3\xA9\">" + nl +
         "</MAP>" + nl + "</BODY>" + nl + "</HTML>" + (finalBreak ? nl : "");
}

// The page MapPage gives after a synchronisation. Only the IMG and AREA tags differ: BORDER gains
// quotes, and the AREA is indented by five spaces, has its attributes quoted and reordered, and
// its COORDS go from "1,2,3,4" to "1,2, 3,4". Line breaks and body must be passed the same as to
// MapPage.
std::string SavedMapPage(const std::string& nl, const std::string& body, bool finalBreak) {
  return "<HTML>" + nl + "<BODY>" + nl + body + nl + GenImg + nl + "<MAP NAME=\"m1\">" + nl +
         "     <AREA SHAPE=\"RECT\" HREF=\"x.html\" ALT=\"caf\xC3\xA9\" COORDS=\"1,2, 3,4\">" +
         nl + "</MAP>" + nl + "</BODY>" + nl + "</HTML>" + (finalBreak ? nl : "");
}

// Every byte from 0x01 to 0xFF that may stand between tags, line breaks excepted.
std::string AllTextBytes() {
  std::string bytes;
  // The counter is an int because an unsigned char could never reach 256 and the loop would not
  // end.
  for (int b = 1; b < 256; ++b)
    if (b != '<' && b != '>' && b != '\r' && b != '\n') bytes += static_cast<char>(b);
  return bytes;
}

}  // namespace

TEST(SyncToSource, RoundTripKeepsEveryByteOutsideTheMapsTags) {
  // One row of the table; Name goes into the failure trace, since the texts compared look much
  // alike.
  struct TCase {
    const char* Name;
    std::string Nl;
    std::string Body;
    bool FinalBreak;
  };
  // The last row puts an IMG with the same USEMAP inside an HTML comment, ahead of the real one;
  // it has to stay as it is while the real tag is rewritten. In the UTF-8 row the literal is split
  // before the "e", which would otherwise be read as another digit of the hex escape.
  const std::vector<TCase> cases = {
      {"CR LF", "\r\n", "<P>plain</P>", true},
      {"LF", "\n", "<P>plain</P>", true},
      {"CR", "\r", "<P>plain</P>", true},
      {"LF, no final break", "\n", "<P>plain</P>", false},
      {"CR LF, no final break", "\r\n", "<P>plain</P>", false},
      {"high bytes", "\r\n", "<P>" + AllTextBytes() + "</P>", true},
      {"UTF-8", "\n", "<P>Gr\xC3\xBC\xC3\x9F" "e \xE2\x80\x94 \xE2\x98\xBA \xE6\x97\xA5</P>", true},
      {"blank lines and tabs", "\n", "\t<P>a</P>\n\n\n  <!-- <IMG USEMAP=\"#m1\"> -->", false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TPageWorld w;
    w.Import(MapPage(c.Nl, c.Body, c.FinalBreak));
    SyncToSource(w.Doc);
    const std::string saved = SavedMapPage(c.Nl, c.Body, c.FinalBreak);
    EXPECT_EQ(w.Doc.Html.Text, saved);
    EXPECT_EQ(w.Editor.GetText(), saved);
    EXPECT_TRUE(w.Ui.Shown.empty());

    // A page in the map's own form comes back byte for byte.
    TPageWorld again;
    // A fresh world reads the saved text, so this also shows that the import understands the form
    // the synchronisation writes.
    again.Import(saved);
    SyncToSource(again.Doc);
    EXPECT_EQ(again.Editor.GetText(), saved);
    // A second call on the same document must not add a break or an indent to what the first one
    // wrote.
    SyncToSource(again.Doc);
    EXPECT_EQ(again.Editor.GetText(), saved);
  }
}

TEST(SyncToSource, PageWithoutMapsIsLeftAlone) {
  // The elements are spelled out as std::string because a braced list in a range-for needs one
  // common type. The empty page is among them.
  for (const std::string& page :
       {std::string(), std::string("no tags at all"), "<BODY>\n" + AllTextBytes() + "\n</BODY>"}) {
    TPageWorld w;
    w.Import(page);
    SyncToSource(w.Doc);
    EXPECT_EQ(w.Editor.GetText(), page);
  }
}

TEST(SyncToSource, WritesEveryMapLocatingEachAfresh) {
  TPageWorld w;
  // The tags leave out quotes, HREF, sizes and, in m1, SHAPE. The expected text shows what is
  // filled in: HREF "#", a size of 0 and the shape RECT.
  w.Import("<BODY>\r\n<IMG SRC=a.gif USEMAP=#m1>\r\n<IMG SRC=b.gif USEMAP=#m2>\r\n"
           "<MAP NAME=m1>\r\n<AREA COORDS=\"1,1,2,2\">\r\n</MAP>\r\n"
           "<MAP NAME=m2>\r\n<AREA SHAPE=circle COORDS=\"5,5,5\">\r\n</MAP>\r\n</BODY>\r\n");
  // The extra area makes m1's block longer and so moves the block of m2 further down. A position
  // for m2 taken before m1 was written would then point into the wrong place.
  TNodeData::Create<TRectArea>(w.LayerOf(0), TRect{0, 0, 9, 9}, true, "n");
  SyncToSource(w.Doc);
  EXPECT_EQ(w.Editor.GetText(),
            "<BODY>\r\n<IMG SRC=\"a.gif\" USEMAP=\"#m1\" WIDTH=0 HEIGHT=0>\r\n"
            "<IMG SRC=\"b.gif\" USEMAP=\"#m2\" WIDTH=0 HEIGHT=0>\r\n"
            "<MAP NAME=\"m1\">\r\n"
            "     <AREA SHAPE=\"RECT\" HREF=\"#\" COORDS=\"1,1, 2,2\">\r\n"
            "     <AREA ID=\"n\" SHAPE=\"RECT\" HREF=\"#\" COORDS=\"0,0, 9,9\">\r\n"
            "</MAP>\r\n"
            "<MAP NAME=\"m2\">\r\n"
            "     <AREA SHAPE=\"CIRCLE\" HREF=\"#\" COORDS=\"5,5,5\">\r\n"
            "</MAP>\r\n</BODY>\r\n");
}

TEST(SyncToSource, MissingBlockIsAnnouncedAndInsertedBeforeBodyEndInThePagesStyle) {
  TPageWorld w;
  w.Import("<BODY>\n<IMG SRC=\"a.gif\" USEMAP=\"#m1\">\n</BODY>\n");
  // Must come before the call that shows the box.
  w.ExpectBoxes(1);
  SyncToSource(w.Doc);
  EXPECT_EQ(w.TakeMessages(), (std::vector<std::string>{BlockAddedText("m1")}));
  // TakeMessages has emptied the list, so a later box would be seen as a new one.
  EXPECT_EQ(w.Ui.Shown.size(), 0u);
  // The new block uses the page's bare LF, and no break is put between its end tag and the end of
  // the body.
  const std::string saved =
      "<BODY>\n<IMG SRC=\"a.gif\" USEMAP=\"#m1\" WIDTH=0 HEIGHT=0>\n"
      "<MAP NAME=\"m1\">\n</MAP></BODY>\n";
  EXPECT_EQ(w.Editor.GetText(), saved);
  // Found the next time: no second message.
  SyncToSource(w.Doc);
  EXPECT_EQ(w.Editor.GetText(), saved);
}

TEST(SyncToSource, MessageBoxesOfMissingTagsAreInformationWithOk) {
  TPageWorld w;
  w.Import("<BODY>\r\n<IMG SRC=\"a.gif\" USEMAP=\"#m1\">\r\n</BODY>\r\n");
  w.ExpectBoxes(1);
  SyncToSource(w.Doc);
  // An assertion that stops the test, because the next lines index the first box.
  ASSERT_EQ(w.Ui.Shown.size(), 1u);
  EXPECT_EQ(w.Ui.Shown[0].Kind, TMsgKind::Information);
  EXPECT_EQ(w.Ui.Shown[0].Buttons, mbOK);
}

TEST(SyncToSource, PageWithoutBodyGetsTheBlockAtItsVeryStart) {
  TPageWorld w;
  w.Import("<IMG SRC=\"a.gif\" USEMAP=\"#m1\" WIDTH=1 HEIGHT=1>\n");
  w.ExpectBoxes(2);
  SyncToSource(w.Doc);
  // The order matters: first the block is reported as added, then that no body end was found to
  // put it before.
  EXPECT_EQ(w.TakeMessages(), (std::vector<std::string>{BlockAddedText("m1"), NoBodyEndText}));
  EXPECT_EQ(w.Editor.GetText(),
            "<MAP NAME=\"m1\">\n</MAP><IMG SRC=\"a.gif\" USEMAP=\"#m1\" WIDTH=1 HEIGHT=1>\n");
}

TEST(SyncToSource, AnUnclosedStartTagNeverLetsABlockSwallowThePage) {
  // The block inserted for m1 would otherwise close the user's stray start tag at the
  // next save, and everything between would go.
  TPageWorld w;
  // The start tag of m1 has no end tag, so it does not count as a block and a complete one is
  // added before the end of the body.
  w.Import("<BODY>\r\n<IMG SRC=\"a.gif\" USEMAP=\"#m1\">\r\n<MAP NAME=\"m1\">\r\n<P>keep me</P>\r\n"
           "</BODY>\r\n");
  w.ExpectBoxes(1);
  SyncToSource(w.Doc);
  EXPECT_EQ(w.TakeMessages(), (std::vector<std::string>{BlockAddedText("m1")}));
  const std::string saved =
      "<BODY>\r\n<IMG SRC=\"a.gif\" USEMAP=\"#m1\" WIDTH=0 HEIGHT=0>\r\n"
      "<MAP NAME=\"m1\">\r\n<P>keep me</P>\r\n<MAP NAME=\"m1\">\r\n</MAP></BODY>\r\n";
  EXPECT_EQ(w.Editor.GetText(), saved);
  // From now on the text has two start tags named m1 and one end tag. Both calls have to pair the
  // end tag with the second start tag, or the paragraph between them would be replaced along with
  // the block. As no further box is expected, they must also find the block that was added.
  SyncToSource(w.Doc);
  SyncToSource(w.Doc);
  EXPECT_EQ(w.Editor.GetText(), saved);
  EXPECT_TRUE(w.Ui.Shown.empty());
}

TEST(SyncToSource, EditorsModifiedFlagMirrorsTheDocument) {
  TPageWorld w;
  w.Import(MapPage("\r\n", "", true));
  // Both values are tried, because the synchronisation also writes the editor's text: the flag has
  // to come from the document and not from that write.
  w.Doc.SetModified(true);
  SyncToSource(w.Doc);
  EXPECT_TRUE(w.Editor.Modified());
  w.Doc.SetModified(false);
  SyncToSource(w.Doc);
  EXPECT_FALSE(w.Editor.Modified());
}

TEST(SyncFromSource, TypingMarksTheDocumentModifiedEvenWithoutMapChanges) {
  TPageWorld w;
  w.Import(MapPage("\r\n", "", true));
  w.Doc.SetModified(false);
  w.Main.HtmlPage = true;
  // The control case: taking over a text nobody has touched leaves the document unmodified.
  SyncFromSource(w.Doc);
  EXPECT_FALSE(w.Doc.Modified());
  w.Editor.SetText(MapPage("\r\n", "<P>typed</P>", true));
  // SetText stands for the typing, and the flag is set by hand along with it.
  w.Editor.SetModified(true);
  SyncFromSource(w.Doc);
  EXPECT_TRUE(w.Doc.Modified());
  EXPECT_TRUE(w.Ui.Shown.empty());
}

TEST(SyncFromSource, TakesTheEditedTextAndTheMapsRewriteOnlyTheirOwnTags) {
  TPageWorld w;
  w.Import(MapPage("\n", "", true));
  w.Main.HtmlPage = true;
  // Text typed outside the tags stays; an AREA typed into the block gives way to the
  // map's own block, as the warning on entering the page says.
  std::string edited = MapPage("\n", "<P>new</P>", true);
  // Replacing zero characters inserts, here just before the end tag of the block.
  edited.replace(edited.find("</MAP>"), 0, "<AREA COORDS=\"7,7,8,8\">\n");
  w.Editor.SetText(edited);
  SyncFromSource(w.Doc);
  EXPECT_EQ(w.Doc.Html.Text, edited);
  // Still the one area of the import: the typed AREA reaches the text but is not read into the
  // map.
  EXPECT_EQ(w.LayerOf(0).ChildCount(), 1);
  w.Main.HtmlPage = false;
  SyncToSource(w.Doc);
  EXPECT_EQ(w.Editor.GetText(), SavedMapPage("\n", "<P>new</P>", true));
}

TEST(SyncFromSource, DeletedImgTagIsAnnouncedAndComesBackAfterBody) {
  TPageWorld w;
  w.Import(MapPage("\r\n", "", true));
  w.Main.HtmlPage = true;
  // The IMG is gone and the AREA has lost its HREF and ALT. Both must come back from the map's own
  // data, as the text no longer holds them.
  const std::string edited =
      "<HTML>\r\n<BODY>\r\n<P>x</P>\r\n<MAP NAME=\"m1\">\r\n<AREA COORDS=\"1,2,3,4\">\r\n</MAP>\r\n"
      "</BODY>\r\n</HTML>\r\n";
  w.Editor.SetText(edited);
  w.Editor.SetModified(true);
  w.ExpectBoxes(1);
  SyncFromSource(w.Doc);
  EXPECT_EQ(w.TakeMessages(), (std::vector<std::string>{ImgAddedText("m1")}));
  // Only the working text has it until the source page is entered again.
  EXPECT_EQ(w.Editor.GetText(), edited);
  // The tag goes in right after the start of the body with a break on either side, and the break
  // that was there before follows, which gives the empty line. The block is still as typed at this
  // point.
  EXPECT_EQ(w.Doc.Html.Text, "<HTML>\r\n<BODY>\r\n" + GenImg + "\r\n\r\n<P>x</P>\r\n"
                             "<MAP NAME=\"m1\">\r\n<AREA COORDS=\"1,2,3,4\">\r\n</MAP>\r\n"
                             "</BODY>\r\n</HTML>\r\n");
  // Back on the other page the block is rewritten too. The IMG is found now, so no second box
  // appears.
  w.Main.HtmlPage = false;
  SyncToSource(w.Doc);
  EXPECT_TRUE(w.Ui.Shown.empty());
  EXPECT_EQ(w.Editor.GetText(),
            "<HTML>\r\n<BODY>\r\n" + GenImg + "\r\n\r\n<P>x</P>\r\n<MAP NAME=\"m1\">\r\n"
            "     <AREA SHAPE=\"RECT\" HREF=\"x.html\" ALT=\"caf\xC3\xA9\" COORDS=\"1,2, 3,4\">\r\n"
            "</MAP>\r\n</BODY>\r\n</HTML>\r\n");
  // The edit marked the document as modified, and the editor takes that flag over.
  EXPECT_TRUE(w.Editor.Modified());
}

TEST(AddMapForImage, NewMapGetsItsTagsInTheStartPage) {
  TScratchFolder folder;
  // A plain one-frame picture; only its size of 7 by 5 matters, as the map and the IMG tag must
  // both report it.
  fixtures::TGifSpec gif{.Width = 7, .Height = 5, .Palette = fixtures::NumberedPalette(2)};
  gif.Frames.push_back(fixtures::GifFrame(7, 5, [](int, int) { return 1; }));
  const std::string picture = folder.Write("pic.gif", fixtures::MakeGif(gif));
  TPageWorld w;
  // With the page's folder set to that of the picture, SRC comes out as the bare file name instead
  // of a full path.
  State().HtmlDir = folder.Path.string() + "/";
  w.Doc.SetModified(false);

  TMap& map = AddMapForImage(w.Doc, picture);
  EXPECT_EQ(map.Name(), "pic");
  EXPECT_EQ(map.Width(), 7);
  EXPECT_EQ(map.Height(), 5);
  ASSERT_EQ(map.ChildCount(), 1);
  EXPECT_TRUE(map.LayerAt(0)->Active());
  EXPECT_EQ(w.Doc.ActiveMap(), &map);
  EXPECT_TRUE(w.Doc.Modified());
  EXPECT_EQ(w.Main.Log.back(), "UpdateCommands");
  std::string page(StartPageText);
  // The expected page is built from the start page. Each insertion searches afresh, and the 6 is
  // the length of "<BODY>", so the second text lands right behind that tag.
  page.replace(page.find("</BODY>"), 0, "<MAP NAME=\"pic\">\r\n</MAP>\r\n");
  page.replace(page.find("<BODY>") + 6, 0,
               "\r\n<IMG SRC=\"pic.gif\" USEMAP=\"#pic\" WIDTH=7 HEIGHT=5 BORDER=\"0\">\r\n");
  EXPECT_EQ(w.Doc.Html.Text, page);
  // The Images page is shown: the editor learns it at the next synchronisation.
  EXPECT_EQ(w.Editor.GetText(), StartPageText);
  SyncToSource(w.Doc);
  EXPECT_EQ(w.Editor.GetText(), page);

  // The name is taken now: the second map keeps a generated one.
  EXPECT_EQ(AddMapForImage(w.Doc, picture).Name(), "Map1");
  EXPECT_TRUE(w.Ui.Shown.empty());
  ExpectMirrors(w.Doc, w.Tree);
}

TEST(AddMapForImage, OnTheSourcePageTheEditorsTextIsEditedInItsStyle) {
  TPageWorld w;
  w.Main.HtmlPage = true;
  // Only the editor gets this text, so finding the typed paragraph in the result proves that the
  // edit started from there. Its LF breaks are used for the inserted tags as well.
  w.Editor.SetText("<body>\n<p>typed</p>\n</body>\n");
  AddMapForImage(w.Doc, "/site/pages/img/x.jpg");
  EXPECT_EQ(w.Editor.GetText(),
            "<body>\n<IMG SRC=\"img/x.jpg\" USEMAP=\"#x\" WIDTH=0 HEIGHT=0 BORDER=\"0\">\n\n"
            "<p>typed</p>\n<MAP NAME=\"x\">\n</MAP>\n</body>\n");
}

TEST(AddMapForImage, PageWithoutBodyTagsGetsBothAtItsStart) {
  TPageWorld w;
  w.Import("");
  w.ExpectBoxes(2);
  AddMapForImage(w.Doc, "/site/pages/x.gif");
  // The messages show the order of work: the IMG goes to the start first, then the block goes to
  // the start too and so ends up in front of it. An empty page has no breaks to copy, and CR LF is
  // used.
  EXPECT_EQ(w.TakeMessages(), (std::vector<std::string>{NoBodyText, NoBodyEndText}));
  EXPECT_EQ(w.Doc.Html.Text,
            "<MAP NAME=\"x\">\r\n</MAP>\r\n"
            "\r\n<IMG SRC=\"x.gif\" USEMAP=\"#x\" WIDTH=0 HEIGHT=0 BORDER=\"0\">\r\n");
}

TEST(CreateMapFromImgTag, TheImagesTagBecomesTheMapsOwnAndGetsABlock) {
  TPageWorld w;
  const std::string before = "<BODY>\r\n<P><IMG SRC=\"pics/b.gif\" ALT=\"b\" USEMAP=\"\" WIDTH=40 "
                             "HEIGHT=30></P>\r\n</BODY>\r\n";
  w.Import(before);
  w.Doc.SetModified(false);
  // Without a tag to work on the call returns null and changes neither the maps nor the text. The
  // count also shows that the import makes no map from an empty USEMAP.
  EXPECT_EQ(CreateMapFromImgTag(w.Doc, NoRange), nullptr);
  EXPECT_EQ(w.MapCount(), 0);
  EXPECT_EQ(w.Doc.Html.Text, before);

  // The search leaves the position of the tag in Html.Range, which is what the next call needs.
  w.Doc.Html.FindFirstTag("IMG");
  TMap* map = CreateMapFromImgTag(w.Doc, w.Doc.Html.Range);
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->Name(), "b");
  // The map holds the full path, while the tag in the page keeps the relative one.
  EXPECT_EQ(map->ImageSrc(), "/site/pages/pics/b.gif");
  EXPECT_EQ(map->Width(), 40);
  EXPECT_EQ(map->Height(), 30);
  ASSERT_EQ(map->ChildCount(), 1);
  EXPECT_TRUE(w.Doc.Modified());
  // The page's empty USEMAP gives way to the map's: the tag carries one.
  EXPECT_EQ(w.Doc.Html.Text,
            "<BODY>\r\n<P><IMG SRC=\"pics/b.gif\" USEMAP=\"#b\" WIDTH=40 HEIGHT=30 ALT=\"b\"></P>\r\n"
            "<MAP NAME=\"b\">\r\n</MAP>\r\n</BODY>\r\n");
  EXPECT_EQ(w.Editor.GetText(), before);  // the Images page is shown
  EXPECT_TRUE(w.Ui.Shown.empty());
}

TEST(CreateMapFromImgTag, OnTheSourcePageTheEditorIsUpdated) {
  TPageWorld w;
  w.Import("<body>\n<img src=\"b.gif\">\n</body>");
  w.Main.HtmlPage = true;
  w.Doc.Html.LoadText();
  // The search follows LoadText, because a range is only good for the text it was found in.
  w.Doc.Html.FindFirstTag("IMG");
  CreateMapFromImgTag(w.Doc, w.Doc.Html.Range);
  EXPECT_EQ(w.Editor.GetText(),
            "<body>\n<IMG SRC=\"b.gif\" USEMAP=\"#b\" WIDTH=0 HEIGHT=0>\n<MAP NAME=\"b\">\n</MAP>\n"
            "</body>");
}

TEST(MapRename, RewritesTheImgTagAndTheBlocksStartTagOnly) {
  TPageWorld w;
  // The AREA is written differently from the map's own form, so a rewrite of the whole block would
  // show. The start tag is replaced as a whole, which is why its ID does not appear in the result;
  // the IMG comes out in full map form with BORDER quoted.
  w.Import("<BODY>\r\n<IMG SRC=\"a.gif\" USEMAP=\"#m1\" WIDTH=10 HEIGHT=20 BORDER=0>\r\n"
           "<MAP NAME=\"m1\" ID=\"x\">\r\n<AREA SHAPE=rect COORDS=\"1,2,3,4\">\r\n</MAP>\r\n"
           "</BODY>\r\n");
  const std::string editor = w.Editor.GetText();
  w.MapAt(0).Rename("m2");
  EXPECT_EQ(w.Doc.Html.Text,
            "<BODY>\r\n<IMG SRC=\"a.gif\" USEMAP=\"#m2\" WIDTH=10 HEIGHT=20 BORDER=\"0\">\r\n"
            "<MAP NAME=\"m2\">\r\n<AREA SHAPE=rect COORDS=\"1,2,3,4\">\r\n</MAP>\r\n</BODY>\r\n");
  EXPECT_EQ(w.Editor.GetText(), editor);
  // The caption of the map's tab follows the new name.
  EXPECT_EQ(w.Tabs.Rec.Tabs[0].Text, "m2");
  EXPECT_TRUE(w.Ui.Shown.empty());
}

TEST(MapRename, OnTheSourcePageWorksOnTheEditorsText) {
  TPageWorld w;
  w.Import("<BODY>\n<IMG SRC=\"a.gif\" USEMAP=\"#m1\">\n<MAP NAME=\"m1\"></MAP>\n</BODY>\n");
  w.Main.HtmlPage = true;
  // The typed paragraph exists only here; it would be missing from the result if the rename worked
  // on the imported text.
  w.Editor.SetText("<BODY>\n<P>typed</P>\n<IMG SRC=\"a.gif\" USEMAP=\"#m1\">\n"
                   "<MAP NAME=\"m1\"></MAP>\n</BODY>\n");
  w.MapAt(0).Rename("m2");
  const std::string renamed =
      "<BODY>\n<P>typed</P>\n<IMG SRC=\"a.gif\" USEMAP=\"#m2\" WIDTH=0 HEIGHT=0>\n"
      "<MAP NAME=\"m2\"></MAP>\n</BODY>\n";
  EXPECT_EQ(w.Editor.GetText(), renamed);
  EXPECT_EQ(w.Doc.Html.Text, renamed);
}

TEST(MapRename, MissingImgTagIsAnnouncedByTheOldNameAndInserted) {
  TPageWorld w;
  w.Import("<BODY>\r\n<IMG SRC=\"a.gif\" USEMAP=\"#m1\">\r\n<MAP NAME=\"m1\">\r\n</MAP>\r\n</BODY>");
  // Set directly, so that the map stays in the document while its tag is gone.
  w.Doc.Html.Text = "<BODY>\r\n<MAP NAME=\"m1\">\r\n</MAP>\r\n</BODY>";  // the IMG went
  w.ExpectBoxes(1);
  w.MapAt(0).Rename("m2");
  // The box names m1, though the tag inserted below already refers to m2.
  EXPECT_EQ(w.TakeMessages(), (std::vector<std::string>{ImgAddedText("m1")}));
  EXPECT_EQ(w.Doc.Html.Text,
            "<BODY><IMG SRC=\"a.gif\" USEMAP=\"#m2\" WIDTH=0 HEIGHT=0>\r\n<MAP NAME=\"m2\">\r\n"
            "</MAP>\r\n</BODY>");
}

TEST(MapDelete, KeepsThePictureWithoutUsemapAndRemovesTheBlock) {
  TPageWorld w;
  w.Import("<BODY>\r\n<MAP NAME=\"m1\">\r\n<AREA COORDS=\"1,1,2,2\">\r\n</MAP>\r\n"
           "<IMG SRC=\"a.gif\" USEMAP=\"#m1\" BORDER=0>\r\n<IMG SRC=\"b.gif\" USEMAP=\"#m2\">\r\n"
           "</BODY>\r\n");
  // MapAt is used with an index below, so the count has to be right first.
  ASSERT_EQ(w.MapCount(), 2);
  w.MapAt(0).DeleteTree(1);
  EXPECT_EQ(w.MapCount(), 1);
  // The breaks before and after the removed block both stay and leave an empty line. The IMG loses
  // only its USEMAP, and the tag of m2 is not touched.
  EXPECT_EQ(w.Doc.Html.Text,
            "<BODY>\r\n\r\n<IMG SRC=\"a.gif\" BORDER=\"0\">\r\n<IMG SRC=\"b.gif\" USEMAP=\"#m2\">\r\n"
            "</BODY>\r\n");
  // m2 has no block: nothing to remove and nothing said.
  w.MapAt(0).DeleteTree(1);
  EXPECT_EQ(w.Doc.Html.Text,
            "<BODY>\r\n\r\n<IMG SRC=\"a.gif\" BORDER=\"0\">\r\n<IMG SRC=\"b.gif\">\r\n</BODY>\r\n");
  EXPECT_TRUE(w.Ui.Shown.empty());
  ExpectMirrors(w.Doc, w.Tree);
}

TEST(MapDelete, OnTheSourcePageWorksOnTheEditorsText) {
  TPageWorld w;
  w.Import("<IMG SRC=\"a.gif\" USEMAP=\"#m1\"><MAP NAME=\"m1\"></MAP>");
  w.Main.HtmlPage = true;
  w.Editor.SetText("<P>typed</P><IMG SRC=\"a.gif\" USEMAP=\"#m1\"><MAP NAME=\"m1\"></MAP>");
  w.MapAt(0).DeleteTree(1);
  // The tag is written without WIDTH and HEIGHT, unlike after a synchronisation or a rename, which
  // add them as 0.
  EXPECT_EQ(w.Editor.GetText(), "<P>typed</P><IMG SRC=\"a.gif\">");
}

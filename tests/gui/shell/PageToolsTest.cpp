#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QXmlStreamReader>

#include <filesystem>
#include <string>
#include <vector>

#include "dialogs/CheckPage.h"
#include "editing/DrawingWorld.h"
#include "platform/Shell.h"
#include "shell/MainWindowWorld.h"
#include "shell/PageTools.h"
#include "source/SourcePage.h"
#include "source/UserPageChange.h"

using namespace zonemap;
using namespace zonemap::test;

namespace {

// Two maps; the circle "C" has no ALT, the IMG of "second" none either.
std::string CheckedPage(const TMainWindowWorld& w) {
  w.WriteGif("a.gif", 300, 200);
  w.WriteGif("b.gif", 500, 400);
  return w.WritePage("checked.html",
                     "<HTML>\n<BODY>\n"
                     "<IMG SRC=\"a.gif\" USEMAP=\"#first\" WIDTH=300 HEIGHT=200 ALT=\"First\">\n"
                     "<MAP NAME=\"first\">\n"
                     "<AREA SHAPE=\"RECT\" COORDS=\"10,10,60,40\" HREF=\"#r\" ID=\"R\" ALT=\"r\">\n"
                     "<AREA SHAPE=\"CIRCLE\" COORDS=\"150,100,20\" HREF=\"#c\" ID=\"C\">\n"
                     "</MAP>\n"
                     "<IMG SRC=\"b.gif\" USEMAP=\"#second\" WIDTH=500 HEIGHT=400>\n"
                     "<MAP NAME=\"second\">\n"
                     "<AREA SHAPE=\"RECT\" COORDS=\"100,100,200,150\" HREF=\"#s\" ID=\"S\" ALT=\"s\">\n"
                     "</MAP>\n"
                     "</BODY>\n</HTML>\n");
}

std::vector<std::string> Rows(const QTreeWidget& list) {
  std::vector<std::string> rows;
  for (int i = 0; i < list.topLevelItemCount(); ++i) {
    const QTreeWidgetItem* item = list.topLevelItem(i);
    rows.push_back(QStringLiteral("%1 %2 %3 %4")
                       .arg(item->text(0), item->text(1), item->text(2), item->text(3))
                       .toStdString());
  }
  return rows;
}

void DoubleClickRow(QTreeWidget& list, int row) {
  QTreeWidgetItem* item = list.topLevelItem(row);
  ASSERT_NE(item, nullptr);
  const QPoint at = list.visualItemRect(item).center();
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
  TMainWindowWorld::Settle();
}

void ActivateMain(TMainWindowWorld& w) {
  w.Window->activateWindow();
  QApplication::setActiveWindow(w.Window.get());
  TMainWindowWorld::Settle();
}

class TRecordingShell final : public TShell {
public:
  bool Open(const std::string& target) override {
    Opened.push_back(target);
    return true;
  }
  std::vector<std::string> Opened;
};

TEST(PageTools, CheckPageListsTheFindingsAndADoubleClickSelectsTheArea) {
  TMainWindowWorld w;
  w.Start(CheckedPage(w));
  ActivateMain(w);

  QTest::keyClick(w.Window.get(), Qt::Key_F7);
  TMainWindowWorld::Settle();
  TACheck& check = w.Window->PageTools().CheckWindow();
  ASSERT_TRUE(check.isVisible());
  EXPECT_EQ(check.windowTitle(), QStringLiteral("Check Page"));
  EXPECT_EQ(Rows(check.List()),
            (std::vector<std::string>{
                "6 error area-alt-missing map \"first\", area \"C\": a link without ALT text",
                "8 error img-alt-missing map \"second\": the IMG has no ALT"}));

  DoubleClickRow(check.List(), 1);
  EXPECT_EQ(w.Window->CurrentMap(), &w.MapNamed("second"));
  DoubleClickRow(check.List(), 0);
  EXPECT_EQ(w.Window->CurrentArea(), &w.AreaNamed("C"));

  // The check reads the document with its unsaved changes: the area deleted is gone.
  ActivateMain(w);
  QTest::keyClick(w.Window.get(), Qt::Key_Delete, Qt::ControlModifier);
  TMainWindowWorld::Settle();
  ASSERT_TRUE(w.Doc().Modified());
  QTest::mouseClick(check.findChild<QPushButton*>(QStringLiteral("CheckAgain")), Qt::LeftButton);
  // The lines are those of the page as it would be saved: one AREA line less.
  EXPECT_EQ(Rows(check.List()),
            std::vector<std::string>{"7 error img-alt-missing map \"second\": the IMG has no ALT"});
  EXPECT_EQ(check.Summary().text(),
            QStringLiteral("1 error(s), 0 warning(s). Double-click a finding to select its area."));
}

TEST(PageTools, CheckPageOnTheSourcePageGoesToTheImagesPage) {
  TMainWindowWorld w;
  w.Start(CheckedPage(w));
  w.Ui.Answer(TMsgResult::OK);  // the warning about editing the map's tags
  ASSERT_TRUE(w.Window->PageChange().Pick(1));
  ASSERT_TRUE(w.Window->IsHtmlPage());
  w.Item("CheckPageItem").trigger();
  TACheck& check = w.Window->PageTools().CheckWindow();
  ASSERT_EQ(check.List().topLevelItemCount(), 2);
  DoubleClickRow(check.List(), 0);
  EXPECT_FALSE(w.Window->IsHtmlPage());
  EXPECT_EQ(w.Window->CurrentArea(), &w.AreaNamed("C"));
}

// The attributes of the XML element the reader is on.
std::string Attr(const QXmlStreamReader& xml, const char* name) {
  return xml.attributes().value(QLatin1String(name)).toString().toStdString();
}

TEST(PageTools, ExportSvgWritesOneLinkPerExportableArea) {
  TMainWindowWorld w;
  w.WriteGif("a.gif", 300, 200);
  std::filesystem::create_directories(w.Folder.File("out"));
  const std::string project = w.WritePage(
      "site.zon",
      "Zonemap project file. Do not edit this file directly.\r\n"
      "<ZONDOC MAJOR=2 MINOR=1>\r\n"
      " <ZONMAP NAME=\"m\" SRC=\"a.gif\" WIDTH=\"300\" HEIGHT=\"200\" OTHER ALT=\"Plan\">\r\n"
      "  <ZONLAYER NAME=\"Front\" VISIBLE EDITABLE EXPORTABLE>\r\n"
      "   <ZONAREA ID=\"R\" SHAPE=\"RECT\" HREF=\"r.html\" ALT=\"Rooms &amp; halls\" COORDS=\"10,10,60,40\">\r\n"
      "   <ZONAREA ID=\"C\" SHAPE=\"CIRCLE\" HREF=\"#c\" TARGET=\"_blank\" ALT=\"c\" COORDS=\"150,100,20\">\r\n"
      "  </ZONLAYER>\r\n"
      "  <ZONLAYER NAME=\"Notes\" VISIBLE EDITABLE>\r\n"
      "   <ZONAREA ID=\"H\" SHAPE=\"RECT\" HREF=\"h.html\" COORDS=\"0,0,5,5\">\r\n"
      "  </ZONLAYER>\r\n"
      "  <ZONLAYER NAME=\"Back\" VISIBLE EDITABLE EXPORTABLE>\r\n"
      "   <ZONAREA ID=\"P\" SHAPE=\"POLY\" HREF=\"p.html\" ALT=\"p\" COORDS=\"200,20,280,20,240,90\">\r\n"
      "  </ZONLAYER>\r\n"
      " </ZONMAP>\r\n"
      "</ZONDOC>\r\n"
      "<HTML><BODY><IMG USEMAP=\"#m\"><MAP NAME=\"m\"></MAP></BODY></HTML>\r\n");
  w.Start(project);
  std::vector<std::string> offered;
  w.Window->PageTools().SvgDialog = [&](const std::string& folder, const std::string& name) {
    offered = {folder, name};
    return std::optional<std::string>(w.Folder.File("out/m.svg"));
  };

  w.Item("ExportSvgItem").trigger();
  EXPECT_EQ(offered, (std::vector<std::string>{w.Folder.File(""), "m.svg"}));

  QXmlStreamReader xml(QByteArray::fromStdString(TScratchFolder::Read(w.Folder.File("out/m.svg"))));
  std::vector<std::string> links, shapes;
  std::string viewBox, image, title;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const QStringView name = xml.name();
    if (name == u"svg") viewBox = Attr(xml, "viewBox");
    if (name == u"image") image = Attr(xml, "href") + " " + Attr(xml, "width") + "x" + Attr(xml, "height");
    if (name == u"a")
      links.push_back(Attr(xml, "href") + " " + Attr(xml, "target") + " " + Attr(xml, "aria-label"));
    if (name == u"title" && title.empty()) title = xml.readElementText().toStdString();
    if (name == u"rect")
      shapes.push_back("rect " + Attr(xml, "x") + " " + Attr(xml, "y") + " " + Attr(xml, "width") + " " +
                       Attr(xml, "height"));
    if (name == u"circle")
      shapes.push_back("circle " + Attr(xml, "cx") + " " + Attr(xml, "cy") + " " + Attr(xml, "r"));
    if (name == u"polygon") shapes.push_back("polygon " + Attr(xml, "points"));
  }
  ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  EXPECT_EQ(viewBox, "0 0 300 200");
  EXPECT_EQ(image, "../a.gif 300x200");
  EXPECT_EQ(links, (std::vector<std::string>{"../r.html _parent Rooms & halls", "#c _blank c",
                                             "../p.html _parent p"}));
  EXPECT_EQ(title, "Rooms & halls");
  EXPECT_EQ(shapes, (std::vector<std::string>{"rect 10 10 50 30", "circle 150 100 20",
                                              "polygon 200,20 280,20 240,90"}));
}

TEST(PageTools, ExportSvgWithoutAMapDoesNothing) {
  TMainWindowWorld w;
  w.Start();
  bool asked = false;
  w.Window->PageTools().SvgDialog = [&](const std::string&, const std::string&) {
    asked = true;
    return std::optional<std::string>();
  };
  w.Item("ExportSvgItem").trigger();
  EXPECT_FALSE(asked);
}

TEST(PageTools, PreviewShowsTheUnsavedPageWithItsBaseAndTheFilesGoAtTheEnd) {
  std::string folder;
  std::vector<std::string> opened;
  {
    TDrawingWorld d;
    TRecordingShell shell;
    d.W.Window->PageTools().SetShell(&shell);
    d.W.Item("RectItem").trigger();
    d.Drag({10, 10}, {60, 40});
    ASSERT_EQ(d.Layer->ChildCount(), 2);
    ASSERT_TRUE(d.W.Doc().Modified());

    ActivateMain(d.W);
    QTest::keyClick(d.W.Window.get(), Qt::Key_F9);
    d.W.Item("PreviewItem").trigger();
    opened = shell.Opened;
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_NE(opened[0], opened[1]);
    folder = d.W.Window->PageTools().PreviewFolder();
    EXPECT_TRUE(opened[0].starts_with(folder)) << opened[0];
    EXPECT_TRUE(opened[0].ends_with("plan-preview-1.html")) << opened[0];

    const std::string page = TScratchFolder::Read(opened[0]);
    EXPECT_TRUE(page.starts_with("<HTML><BASE HREF=\"file://" + d.W.Folder.File("") + "\">\n<BODY>\n"))
        << page;
    EXPECT_NE(page.find("COORDS=\"10,10, 60,40\""), std::string::npos) << page;
    // The document and its file are as they were.
    EXPECT_TRUE(d.W.Doc().Modified());
    EXPECT_EQ(TScratchFolder::Read(d.W.Folder.File("plan.html")).find("10,10, 60,40"), std::string::npos);
  }
  EXPECT_FALSE(std::filesystem::exists(folder));
  EXPECT_FALSE(std::filesystem::exists(opened[0]));
}

}  // namespace

namespace {

TEST(PageTools, AFindingWithoutAMapShowsItsLineInTheSource) {
  TMainWindowWorld w;
  w.WriteGif("a.gif", 300, 200);
  w.Start(w.WritePage("lost.html",
                      "<HTML>\n<BODY>\n"
                      "<IMG SRC=\"a.gif\" USEMAP=\"#m\" WIDTH=300 HEIGHT=200 ALT=\"a\">\n"
                      "<MAP NAME=\"m\">\n<AREA COORDS=\"0,0,50,50\" HREF=\"#x\" ALT=\"x\">\n</MAP>\n"
                      "<MAP NAME=\"lost\"></MAP>\n"
                      "</BODY>\n</HTML>\n"));
  w.Item("CheckPageItem").trigger();
  TACheck& check = w.Window->PageTools().CheckWindow();
  ASSERT_EQ(Rows(check.List()),
            std::vector<std::string>{
                "7 warning map-unused map \"lost\": no IMG uses the map"});
  w.Ui.Answer(TMsgResult::OK);  // the warning about editing the map's tags
  DoubleClickRow(check.List(), 0);
  ASSERT_TRUE(w.Window->IsHtmlPage());
  const QTextCursor cursor = w.Window->SourcePage().Editor().textCursor();
  EXPECT_EQ(cursor.blockNumber(), 6);
  EXPECT_TRUE(cursor.block().text().startsWith(QStringLiteral("<MAP NAME=\"lost\">")));
}

}  // namespace

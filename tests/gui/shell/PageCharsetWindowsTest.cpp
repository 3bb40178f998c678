// The Object List's labels, the map tabs and the Map Settings dialog show a page's names, IDs and
// IMG attributes in the page's charset and store what is typed in it: a label or a
// field nobody changed keeps its bytes, a character the charset lacks goes in as a
// numeric character reference. Through the real main window, its list and its dialog.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

#include <string>
#include <vector>

#include "MainWindowWorld.h"
#include "dialogs/AttrGrid.h"
#include "dialogs/LayerSet.h"
#include "dialogs/MapSet.h"
#include "model/Area.h"
#include "model/Layer.h"
#include "model/Map.h"
#include "objectlist/ListForm.h"
#include "shell/ImagesPage.h"
#include "platform/QtTreeMirror.h"

namespace zonemap {
namespace {

using test::RunModal;
using test::TMainWindowWorld;

// A small page in one charset: a map, an area with an ID and an IMG with a TITLE, each
// holding characters outside ASCII; what the user types and the bytes it must become.
struct TCharsetCase {
  const char* Charset;
  std::string MapName, AreaId, Title;  // the page's bytes
  QString MapNameShown, AreaIdShown, TitleShown;
  QString Typed;  // characters the charset holds ...
  std::string TypedBytes;
  QString Foreign;  // ... and one it does not
  std::string ForeignBytes;
};

std::vector<TCharsetCase> Cases() {
  return {
      {"windows-1251", "\xEA\xE0\xF0\xF2\xE0", "\xCF\xF0\xE8\xE2\xE5\xF2", "\xC4\xE2\xEE\xF0",
       QStringLiteral("\u043A\u0430\u0440\u0442\u0430"),
       QStringLiteral("\u041F\u0440\u0438\u0432\u0435\u0442"),
       QStringLiteral("\u0414\u0432\u043E\u0440"), QStringLiteral("\u0414\u043E\u043C"),
       "\xC4\xEE\xEC", QStringLiteral("\u00FC"), "&#252;"},
      {"ISO-8859-1", "caf\xE9", "Gr\xFC\xDF", "\xE9t\xE9", QStringLiteral("caf\u00E9"),
       QStringLiteral("Gr\u00FC\u00DF"), QStringLiteral("\u00E9t\u00E9"),
       QStringLiteral("Zo\u00EB"), "Zo\xEB", QStringLiteral("\u0416"), "&#1046;"},
  };
}

std::string PageOf(const TCharsetCase& c) {
  return std::string("<HTML>\r\n<HEAD><META CHARSET=\"") + c.Charset +
         "\"></HEAD>\r\n<BODY>\r\n"
         "<IMG SRC=\"a.gif\" USEMAP=\"#" + c.MapName + "\" WIDTH=100 HEIGHT=80 TITLE=\"" +
         c.Title + "\">\r\n"
         "<MAP NAME=\"" + c.MapName + "\">\r\n"
         "     <AREA ID=\"" + c.AreaId +
         "\" SHAPE=\"RECT\" HREF=\"#\" ALT=\"a\" COORDS=\"1,1, 50,40\">\r\n"
         "</MAP>\r\n</BODY>\r\n</HTML>\r\n";
}

// Starts the window on the case's page, saved as page.html.
std::string StartOn(TMainWindowWorld& w, const TCharsetCase& c) {
  w.WriteGif("a.gif", 100, 80);
  const std::string file = w.WritePage("page.html", PageOf(c));
  w.Start(file);
  return file;
}

// Key by key, as a keyboard layout sends characters that are no ASCII keys.
void TypeText(QWidget& widget, const QString& text) {
  for (const QChar ch : text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(&widget, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(&widget, &release);
  }
}

QTreeWidgetItem& ItemOf(TMainWindowWorld& w, const TNodeData& node) {
  return *w.Window->ObjectList()->Mirror().ItemOf(node.TreeItem());
}

// F2 on the node's item, then keys into the label's editor (replacing the label when
// replace is set, else after it), then Enter.
void RenameByKeys(TMainWindowWorld& w, const TNodeData& node, bool replace, const QString& text) {
  QTreeWidget& tree = w.Window->ObjectTree();
  tree.setCurrentItem(&ItemOf(w, node));
  tree.setFocus();
  QTest::keyClick(&tree, Qt::Key_F2);
  QLineEdit* editor = nullptr;
  for (QLineEdit* open : tree.viewport()->findChildren<QLineEdit*>())
    if (open->isVisible()) editor = open;
  ASSERT_NE(editor, nullptr);
  if (replace) {
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Backspace);
  } else {
    QTest::keyClick(editor, Qt::Key_End);
  }
  TypeText(*editor, text);
  QTest::keyClick(editor, Qt::Key_Return);
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::string SaveAndRead(TMainWindowWorld& w, const std::string& file) {
  w.Doc().SetModified(true);
  w.Item("SaveItem").trigger();
  w.Settle();
  return TScratchFolder::Read(file);
}

void ClickGridCell(TAttrGrid& grid, int col, int row) {
  const QRect cell = grid.visualRect(grid.model()->index(row - 1, col));
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
}

TEST(PageCharsetWindows, TheObjectListShowsAndRenamesInThePagesCharset) {
  for (const TCharsetCase& c : Cases()) {
    SCOPED_TRACE(c.Charset);
    TMainWindowWorld w;
    const std::string file = StartOn(w, c);
    TMap& map = w.MapNamed(c.MapName);
    TArea& area = w.AreaNamed(c.AreaId);
    EXPECT_EQ(ItemOf(w, map).text(0), c.MapNameShown);
    EXPECT_EQ(ItemOf(w, area).text(0), c.AreaIdShown);
    // The document's own label is the file's name, whatever the page's charset.
    EXPECT_EQ(w.Window->ObjectTree().topLevelItem(0)->text(0), QStringLiteral("page"));

    // F2 and Enter with the label as shown, or typed over with the same text: no new name.
    RenameByKeys(w, area, false, {});
    RenameByKeys(w, map, true, c.MapNameShown);
    EXPECT_EQ(area.Name(), c.AreaId);
    EXPECT_EQ(map.Name(), c.MapName);
    EXPECT_FALSE(w.Doc().Modified());
    EXPECT_FALSE(w.Item("UndoItem").isEnabled());

    RenameByKeys(w, area, true, c.Typed + c.Foreign);
    EXPECT_EQ(area.Name(), c.TypedBytes + c.ForeignBytes);
    EXPECT_EQ(ItemOf(w, area).text(0), c.Typed + QString::fromStdString(c.ForeignBytes));
    RenameByKeys(w, map, false, c.Typed);
    EXPECT_EQ(map.Name(), c.MapName + c.TypedBytes);
    EXPECT_EQ(ItemOf(w, map).text(0), c.MapNameShown + c.Typed);
    // The map's tab under the picture shows the same name.
    EXPECT_EQ(w.Window->ImagesPage().TabSet().tabText(0), c.MapNameShown + c.Typed);

    const std::string saved = SaveAndRead(w, file);
    EXPECT_NE(saved.find("ID=\"" + c.TypedBytes + c.ForeignBytes + "\""), std::string::npos)
        << saved;
    EXPECT_NE(saved.find("<MAP NAME=\"" + c.MapName + c.TypedBytes + "\""), std::string::npos)
        << saved;
  }
}

TEST(PageCharsetWindows, MapSettingsLeavesTheBytesNobodyChangedAndTypesInThePagesCharset) {
  for (const TCharsetCase& c : Cases()) {
    SCOPED_TRACE(c.Charset);
    TMainWindowWorld w;
    const std::string file = StartOn(w, c);
    TMap& map = w.MapNamed(c.MapName);
    const std::string before = SaveAndRead(w, file);
    ASSERT_NE(before.find(c.Title), std::string::npos) << before;

    // Open, look, click from cell to cell, Enter, OK: the page stays as it was.
    EXPECT_TRUE(RunModal<TAMapSet>([&] { w.Item("MapSettingsItem").trigger(); },
                                   [&](TAMapSet& d) {
                                     EXPECT_EQ(d.NameEdit().text(), c.MapNameShown);
                                     TAttrGrid& grid = d.OtherGrid();
                                     ASSERT_EQ(grid.AttrRowCount(), 2);
                                     EXPECT_EQ(grid.CellText(0, 1), QStringLiteral("TITLE"));
                                     EXPECT_EQ(grid.CellText(1, 1), c.TitleShown);
                                     for (const auto& [col, row] :
                                          std::vector<std::pair<int, int>>{
                                              {1, 1}, {0, 1}, {1, 2}, {1, 1}, {0, 2}})
                                       ClickGridCell(grid, col, row);
                                     ClickGridCell(grid, 1, 1);
                                     QTest::keyClick(&grid.Editor(), Qt::Key_Return);
                                     d.OkButton().click();
                                   }));
    EXPECT_EQ(map.Name(), c.MapName);
    ASSERT_EQ(map.ImgAttrs.Count(), 1);
    EXPECT_EQ(map.ImgAttrs.ValueAt(0), c.Title);
    EXPECT_EQ(SaveAndRead(w, file), before);

    // One value changed: typed in the page's charset, the foreign character as a reference.
    EXPECT_TRUE(RunModal<TAMapSet>([&] { w.Item("MapSettingsItem").trigger(); },
                                   [&](TAMapSet& d) {
                                     TAttrGrid& grid = d.OtherGrid();
                                     ClickGridCell(grid, 1, 1);
                                     grid.Editor().selectAll();
                                     QTest::keyClick(&grid.Editor(), Qt::Key_Backspace);
                                     TypeText(grid.Editor(), c.Typed + c.Foreign);
                                     ClickGridCell(grid, 0, 1);
                                     d.OkButton().click();
                                   }));
    EXPECT_EQ(map.Name(), c.MapName);
    ASSERT_EQ(map.ImgAttrs.Count(), 1);
    EXPECT_EQ(map.ImgAttrs.ValueAt(0), c.TypedBytes + c.ForeignBytes);
    const std::string after = SaveAndRead(w, file);
    EXPECT_NE(after.find(c.TypedBytes + c.ForeignBytes), std::string::npos) << after;
    EXPECT_NE(after.find("<MAP NAME=\"" + c.MapName + "\""), std::string::npos) << after;

    // The map's name too; Edit › Undo takes the dialog's step back as a whole.
    EXPECT_TRUE(RunModal<TAMapSet>([&] { w.Item("MapSettingsItem").trigger(); },
                                   [&](TAMapSet& d) {
                                     d.NameEdit().setFocus();
                                     d.NameEdit().end(false);
                                     TypeText(d.NameEdit(), c.Foreign);
                                     d.OkButton().click();
                                   }));
    EXPECT_EQ(map.Name(), c.MapName + c.ForeignBytes);
    w.Item("UndoItem").trigger();
    w.Settle();
    EXPECT_EQ(map.Name(), c.MapName);
    EXPECT_EQ(map.ImgAttrs.ValueAt(0), c.TypedBytes + c.ForeignBytes);
  }
}

// A layer's name is kept in the page too: Layer Settings shows it in the page's charset,
// OK leaves it as it was, and a typed character the charset lacks is a reference.
TEST(PageCharsetWindows, LayerSettingsShowsAndTypesTheNameInThePagesCharset) {
  for (const TCharsetCase& c : Cases()) {
    SCOPED_TRACE(c.Charset);
    TMainWindowWorld w;
    StartOn(w, c);
    TLayer& layer = *w.MapNamed(c.MapName).LayerAt(0);
    RenameByKeys(w, layer, true, c.Typed);
    ASSERT_EQ(layer.Name(), c.TypedBytes);
    layer.SetActive(true);
    w.Settle();

    EXPECT_TRUE(RunModal<TALayerSet>([&] { w.Item("LayerSettingsItem").trigger(); },
                                     [&](TALayerSet& d) {
                                       EXPECT_EQ(d.NameEdit().text(), c.Typed);
                                       d.OkButton().click();
                                     }));
    EXPECT_EQ(layer.Name(), c.TypedBytes);
    EXPECT_TRUE(RunModal<TALayerSet>([&] { w.Item("LayerSettingsItem").trigger(); },
                                     [&](TALayerSet& d) {
                                       d.NameEdit().setFocus();
                                       d.NameEdit().end(false);
                                       TypeText(d.NameEdit(), c.Foreign);
                                       d.OkButton().click();
                                     }));
    EXPECT_EQ(layer.Name(), c.TypedBytes + c.ForeignBytes);
  }
}

}  // namespace
}  // namespace zonemap

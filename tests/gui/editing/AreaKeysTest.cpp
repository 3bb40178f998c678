// The keys, the clipboard, the polygon points and the file drops of the Images page in
// the real window: real key presses, mouse clicks, the system clipboard and drops.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <QUrl>

#include "DrawingWorld.h"
#include "ModalDriver.h"
#include "dialogs/NewMap.h"
#include "document/Doc.h"
#include "model/Area.h"
#include "model/Layer.h"
#include "platform/QtText.h"
#include "shell/AdvStatusBar.h"
#include "shell/ZonMain.h"
#include "source/SourcePage.h"

namespace zonemap::test {
namespace {

void PickArrow(TDrawingWorld& w) {
  w.W.Button("ArrowButton").click();
  TMainWindowWorld::Settle();
}

void Key(TDrawingWorld& w, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
  QTest::keyClick(w.W.Window.get(), key, modifiers);
  TMainWindowWorld::Settle();
}

// A drop of a local file on target at its middle; whether it was taken.
bool DropFile(QWidget& target, const std::string& file) {
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(FileNameToQString(file))});
  const QPointF at(target.width() / 2.0, target.height() / 2.0);
  QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&target, &enter);
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&target, &drop);
  const bool taken = drop.isAccepted();
  TMainWindowWorld::Settle();
  return taken;
}

TEST(AreaKeys, KeysMoveResizeAndSelectInTheWindow) {
  TDrawingWorld w;
  PickArrow(w);
  w.Click({150, 70});
  ASSERT_EQ(w.Map->ActiveArea(), w.Layer->AreaAt(0));
  Key(w, Qt::Key_Right);
  EXPECT_EQ(w.Coords(), "121,50, 181,90");
  Key(w, Qt::Key_Up, Qt::ShiftModifier);
  EXPECT_EQ(w.Coords(), "121,40, 181,80");
  Key(w, Qt::Key_Down, Qt::AltModifier);
  EXPECT_EQ(w.Coords(), "121,40, 181,81");
  Key(w, Qt::Key_Left, Qt::AltModifier | Qt::ShiftModifier);
  EXPECT_EQ(w.Coords(), "121,40, 171,81");
  EXPECT_EQ(w.W.Item("UndoItem").text(), "&Undo Resize Area");
  EXPECT_TRUE(w.W.Doc().Modified());
  // The picture shows what a full repaint shows.
  EXPECT_EQ(DifferentPixels(w.Shown(), w.Redrawn()), 0);
  Key(w, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(w.Coords(), "121,40, 181,81");

  Key(w, Qt::Key_Escape);
  EXPECT_EQ(w.Map->ActiveArea(), nullptr);
  Key(w, Qt::Key_Tab);
  EXPECT_EQ(w.Map->ActiveArea(), w.Layer->AreaAt(0));
  Key(w, Qt::Key_Escape);
  Key(w, Qt::Key_End);
  EXPECT_EQ(w.Map->ActiveArea(), w.Layer->AreaAt(0));

  // In the Object List the arrows are the tree's.
  QTreeWidget& tree = w.W.Window->ObjectTree();
  QWidget& list = *tree.window();
  list.activateWindow();
  QApplication::setActiveWindow(&list);
  tree.setFocus();
  TMainWindowWorld::Settle();
  ASSERT_EQ(QApplication::focusWidget(), &tree);
  QTest::keyClick(&tree, Qt::Key_Right);
  TMainWindowWorld::Settle();
  EXPECT_EQ(w.Coords(), "121,40, 181,81");
  w.W.Window->activateWindow();
  QApplication::setActiveWindow(w.W.Window.get());
  w.Click({150, 60});

  // On the HTML Source page the arrows are the editor's.
  QTabWidget& pages = w.W.Window->Page();
  pages.setCurrentWidget(&w.W.Window->SourcePage());
  TMainWindowWorld::Settle();
  w.W.Window->SourcePage().Editor().setFocus();
  const std::string before = w.Coords();
  Key(w, Qt::Key_Right);
  EXPECT_EQ(w.Coords(), before);
}

TEST(AreaClipboard, CopyPasteAndDuplicateThroughTheKeys) {
  TDrawingWorld w;
  PickArrow(w);
  w.Click({150, 70});
  Key(w, Qt::Key_C, Qt::ControlModifier);
  const QMimeData* data = QApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  const QString line =
      "     <AREA ID=\"R\" SHAPE=\"RECT\" HREF=\"#r\" COORDS=\"120,50, 180,90\">\r\n";
  EXPECT_EQ(data->text(), line);
  EXPECT_EQ(data->html(), line);

  Key(w, Qt::Key_V, Qt::ControlModifier);
  ASSERT_EQ(w.Layer->ChildCount(), 2);
  EXPECT_EQ(w.Coords(0), "130,60, 190,100");
  EXPECT_EQ(w.Layer->AreaAt(0)->Name(), "Area1");
  EXPECT_EQ(w.Map->ActiveArea(), w.Layer->AreaAt(0));
  Key(w, Qt::Key_D, Qt::ControlModifier);
  EXPECT_EQ(w.Coords(0), "140,70, 200,110");
  EXPECT_EQ(w.W.Item("UndoItem").text(), "&Undo Duplicate Area");
  Key(w, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(w.Layer->ChildCount(), 2);
  EXPECT_NE(QApplication::clipboard()->text().indexOf("140,70, 200,110"), -1);

  // Hand-written AREA text from another program.
  QApplication::clipboard()->setText(
      "<area shape=circle coords='40,40,10' href=\"go.html\"><p>not an area</p>");
  w.W.Item("PasteItem").trigger();
  TMainWindowWorld::Settle();
  EXPECT_EQ(w.Coords(0), "40,40,10");

  // On the HTML Source page the clipboard is the editor's: a paste is text.
  w.W.Window->Page().setCurrentWidget(&w.W.Window->SourcePage());
  TMainWindowWorld::Settle();
  const int areas = w.Layer->ChildCount();
  QPlainTextEdit& editor = w.W.Window->SourcePage().Editor();
  editor.moveCursor(QTextCursor::End);
  w.W.Item("PasteItem").trigger();
  EXPECT_NE(editor.toPlainText().indexOf("not an area"), -1);
  EXPECT_EQ(w.Layer->ChildCount(), areas);
}

TEST(PolygonPoints, DoubleClickAndThePopupMenuInsertAndDeletePoints) {
  TDrawingWorld w;
  PickArrow(w);
  QApplication::clipboard()->setText("<AREA SHAPE=POLY COORDS=\"20,20,100,20,60,80\">");
  w.W.Item("PasteItem").trigger();
  TMainWindowWorld::Settle();
  TArea& poly = *w.Layer->AreaAt(0);
  ASSERT_EQ(w.Map->ActiveArea(), &poly);
  w.DoubleClick({60, 20});
  EXPECT_EQ(poly.CoordsText(), "20,20, 60,20, 100,20, 60,80, 20,20");
  EXPECT_EQ(w.W.Item("UndoItem").text(), "&Undo Insert Point");
  // Del over the new vertex takes it out again, and the area stays.
  w.Move({60, 20});
  Key(w, Qt::Key_Delete);
  EXPECT_EQ(poly.CoordsText(), "20,20, 100,20, 60,80, 20,20");
  Key(w, Qt::Key_Z, Qt::ControlModifier);
  ASSERT_EQ(w.Layer->ChildCount(), 2);
  TArea& back = *w.Layer->AreaAt(0);
  EXPECT_EQ(back.CoordsText(), "20,20, 60,20, 100,20, 60,80, 20,20");

  // The pop-up menu over a vertex offers to delete it.
  TArea& poly4 = back;
  QMenu& popup = w.W.Window->MainPopup();
  QAction& del = w.W.Item("PopDeletePointItem");
  QAction& insert = w.W.Item("PopInsertPointItem");
  w.Move({100, 20});
  w.Press({100, 20}, Qt::RightButton);
  w.Release({100, 20}, Qt::RightButton);
  EXPECT_TRUE(popup.isVisible());
  EXPECT_TRUE(del.isVisible());
  EXPECT_FALSE(insert.isVisible());
  w.W.CloseMenus();
  del.trigger();
  EXPECT_EQ(poly4.CoordsText(), "20,20, 60,20, 60,80, 20,20");
  // Three are left: neither Del nor the menu takes one more.
  w.Move({60, 80});
  Key(w, Qt::Key_Delete);
  EXPECT_EQ(w.Layer->ChildCount(), 2);
  EXPECT_EQ(poly4.Points().Count(), 3);
  // Elsewhere on the map the menu has no point items.
  w.Move({150, 30});
  w.Press({150, 30}, Qt::RightButton);
  w.Release({150, 30}, Qt::RightButton);
  EXPECT_FALSE(del.isVisible());
  EXPECT_FALSE(insert.isVisible());
  w.W.CloseMenus();
}

TEST(SeveralAreas, ShiftClickBandAndSelectAllInTheWindow) {
  TDrawingWorld w;
  PickArrow(w);
  QApplication::clipboard()->setText("<AREA SHAPE=RECT COORDS=\"10,10,40,30\" ID=\"S\">");
  w.W.Item("PasteItem").trigger();
  TMainWindowWorld::Settle();
  ASSERT_EQ(w.Layer->ChildCount(), 2);
  TArea& small = *w.Layer->AreaAt(0);
  TArea& big = *w.Layer->AreaAt(1);
  w.Click({150, 70});
  w.Move({20, 20});
  QTest::mouseClick(w.Window(), Qt::LeftButton, Qt::ShiftModifier, w.At({20, 20}));
  TMainWindowWorld::Settle();
  EXPECT_TRUE(big.Active());
  EXPECT_TRUE(small.Picked());
  EXPECT_EQ(w.W.Window->AdvStatusBar().PanelText(1), "Selected areas : 2");
  Key(w, Qt::Key_Down);
  EXPECT_EQ(w.Coords(0), "10,11, 40,31");
  EXPECT_EQ(w.Coords(1), "120,51, 180,91");
  // Both handles show, as a full repaint shows them.
  EXPECT_EQ(DifferentPixels(w.Shown(), w.Redrawn()), 0);

  // A band on empty space round the small one only.
  w.Drag({5, 5}, {60, 50});
  EXPECT_TRUE(small.Active());
  EXPECT_FALSE(big.Selected());
  Key(w, Qt::Key_A, Qt::ControlModifier);
  EXPECT_TRUE(big.Selected());
  EXPECT_TRUE(small.Selected());
  w.W.Item("DeleteAreaItem").trigger();
  EXPECT_EQ(w.Layer->ChildCount(), 0);
  Key(w, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(w.Layer->ChildCount(), 2);
}

TEST(FileDrops, APageOpensAPictureStartsNewMapAndTheSourceGetsNoAddress) {
  TDrawingWorld w;
  const std::string other = w.W.WritePage("other.html", "<HTML><BODY>other</BODY></HTML>\n");
  const std::string picture = w.W.WriteGif("drop.gif", 40, 30);

  // A picture on the Images page: New Map with it chosen.
  std::string chosen;
  WhenModal<TANewMap>(
      [&](TANewMap& dialog) { chosen = ToBytes(dialog.SourceEdit().text()); });
  EXPECT_TRUE(DropFile(w.Box(), picture));
  EXPECT_EQ(chosen, picture);

  // A page on the HTML Source editor opens, asking to save the changed one first.
  w.W.Window->Page().setCurrentWidget(&w.W.Window->SourcePage());
  TMainWindowWorld::Settle();
  QPlainTextEdit& editor = w.W.Window->SourcePage().Editor();
  const QString text = editor.toPlainText();
  // A picture there does nothing.
  EXPECT_FALSE(DropFile(*editor.viewport(), picture));
  EXPECT_EQ(editor.toPlainText(), text);
  w.W.Doc().SetModified(true);
  w.W.Ui.Answer(TMsgResult::No);
  EXPECT_TRUE(DropFile(*editor.viewport(), other));
  EXPECT_EQ(w.W.Ui.Texts().size(), 1u);
  EXPECT_EQ(w.W.Doc().FileName(), other);
  EXPECT_EQ(editor.toPlainText().indexOf("file:"), -1);
  EXPECT_NE(editor.toPlainText().indexOf("other"), -1);
}

}  // namespace
}  // namespace zonemap::test

// Edit › Undo and Redo in the real window: the keys, the menu items and their captions,
// the views after a step goes back, and Modified following the history.

#include <gtest/gtest.h>

#include <QAction>
#include <QTest>
#include <QTreeWidget>

#include "DrawingWorld.h"
#include "document/Doc.h"
#include "model/Area.h"
#include "model/Layer.h"
#include "inspector/Inspect.h"
#include "inspector/QtInspGrid.h"
#include "objectlist/ListForm.h"
#include "platform/QtText.h"
#include "shell/ZonMain.h"

namespace zonemap::test {
namespace {

// The arrow tool picked on the tool bar.
void PickArrow(TDrawingWorld& w) {
  w.W.Button("ArrowButton").click();
  TMainWindowWorld::Settle();
}

// The key goes to the main window itself, so it has to reach Undo and Redo as a shortcut. Settle
// runs before returning, so callers can check the result at once.
void Key(TDrawingWorld& w, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(w.W.Window.get(), key, modifiers);
  TMainWindowWorld::Settle();
}

TEST(UndoRedo, KeysTakeAMoveBackAndDoItAgain) {
  TDrawingWorld w;
  PickArrow(w);
  QAction& undo = w.W.Item("UndoItem");
  QAction& redo = w.W.Item("RedoItem");
  EXPECT_FALSE(undo.isEnabled());
  EXPECT_FALSE(redo.isEnabled());

  // One whole drag is one step.
  w.Drag({150, 70}, {110, 40});
  // The drag starts at 150,70, the middle of 120,50, 180,90. The new coordinates are remembered
  // rather than spelled out, because the test only needs them to differ from the start and to come
  // back on redo.
  const std::string moved = w.Coords();
  ASSERT_NE(moved, "120,50, 180,90");
  EXPECT_TRUE(w.W.Doc().Modified());
  EXPECT_TRUE(undo.isEnabled());
  EXPECT_EQ(undo.text(), "&Undo Move Area");

  // A single undo must restore the exact coordinates, clear Modified and leave nothing more to
  // undo. Had the drag been recorded as several steps, Undo would still be enabled here.
  Key(w, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(w.Coords(), "120,50, 180,90");
  EXPECT_FALSE(w.W.Doc().Modified());
  EXPECT_EQ(redo.text(), "R&edo Move Area");
  EXPECT_FALSE(undo.isEnabled());
  // The moved area is the selected one, shown where it is now.
  ASSERT_NE(w.Map->ActiveArea(), nullptr);
  EXPECT_EQ(w.Map->ActiveArea()->Name(), "R");
  // Compares what the window shows with a fresh drawing, so remains of the area at its dragged
  // place would count as different pixels.
  EXPECT_EQ(DifferentPixels(w.Shown(), w.Redrawn()), 0);

  Key(w, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(w.Coords(), moved);
  EXPECT_TRUE(w.W.Doc().Modified());
  // This undo only gives Ctrl+Shift+Z something to redo; both redo keys must lead to the same
  // coordinates.
  Key(w, Qt::Key_Z, Qt::ControlModifier);
  Key(w, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(w.Coords(), moved);
}

TEST(UndoRedo, MenuItemsBringBackWhatWasDeleted) {
  TDrawingWorld w;
  QAction& undo = w.W.Item("UndoItem");
  QAction& redo = w.W.Item("RedoItem");
  PickArrow(w);
  w.Click({150, 70});
  ASSERT_NE(w.Map->ActiveArea(), nullptr);
  w.W.Item("DeleteAreaItem").trigger();
  EXPECT_EQ(w.Layer->ChildCount(), 0);
  EXPECT_EQ(undo.text(), "&Undo Delete Area");

  // The answer is queued before the item is triggered, because the question comes up while the
  // trigger is still running.
  w.W.Ui.Answer(TMsgResult::Yes);
  w.W.Item("DeleteLayerItem").trigger();
  TMainWindowWorld::Settle();
  EXPECT_EQ(w.Map->ChildCount(), 0);
  EXPECT_EQ(undo.text(), "&Undo Delete Layer");

  // Steps go back in reverse order: the first undo returns the layer, which was already empty when
  // deleted, and the second returns its area.
  undo.trigger();
  TMainWindowWorld::Settle();
  ASSERT_EQ(w.Map->ChildCount(), 1);
  EXPECT_EQ(redo.text(), "R&edo Delete Layer");
  undo.trigger();
  TMainWindowWorld::Settle();
  // Layer and area are fetched from the map again; nothing obtained before the deletions is relied
  // on after them.
  TLayer& layer = *w.Map->LayerAt(0);
  ASSERT_EQ(layer.ChildCount(), 1);
  TArea& area = *layer.AreaAt(0);
  EXPECT_EQ(area.Name(), "R");
  EXPECT_EQ(area.CoordsText(), "120,50, 180,90");
  EXPECT_EQ(w.Map->ActiveArea(), &area);
  // The Object List shows it again, under its layer.
  QTreeWidget& tree = w.W.Window->ObjectTree();
  ASSERT_EQ(tree.topLevelItem(0)->childCount(), 1);
  EXPECT_EQ(tree.topLevelItem(0)->child(0)->child(0)->child(0)->text(0), "R");
  // Two deletions and two undos put the history back at its start, so the document counts as
  // unmodified.
  EXPECT_FALSE(w.W.Doc().Modified());

  redo.trigger();
  TMainWindowWorld::Settle();
  // One redo repeats the area's deletion only, so the layer is still there, now empty.
  EXPECT_EQ(w.Map->LayerAt(0)->ChildCount(), 0);
  EXPECT_TRUE(w.W.Doc().Modified());
}

TEST(UndoRedo, AValueStoredInTheInspectorGoesBackWithTheMenu) {
  TDrawingWorld w;
  PickArrow(w);
  w.Click({150, 70});
  TQtInspGrid& grid = w.W.Window->InspectorWindow().GridOf(TInspPage::Properties);
  // Row 0 holds the headings. If the name is missing, the loop ends at RowCount and the assertion
  // below stops the test before a wrong cell is clicked.
  int row = 1;
  while (row < grid.RowCount() && grid.Cell(0, row) != "  Href") ++row;
  ASSERT_LT(row, grid.RowCount());
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.CellRect(1, row).center());
  ASSERT_TRUE(grid.Editing());
  grid.Editor().selectAll();
  QTest::keyClicks(&grid.Editor(), "shop.html");
  QTest::keyClick(&grid.Editor(), Qt::Key_Return);
  TMainWindowWorld::Settle();
  TArea& area = *w.Layer->AreaAt(0);
  ASSERT_EQ(area.GetAttr(AreaAttrIndex::Href), "shop.html");
  QAction& undo = w.W.Item("UndoItem");
  EXPECT_EQ(undo.text(), "&Undo Set HREF");

  undo.trigger();
  TMainWindowWorld::Settle();
  // The area is looked up again after the undo instead of reusing the earlier reference.
  TArea& back = *w.Layer->AreaAt(0);
  EXPECT_EQ(back.GetAttr(AreaAttrIndex::Href), "#r");
  // The inspector shows the value as it is again.
  EXPECT_EQ(grid.Cell(1, row), "#r");
  EXPECT_FALSE(w.W.Doc().Modified());
}

TEST(UndoRedo, NewDocumentEmptiesTheHistory) {
  TDrawingWorld w;
  w.Drag({150, 70}, {110, 40});
  ASSERT_TRUE(w.W.Item("UndoItem").isEnabled());
  // The drag left the document modified, so New asks about saving; the reply must be waiting.
  w.W.Ui.Answer(TMsgResult::No);  // not saved
  w.W.Item("NewItem").trigger();
  TMainWindowWorld::Settle();
  EXPECT_FALSE(w.W.Item("UndoItem").isEnabled());
  EXPECT_FALSE(w.W.Item("RedoItem").isEnabled());
  EXPECT_EQ(w.W.Item("UndoItem").text(), "&Undo");
}

}  // namespace
}  // namespace zonemap::test

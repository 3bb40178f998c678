#include "dialogs/AttrGrid.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "text/AttrList.h"

using namespace zonemap;

namespace {

// A grid in a shown window beside a button the focus can go to.
struct TGridWindow {
  TAttrList Attrs;  // first, so that it outlives the grid
  QWidget Window;
  TAttrGrid* Grid = new TAttrGrid;
  QPushButton* Other = new QPushButton(QStringLiteral("Other"));

  explicit TGridWindow(const char* attrs) {
    auto* layout = new QVBoxLayout(&Window);
    layout->addWidget(Grid);
    layout->addWidget(Other);
    Attrs.ParseAttrs(attrs);
    Grid->SetAttrs(&Attrs);
    Window.resize(320, 240);
    Window.show();
    Window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Window));
  }

  void Type(const QString& text) {
    Grid->Editor().selectAll();
    QTest::keyClicks(&Grid->Editor(), text);
  }
};

TEST(AttrGrid, ShowsOneRowPerItemAndAnEmptyRow) {
  TGridWindow w("BORDER=0 ALT='a b' ISMAP");
  ASSERT_EQ(w.Grid->AttrRowCount(), 4);
  EXPECT_EQ(w.Grid->CellText(0, 0), "Name");
  EXPECT_EQ(w.Grid->CellText(1, 0), "Value");
  EXPECT_EQ(w.Grid->CellText(0, 1), "BORDER");
  EXPECT_EQ(w.Grid->CellText(1, 2), "'a b'");  // single quotes shown as written
  EXPECT_EQ(w.Grid->CellText(0, 3), "");
  EXPECT_EQ(w.Grid->CellText(1, 3), "ISMAP");
  EXPECT_EQ(w.Grid->CellText(0, 4), "");
  EXPECT_EQ(w.Grid->columnWidth(0), 100);
  EXPECT_GE(w.Grid->columnWidth(1) + 100, w.Grid->viewport()->width() - 1);
}

TEST(AttrGrid, CellsAreStoredOnEnterOnMovingAndOnLeavingTheGrid) {
  TGridWindow w("BORDER=0");
  w.Grid->FocusCell({0, 2});
  w.Type("HSPACE");
  EXPECT_EQ(w.Attrs.Count(), 1);  // nothing is stored while typing
  QTest::keyClick(&w.Grid->Editor(), Qt::Key_Return);
  ASSERT_EQ(w.Attrs.Count(), 2);
  EXPECT_EQ(w.Attrs.NameAt(1), "HSPACE");
  EXPECT_EQ(w.Grid->AttrRowCount(), 3);  // a new empty row under it

  // Moving to the value cell stores nothing new; moving on stores the value typed.
  w.Grid->setCurrentCell(1, 1);
  w.Type("'4'");
  w.Grid->setCurrentCell(0, 0);  // table coordinates: row 1, the name of BORDER
  EXPECT_EQ(w.Attrs.ValueAt(1), "4");
  EXPECT_TRUE(w.Attrs.FlagAt(1));

  w.Type("VSPACE");
  w.Other->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(w.Attrs.NameAt(0), "VSPACE");
  EXPECT_EQ(w.Grid->CellText(0, 1), "VSPACE");
}

TEST(AttrGrid, ARowEmptiedInBothCellsGoes) {
  TGridWindow w("BORDER=0 ALT=x");
  w.Grid->FocusCell({0, 1});
  w.Type("");
  QTest::keyClick(&w.Grid->Editor(), Qt::Key_Delete);
  QTest::keyClick(&w.Grid->Editor(), Qt::Key_Right);  // the editor keeps left and right
  w.Grid->setCurrentCell(0, 1);
  EXPECT_EQ(w.Attrs.Count(), 2);  // a value alone is a bare word and stays
  w.Type("");
  QTest::keyClick(&w.Grid->Editor(), Qt::Key_Delete);
  QTest::keyClick(&w.Grid->Editor(), Qt::Key_Down);
  ASSERT_EQ(w.Attrs.Count(), 1);
  EXPECT_EQ(w.Attrs.NameAt(0), "ALT");
  EXPECT_EQ(w.Grid->AttrRowCount(), 2);

  // Walking through the empty last row adds nothing.
  w.Grid->FocusCell({0, 2});
  QTest::keyClick(&w.Grid->Editor(), Qt::Key_Up);
  EXPECT_EQ(w.Attrs.Count(), 1);
  EXPECT_EQ(w.Grid->CurrentCell(), (TAttrCell{0, 1}));
}

TEST(AttrGrid, AWindowThatClosesStoresNothing) {
  TGridWindow w("BORDER=0");
  w.Grid->FocusCell({1, 1});
  w.Type("7");
  w.Window.close();  // a dialog that is destroyed closes so, its list perhaps gone
  EXPECT_EQ(w.Attrs.ValueAt(0), "0");
  EXPECT_EQ(w.Grid->CellText(1, 1), "7");  // still in the editor
}

TEST(AttrGrid, ResetRowsLeavesTheListAlone) {
  TGridWindow w("BORDER=0 ALT=x");
  w.Grid->ResetRows();
  EXPECT_EQ(w.Grid->AttrRowCount(), 1);
  EXPECT_EQ(w.Attrs.Count(), 2);
  w.Grid->FillGrid();
  EXPECT_EQ(w.Grid->AttrRowCount(), 3);
}

}  // namespace

// The Area Inspector window on real grids: a document with one map "m1" and one layer
// "l1", the controller bound to the window, message boxes answered from a script.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QShortcut>
#include <QTabWidget>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "../../core/fakes/RecordingMainHooks.h"
#include "../../core/fakes/ScriptedMessageUi.h"
#include "document/Doc.h"
#include "inspector/Insp.h"
#include "inspector/Inspect.h"
#include "inspector/QtInspGrid.h"
#include "model/CircArea.h"
#include "model/Layer.h"
#include "model/Map.h"
#include "model/RectArea.h"
#include "platform/Platform.h"
#include "platform/QtText.h"
#include "shell/State.h"

using namespace zonemap;

namespace {

using TTexts = std::vector<std::string>;

// Members are built from top to bottom and destroyed in reverse, so their order matters: Scope and
// Doc take the address of Main, Scope also that of Ui, and Insp needs both Doc and Window. Moving
// a member above one it uses would hand out an object not yet constructed.
class TInspWindowWorld {
public:
  TStateScope Settings{std::string()};
  TScriptedMessageUi Ui;
  TRecordingMainHooks Main;
  TPlatformScope Scope{&Ui, &Main};
  TAInsp Window;
  TDoc Doc{TDocViews{.Main = &Main}};
  // Held by pointer so that the destructor can end the controller at a chosen moment, while the
  // document and window still exist.
  std::unique_ptr<TInsp> Insp = std::make_unique<TInsp>(Doc, Window);
  TMap& Map = TNodeData::Create<TMap>(Doc, "m1");
  TLayer& Layer = TNodeData::Create<TLayer>(Map, true, "l1");

  // The document learns of its controller before the map becomes active, and selecting no area
  // puts the window in its starting state. Waiting for exposure matters because the tests send
  // mouse and key events to real widgets.
  TInspWindowWorld() {
    Settings.Get().Load();
    Doc.SetInspector(Insp.get());
    Map.SetActive(true);
    Insp->SelectArea(nullptr);
    Window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&Window));
  }
  // The document outlives the controller, so its pointer is cleared first. Otherwise it would keep
  // a dangling pointer while the remaining members are destroyed.
  ~TInspWindowWorld() {
    Doc.SetInspector(nullptr);
    Insp.reset();
  }
  // A copy would hold references and addresses that lead into the original's members.
  TInspWindowWorld(const TInspWindowWorld&) = delete;
  TInspWindowWorld& operator=(const TInspWindowWorld&) = delete;

  // Creating the node puts it in the layer, and AddArea then tells the controller about it. The
  // new area is not selected; tests call SetActive for that.
  TRectArea& Rect(TRect r, std::string_view id = {}) {
    TRectArea& area = TNodeData::Create<TRectArea>(Layer, r, true, id);
    Insp->AddArea(area);
    return area;
  }

  TQtInspGrid& Props() { return Window.GridOf(TInspPage::Properties); }
  TQtInspGrid& Events() { return Window.GridOf(TInspPage::Events); }
  TQtInspGrid& Data() { return Window.GridOf(TInspPage::Data); }

  // The search skips the heading row and needs the exact text, leading blanks included, as in "
  // Href". A missing name records a failure but returns row 1, which exists even in an empty grid,
  // so the test can go on without an invalid row.
  static int RowOf(const TQtInspGrid& grid, const std::string& name) {
    for (int r = 1; r < grid.RowCount(); ++r)
      if (grid.Cell(0, r) == name) return r;
    ADD_FAILURE() << "no row " << name;
    return 1;
  }
  static void Click(TQtInspGrid& grid, int col, int row) {
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.CellRect(col, row).center());
  }
  // The point is computed once, so both events hit the same spot even if the first click changes
  // the rows.
  static void DoubleClick(TQtInspGrid& grid, int col, int row) {
    const QPoint at = grid.CellRect(col, row).center();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, at);
  }
  // Replaces the text of the cell's editor by typing.
  static void Type(TQtInspGrid& grid, const QString& text) {
    // A failed ASSERT leaves only this helper, not the calling test, and it requires the helper to
    // return void.
    ASSERT_TRUE(grid.Editing()) << "the cell cannot be typed into";
    grid.Editor().selectAll();
    // Backspace is needed for empty text: typing nothing over a selection would leave the old
    // value in place.
    QTest::keyClick(&grid.Editor(), Qt::Key_Backspace);
    QTest::keyClicks(&grid.Editor(), text);
  }
  static void Key(TQtInspGrid& grid, Qt::Key key) {
    // Keys go to the editor while it shows and otherwise to the grid, as for a cell that cannot be
    // typed into. The cast gives both branches one pointer type.
    QTest::keyClick(grid.Editor().isVisible() ? static_cast<QWidget*>(&grid.Editor()) : &grid,
                    key);
  }
  // Clicks the cell, types the text and presses Enter.
  static void EnterAt(TQtInspGrid& grid, int col, int row, const QString& text) {
    Click(grid, col, row);
    Type(grid, text);
    Key(grid, Qt::Key_Return);
  }
  // The row is looked up on each call, because opening or closing Coords shifts the rows below it.
  static void Enter(TQtInspGrid& grid, const std::string& rowName, const QString& text) {
    EnterAt(grid, 1, RowOf(grid, rowName), text);
  }
  void ShowPage(int index) { Window.Pages().setCurrentIndex(index); }

  TTexts AreaEntries() const {
    TTexts texts;
    for (int i = 0; i < Window.Areas().count(); ++i)
      texts.push_back(ToBytes(Window.Areas().itemText(i)));
    return texts;
  }
  std::string ShownEntry() const { return ToBytes(Window.Areas().currentText()); }
};

}  // namespace

TEST(InspectorWindow, IsAToolWindowWithThreePages) {
  TInspWindowWorld w;
  EXPECT_EQ(w.Window.windowTitle(), "Area Inspector");
  EXPECT_TRUE(w.Window.windowFlags() & Qt::Tool);
  ASSERT_EQ(w.Window.Pages().count(), 3);
  EXPECT_EQ(w.Window.Pages().tabText(0), "Properties");
  EXPECT_EQ(w.Window.Pages().tabText(1), "Events");
  EXPECT_EQ(w.Window.Pages().tabText(2), "Data");
  EXPECT_EQ(w.Window.Pages().currentIndex(), 0);
  EXPECT_EQ(w.AreaEntries(), TTexts{"<No Id selected>"});
  for (TQtInspGrid* grid : {&w.Props(), &w.Events(), &w.Data()}) {
    EXPECT_EQ(grid->Cell(0, 0), "Name");
    EXPECT_EQ(grid->Cell(1, 0), "Value");
    // With nothing selected a grid keeps its heading row and one blank row.
    EXPECT_EQ(grid->RowCount(), 2);
  }
  // F1 in each grid opens the page's help topic.
  for (TQtInspGrid* grid : {&w.Props(), &w.Events(), &w.Data()}) {
    // Only shortcuts owned directly by the grid are counted, so one belonging to a deeper child
    // would not pass for the grid's own.
    const auto keys = grid->findChildren<QShortcut*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(keys.size(), 1);
    EXPECT_EQ(keys[0]->key(), QKeySequence(Qt::Key_F1));
  }
  EXPECT_EQ(TAInsp::PropertiesHelpTopic, 33);
  EXPECT_EQ(TAInsp::EventsHelpTopic, 34);
  EXPECT_EQ(TAInsp::DataHelpTopic, 35);
}

TEST(InspectorWindow, SelectingAnAreaShowsItsValues) {
  TInspWindowWorld w;
  w.Rect({1, 2, 30, 40}, "b7");
  // Both areas have the same rectangle, so only the ID tells them apart. "a1" is added second yet
  // listed first, which shows that the list is sorted by name and not by creation.
  TRectArea& rect = w.Rect({1, 2, 30, 40}, "a1");
  rect.SetAttr(AreaAttrIndex::OnClick, "go()");
  // The selection is made on the area, not in the window, so this checks the way from the model to
  // the list and the grids.
  rect.SetActive(true);
  EXPECT_EQ(w.AreaEntries(), (TTexts{"<No Id selected>", "a1", "b7"}));
  EXPECT_EQ(w.ShownEntry(), "a1");
  EXPECT_EQ(w.Props().Cell(0, 3), "+Coords");
  EXPECT_EQ(w.Props().Cell(1, 3), "1,2, 30,40");
  EXPECT_EQ(w.Props().Cell(1, w.RowOf(w.Props(), "  Id")), "a1");
  EXPECT_EQ(w.Props().Cell(1, w.RowOf(w.Props(), "  Shape")), "RECT");
  EXPECT_EQ(w.Events().Cell(1, w.RowOf(w.Events(), "  OnClick")), "go()");
  EXPECT_EQ(w.Data().RowCount(), 3);

  // Choosing "<No Id selected>" deselects the area on the map.
  QTest::keyClick(&w.Window.Areas(), Qt::Key_Up);
  EXPECT_EQ(w.ShownEntry(), "<No Id selected>");
  EXPECT_FALSE(rect.Active());
  for (TQtInspGrid* grid : {&w.Props(), &w.Events(), &w.Data()}) {
    EXPECT_EQ(grid->RowCount(), 2);
    EXPECT_EQ(grid->Cell(0, 1), "");
    EXPECT_EQ(grid->Cell(1, 1), "");
  }
  // And choosing an ID selects its area.
  QTest::keyClick(&w.Window.Areas(), Qt::Key_Down);
  // One step down from "<No Id selected>" lands on "a1", the first ID in the list.
  EXPECT_TRUE(rect.Active());
  EXPECT_EQ(w.Props().Cell(1, w.RowOf(w.Props(), "  Id")), "a1");
}

TEST(InspectorWindow, TypingAnHrefAndEnterStoresIt) {
  TInspWindowWorld w;
  TRectArea& rect = w.Rect({1, 2, 30, 40}, "a1");
  rect.SetActive(true);
  // Setting up the area may already have marked the document, so the flag is cleared to tie the
  // later check to the typed value.
  w.Doc.SetModified(false);
  w.Enter(w.Props(), "  Href", "page.html");
  EXPECT_EQ(rect.GetAttr(AreaAttrIndex::Href), "page.html");
  // Attributes without a value are left out of the tag, and the coordinates come last.
  EXPECT_EQ(rect.AreaTag(),
            "     <AREA ID=\"a1\" SHAPE=\"RECT\" HREF=\"page.html\" COORDS=\"1,2, 30,40\">\r\n");
  EXPECT_EQ(w.Props().Cell(1, w.RowOf(w.Props(), "  Href")), "page.html");
  EXPECT_TRUE(w.Doc.Modified());
  // A new ALT (or ID) shows in the status bar.
  w.Enter(w.Props(), "  Alt", "pic");
  EXPECT_EQ(w.Main.Status[1],
            "Selected area : Id=\"a1\"  Shape=\"RECT\"  Href=\"page.html\"  Alt=\"pic\"");

  // Moving to another cell commits as well.
  w.Click(w.Props(), 1, w.RowOf(w.Props(), "  Title"));
  // No Enter is pressed here; the click on the Alt row alone has to store the title.
  w.Type(w.Props(), "A title");
  w.Click(w.Props(), 1, w.RowOf(w.Props(), "  Alt"));
  EXPECT_EQ(rect.GetAttr(AreaAttrIndex::Title), "A title");
}

TEST(InspectorWindow, EscapeRestoresTheStoredValue) {
  TInspWindowWorld w;
  TRectArea& rect = w.Rect({1, 2, 30, 40}, "a1");
  rect.SetActive(true);
  const int row = w.RowOf(w.Props(), "  Href");
  w.Click(w.Props(), 1, row);
  w.Type(w.Props(), "typed.html");
  // The cell already reports the typed text before anything is stored. Escape must therefore reset
  // the cell and the editor, while the area still holds "#".
  EXPECT_EQ(w.Props().Cell(1, row), "typed.html");
  w.Key(w.Props(), Qt::Key_Escape);
  EXPECT_EQ(w.Props().Cell(1, row), "#");
  EXPECT_EQ(w.Props().Editor().text(), "#");
  EXPECT_EQ(rect.GetAttr(AreaAttrIndex::Href), "#");
  // A lost activation commits what is typed, without rewriting the grids.
  w.Type(w.Props(), "kept.html");
  // The event is sent straight to the window, so the test does not depend on the desktop moving
  // the focus. sendEvent returns after handling, and the value can be checked right away.
  QEvent deactivate(QEvent::WindowDeactivate);
  QApplication::sendEvent(&w.Window, &deactivate);
  EXPECT_EQ(rect.GetAttr(AreaAttrIndex::Href), "kept.html");
}

TEST(InspectorWindow, AnIdChangeRenamesTheArea) {
  TInspWindowWorld w;
  TRectArea& rect = w.Rect({1, 2, 30, 40}, "a1");
  w.Rect({1, 2, 30, 40}, "c3");
  rect.SetActive(true);
  w.Enter(w.Props(), "  Id", "d4");
  EXPECT_EQ(rect.Name(), "d4");
  // Renaming moves the entry to its sorted place, behind "c3", and keeps it chosen.
  EXPECT_EQ(w.AreaEntries(), (TTexts{"<No Id selected>", "c3", "d4"}));
  EXPECT_EQ(w.ShownEntry(), "d4");

  w.Ui.Answer(TMsgResult::OK);
  // "C3" clashes with "c3" because names are compared without regard to case. After the message
  // the area, the cell and the list all keep "d4".
  w.Enter(w.Props(), "  Id", "C3");
  EXPECT_EQ(w.Ui.Texts(), TTexts{"Cannot rename :\r\nname \"C3\" is already in use"});
  EXPECT_EQ(rect.Name(), "d4");
  EXPECT_EQ(w.Props().Cell(1, w.RowOf(w.Props(), "  Id")), "d4");
  EXPECT_EQ(w.AreaEntries(), (TTexts{"<No Id selected>", "c3", "d4"}));

  // An empty ID is accepted: the area loses its list entry, and the list falls back to its first
  // line.
  w.Enter(w.Props(), "  Id", "");
  EXPECT_EQ(rect.Name(), "");
  EXPECT_EQ(w.AreaEntries(), (TTexts{"<No Id selected>", "c3"}));
  EXPECT_EQ(w.ShownEntry(), "<No Id selected>");
}

TEST(InspectorWindow, OtherAttributesOnTheEmptyRow) {
  TInspWindowWorld w;
  TRectArea& rect = w.Rect({1, 2, 30, 40});
  rect.SetActive(true);
  const int first = w.Insp->FirstExtraRow();
  // Without other attributes there is one blank row after the fixed ones. Each attribute added
  // takes that row and a new blank one follows, so n attributes give first + n + 1 rows.
  ASSERT_EQ(w.Props().RowCount(), first + 1);

  // A bare attribute typed as the value of the empty row.
  w.EnterAt(w.Props(), 1, first, "NOHREF");
  ASSERT_EQ(rect.OtherAttrs().Count(), 1);
  EXPECT_EQ(rect.OtherAttrs().ValueAt(0), "NOHREF");
  EXPECT_NE(rect.AreaTag().find(" NOHREF>"), std::string::npos);
  EXPECT_EQ(w.Props().RowCount(), first + 2);
  EXPECT_EQ(w.Props().Cell(1, first), "NOHREF");

  // A blank inside a bare value is refused.
  w.Ui.Answer(TMsgResult::OK);
  w.EnterAt(w.Props(), 1, first + 1, "a b");
  EXPECT_EQ(w.Ui.Texts(),
            TTexts{"Error attribute value : a b\r\nUse only English letters in such values or "
                   "type name first"});
  EXPECT_EQ(rect.OtherAttrs().Count(), 1);
  EXPECT_EQ(w.Props().RowCount(), first + 2);

  // A name on the new empty row, then its value.
  w.EnterAt(w.Props(), 0, first + 1, "data_x");
  // The quotes are typed as part of the value and go into the tag unchanged, giving data_x='1'.
  w.EnterAt(w.Props(), 1, first + 1, "'1'");
  ASSERT_EQ(rect.OtherAttrs().Count(), 2);
  EXPECT_EQ(rect.OtherAttrs().NameAt(1), "data_x");
  EXPECT_EQ(w.Props().Cell(1, first + 1), "'1'");
  EXPECT_NE(rect.AreaTag().find(" NOHREF data_x='1'>"), std::string::npos);

  // A reserved name or a repeated one is refused.
  for (const char* name : {"HREF", "onclick", "DATA_X"}) {
    // Earlier messages are dropped on each pass, so the comparison sees this name's message alone.
    // The names cover a fixed property, an event in lower case, and data_x repeated in capitals.
    w.Ui.Shown.clear();
    w.Ui.Answer(TMsgResult::OK);
    w.EnterAt(w.Props(), 0, first + 2, name);
    EXPECT_EQ(w.Ui.Texts(), TTexts{std::string("Error attribute name : ") + name +
                                   "\r\nYou cannot use one name twice."});
    EXPECT_EQ(rect.OtherAttrs().Count(), 2);
  }

  // Emptying both cells of an attribute removes it.
  w.EnterAt(w.Props(), 0, first + 1, "");
  EXPECT_EQ(rect.OtherAttrs().Count(), 2);
  w.EnterAt(w.Props(), 1, first + 1, "");
  EXPECT_EQ(rect.OtherAttrs().Count(), 1);
  EXPECT_EQ(w.Props().RowCount(), first + 2);
}

TEST(InspectorWindow, TableNamesCoordsAndShapeCannotBeTyped) {
  TInspWindowWorld w;
  TRectArea& rect = w.Rect({1, 2, 30, 40});
  rect.SetActive(true);
  const int href = w.RowOf(w.Props(), "  Href");
  w.Click(w.Props(), 1, href);
  // A click on a fixed name is ignored, so the selection stays on the Href value instead of moving
  // to the Alt row.
  w.Click(w.Props(), 0, w.RowOf(w.Props(), "  Alt"));
  EXPECT_EQ(w.Props().Col(), 1);
  EXPECT_EQ(w.Props().Row(), href);

  w.Click(w.Props(), 1, w.RowOf(w.Props(), "  Shape"));
  EXPECT_FALSE(w.Props().Editing());
  EXPECT_FALSE(w.Props().Editor().isVisible());
  // The keys go to the grid itself, since this cell has no editor to receive them; the shape must
  // not change.
  QTest::keyClicks(&w.Props(), "POLY");
  w.Key(w.Props(), Qt::Key_Return);
  EXPECT_EQ(rect.Shape(), "RECT");
  w.Click(w.Props(), 1, href);
  EXPECT_TRUE(w.Props().Editor().isVisible());

  // A double-click on the name of Coords shows the edges, one per row.
  w.DoubleClick(w.Props(), 0, 3);
  EXPECT_EQ(w.Props().Cell(0, 3), "- Coords");
  const TTexts names = {"    Left", "    Top", "    Right", "    Bottom"};
  const TTexts values = {"1", "2", "30", "40"};
  // The edges take rows 4 to 7, directly below Coords, and push Href and the rest down by four.
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(w.Props().Cell(0, 4 + i), names[static_cast<std::size_t>(i)]);
    EXPECT_EQ(w.Props().Cell(1, 4 + i), values[static_cast<std::size_t>(i)]);
  }
  EXPECT_EQ(w.Props().Row(), 3);
  EXPECT_EQ(w.Props().Col(), 1);
  EXPECT_FALSE(w.Props().Editing());

  // An edge takes integers only.
  w.Enter(w.Props(), "    Left", "-5");
  EXPECT_EQ(rect.Left(), -5);
  EXPECT_EQ(w.Props().Cell(1, 3), "-5,2, 30,40");
  w.Ui.Answer(TMsgResult::OK);
  w.Enter(w.Props(), "    Top", "12x");
  EXPECT_EQ(w.Ui.Texts(), TTexts{"'12x' is not a valid integer value."});
  EXPECT_EQ(rect.Top(), 2);
  // Row 5 is Top, the second edge below Coords. A refused entry puts the stored number back in the
  // cell.
  EXPECT_EQ(w.Props().Cell(1, 5), "2");

  w.DoubleClick(w.Props(), 0, 3);
  EXPECT_EQ(w.Props().Cell(0, 3), "+Coords");
  EXPECT_EQ(w.Props().Cell(0, 4), "  Href");
}

TEST(InspectorWindow, StatusFillsTheMouseHandlers) {
  TInspWindowWorld w;
  TRectArea& rect = w.Rect({1, 2, 30, 40});
  rect.SetActive(true);
  // The page has to be in front: an editor on a hidden page is not visible, and Key would then
  // send Enter to the grid instead.
  w.ShowPage(2);
  w.Enter(w.Data(), "  Status", "Home");
  EXPECT_EQ(rect.GetAttr(AreaAttrIndex::OnMouseOver), "window.status='Home'; return true;");
  EXPECT_EQ(rect.GetAttr(AreaAttrIndex::OnMouseOut), "window.status=''; return true;");
  // The text is turned into the two handlers and not kept in its own cell, which is blank again
  // afterwards.
  EXPECT_EQ(w.Data().Cell(1, w.RowOf(w.Data(), "  Status")), "");
  EXPECT_EQ(w.Events().Cell(1, w.RowOf(w.Events(), "  OnMouseOut")),
            "window.status=''; return true;");

  // Values already there are overwritten only on Yes.
  w.Ui.Answer(TMsgResult::No).Answer(TMsgResult::Yes);
  w.Enter(w.Data(), "  Status", "Away");
  EXPECT_EQ(w.Ui.Texts(),
            (TTexts{"Attribute OnMouseOver is not empty.\r\nDo you want to overwrite it?",
                    "Attribute OnMouseOut is not empty.\r\nDo you want to overwrite it?"}));
  EXPECT_EQ(rect.GetAttr(AreaAttrIndex::OnMouseOver), "window.status='Home'; return true;");

  // The Events page: names cannot be selected; a double-click goes to the value.
  w.ShowPage(1);
  const int click = w.RowOf(w.Events(), "  OnClick");
  w.DoubleClick(w.Events(), 0, click);
  // The double-click on the name must also open the value for typing, as Type fails unless the
  // grid is editing.
  EXPECT_EQ(w.Events().Col(), 1);
  EXPECT_EQ(w.Events().Row(), click);
  w.Type(w.Events(), "go()");
  w.Key(w.Events(), Qt::Key_Return);
  EXPECT_EQ(rect.GetAttr(AreaAttrIndex::OnClick), "go()");
}

TEST(InspectorWindow, BusyDocumentKeepsThePage) {
  TInspWindowWorld w;
  w.Doc.BeginWait();
  w.ShowPage(1);
  // While the document waits, the page change is turned down and the first page stays current.
  // After the matching EndWait the same call succeeds.
  EXPECT_EQ(w.Window.Pages().currentIndex(), 0);
  w.Doc.EndWait();
  w.ShowPage(1);
  EXPECT_EQ(w.Window.Pages().currentIndex(), 1);
  EXPECT_EQ(w.Window.ActivePage(), TInspPage::Events);
}

TEST(InspectorWindow, PlaceAndClose) {
  TInspWindowWorld w;
  w.Window.PlaceAt({150, 50, 200, 350});
  // Only the size is compared, since a window system may choose another position than the one
  // asked for.
  EXPECT_EQ(w.Window.size(), QSize(200, 350));
  EXPECT_EQ(w.Window.Place().Width, 200);
  EXPECT_EQ(w.Window.Place().Height, 350);

  // The layout follows the size.
  w.Window.resize(300, 400);
  // The contents are 8 narrower than the window, 300 - 8 = 292, and the pages leave 48 of its
  // height to the rest, 400 - 48 = 352.
  EXPECT_EQ(w.Window.Areas().width(), 292);
  EXPECT_EQ(w.Window.Pages().width(), 292);
  EXPECT_EQ(w.Window.Pages().height(), 352);

  // The flag starts as true so that closing has something to change, and the log is emptied so
  // that it holds the calls made by closing alone, in their order.
  State().InspVisible = true;
  w.Main.Log.clear();
  w.Window.close();
  EXPECT_FALSE(State().InspVisible);
  EXPECT_EQ(w.Main.Log, (TTexts{"uncheck AreaInspector", "hide AreaInspector"}));
}

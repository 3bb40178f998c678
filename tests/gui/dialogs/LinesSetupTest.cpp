/*
 * Drives the guideline and cutline setup dialogs on a map and reads back the lines, the settings
 * and the paint log. Edits on a page of lines reach the map at once, while the settings page is
 * taken over by OK alone. Cancel and Escape put back the lines from when the dialog was shown; the
 * close box leaves the edits in place. The script is queued with WhenActive before ShowFor, which
 * runs it while the dialog is open.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <string>
#include <vector>

#include "DialogWorld.h"
#include "dialogs/CutLines.h"
#include "dialogs/Guide.h"
#include "dialogs/LookCombo.h"
#include "model/Lines.h"
#include "shell/Utils.h"

namespace zonemap::test {
namespace {

using TPage = TALinesSetup::TLinesPage;

// The text of column 0 from top to bottom. A row without an item gives "?", so it can't be
// mistaken for the one empty row that an empty list shows.
std::vector<std::string> Rows(const TPage& page) {
  std::vector<std::string> rows;
  for (int i = 0; i < page.Grid->rowCount(); ++i) {
    const QTableWidgetItem* cell = page.Grid->item(i, 0);
    rows.push_back(cell ? cell->text().toStdString() : "?");
  }
  return rows;
}

// Add, Move, Delete, Clear: "1" enabled, "0" not.
std::string Buttons(const TPage& page) {
  // The order of the buttons in the loop fixes the meaning of each digit: "0011" is Add and Move
  // off, Delete and Clear on.
  std::string s;
  for (const QPushButton* b : {page.AddButton, page.MoveButton, page.DeleteButton, page.ClearButton})
    s += b->isEnabled() ? '1' : '0';
  return s;
}

void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

TEST(GuideSetup, AddingAPositionTwiceKeepsOneLineAndSelectsItsRow) {
  TDialogWorld world;
  TMap& map = world.Map();
  map.GuideH().SetLinesText("40,300");
  TAGuide dialog;
  WhenActive<TAGuide>([&](TAGuide& d) {
    const TPage& h = d.Horizontal();
    EXPECT_EQ(Rows(h), (std::vector<std::string>{"40", "300"}));
    EXPECT_EQ(h.Edit->text(), "");
    // The first round puts 120 between 40 and 300, as the list is kept sorted. The second adds the
    // same number again: the list stays at three lines and row 1 is selected once more.
    for (int round = 0; round < 2; ++round) {
      TypeInto(*h.Edit, "120");
      EXPECT_TRUE(h.AddButton->isEnabled());
      Click(h.AddButton);
      EXPECT_EQ(map.GuideH().LinesText(), "40,120,300");
      EXPECT_EQ(Rows(h), (std::vector<std::string>{"40", "120", "300"}));
      EXPECT_EQ(h.Grid->currentRow(), 1);
      EXPECT_TRUE(h.Edit->hasFocus());
      // One click, one line: Add and Move wait for the edit to change.
      EXPECT_EQ(Buttons(h), "0011");
    }
    Click(&d.OkButton());
  });
  EXPECT_TRUE(dialog.ShowFor(map));
  EXPECT_EQ(map.GuideH().LinesText(), "40,120,300");
  EXPECT_EQ(map.GuideV().LinesText(), "");
}

TEST(GuideSetup, AWrongNumberIsRefusedAndAddWaitsForTheEditToChange) {
  TDialogWorld world;
  TMap& map = world.Map();
  TAGuide dialog;
  // The answer has to be waiting before the wrong number brings up the message box.
  world.Ui.Answer(TMsgResult::OK);
  WhenActive<TAGuide>([&](TAGuide& d) {
    const TPage& h = d.Horizontal();
    EXPECT_EQ(Rows(h), std::vector<std::string>{""});
    TypeInto(*h.Edit, "x12");
    Click(h.AddButton);
    EXPECT_EQ(world.Ui.Texts(), std::vector<std::string>{"'x12' is not a valid integer value."});
    EXPECT_EQ(map.GuideH().Count(), 0);
    EXPECT_EQ(Rows(h), std::vector<std::string>{""});
    EXPECT_EQ(Buttons(h), "0000");
    // Deleting one character is enough to enable Add again. The button reacts to a change of the
    // text, not to whether it is a valid number; "x12" could be submitted too.
    QTest::keyClick(h.Edit, Qt::Key_Backspace);
    EXPECT_EQ(Buttons(h), "1000");
    Click(&d.OkButton());
  });
  dialog.ShowFor(map);
}

TEST(GuideSetup, MovingALineOntoAnotherLeavesOneLineThere) {
  TDialogWorld world;
  TMap& map = world.Map();
  map.GuideV().SetLinesText("50,80,200");
  TAGuide dialog;
  WhenActive<TAGuide>([&](TAGuide& d) {
    d.PageControl().setCurrentIndex(1);
    const TPage& v = d.Vertical();
    // Clicking a row copies its position to the edit and moves the focus there, so a new position
    // can be typed at once.
    ClickRow(*v.Grid, 0);
    EXPECT_EQ(v.Edit->text(), "50");
    EXPECT_TRUE(v.Edit->hasFocus());
    EXPECT_EQ(Buttons(v), "1111");
    TypeInto(*v.Edit, "80");
    // Empties the paint log, so that the FillRect found below comes from the move.
    world.Painted();
    Click(v.MoveButton);
    // 50 moves onto 80, where a line already stands, and the two become one: three lines turn into
    // two.
    EXPECT_EQ(map.GuideV().LinesText(), "80,200");
    EXPECT_EQ(Rows(v), (std::vector<std::string>{"80", "200"}));
    EXPECT_EQ(v.Grid->currentRow(), 0);
    EXPECT_NE(world.Painted().find("FillRect"), std::string::npos) << "the map repaints";
    // A move onto a free place.
    TypeInto(*v.Edit, "250");
    // Row 0 is still the current one, so it is 80 that moves. 250 sorts behind 200, which makes
    // "200,250".
    Click(v.MoveButton);
    EXPECT_EQ(map.GuideV().LinesText(), "200,250");
    Click(&d.OkButton());
  });
  dialog.ShowFor(map);
  EXPECT_EQ(map.GuideV().LinesText(), "200,250");
}

TEST(GuideSetup, ClearThenCancelBringsEveryLineBack) {
  // The "&Cancel" button and the Escape key are the same.
  for (const bool escape : {false, true}) {
    SCOPED_TRACE(escape ? "Escape" : "Cancel");
    TDialogWorld world;
    TMap& map = world.Map();
    map.GuideH().SetLinesText("10,20");
    map.GuideV().SetLinesText("30");
    world.Doc.SetModified(false);
    TAGuide dialog;
    WhenActive<TAGuide>([&](TAGuide& d) {
      // Text typed but not added, to show that Clear empties the edit along with the list.
      TypeInto(*d.Horizontal().Edit, "15");
      Click(d.Horizontal().ClearButton);
      EXPECT_EQ(map.GuideH().Count(), 0);
      EXPECT_EQ(d.Horizontal().Edit->text(), "");
      EXPECT_EQ(Rows(d.Horizontal()), std::vector<std::string>{""});
      EXPECT_EQ(Buttons(d.Horizontal()), "0000");
      d.PageControl().setCurrentIndex(1);
      Click(d.Vertical().ClearButton);
      EXPECT_EQ(map.GuideV().Count(), 0);
      d.LineColor().SetName("Red");
      // Drops what clearing painted, so the FillRect looked for after ShowFor stems from closing
      // the dialog.
      world.Painted();
      if (escape)
        QTest::keyClick(d.Vertical().Edit, Qt::Key_Escape);
      else
        Click(&d.CancelButton());
    });
    EXPECT_FALSE(dialog.ShowFor(map));
    EXPECT_EQ(map.GuideH().LinesText(), "10,20");
    EXPECT_EQ(map.GuideV().LinesText(), "30");
    EXPECT_NE(world.Painted().find("FillRect"), std::string::npos) << "closing repaints";
    // Still the blue of a first start: the Red chosen on the settings page is dropped.
    EXPECT_EQ(State().GuideColor, 0xFF0000u);
    // The lines were cleared on the map itself, yet the document counts as unmodified once they
    // are back.
    EXPECT_FALSE(world.Doc.Modified());
    EXPECT_EQ(dialog.TargetMap(), nullptr);
  }
}

TEST(GuideSetup, TheCloseBoxKeepsTheLinesAndTakesNoSettings) {
  TDialogWorld world;
  TMap& map = world.Map();
  world.Doc.SetModified(false);
  State().SetGuidesVisible(true);
  TAGuide dialog;
  WhenActive<TAGuide>([&](TAGuide& d) {
    TypeInto(*d.Horizontal().Edit, "64");
    Click(d.Horizontal().AddButton);
    d.LineColor().SetName("Red");
    d.ShowGuide().setChecked(false);
    d.close();
  });
  EXPECT_FALSE(dialog.ShowFor(map));
  // Unlike Cancel, the close box keeps the added line, though ShowFor returns false here too. The
  // colour and the unchecked box are not taken over, and the modified flag stays off.
  EXPECT_EQ(map.GuideH().LinesText(), "64");
  EXPECT_EQ(State().GuideColor, 0xFF0000u);
  EXPECT_TRUE(State().GuidesVisible);
  EXPECT_FALSE(world.Doc.Modified());
}

TEST(GuideSetup, OkTakesOverTheSettingsPage) {
  TDialogWorld world;
  TMap& map = world.Map();
  State().SetGuidesVisible(true);
  State().SetSnap(false);
  // Reset after the settings above, so that the flag checked at the end can come only from the
  // dialog.
  world.Doc.SetModified(false);
  TAGuide dialog;
  WhenActive<TAGuide>([&](TAGuide& d) {
    // Blue dotted guidelines of a first start.
    EXPECT_EQ(d.LineColor().Name(), "Blue");
    EXPECT_EQ(d.LineStyle().Name(), "Dot");
    EXPECT_TRUE(d.ShowGuide().isChecked());
    EXPECT_FALSE(d.Snap().isChecked());
    d.PageControl().setCurrentIndex(2);
    d.LineColor().SetName("Lime");
    d.LineStyle().SetName("DashDot");
    d.ShowGuide().setChecked(false);
    d.Snap().setChecked(true);
    Click(&d.OkButton());
  });
  EXPECT_TRUE(dialog.ShowFor(map));
  EXPECT_EQ(State().GuideColor, ColorFromName("Lime", 0));
  EXPECT_EQ(State().GuideStyle, 3);
  EXPECT_FALSE(State().GuidesVisible);
  EXPECT_TRUE(State().Snap);
  // The check marks of the main window have to follow the settings, or its menu would show the old
  // state.
  EXPECT_FALSE(world.Main.Checked[TCheckItem::Guidelines]);
  EXPECT_TRUE(world.Main.Checked[TCheckItem::SnapToGuidelines]);
  EXPECT_TRUE(world.Doc.Modified()) << "even with no line changed";
}

TEST(GuideSetup, TheButtonsFollowTheListAndTheEdit) {
  struct TCase {
    const char* Lines;
    const char* Edit;
    const char* Buttons;  // Add, Move, Delete, Clear
  };
  const TCase cases[] = {
      {"", "", "0000"},
      {"", "7", "1000"},
      {"40", "", "0011"},
      {"40", "7", "1111"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.Lines) + " / " + c.Edit);
    TDialogWorld world;
    TMap& map = world.Map();
    map.GuideH().SetLinesText(c.Lines);
    TAGuide dialog;
    WhenActive<TAGuide>([&](TAGuide& d) {
      // The edit is empty when the dialog opens, so Add and Move are off in every case; Delete and
      // Clear depend on the lines alone.
      EXPECT_EQ(Buttons(d.Horizontal()), std::string(c.Lines).empty() ? "0000" : "0011");
      TypeInto(*d.Horizontal().Edit, c.Edit);
      // Add needs text in the edit, Move needs both text and a line to move. With "7" typed, an
      // empty list gives "1000" and a list with 40 gives "1111".
      EXPECT_EQ(Buttons(d.Horizontal()), c.Buttons);
      Click(&d.OkButton());
    });
    dialog.ShowFor(map);
  }
}

TEST(GuideSetup, AddDrawsTheLinesAtOnceOnlyWhileGuidelinesShow) {
  for (const bool visible : {false, true}) {
    SCOPED_TRACE(visible ? "shown" : "hidden");
    TDialogWorld world;
    TMap& map = world.Map();
    State().SetGuidesVisible(visible);
    TAGuide dialog;
    WhenActive<TAGuide>([&](TAGuide& d) {
      TypeInto(*d.Horizontal().Edit, "25");
      // Empties the log, so that what is read after the click was painted by Add.
      world.Painted();
      Click(d.Horizontal().AddButton);
      const std::string painted = world.Painted();
      // A LineTo must be there exactly when guidelines are visible; the line itself is stored
      // either way, as the check after ShowFor shows.
      EXPECT_EQ(painted.find("LineTo") != std::string::npos, visible) << painted;
      Click(&d.OkButton());
    });
    dialog.ShowFor(map);
    EXPECT_EQ(map.GuideH().LinesText(), "25");
  }
}

TEST(GuideSetup, DeletingTheLastLineEmptiesTheEditAndTheList) {
  TDialogWorld world;
  TMap& map = world.Map();
  map.GuideH().SetLinesText("70,90");
  TAGuide dialog;
  WhenActive<TAGuide>([&](TAGuide& d) {
    const TPage& h = d.Horizontal();
    ClickRow(*h.Grid, 1);
    Click(h.DeleteButton);
    EXPECT_EQ(map.GuideH().LinesText(), "70");
    EXPECT_EQ(h.Edit->text(), "90") << "the edit keeps its text while lines are left";
    EXPECT_EQ(Buttons(h), "0011");
    // No row is clicked in between: after 90 is gone the remaining row is current, so this deletes
    // 70, although the edit still says 90.
    Click(h.DeleteButton);
    EXPECT_EQ(map.GuideH().Count(), 0);
    EXPECT_EQ(h.Edit->text(), "");
    EXPECT_EQ(Rows(h), std::vector<std::string>{""});
    EXPECT_EQ(Buttons(h), "0000");
    // The empty row holds no line: nothing to delete.
    h.DeleteButton->setEnabled(true);
    // A disabled button ignores clicks, so it was enabled by hand to get the click through to the
    // handler with an empty list.
    Click(h.DeleteButton);
    EXPECT_EQ(map.GuideH().Count(), 0);
    Click(&d.OkButton());
  });
  dialog.ShowFor(map);
}

TEST(CutlinesSetup, EditsTheCutlinesAndTheirSettingsOnly) {
  TDialogWorld world;
  TMap& map = world.Map();
  map.CutH().SetLinesText("100");
  map.GuideH().SetLinesText("5");
  State().SetCutlinesVisible(true);
  State().SetSnap(false);
  TACut dialog;
  EXPECT_EQ(dialog.windowTitle(), "Cutlines Setup");
  WhenActive<TACut>([&](TACut& d) {
    EXPECT_EQ(Rows(d.Horizontal()), std::vector<std::string>{"100"});
    // Red dashed cutlines of every run's start.
    EXPECT_EQ(d.LineColor().Name(), "Red");
    EXPECT_EQ(d.LineStyle().Name(), "Dash");
    EXPECT_TRUE(d.ShowCut().isChecked());
    TypeInto(*d.Horizontal().Edit, "150");
    world.Painted();
    Click(d.Horizontal().AddButton);
    EXPECT_NE(world.Painted().find("LineTo"), std::string::npos);
    d.LineColor().SetName("Green");
    d.ShowCut().setChecked(false);
    Click(&d.OkButton());
  });
  EXPECT_TRUE(dialog.ShowFor(map));
  EXPECT_EQ(map.CutH().LinesText(), "100,150");
  // The guidelines of the same map and the Snap setting, which has its box in the guideline
  // dialog, must come through unchanged.
  EXPECT_EQ(map.GuideH().LinesText(), "5");
  EXPECT_EQ(State().CutlineColor, ColorFromName("Green", 0));
  // Dash, the style shown on opening, has index 1; it is written back as it was.
  EXPECT_EQ(State().CutlineStyle, 1);
  EXPECT_FALSE(State().CutlinesVisible);
  EXPECT_FALSE(State().Snap);

  // Cancel brings back the cutlines of this activation.
  WhenActive<TACut>([&](TACut& d) {
    d.PageControl().setCurrentIndex(1);
    TypeInto(*d.Vertical().Edit, "33");
    Click(d.Vertical().AddButton);
    Click(d.Horizontal().ClearButton);
    Click(&d.CancelButton());
  });
  // The same dialog object is shown a second time and has to remember the lines anew. Cancel gives
  // "100,150", the state left by the first OK, and not the "100" the map began with.
  EXPECT_FALSE(dialog.ShowFor(map));
  EXPECT_EQ(map.CutH().LinesText(), "100,150");
  EXPECT_EQ(map.CutV().LinesText(), "");
}

}  // namespace
}  // namespace zonemap::test

/*
 * Drives the options dialog with simulated clicks and typed text, then checks what reached the
 * shared State() and whether the document counts as modified. A test registers its steps with
 * WhenActive before it calls Show; the steps run while the dialog is open and end with a click on
 * OK or Cancel, after which Show returns true or false. OK works through the fields in order and
 * stores them as it goes, so several tests check how far it got before a wrong entry stopped it.
 * Each test builds its TDialogWorld before it touches State() or the dialog.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <string>
#include <vector>

#include "DialogWorld.h"
#include "dialogs/AttrGrid.h"
#include "dialogs/LookCombo.h"
#include "dialogs/OptForm.h"
#include "shell/Utils.h"

namespace zonemap::test {
namespace {

void Click(QAbstractButton& button) { QTest::mouseClick(&button, Qt::LeftButton); }

// The grid's rows below the header as "name=value", the empty last row included.
std::vector<std::string> GridRows(const TAttrGrid& grid) {
  std::vector<std::string> rows;
  // Row 0 is the header and AttrRowCount() leaves it out, so the last row has the index
  // AttrRowCount() itself. With BORDER=0 and the empty row the count is 2, and rows 1 and 2 are
  // read.
  for (int r = 1; r <= grid.AttrRowCount(); ++r)
    rows.push_back(grid.CellText(0, r).toStdString() + "=" + grid.CellText(1, r).toStdString());
  return rows;
}

TEST(Options, ShowsTheDefaultsOfAFirstStart) {
  TDialogWorld world;
  TAOpt dialog;
  WhenActive<TAOpt>([&](TAOpt& d) {
    EXPECT_EQ(d.windowTitle(), "Options");
    EXPECT_EQ(d.HrefEdit().text(), "#");
    // Numbers are compared with State() instead of literals, so the test holds whatever the
    // defaults are.
    EXPECT_EQ(d.WidthEdit().text(), QString::number(State().DefWidth));
    EXPECT_EQ(d.RadiusEdit().text(), QString::number(State().DefRadius));
    EXPECT_TRUE(d.CentreButton().isChecked());
    EXPECT_EQ(d.LineColor().Name(), "Blue");
    EXPECT_EQ(d.LineStyle().Name(), "Solid");
    EXPECT_EQ(d.FillStyle().Name(), "DiagCross");
    EXPECT_TRUE(d.RadioPart().isChecked());
    EXPECT_TRUE(d.RadioAltName().isChecked());
    EXPECT_EQ(d.SizeEdit().text(), QString::number(State().CrossSize));
    EXPECT_EQ(GridRows(d.ImgGrid()), (std::vector<std::string>{"BORDER=0", "="}));
    // Cells are given as column, then row: this is the name cell of the first attribute.
    EXPECT_EQ(d.ImgGrid().CurrentCell(), (TAttrCell{0, 1}));
    Click(d.CancelButton());
  });
  EXPECT_FALSE(dialog.Show(world.Doc));
  EXPECT_EQ(dialog.ImgGrid().AttrRowCount(), 1) << "cut back to the header and one row";
}

TEST(Options, ARadiusOf2Point5StopsOkAfterWidthAndHeightAreStored) {
  TDialogWorld world;
  // Cleared first, so that the check at the end can tell whether the stopped OK touched the flag.
  world.Doc.SetModified(false);
  const int radius = State().DefRadius;
  TAOpt dialog;
  // The answer has to be waiting before the click, because the message comes up while OK is still
  // being handled.
  world.Ui.Answer(TMsgResult::OK);
  WhenActive<TAOpt>([&](TAOpt& d) {
    TypeInto(d.AltEdit(), "a spot");
    TypeInto(d.WidthEdit(), "30");
    TypeInto(d.HeightEdit(), "20");
    TypeInto(d.RadiusEdit(), "2.5");
    TypeInto(d.SizeEdit(), "64");
    // Leaves the page with the radius, so that finding TabArea in front afterwards proves the
    // dialog turned back to it.
    d.PageControl().setCurrentWidget(&d.TabLayer());
    Click(d.OkButton());
    EXPECT_EQ(world.Ui.Texts(), std::vector<std::string>{"'2.5' is not a valid integer value."});
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.PageControl().currentWidget(), &d.TabArea());
    EXPECT_TRUE(d.RadiusEdit().hasFocus());
    EXPECT_EQ(State().DefAlt, "a spot");
    EXPECT_EQ(State().DefWidth, 30);
    EXPECT_EQ(State().DefHeight, 20);
    EXPECT_EQ(State().DefRadius, radius);
    EXPECT_NE(State().CrossSize, 64) << "the steps after the radius have not run";
    Click(d.CancelButton());
  });
  EXPECT_FALSE(dialog.Show(world.Doc));
  EXPECT_EQ(State().DefWidth, 30) << "Cancel keeps what an earlier OK took over";
  EXPECT_FALSE(world.Doc.Modified());
}

TEST(Options, AWrongCrossLinkSizeShowsTheMapPage) {
  TDialogWorld world;
  TAOpt dialog;
  world.Ui.Answer(TMsgResult::OK);
  WhenActive<TAOpt>([&](TAOpt& d) {
    // A valid radius lets OK get as far as the cross-link size; the 9 is stored although the later
    // field fails.
    TypeInto(d.RadiusEdit(), "9");
    // A leading digit is not enough: the whole text has to be a number.
    TypeInto(d.SizeEdit(), "4x");
    Click(d.OkButton());
    EXPECT_EQ(world.Ui.Texts(), std::vector<std::string>{"'4x' is not a valid integer value."});
    EXPECT_EQ(d.PageControl().currentWidget(), &d.TabMap());
    EXPECT_TRUE(d.SizeEdit().hasFocus());
    EXPECT_EQ(State().DefRadius, 9);
    Click(d.CancelButton());
  });
  dialog.Show(world.Doc);
}

TEST(Options, RefusesImgAttributesAsMapSettingsDoes) {
  struct TCase {
    const char* Attrs;
    const char* Message;
    // Column, then row, of the cell left open for correction: {0, 2} is the second attribute's
    // name, {1, 1} the first one's value.
    TAttrCell Cell;
  };
  const TCase cases[] = {
      {"BORDER=0 src=a.gif", "Error attribute name : src\r\nYou cannot use one name twice.",
       {0, 2}},
      // A repeated name is named as typed, not upper-cased as in Map Settings.
      {"border=0 Border=1", "Error attribute name : Border\r\nYou cannot use one name twice.",
       {0, 2}},
      {"\"a b\"",
       "Error attribute value : \"a b\"\r\nUse only English letters in such values or type name "
       "first",
       {1, 1}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Attrs);
    // A new world for each case, so that Texts() holds only this case's message.
    TDialogWorld world;
    // Done before the dialog opens, because the grid is filled from this list.
    State().MapAttributes.ParseAttrs(c.Attrs);
    const std::string before = State().MapAttributes.BuildAttrs();
    world.Doc.SetModified(false);
    TAOpt dialog;
    world.Ui.Answer(TMsgResult::OK);
    WhenActive<TAOpt>([&](TAOpt& d) {
      // Differs from the Blue of a first start, so finding Red in State() shows that OK stored it
      // before it reached the attributes.
      d.LineColor().SetName("Red");
      Click(d.OkButton());
      EXPECT_EQ(world.Ui.Texts(), std::vector<std::string>{c.Message});
      EXPECT_TRUE(d.isVisible());
      EXPECT_EQ(d.PageControl().currentWidget(), &d.TabMap());
      EXPECT_EQ(d.ImgGrid().CurrentCell(), c.Cell);
      EXPECT_TRUE(d.ImgGrid().Editor().hasFocus());
      // Everything before the attributes is taken over.
      EXPECT_EQ(State().LayerPenColor, ColorFromName("Red", 0));
      Click(d.CancelButton());
    });
    dialog.Show(world.Doc);
    // Refused attributes leave the earlier list whole, without a partial update.
    EXPECT_EQ(State().MapAttributes.BuildAttrs(), before);
    EXPECT_FALSE(world.Doc.Modified());
  }
}

TEST(Options, OkTakesEverythingOverAndMarksTheDocumentModified) {
  TDialogWorld world;
  world.Doc.SetModified(false);
  TAOpt dialog;
  WhenActive<TAOpt>([&](TAOpt& d) {
    TypeInto(d.HrefEdit(), "index.html");
    TypeInto(d.TargetEdit(), "_top");
    Click(d.LeftTopButton());
    d.LineColor().SetName("Maroon");
    d.LineStyle().SetName("Dot");
    d.FillColor().SetName("Yellow");
    d.FillStyle().SetName("Clear");
    Click(d.RadioFull());
    // A click into the other Alt picks it.
    QTest::mouseClick(&d.CrossAltEdit(), Qt::LeftButton);
    EXPECT_TRUE(d.RadioAlt().isChecked());
    TypeInto(d.CrossAltEdit(), "next part");
    // A new attribute typed into the empty row, taken over when the grid loses the focus.
    d.PageControl().setCurrentWidget(&d.TabMap());
    // Row 1 holds BORDER, so row 2 is the empty last row.
    d.ImgGrid().FocusCell({0, 2});
    QTest::keyClicks(&d.ImgGrid().Editor(), "HSPACE");
    Click(d.OkButton());
  });
  EXPECT_TRUE(dialog.Show(world.Doc));
  const TState& s = State();
  EXPECT_EQ(s.DefHref, "index.html");
  EXPECT_EQ(s.DefTarget, "_top");
  EXPECT_TRUE(s.NewAreaAtCorner);
  EXPECT_EQ(s.LayerPenColor, ColorFromName("Maroon", 0));
  EXPECT_EQ(s.LayerPenStyle, 2);
  EXPECT_EQ(s.LayerBrushColor, ColorFromName("Yellow", 0));
  EXPECT_EQ(s.LayerBrushStyle, 1);
  EXPECT_EQ(s.CutType, "Full");
  EXPECT_FALSE(s.CrossAltName);
  EXPECT_EQ(s.CrossAlt, "next part");
  // Stops the test here if HSPACE was not added, since the next line reads the entry at index 1.
  ASSERT_EQ(s.MapAttributes.Count(), 2);
  EXPECT_EQ(s.MapAttributes.NameAt(1), "HSPACE");
  EXPECT_TRUE(world.Doc.Modified());
  EXPECT_EQ(dialog.ImgGrid().AttrRowCount(), 1);

  // Nothing changed: OK still marks the document modified, and the grid is refilled.
  world.Doc.SetModified(false);
  // The steps are registered again for the second Show of the same dialog.
  WhenActive<TAOpt>([&](TAOpt& d) {
    EXPECT_TRUE(d.LeftTopButton().isChecked());
    // HSPACE was typed without a value, so its value cell is empty.
    EXPECT_EQ(GridRows(d.ImgGrid()), (std::vector<std::string>{"BORDER=0", "HSPACE=", "="}));
    Click(d.OkButton());
  });
  EXPECT_TRUE(dialog.Show(world.Doc));
  EXPECT_TRUE(world.Doc.Modified());
}

TEST(Options, TheDocumentChooserFillsHrefRelativeToThePage) {
  TDialogWorld world;
  State().HtmlDir = "/site/pages/";
  State().ImgDir = "/site/start/";
  TAOpt dialog;
  std::vector<std::string> folders;
  // The chooser below captures this by reference, so resetting it later makes the second call act
  // as cancelled.
  std::optional<std::string> answer = "/site/docs/about.html";
  dialog.HrefDlg = [&](const std::string& folder) {
    folders.push_back(folder);
    return answer;
  };
  WhenActive<TAOpt>([&](TAOpt& d) {
    Click(d.Open());
    // From /site/pages/ the way to /site/docs/about.html goes up one folder and down into docs,
    // hence "../docs/about.html".
    EXPECT_EQ(d.HrefEdit().text(), "../docs/about.html");
    // The chosen file's folder is remembered at once, without waiting for OK.
    EXPECT_EQ(State().ImgDir, "/site/docs/");
    answer.reset();
    Click(d.Open());
    EXPECT_EQ(d.HrefEdit().text(), "../docs/about.html") << "a cancelled chooser changes nothing";
    EXPECT_EQ(State().ImgDir, "/site/docs/");
    Click(d.CancelButton());
  });
  dialog.Show(world.Doc);
  // The second chooser starts in the folder that the first choice left in ImgDir.
  EXPECT_EQ(folders, (std::vector<std::string>{"/site/start/", "/site/docs/"}));
  EXPECT_EQ(State().DefHref, "#") << "Cancel takes nothing over";
}

}  // namespace
}  // namespace zonemap::test

// The main window's commands that open the other windows: the settings dialogs, the
// Options, About and Links windows, the Area Inspector, and the help-language question
// at start.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QKeyEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../dialogs/DialogWorld.h"
#include "MainWindowWorld.h"
#include "dialogs/About.h"
#include "dialogs/CutLines.h"
#include "dialogs/Guide.h"
#include "dialogs/HelpLang.h"
#include "dialogs/LayerSet.h"
#include "dialogs/Links.h"
#include "dialogs/MapSet.h"
#include "dialogs/OptForm.h"
#include "inspector/Insp.h"
#include "inspector/Inspect.h"
#include "inspector/QtInspGrid.h"
#include "shell/AdvStatusBar.h"
#include "shell/ImagesPage.h"

namespace zonemap {
namespace {

using test::ModalsDuring;
using test::RunModal;
using test::TMainWindowWorld;

// The two-map page with the map "first" and its circle current.
void StartOnFirst(TMainWindowWorld& w) {
  // Opens the page through the start, so w must not have been started before.
  w.Start(w.TwoMapPage());
  w.Window->ImagesPage().TabSet().setCurrentIndex(0);
  w.AreaNamed("C").SetActive(true);
}

// One menu command and the window it should open. Item is kept beside the closure so that a test
// can also trigger the command without expecting a window, and can name the case in a failure.
struct TOpensCase {
  const char* Item;
  // Triggers the item; true when the right window opened for the right object.
  std::function<bool(TMainWindowWorld&)> Opens;
};

// Builds the Opens member of a case for one dialog class. The result is true when a modal window
// of class TDialog appeared after the item was triggered; check then runs inside the dialog's
// modal loop. It need not close the dialog, since RunModal rejects one that is still visible.
template <class TDialog>
std::function<bool(TMainWindowWorld&)> Opens(const char* item,
                                             std::function<void(TMainWindowWorld&, TDialog&)> check) {
  // Both are captured by value because the closure outlives this call. item is a bare pointer, so
  // callers must pass a string that lives on, as the literals here do.
  return [item, check](TMainWindowWorld& w) {
    return RunModal<TDialog>([&] { w.Item(item).trigger(); },
                             [&](TDialog& d) {
                               // RunModal waits for the dialog to be visible, not active, so
                               // activation is awaited before the check looks at it.
                               EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
                               check(w, d);
                             });
  };
}

std::vector<TOpensCase> OpensCases() {
  // Each helper below makes a case from an item name, so that the main menu's item and its popup
  // twin are held to the same checks.
  auto map = [](const char* item) {
    return TOpensCase{item, Opens<TAMapSet>(item, [](TMainWindowWorld& w, TAMapSet& d) {
                        EXPECT_EQ(d.TargetMap(), &w.MapNamed("first"));
                        EXPECT_EQ(d.NameEdit().text(), "first");
                        // Compares addresses: the command must show the window's own dialog object
                        // and not a second one of the same class.
                        EXPECT_EQ(&d, &w.Window->MapSettings());
                      })};
  };
  auto layer = [](const char* item) {
    return TOpensCase{item, Opens<TALayerSet>(item, [](TMainWindowWorld& w, TALayerSet& d) {
                        // The layer is dereferenced below. A fatal assertion leaves just this
                        // lambda, and the dialog is still closed by RunModal.
                        ASSERT_NE(w.Window->CurrentLayer(), nullptr);
                        EXPECT_EQ(d.TargetLayer(), w.Window->CurrentLayer());
                        EXPECT_EQ(d.NameEdit().text().toStdString(),
                                  w.Window->CurrentLayer()->Name());
                        EXPECT_EQ(&d, &w.Window->LayerSettings());
                      })};
  };
  auto guide = [](const char* item) {
    return TOpensCase{item, Opens<TAGuide>(item, [](TMainWindowWorld& w, TAGuide& d) {
                        EXPECT_EQ(d.TargetMap(), &w.MapNamed("first"));
                      })};
  };
  auto cut = [](const char* item) {
    return TOpensCase{item, Opens<TACut>(item, [](TMainWindowWorld& w, TACut& d) {
                        EXPECT_EQ(d.TargetMap(), &w.MapNamed("first"));
                      })};
  };
  auto options = [](const char* item) {
    return TOpensCase{item, Opens<TAOpt>(item, [](TMainWindowWorld&, TAOpt& d) {
                        EXPECT_TRUE(d.isModal());
                      })};
  };
  return {
      map("MapSettingsItem"),
      map("PopMapSettingsItem"),
      layer("LayerSettingsItem"),
      layer("PopLayerSettingsItem"),
      guide("GuideSetupItem"),
      guide("PopGuideSetupItem"),
      cut("CutSetupItem"),
      cut("PopCutSetupItem"),
      options("OptionsItem"),
      options("PopOptionsItem"),
      {"LinksItem", Opens<TALinks>("LinksItem", [](TMainWindowWorld&, TALinks& d) {
         EXPECT_TRUE(d.Ok().isVisible());
       })},
      {"AboutItem", Opens<TAAbout>("AboutItem", [](TMainWindowWorld&, TAAbout& d) {
         EXPECT_TRUE(d.OkButton().isVisible());
       })},
  };
}

TEST(MainWindowWindows, EachCommandOpensItsWindowForTheCurrentObject) {
  TMainWindowWorld w;
  StartOnFirst(w);
  for (const TOpensCase& c : OpensCases()) {
    // Names the command in any failure inside the loop, as the cases share their code.
    SCOPED_TRACE(c.Item);
    EXPECT_TRUE(c.Opens(w));
    // A dialog left open here would be taken for the next case's window.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }
  // The ruler strips' popup holds the two line setups.
  const QList<QAction*> lines = w.Window->LinesPopup().actions();
  EXPECT_TRUE(lines.contains(&w.Item("PopGuideSetupItem")));
  EXPECT_TRUE(lines.contains(&w.Item("PopCutSetupItem")));
}

TEST(MainWindowWindows, WhileBusyNoneOfTheWindowsOpens) {
  TMainWindowWorld w;
  StartOnFirst(w);
  // Busy lasts until the matching EndWait, which comes after the commands have been tried and
  // before the results are judged.
  w.Doc().BeginWait();
  // A window that does open is recorded and closed at once, so a failure shows up as a class name
  // and not as a test blocked in a modal loop.
  const std::vector<std::string> shown = ModalsDuring([&] {
    // Triggers the items directly, because the Opens closures would report the missing window as a
    // failure.
    for (const TOpensCase& c : OpensCases()) w.Item(c.Item).trigger();
    w.Item("NewLayerItem").trigger();
  });
  w.Doc().EndWait();
  // The message is evaluated only when the check fails, and then shown has a first element.
  EXPECT_TRUE(shown.empty()) << shown.front();
  // The map starts with one layer; a NewLayerItem that got through would have made it two.
  EXPECT_EQ(w.MapNamed("first").ChildCount(), 1);
}

TEST(MainWindowWindows, MapSettingsOkChangesTheMapAndTheBoxesKeepTheirSettings) {
  TMainWindowWorld w;
  // The two boxes start with opposite values and are both flipped later, so the saved file has to
  // show a change in each direction.
  w.Folder.Write("Zonemap.ini",
                 "[Main]\r\nHelpLang=1\r\n[Map Settings]\r\nPreview=0\r\nStretch=1\r\n");
  StartOnFirst(w);
  TAMapSet& dialog = w.Window->MapSettings();
  // Read before the dialog is opened: the settings reach its boxes at the start, not when it is
  // first shown.
  EXPECT_FALSE(dialog.Preview().isChecked());
  EXPECT_TRUE(dialog.Stretch().isChecked());

  // The picture chooser of the dialog is the window's.
  std::vector<std::string> asked;
  // An empty optional stands for a cancelled chooser, so the picture stays and the call itself is
  // what gets counted.
  w.Window->PictureDialog = [&](const std::string& folder) -> std::optional<std::string> {
    asked.push_back(folder);
    return std::nullopt;
  };
  EXPECT_TRUE(RunModal<TAMapSet>([&] { w.Item("MapSettingsItem").trigger(); },
                                 [&](TAMapSet& d) {
                                   d.Open().click();
                                   // The page gives this map a width of 300, so 320 is a real
                                   // change and must mark the document as modified.
                                   test::TypeInto(d.WidthEdit(), "320");
                                   d.Preview().setChecked(true);
                                   d.Stretch().setChecked(false);
                                   d.OkButton().click();
                                 }));
  EXPECT_EQ(asked.size(), 1u);
  EXPECT_EQ(w.MapNamed("first").Width(), 320);
  EXPECT_TRUE(w.Doc().Modified());

  w.Window->StopApplication();
  const std::string ini = TScratchFolder::Read(w.IniPath);
  // Preview went from 0 to 1 and Stretch from 1 to 0; finding the old values would mean the boxes
  // were not saved.
  EXPECT_NE(ini.find("Preview=1"), std::string::npos) << ini;
  EXPECT_NE(ini.find("Stretch=0"), std::string::npos) << ini;
}

TEST(MainWindowWindows, NewLayerOpensLayerSettingsForTheNewLayer) {
  TMainWindowWorld w;
  StartOnFirst(w);
  TMap& map = w.MapNamed("first");
  // Filled in while the dialog is open, since its target is what links the dialog to the layer
  // just created.
  TLayer* made = nullptr;
  EXPECT_TRUE(RunModal<TALayerSet>([&] { w.Item("PopNewLayerItem").trigger(); },
                                   [&](TALayerSet& d) {
                                     made = d.TargetLayer();
                                     test::TypeInto(d.NameEdit(), "Roads");
                                     d.OkButton().click();
                                   }));
  ASSERT_EQ(map.ChildCount(), 2);
  ASSERT_NE(made, nullptr);
  // Either position is accepted, so the test does not depend on where a new layer is inserted.
  EXPECT_TRUE(made == map.LayerAt(0) || made == map.LayerAt(1));
  EXPECT_EQ(made->Name(), "Roads");
  // The new layer must also become the current one, not just be added to the map.
  EXPECT_EQ(w.Window->CurrentLayer(), made);
}

TEST(MainWindowWindows, LineSetupsHandTheirChecksToTheMenu) {
  TMainWindowWorld w;
  StartOnFirst(w);
  // All three must be on beforehand, or the checks for false further down would pass without the
  // dialogs doing anything.
  ASSERT_TRUE(State().GuidesVisible && State().Snap && State().CutlinesVisible);
  EXPECT_TRUE(RunModal<TAGuide>([&] { w.Item("GuideSetupItem").trigger(); },
                                [](TAGuide& d) {
                                  d.ShowGuide().setChecked(false);
                                  d.Snap().setChecked(false);
                                  d.OkButton().click();
                                }));
  // OK has to change both the state and the menu's check marks; testing one of them would miss the
  // two drifting apart.
  EXPECT_FALSE(State().GuidesVisible);
  EXPECT_FALSE(State().Snap);
  EXPECT_FALSE(w.Item("GuidelinesItem").isChecked());
  EXPECT_FALSE(w.Item("SnapItem").isChecked());

  // Goes through the popup's item this time, so both ways into the setups are used.
  EXPECT_TRUE(RunModal<TACut>([&] { w.Item("PopCutSetupItem").trigger(); },
                              [](TACut& d) {
                                d.ShowCut().setChecked(false);
                                d.OkButton().click();
                              }));
  EXPECT_FALSE(State().CutlinesVisible);
  EXPECT_FALSE(w.Item("CutlinesItem").isChecked());
  // Hiding the cut lines must not disable their setup, which is where they can be shown again.
  EXPECT_TRUE(w.Item("CutSetupItem").isEnabled());
}

TEST(MainWindowWindows, TheInspectorShowsTheSelectedAreaAndFollowsItsCommands) {
  TMainWindowWorld w;
  // Starts without StartOnFirst, which would select an area; the first checks need an empty
  // selection.
  w.Start(w.TwoMapPage());
  TAInsp& insp = w.Window->InspectorWindow();
  ASSERT_NE(w.Window->InspectorController(), nullptr);
  EXPECT_EQ(insp.Controller(), w.Window->InspectorController());
  // Shown by the settings of a first start, with nothing selected.
  EXPECT_TRUE(insp.isVisible());
  EXPECT_TRUE(w.Item("InspItem").isChecked());
  EXPECT_TRUE(w.Button("InspButton").isChecked());
  EXPECT_EQ(insp.Areas().currentText(), "<No Id selected>");

  // S lies on the second map. It is activated through the model and no events are processed
  // afterwards, so the inspector must follow within the call.
  w.AreaNamed("S").SetActive(true);
  EXPECT_EQ(insp.Areas().currentText(), "S");
  EXPECT_EQ(w.Window->InspectorController()->Area(), &w.AreaNamed("S"));
  EXPECT_NE(w.Window->AdvStatusBar().PanelText(1), "<no area selected>");
  w.AreaNamed("S").SetActive(false);
  EXPECT_EQ(w.Window->AdvStatusBar().PanelText(1), "<no area selected>");

  // The item works as a toggle: this trigger hides the inspector, and the window, the state and
  // the tool button must change together.
  w.Item("InspItem").trigger();
  EXPECT_FALSE(insp.isVisible());
  EXPECT_FALSE(State().InspVisible);
  EXPECT_FALSE(w.Button("InspButton").isChecked());
  w.Button("InspButton").click();
  EXPECT_TRUE(insp.isVisible());
  EXPECT_TRUE(w.Item("InspItem").isChecked());

  // While busy the button does nothing; the menu item still works.
  w.Doc().BeginWait();
  // An ignored click must leave the button's check alone as well, so that it still agrees with the
  // visible window.
  w.Button("InspButton").click();
  EXPECT_TRUE(insp.isVisible());
  EXPECT_TRUE(w.Button("InspButton").isChecked());
  w.Item("InspItem").trigger();
  EXPECT_FALSE(insp.isVisible());
  EXPECT_FALSE(w.Button("InspButton").isChecked());
  w.Doc().EndWait();

  // The HTML Source page takes the tool windows away; "Images" brings back the shown.
  w.Item("InspItem").trigger();
  // Hides the window but leaves InspVisible set. The setting records what the user wants, and the
  // next call relies on it to decide whether to bring the inspector back.
  w.Window->ShowToolWindows(false);
  EXPECT_FALSE(insp.isVisible());
  EXPECT_TRUE(State().InspVisible);
  w.Window->ShowToolWindows(true);
  EXPECT_TRUE(insp.isVisible());
  // With the setting off, ShowToolWindows(true) must not show the inspector: it restores wanted
  // windows and does not force them open.
  State().SetInspVisible(false);
  w.Window->ShowToolWindows(true);
  EXPECT_FALSE(insp.isVisible());
}

TEST(MainWindowWindows, TheInspectorsPlaceComesFromTheSettingsAndGoesBack) {
  TMainWindowWorld w;
  // Differs from the world's file by the section for the inspector, and keeps HelpLang so that the
  // start does not ask.
  w.Folder.Write("Zonemap.ini",
                 "[Main]\r\nHelpLang=1\r\n"
                 "[Insp]\r\nView=1\r\nTop=120\r\nLeft=80\r\nWidth=230\r\nHeight=310\r\n");
  w.Start();
  TAInsp& insp = w.Window->InspectorWindow();
  EXPECT_TRUE(insp.isVisible());
  // Left=80 is the x and Top=120 the y.
  EXPECT_EQ(insp.pos(), QPoint(80, 120));
  EXPECT_EQ(insp.size(), QSize(230, 310));

  // Resized before closing, so the test also shows that a hidden inspector still has its last size
  // saved.
  insp.resize(241, 333);
  insp.close();  // the close box switches the setting off
  EXPECT_FALSE(w.Item("InspItem").isChecked());
  w.Window->StopApplication();
  const std::string ini = TScratchFolder::Read(w.IniPath);
  // Searching from the section's heading keeps out keys of the same name in earlier sections, such
  // as Width under [Window]. If the heading is absent, substr throws and the test fails.
  const std::string section = ini.substr(ini.find("[Insp]"));
  EXPECT_NE(section.find("View=0"), std::string::npos) << ini;
  EXPECT_NE(section.find("Width=241"), std::string::npos) << ini;
  EXPECT_NE(section.find("Height=333"), std::string::npos) << ini;
}

// At its default size the inspector shows all three tabs and every name whole.
TEST(MainWindowWindows, TheInspectorsDefaultSizeShowsEveryTabAndName) {
  TMainWindowWorld w;
  w.Start();
  TAInsp& insp = w.Window->InspectorWindow();
  ASSERT_TRUE(insp.isVisible());
  QTabBar& tabs = *insp.Pages().tabBar();
  // Checked fatally because the third tab is addressed by index below.
  ASSERT_EQ(tabs.count(), 3);
  // The right edge of the last tab must lie within the bar, or the tab would be cut off or need
  // scrolling.
  EXPECT_LE(tabs.tabRect(2).right(), tabs.width());
  EXPECT_LE(tabs.sizeHint().width(), insp.Pages().width());
  for (const char* name : {"Grid", "EvGrid", "DataGrid"}) {
    auto* grid = insp.findChild<QTableWidget*>(QLatin1String(name));
    ASSERT_NE(grid, nullptr);
    // Measured with each grid's own font, so the check holds for whichever font the platform
    // supplies.
    const QFontMetrics metrics(grid->font());
    for (const char* text : {"OnFilterChange", "OnDragStart", "OnMouseOver", "Status", "Href"})
      EXPECT_LT(metrics.horizontalAdvance(QLatin1String(text)), grid->columnWidth(0)) << text;
  }
}

TEST(MainWindowWindows, AFirstStartAsksForTheHelpLanguageLast) {
  std::string written;
  {
    TMainWindowWorld w;
    // The world's constructor wrote a file that names a language; removing it makes this a true
    // first start.
    std::filesystem::remove(w.IniPath);
    const std::string page = w.TwoMapPage();
    // Called from inside Start while the dialog is open, so the checks in it see the window as it
    // stands at the moment of the question.
    w.AnswerHelpLang = [&](TAHelpLang& d) {
      // After the window and the command-line file.
      EXPECT_TRUE(w.Window->isVisible());
      EXPECT_EQ(w.Window->windowTitle(), "two.html - Zonemap");
      d.Russian().setChecked(true);
      d.Ok().click();
    };
    w.Start(page);
    EXPECT_TRUE(w.HelpLangShown);
    // Russian is stored as 2, and the same number has to come back in the second run below.
    EXPECT_EQ(State().HelpLang, 2);
    EXPECT_TRUE(w.Item("RussianItem").isChecked());
    w.Window->StopApplication();
    // Read inside the scope, while the world and its scratch folder still exist.
    written = TScratchFolder::Read(w.IniPath);
  }
  // A language once chosen is not asked for again.
  TMainWindowWorld again;
  // Carries the first run's file into a new world, as if the program were started again. No
  // AnswerHelpLang is set, so a question would be reported as a failure too.
  again.Folder.Write("Zonemap.ini", written);
  again.Start();
  EXPECT_FALSE(again.HelpLangShown);
  EXPECT_EQ(State().HelpLang, 2);
}

}  // namespace
}  // namespace zonemap

namespace zonemap {
namespace {

// Finds a row by the name in column 0, starting at row 1 because row 0 is not searched. Names are
// compared exactly, including the two leading spaces of entries such as "  Alt". An unknown name
// is recorded as a failure and gives row 1, so the caller goes on with a number and does not
// crash.
int GridRow(const TQtInspGrid& grid, const std::string& name) {
  for (int r = 1; r < grid.RowCount(); ++r)
    if (grid.Cell(0, r) == name) return r;
  ADD_FAILURE() << "no row " << name;
  return 1;
}

// Clicks the middle of a cell with a real mouse event. It goes to the viewport, since that is the
// widget which receives clicks on the cells of a scrolling view.
void ClickCell(TQtInspGrid& grid, int col, int row) {
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.CellRect(col, row).center());
}

// The inspector shows a windows-1251 page's values as that charset's text; clicking from
// cell to cell stores nothing, and what is typed is written in the page's charset, a
// character it lacks as a character reference.
TEST(MainWindowWindows, TheInspectorShowsAndTypesInThePagesCharset) {
  const std::string privet = "\xCF\xF0\xE8\xE2\xE5\xF2";  // "Privet" in Cyrillic, windows-1251
  test::TMainWindowWorld w;
  w.WriteGif("a.gif", 100, 80);
  const std::string page =
      "<HTML>\r\n<HEAD><META CHARSET=\"windows-1251\"></HEAD>\r\n<BODY>\r\n"
      "<IMG SRC=\"a.gif\" USEMAP=\"#m\" WIDTH=100 HEIGHT=80>\r\n"
      "<MAP NAME=\"m\">\r\n"
      "     <AREA ID=\"r\" SHAPE=\"RECT\" HREF=\"#\" ALT=\"" + privet + "\" COORDS=\"1,1, 50,40\">\r\n"
      "</MAP>\r\n</BODY>\r\n</HTML>\r\n";
  const std::string file = w.WritePage("cp1251.html", page);
  w.Start(file);
  TArea& area = w.AreaNamed("r");
  area.SetActive(true);
  // Lets pending events run, so the grid is laid out before cells are looked up and clicked.
  w.Settle();
  auto* grid = w.Window->InspectorWindow().findChild<TQtInspGrid*>(QStringLiteral("Grid"));
  ASSERT_NE(grid, nullptr);
  const int alt = GridRow(*grid, "  Alt");
  const QString cyrillic = QStringLiteral("\u041F\u0440\u0438\u0432\u0435\u0442");
  // Cell counts rows from one higher than the table's items do: row 1 there is item row 0 here.
  // The columns agree.
  EXPECT_EQ(grid->item(alt - 1, 1)->text(), cyrillic);
  EXPECT_TRUE(w.Window->AdvStatusBar().PanelText(1).contains(cyrillic));

  // Alt is entered and left twice, ending on Title, so a conversion that altered the text on the
  // way in or out would have had its chance to store it.
  for (const char* row : {"  Alt", "  Href", "  Alt", "  Title"})
    ClickCell(*grid, 1, GridRow(*grid, row));
  // The attribute holds the page's raw bytes, six for the six letters, while the grid shows the
  // decoded text.
  EXPECT_EQ(area.GetAttr(AreaAttrIndex::Alt), privet);
  EXPECT_FALSE(w.Doc().Modified());

  ClickCell(*grid, 1, alt);
  // Selecting everything and deleting it makes the typed text replace the old value rather than
  // extend it.
  grid->Editor().selectAll();
  QTest::keyClick(&grid->Editor(), Qt::Key_Backspace);
  // Key by key, as a keyboard layout sends characters that are no ASCII keys.
  for (const QChar c : cyrillic + QStringLiteral(" \u00FC")) {
    // The key code says nothing here, so the editor has to take the character from the event's
    // text. Six letters, a space and U+00FC make eight such presses.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(&grid->Editor(), &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(&grid->Editor(), &release);
  }
  // Return commits the edit; until then the text is in the editor.
  QTest::keyClick(&grid->Editor(), Qt::Key_Return);
  // The Cyrillic letters return to their six windows-1251 bytes. U+00FC is not in that charset,
  // and hexadecimal FC is 252, hence "&#252;".
  EXPECT_EQ(area.GetAttr(AreaAttrIndex::Alt), privet + " &#252;");
}

}  // namespace
}  // namespace zonemap

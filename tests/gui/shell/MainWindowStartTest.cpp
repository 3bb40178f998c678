/*
 * Starts a main window on a scratch settings file and compares what a user would see with what the
 * settings, the command line or a plain start should give. Each test builds its own
 * TMainWindowWorld, adjusts the settings file or scripts an answer if it needs to, and then calls
 * Start. That order matters, because the start reads the settings and may already put up a message
 * box. Tests of what is saved call StopApplication and read the file afterwards. State() is
 * reached directly and not through the world, so it shows the values behind the buttons and menu
 * items.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QTabBar>
#include <QTabWidget>

#include "MainWindowWorld.h"
#include "platform/PictureProgress.h"
#include "platform/QtProgressBar.h"
#include "shell/AdvStatusBar.h"
#include "shell/ImagesPage.h"
#include "shell/Progress.h"

namespace zonemap {
namespace {

using test::TMainWindowWorld;

// The texts come back with their mnemonic mark and number, so an expected caption reads "&1 "
// followed by the path.
QStringList ReopenCaptions(const TA& window) {
  QStringList captions;
  for (const QAction* item : window.ReopenMenu().actions()) captions << item->text();
  return captions;
}

TEST(MainWindowStart, NewDocumentHasNoNameAndNothingToSave) {
  TMainWindowWorld w;
  w.Start();
  EXPECT_EQ(w.Window->windowTitle(), "<noname> - Zonemap");
  EXPECT_TRUE(w.Window->isVisible());
  EXPECT_FALSE(w.Item("SaveItem").isEnabled());
  EXPECT_FALSE(w.Button("SaveButton").isEnabled());
  EXPECT_EQ(w.Item("SaveCopyAsItem").text(), "Save Cop&y As ...");
  EXPECT_FALSE(w.Item("SaveCopyAsItem").isEnabled());
  EXPECT_FALSE(w.Item("SaveAllItem").isEnabled());
  EXPECT_FALSE(w.Button("SaveAllButton").isEnabled());

  // The first change makes the document worth saving.
  w.Doc().SetModified(true);
  // No events are processed after SetModified, so the item and the button must be enabled within
  // that call.
  EXPECT_TRUE(w.Item("SaveItem").isEnabled());
  EXPECT_TRUE(w.Button("SaveButton").isEnabled());

  EXPECT_EQ(w.Window->Page().currentWidget(), &w.Window->ImagesPage());
  EXPECT_EQ(w.Window->Page().tabText(0), "Images");
  EXPECT_EQ(w.Window->ImagesPage().TabSet().count(), 0);
  EXPECT_EQ(w.Window->CurrentMap(), nullptr);

  TAdvStatusBar& bar = w.Window->AdvStatusBar();
  // Fatal on a mismatch, because the lines below index into the panels.
  ASSERT_EQ(bar.PanelCount(), 3);
  // The inspector has nothing to show, and says so.
  EXPECT_EQ(bar.PanelText(1), "<no area selected>");
  EXPECT_EQ(bar.Panel(0)->width(), 150);
  EXPECT_GT(bar.Panel(1)->width(), 150);
  EXPECT_FALSE(w.Window->ProgressBar().isVisible());
}

TEST(MainWindowStart, FirstStartShowsTheDefaultsOfTheSettings) {
  TMainWindowWorld w;
  w.Start();
  // The world's settings file holds nothing but the help language, so the values checked in this
  // test are the defaults for absent keys.
  EXPECT_TRUE(w.Item("RulersItem").isChecked());
  EXPECT_TRUE(w.Window->ImagesPage().RulersVisible());
  // The rectangle tool, pressed in the tool bar and checked in the menu, alone.
  EXPECT_TRUE(w.Button("RectButton").isChecked());
  EXPECT_TRUE(w.Item("RectItem").isChecked());
  for (const char* other : {"ArrowButton", "CircButton", "PolyButton"})
    EXPECT_FALSE(w.Button(other).isChecked()) << other;
  for (const char* other : {"ArrowItem", "CircItem", "PolyItem"})
    EXPECT_FALSE(w.Item(other).isChecked()) << other;
  EXPECT_TRUE(w.Item("SnapItem").isChecked());
  EXPECT_TRUE(w.Item("GuidelinesItem").isChecked());
  EXPECT_TRUE(w.Item("CutlinesItem").isChecked());
  EXPECT_TRUE(w.Item("ListItem").isChecked());
  EXPECT_TRUE(w.Item("InspItem").isChecked());
  EXPECT_EQ(w.Window->size(), QSize(700, 500));
  EXPECT_TRUE(ReopenCaptions(*w.Window).isEmpty());
}

TEST(MainWindowStart, PlaceToolAndRecentFilesComeFromTheSettingsAndGoBackAtShutdown) {
  TMainWindowWorld w;
  // This replaces the world's own file, so HelpLang has to be repeated: without a language the
  // start would ask for one, and the world counts that as a failure.
  w.Folder.Write("Zonemap.ini",
                 "[Main]\r\nTool=2\r\nHelpLang=1\r\n"
                 "[History]\r\nLastFile1=/x/a.html\r\nLastFile2=/x/b.html\r\n"
                 "[Window]\r\nTop=60\r\nLeft=70\r\nWidth=640\r\nHeight=480\r\n"
                 "[Unknown]\r\nKept=yes\r\n");
  w.Start();
  EXPECT_EQ(w.Window->size(), QSize(640, 480));
  // QPoint takes x first, so Left=70 and Top=60 become (70, 60).
  EXPECT_EQ(w.Window->pos(), QPoint(70, 60));
  EXPECT_TRUE(w.Button("CircButton").isChecked());
  EXPECT_TRUE(w.Item("EnglishItem").isChecked());
  EXPECT_FALSE(w.Item("RussianItem").isChecked());
  EXPECT_EQ(ReopenCaptions(*w.Window), QStringList({"&1 /x/a.html", "&2 /x/b.html"}));

  w.Button("PolyButton").click();
  EXPECT_EQ(State().Tool, 4);
  w.Window->resize(600, 450);
  // Writes the settings, so it has to come before the file is read.
  w.Window->StopApplication();
  const std::string ini = TScratchFolder::Read(w.IniPath);
  // The file counts tools from one lower than State(): the polygon tool is 4 there and 3 here.
  EXPECT_NE(ini.find("Tool=3"), std::string::npos) << ini;
  EXPECT_NE(ini.find("Width=600"), std::string::npos) << ini;
  EXPECT_NE(ini.find("Height=450"), std::string::npos) << ini;
  EXPECT_NE(ini.find("LastFile2=/x/b.html"), std::string::npos) << ini;
  // A section the program does not know must survive the rewriting of the file.
  EXPECT_NE(ini.find("Kept=yes"), std::string::npos) << ini;
}

TEST(MainWindowStart, SettingsThatCannotBeWrittenAreReportedNamingTheFile) {
  TMainWindowWorld w;
  // A folder cannot be made where a file lies.
  const std::string blocker = w.Folder.Write("blocker", "a file");
  // The path leads through a regular file, so it can be neither read nor created.
  const std::string ini = blocker + "/Zonemap.ini";
  ::setenv("ZONEMAP_INI", ini.c_str(), 1);
  // A file that cannot be read names no help language: the start asks for one.
  w.AnswerHelpLang = [](TAHelpLang& dialog) { dialog.close(); };
  w.Start();
  EXPECT_TRUE(w.HelpLangShown);
  // The answer has to be queued before StopApplication, which puts up the error box.
  w.Ui.Answer(TMsgResult::OK);
  w.Window->StopApplication();
  ASSERT_EQ(w.Ui.Shown.size(), 1u);
  EXPECT_EQ(w.Ui.Shown[0].Kind, TMsgKind::Error);
  EXPECT_NE(w.Ui.Shown[0].Text.find(ini), std::string::npos) << w.Ui.Shown[0].Text;
  // Once only.
  w.Window->StopApplication();
  EXPECT_EQ(w.Ui.Shown.size(), 1u);
}

TEST(MainWindowStart, TheCommandLineFileIsOpenedAndAMissingOneReported) {
  {
    // The inner scopes destroy the first window and unset ZONEMAP_INI before the second world sets
    // its own.
    TMainWindowWorld w;
    const std::string page = w.TwoMapPage();
    w.Start(page);
    EXPECT_EQ(w.Window->windowTitle(), "two.html - Zonemap");
    const QTabBar& tabs = w.Window->ImagesPage().TabSet();
    ASSERT_EQ(tabs.count(), 2);
    EXPECT_EQ(tabs.tabText(0), "first");
    EXPECT_EQ(tabs.tabText(1), "second");
    // Loading a page does not count as a change.
    EXPECT_FALSE(w.Item("SaveItem").isEnabled());
    EXPECT_EQ(ReopenCaptions(*w.Window), QStringList({QString::fromStdString("&1 " + page)}));
    EXPECT_EQ(State().HtmlDir, w.Folder.Path.string() + "/");
  }
  {
    TMainWindowWorld w;
    const std::string missing = w.Folder.File("missing.html");
    // Queued ahead of Start, since the missing file is reported during the start.
    w.Ui.Answer(TMsgResult::OK);
    w.Start(missing);
    ASSERT_EQ(w.Ui.Shown.size(), 1u);
    EXPECT_EQ(w.Ui.Shown[0].Text, "File \"" + missing + "\r\ndoes not exist");
    EXPECT_EQ(w.Window->windowTitle(), "<noname> - Zonemap");
  }
}

TEST(MainWindowStart, MenuHintsGoToTheStatusBarsHiddenText) {
  TMainWindowWorld w;
  w.Start();
  TAdvStatusBar& bar = w.Window->AdvStatusBar();
  // Sends the window the status tip event that hovering over the item would cause, without opening
  // a menu.
  w.Item("NewItem").showStatusText(w.Window.get());
  EXPECT_EQ(bar.SimpleText(), "Creates a new document");
  // The panels stay in view, as they were.
  EXPECT_TRUE(bar.Panel(0)->isVisible());
  // QStatusBar's own temporary message would hide the panels, which is why the hint must not
  // arrive as currentMessage.
  EXPECT_TRUE(bar.Panel(1)->isVisible());
  EXPECT_TRUE(bar.currentMessage().isEmpty());
  // Tool buttons carry their texts as tool tips.
  EXPECT_EQ(w.Button("NewButton").toolTip(), "New project");
  EXPECT_EQ(w.Button("SaveButton").toolTip(), "Save HTML");
  EXPECT_EQ(w.Button("PolyButton").toolTip(), "Polygon");
}

TEST(MainWindowStart, PictureProgressReachesTheStatusBarsProgressOnlyOnceActive) {
  TMainWindowWorld w;
  w.Start();
  TQtProgressBar& bar = w.Window->ProgressBar();
  EXPECT_EQ(bar.parentWidget(), &w.Window->AdvStatusBar());
  PictureProgress(40);
  EXPECT_EQ(bar.value(), 0);
  // The same call with 40 left the bar at 0 while Active was unset, so this flag alone makes the
  // difference.
  w.Window->Progress().Active = true;
  PictureProgress(40);
  EXPECT_EQ(bar.value(), 40);
  EXPECT_FALSE(bar.isVisible());
}

}  // namespace
}  // namespace zonemap

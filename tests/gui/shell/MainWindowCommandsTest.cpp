/*
 * Runs the main window's menu items, tool buttons and shortcuts, and checks what they do to the
 * document, the settings, the files on disk and the enabled and checked marks of the commands
 * themselves. Every test has its own TMainWindowWorld, whose Item and Button find a command by its
 * name. Message boxes take the answers queued with Ui.Answer and are recorded in Ui.Shown; file
 * dialogs return NextOpen or NextSave and record the folder they start in. Answers and file names
 * must therefore be set before the command that asks for them. Counts of Ui.Shown and
 * DialogFolders also serve as proof that nothing else was asked.
 */
#include <gtest/gtest.h>

#include <QFrame>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>

#include <functional>
#include <set>
#include <string>

#include "MainWindowWorld.h"
#include "dialogs/LayerSet.h"
#include "help/Help.h"
#include "model/Lines.h"
#include "help/HelpTopics.h"
#include "help/HelpViewer.h"
#include "objectlist/ListForm.h"
#include "shell/ImagesPage.h"

namespace zonemap {
namespace {

using test::TMainWindowWorld;

// Returns the captions in menu order with their numbers, so that one comparison checks the files,
// their order and their access keys.
QStringList ReopenCaptions(const TA& window) {
  QStringList captions;
  for (const QAction* item : window.ReopenMenu().actions()) captions << item->text();
  return captions;
}

// The items whose state depends on the current map, layer and area.
const char* const RuledItems[] = {
    "ToFrontItem",     "ToBackItem",         "ForwardOneItem",    "BackOneItem",
    "ToRectItem",      "ToCircItem",         "ToPolyItem",        "DeleteAreaItem",
    "PopDeleteAreaItem", "NewLayerItem",     "PopNewLayerItem",   "CutMapItem",
    "DeleteMapItem",   "PopDeleteMapItem",   "DeleteLayerItem",   "PopDeleteLayerItem",
    "GuideSetupItem",  "PopGuideSetupItem",  "CutSetupItem",      "PopCutSetupItem",
    "MapSettingsItem", "PopMapSettingsItem", "LayerSettingsItem", "PopLayerSettingsItem",
    "CutItem",         "CopyItem",           "PasteItem",         "DuplicateItem",
};

// Undo follows the history on the Images page, which these cases leave empty.
const char* const SourceItems[] = {"UndoItem"};
// The tool bar's counterpart of UndoItem, in a list of its own because buttons and items are found
// by different functions.
const char* const SourceButtons[] = {"UndoButton"};
// On the Images page the clipboard's buttons follow their items: the areas.
const std::pair<const char*, const char*> ClipboardButtons[] = {
    {"CutButton", "CutItem"}, {"CopyButton", "CopyItem"}, {"PasteButton", "PasteItem"}};

// Items that work in every state.
const char* const FreeItems[] = {
    "NewItem",    "OpenItem",     "SaveAsItem",      "ExitItem",         "RulersItem",
    "GuidelinesItem", "CutlinesItem", "ArrowItem",   "RectItem",         "CircItem",
    "PolyItem",   "SnapItem",     "ContentsItem",    "SearchHelpItem",   "HowToUseHelpItem",
    "EnglishItem", "RussianItem", "NewMapItem", "EditNewMapItem", "PopNewMapItem",
    "InspItem",   "OptionsItem",  "PopOptionsItem",  "LinksItem",        "AboutItem",
    "ListItem",   "FindItem",     "ReplaceItem",     "HtmlSourceItem",
};
// Like FreeItems, these have to be enabled in each case of the table below, with or without a map.
const char* const FreeButtons[] = {"NewButton", "NewMapButton", "OpenButton", "InspButton",
                                   "ListButton", "HelpButton"};

// The expected sets build on one another: a current map enables some commands, a current layer
// adds to them, and an active area adds the rest except one.
TEST(MainWindowCommands, EnablingFollowsTheCurrentMapLayerAndArea) {
  // Paste belongs to this set because it needs only a map to paste into, unlike Cut, Copy and
  // Duplicate, which need an active area.
  const std::set<std::string> withMap = {
      "NewLayerItem",   "PopNewLayerItem",   "CutMapItem",   "DeleteMapItem",
      "PopDeleteMapItem", "GuideSetupItem",  "PopGuideSetupItem", "CutSetupItem",
      "PopCutSetupItem", "MapSettingsItem",  "PopMapSettingsItem", "PasteItem"};
  std::set<std::string> withLayer = withMap;
  withLayer.insert(
      {"DeleteLayerItem", "PopDeleteLayerItem", "LayerSettingsItem", "PopLayerSettingsItem"});
  // Adds all the area commands and then takes out the conversion to the shape the area already
  // has. For a rectangle, ToRectItem is off while ToCircItem and ToPolyItem are on.
  auto withArea = [&](const char* ownShape) {
    std::set<std::string> items = withLayer;
    items.insert({"ToFrontItem", "ToBackItem", "ForwardOneItem", "BackOneItem", "DeleteAreaItem",
                  "PopDeleteAreaItem", "ToRectItem", "ToCircItem", "ToPolyItem", "CutItem",
                  "CopyItem", "DuplicateItem"});
    items.erase(ownShape);
    return items;
  };

  struct TCase {
    const char* State;
    // Brings the document of the two-map page into the state; null for a new document.
    std::function<void(TMainWindowWorld&)> Setup;
    // The names from RuledItems that must be enabled. The check goes both ways: a ruled item that
    // is not listed here must be disabled, so a new ruled command has to be added to the right set
    // as well.
    std::set<std::string> Enabled;
  };
  const TCase cases[] = {
      {"no map", nullptr, {}},
      {"map without layers",
       [](TMainWindowWorld& w) {
         TLayer& layer = *w.Window->CurrentLayer();
         // Called with the layer's own level, DeleteTree removes the layer itself and not only its
         // areas, which leaves the map without a layer.
         layer.DeleteTree(layer.Level());
       },
       withMap},
      {"layer without an active area",
       [](TMainWindowWorld& w) { w.AreaNamed("C").SetActive(false); }, withLayer},
      {"rectangle", [](TMainWindowWorld& w) { w.AreaNamed("R").SetActive(true); },
       withArea("ToRectItem")},
      {"circle", [](TMainWindowWorld& w) { w.AreaNamed("C").SetActive(true); },
       withArea("ToCircItem")},
      {"polygon", [](TMainWindowWorld& w) { w.AreaNamed("P").SetActive(true); },
       withArea("ToPolyItem")},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.State);
    // A new window for each case, so that no enabled state is carried over from the case before.
    TMainWindowWorld w;
    if (c.Setup) {
      w.Start(w.TwoMapPage());
      w.Window->ImagesPage().TabSet().setCurrentIndex(0);  // "first"
      // C is made active before each setup. The case without an active area depends on this, as it
      // only switches C off, and the rectangle and polygon cases thereby start from another
      // selection.
      w.AreaNamed("C").SetActive(true);
      c.Setup(w);
    } else {
      w.Start();
    }
    // Called directly, so that the table checks the rules alone. Whether the model causes the
    // update by itself is the subject of the next test.
    w.Window->UpdateCommands();
    for (const char* name : RuledItems)
      EXPECT_EQ(w.Item(name).isEnabled(), c.Enabled.count(name) == 1) << name;
    for (const char* name : SourceItems) EXPECT_FALSE(w.Item(name).isEnabled()) << name;
    for (const char* name : SourceButtons) EXPECT_FALSE(w.Button(name).isEnabled()) << name;
    // Compared with the item's present state instead of a fixed value, so the button has to agree
    // whether the item is on or off.
    for (const auto& [button, item] : ClipboardButtons)
      EXPECT_EQ(w.Button(button).isEnabled(), w.Item(item).isEnabled()) << button;
    for (const char* name : FreeItems) EXPECT_TRUE(w.Item(name).isEnabled()) << name;
    for (const char* name : FreeButtons) EXPECT_TRUE(w.Button(name).isEnabled()) << name;
  }
}

// Makes no call to UpdateCommands: the items have to follow from SetActive and from New alone.
TEST(MainWindowCommands, TheModelTellsTheCommandsWhenTheSelectionChanges) {
  TMainWindowWorld w;
  w.Start(w.TwoMapPage());
  w.Window->ImagesPage().TabSet().setCurrentIndex(0);
  w.AreaNamed("C").SetActive(true);
  EXPECT_FALSE(w.Item("ToCircItem").isEnabled());
  EXPECT_TRUE(w.Item("ToRectItem").isEnabled());
  w.AreaNamed("R").SetActive(true);
  EXPECT_FALSE(w.Item("ToRectItem").isEnabled());
  EXPECT_TRUE(w.Item("ToCircItem").isEnabled());
  // New empties the document, which leaves no map to work on.
  w.Item("NewItem").trigger();
  EXPECT_EQ(w.Window->CurrentMap(), nullptr);
  EXPECT_FALSE(w.Item("DeleteMapItem").isEnabled());
  EXPECT_FALSE(w.Item("DeleteAreaItem").isEnabled());
  EXPECT_FALSE(w.Item("CutMapItem").isEnabled());
}

TEST(MainWindowCommands, ReopenListsTheRecentFilesAndOpensTheOneChosen) {
  TMainWindowWorld w;
  w.Start();
  const std::string a = w.EmptyPage("a.html");
  const std::string b = w.EmptyPage("b.html");
  const std::string c = w.EmptyPage("c.html");
  // Opening a for the second time moves it to the top instead of listing it twice, so a, b, c, a
  // leaves the order a, c, b.
  for (const std::string& file : {a, b, c, a}) {
    w.NextOpen = file;
    w.Item("OpenItem").trigger();
  }
  const QString qa = QString::fromStdString(a), qb = QString::fromStdString(b),
                qc = QString::fromStdString(c);
  EXPECT_EQ(ReopenCaptions(*w.Window), QStringList({"&1 " + qa, "&2 " + qc, "&3 " + qb}));
  EXPECT_EQ(w.Window->windowTitle(), "a.html - Zonemap");
  // The open dialog starts in the folder of the document.
  EXPECT_EQ(w.DialogFolders.back(), w.Folder.Path.string() + "/");

  // The third entry names b; choosing it opens b, which goes to the top.
  w.Window->ReopenMenu().actions().at(2)->trigger();
  w.Settle();
  EXPECT_EQ(w.Window->windowTitle(), "b.html - Zonemap");
  // b moves from third place to first and pushes the others down: a, c, b becomes b, a, c.
  EXPECT_EQ(ReopenCaptions(*w.Window), QStringList({"&1 " + qb, "&2 " + qa, "&3 " + qc}));
  // After the change of order the entries still open the files they name.
  w.Window->ReopenMenu().actions().at(2)->trigger();
  w.Settle();
  // The third entry stood for b before and stands for c now. An entry still tied to its old file
  // would have opened b again.
  EXPECT_EQ(w.Window->windowTitle(), "c.html - Zonemap");
}

TEST(MainWindowCommands, DeleteMapAsksAndActivatesTheMapOfTheTabLeft) {
  TMainWindowWorld w;
  w.Start(w.TwoMapPage());
  QTabBar& tabs = w.Window->ImagesPage().TabSet();
  ASSERT_EQ(w.Window->CurrentMap()->Name(), "second");

  // No comes first, to show that the question alone changes nothing: both maps stay and the
  // document is not marked as changed.
  w.Ui.Answer(TMsgResult::No);
  w.Item("DeleteMapItem").trigger();
  ASSERT_EQ(w.Ui.Shown.size(), 1u);
  EXPECT_EQ(w.Ui.Shown[0].Text, "Do you really want to delete map \"second\" ?");
  EXPECT_EQ(w.Ui.Shown[0].Kind, TMsgKind::Confirmation);
  EXPECT_EQ(w.Ui.Shown[0].Buttons, mbYes | mbNo);
  EXPECT_EQ(w.Doc().ChildCount(), 2);
  EXPECT_FALSE(w.Doc().Modified());

  w.Ui.Answer(TMsgResult::Yes);
  // The popup menu has an item of its own for the command, and it has to ask and delete just like
  // the one in the main menu.
  w.Item("PopDeleteMapItem").trigger();
  EXPECT_EQ(w.Doc().ChildCount(), 1);
  EXPECT_EQ(tabs.count(), 1);
  ASSERT_NE(w.Window->CurrentMap(), nullptr);
  // The deleted map was the current one, so the window has to move on to the map of the tab that
  // is left.
  EXPECT_EQ(w.Window->CurrentMap()->Name(), "first");
  EXPECT_TRUE(w.Doc().Modified());
  EXPECT_TRUE(w.Item("SaveItem").isEnabled());
  // A document left busy would block the commands that heed the busy state, among them the second
  // deletion below.
  EXPECT_FALSE(w.Doc().Busy());

  // The last map: no tab is left, so no map is activated.
  w.Ui.Answer(TMsgResult::Yes);
  w.Item("DeleteMapItem").trigger();
  EXPECT_EQ(w.Doc().ChildCount(), 0);
  EXPECT_EQ(tabs.count(), 0);
  EXPECT_EQ(w.Window->CurrentMap(), nullptr);
  EXPECT_FALSE(w.Item("DeleteMapItem").isEnabled());
  EXPECT_FALSE(w.Item("NewLayerItem").isEnabled());
  // Shown keeps all boxes of the test: index 0 is the question answered with No, 1 the one
  // answered with Yes, and 2 the one for the last map.
  EXPECT_EQ(w.Ui.Shown[2].Text, "Do you really want to delete map \"first\" ?");
}

TEST(MainWindowCommands, DeleteLayerAsksWithItsOwnWording) {
  TMainWindowWorld w;
  w.Start(w.TwoMapPage());
  TMap& map = *w.Window->CurrentMap();
  const std::string layer = w.Window->CurrentLayer()->Name();

  w.Ui.Answer(TMsgResult::No);
  w.Item("DeleteLayerItem").trigger();
  ASSERT_EQ(w.Ui.Shown.size(), 1u);
  // This text says "current layer" and has no blank before the question mark, while the question
  // for a map has one.
  EXPECT_EQ(w.Ui.Shown[0].Text, "Do you really want to delete current layer \"" + layer + "\"?");
  EXPECT_EQ(w.Ui.Shown[0].Buttons, mbYes | mbNo);
  EXPECT_EQ(map.ChildCount(), 1);

  w.Ui.Answer(TMsgResult::Yes);
  w.Item("PopDeleteLayerItem").trigger();
  EXPECT_EQ(map.ChildCount(), 0);
  EXPECT_EQ(w.Window->CurrentLayer(), nullptr);
  EXPECT_TRUE(w.Doc().Modified());
  EXPECT_FALSE(w.Item("DeleteLayerItem").isEnabled());
  // The map is still current and only lacks a layer, so a new layer can be added to it.
  EXPECT_TRUE(w.Item("NewLayerItem").isEnabled());

  // New Layer gives the map a layer again (its settings dialog, cancelled, keeps it).
  EXPECT_TRUE(test::RunModal<TALayerSet>([&] { w.Item("NewLayerItem").trigger(); },
                                          [](TALayerSet& d) { d.CancelButton().click(); }));
  // Cancelling the settings dialog does not take back the layer, which already exists when the
  // dialog opens.
  EXPECT_EQ(map.ChildCount(), 1);
  EXPECT_NE(w.Window->CurrentLayer(), nullptr);
  EXPECT_TRUE(w.Item("DeleteLayerItem").isEnabled());
}

TEST(MainWindowCommands, AreaCommandsWorkOnTheCurrentArea) {
  TMainWindowWorld w;
  w.Start(w.TwoMapPage());
  w.Window->ImagesPage().TabSet().setCurrentIndex(0);
  w.AreaNamed("R").SetActive(true);
  TLayer& layer = *w.Window->CurrentLayer();
  ASSERT_EQ(layer.AreaAt(0)->Name(), "R");

  w.Item("ToBackItem").trigger();
  // Index 0 is the front and the last index the back, so with three areas R goes from 0 to 2.
  EXPECT_EQ(layer.AreaAt(2)->Name(), "R");
  w.Item("ToCircItem").trigger();
  // The conversion keeps the name, so R is looked up again and found as a circle. The item for
  // that shape goes off at once.
  EXPECT_EQ(w.AreaNamed("R").Shape(), "CIRCLE");
  EXPECT_FALSE(w.Item("ToCircItem").isEnabled());

  w.Item("DeleteAreaItem").trigger();
  EXPECT_EQ(layer.ChildCount(), 2);
  // AreaNamed throws when no area has the name, so the exception proves that R was deleted and not
  // one of the other two.
  EXPECT_THROW(w.AreaNamed("R"), std::runtime_error);
  EXPECT_TRUE(w.Ui.Shown.empty());  // no question for an area
}

TEST(MainWindowCommands, NewLayerWithoutAMapSaysSo) {
  TMainWindowWorld w;
  w.Start();
  // The command is disabled without a map; run directly it tells why.
  w.Item("NewLayerItem").setEnabled(true);
  w.Ui.Answer(TMsgResult::OK);
  // trigger() does nothing on a disabled action, so without the forced enabling above no message
  // would appear.
  w.Item("NewLayerItem").trigger();
  ASSERT_EQ(w.Ui.Shown.size(), 1u);
  EXPECT_EQ(w.Ui.Shown[0].Text, "Level adding error\r\nYou must open an image first");
}

TEST(MainWindowCommands, SaveAsProjectAndBackSetsTheSaveCopyAsCommands) {
  TMainWindowWorld w;
  w.Start(w.TwoMapPage());
  w.NextSave = w.Folder.File("copy.zon");
  w.Item("SaveAsItem").trigger();
  EXPECT_EQ(w.Window->windowTitle(), "copy.zon - Zonemap");
  // The copy of a project is a page beside it: the stem stays and the extension changes, so
  // copy.zon gives copy.html.
  EXPECT_EQ(w.Item("SaveCopyAsItem").text(), "Save Cop&y As copy.html");
  EXPECT_TRUE(w.Item("SaveCopyAsItem").isEnabled());
  EXPECT_TRUE(w.Item("SaveAllItem").isEnabled());
  EXPECT_TRUE(w.Button("SaveAllButton").isEnabled());

  // The copy does not exist yet, so it is written without a question.
  w.Item("SaveCopyAsItem").trigger();
  // The file is written under the name from the caption, without a dialog; NextSave still holds
  // the name of the project.
  EXPECT_FALSE(TScratchFolder::Read(w.Folder.File("copy.html")).empty());

  w.NextSave = w.Folder.File("copy2.html");
  w.Item("SaveAsItem").trigger();
  // Once the document is a page again there is no counterpart to write, so the caption loses its
  // file name and both commands go off.
  EXPECT_EQ(w.Item("SaveCopyAsItem").text(), "Save Cop&y As");
  EXPECT_FALSE(w.Item("SaveCopyAsItem").isEnabled());
  EXPECT_FALSE(w.Item("SaveAllItem").isEnabled());
  EXPECT_FALSE(w.Button("SaveAllButton").isEnabled());
}

TEST(MainWindowCommands, AFailedSaveShowsAnErrorBoxNamingTheFile) {
  TMainWindowWorld w;
  w.Start(w.TwoMapPage());
  // Marked as changed by hand, so that the check at the end shows that a failed save does not
  // clear the mark.
  w.Doc().SetModified(true);
  // The folder is never made, so the file cannot be created there and the save has to fail.
  const std::string target = w.Folder.File("no-such-folder/page.html");
  w.NextSave = target;
  w.Ui.Answer(TMsgResult::OK);
  w.Item("SaveAsItem").trigger();
  ASSERT_EQ(w.Ui.Shown.size(), 1u);
  EXPECT_EQ(w.Ui.Shown[0].Kind, TMsgKind::Error);
  EXPECT_NE(w.Ui.Shown[0].Text.find(target), std::string::npos) << w.Ui.Shown[0].Text;
  EXPECT_TRUE(w.Doc().Modified());
  // The wait has to end on the failing path too, or the window would go on refusing commands after
  // the error box.
  EXPECT_FALSE(w.Doc().Busy());
}

TEST(MainWindowCommands, ClosingAsksToSaveAndCancelKeepsTheWindow) {
  TMainWindowWorld w;
  w.Start();
  w.Doc().SetModified(true);
  w.Ui.Answer(TMsgResult::Cancel);
  // close() returns false when the window refuses the close event, which is what Cancel has to
  // lead to.
  EXPECT_FALSE(w.Window->close());
  EXPECT_TRUE(w.Window->isVisible());
  ASSERT_EQ(w.Ui.Shown.size(), 1u);
  EXPECT_EQ(w.Ui.Shown[0].Text, "Save file <noname>?");
  EXPECT_EQ(w.Ui.Shown[0].Buttons, mbYes | mbNo | mbCancel);

  // The document is still marked as changed, so Exit asks again. No lets the window go without
  // saving.
  w.Ui.Answer(TMsgResult::No);
  w.Item("ExitItem").trigger();
  EXPECT_FALSE(w.Window->isVisible());
}

TEST(MainWindowCommands, BusyStopsTheCommandsOfTheBusyRuleOnly) {
  TMainWindowWorld w;
  w.Start(w.TwoMapPage());
  w.Window->ImagesPage().TabSet().setCurrentIndex(0);
  w.AreaNamed("R").SetActive(true);
  TMap& map = *w.Window->CurrentMap();
  TLayer& layer = *w.Window->CurrentLayer();
  TState& state = State();
  // The present values are noted and compared later, so the test does not depend on how the
  // settings start out.
  const bool guides = state.GuidesVisible;
  const bool cutlines = state.CutlinesVisible;
  const bool snap = state.Snap;
  const bool rulers = state.RulersVisible;

  w.Doc().BeginWait();
  // None of these does anything: no question, no dialog, nothing changed.
  for (const char* name : {"NewItem", "OpenItem", "SaveItem", "SaveAsItem", "CutMapItem",
                           "NewLayerItem", "DeleteMapItem", "PopDeleteMapItem", "DeleteAreaItem",
                           "GuidelinesItem", "CutlinesItem", "ToBackItem", "ToPolyItem",
                           "ExitItem"})
    w.Item(name).trigger();
  // The tool bar buttons have to obey the same rule as the menu items.
  w.Button("NewButton").click();
  w.Button("OpenButton").click();
  // No answer has been queued up to here, and no box and no file dialog may have appeared.
  EXPECT_TRUE(w.Ui.Shown.empty());
  EXPECT_TRUE(w.DialogFolders.empty());
  EXPECT_EQ(w.Doc().ChildCount(), 2);
  EXPECT_EQ(map.ChildCount(), 1);
  EXPECT_EQ(layer.ChildCount(), 3);
  EXPECT_EQ(layer.AreaAt(0)->Name(), "R");
  EXPECT_EQ(w.AreaNamed("R").Shape(), "RECT");
  EXPECT_EQ(state.GuidesVisible, guides);
  EXPECT_EQ(state.CutlinesVisible, cutlines);
  EXPECT_TRUE(w.Window->isVisible());

  // These have no such rule.
  w.Item("SnapItem").trigger();
  w.Item("RulersItem").trigger();
  w.Item("CircItem").trigger();
  w.Item("RussianItem").trigger();
  // Each of these is one change away from the values noted before the wait, and it takes effect
  // although the document is still busy.
  EXPECT_EQ(state.Snap, !snap);
  EXPECT_EQ(state.RulersVisible, !rulers);
  EXPECT_EQ(state.Tool, 3);
  EXPECT_EQ(state.HelpLang, 2);
  // Delete Layer still asks while the document is busy. The answer is No, because the layer and
  // its areas are needed for the last check.
  w.Ui.Answer(TMsgResult::No);
  w.Item("DeleteLayerItem").trigger();
  // Exactly one box, the one for the layer, so the commands run during the wait have added none.
  EXPECT_EQ(w.Ui.Shown.size(), 1u);
  w.Doc().EndWait();

  // Once the document is free again the commands work.
  w.Item("ToBackItem").trigger();
  // ToBackItem was already triggered during the wait and left R at index 0, so its move to index 2
  // comes from this second trigger.
  EXPECT_EQ(layer.AreaAt(2)->Name(), "R");
}

TEST(MainWindowCommands, CheckMarksFollowTheSettingsWhateverTheClick) {
  TMainWindowWorld w;
  w.Start();
  // Clicking the checked tool again keeps it checked, in the menu and the tool bar.
  w.Item("RectItem").trigger();
  EXPECT_TRUE(w.Item("RectItem").isChecked());
  EXPECT_TRUE(w.Button("RectButton").isChecked());
  w.Button("ArrowButton").click();
  EXPECT_EQ(State().Tool, 1);
  EXPECT_TRUE(w.Item("ArrowItem").isChecked());
  EXPECT_FALSE(w.Item("RectItem").isChecked());
  // A tool number outside the four marks none.
  State().SetTool(7);
  for (const char* name : {"ArrowButton", "RectButton", "CircButton", "PolyButton"})
    EXPECT_FALSE(w.Button(name).isChecked()) << name;
  // With no tool marked, a click on a button still has to choose its tool and mark it.
  w.Button("PolyButton").click();
  EXPECT_TRUE(w.Button("PolyButton").isChecked());
  EXPECT_EQ(State().Tool, 4);

  w.Item("EnglishItem").trigger();
  w.Item("EnglishItem").trigger();  // the same language again
  EXPECT_TRUE(w.Item("EnglishItem").isChecked());
  EXPECT_FALSE(w.Item("RussianItem").isChecked());
  EXPECT_EQ(w.Window->HelpFile(), ProgramDir() + "Zonemap.hlp");

  // The rulers are shown when the window starts, so a single trigger hides them, and PanelConer
  // with them.
  w.Item("RulersItem").trigger();
  EXPECT_FALSE(State().RulersVisible);
  EXPECT_FALSE(w.Item("RulersItem").isChecked());
  EXPECT_FALSE(w.Window->ImagesPage().RulersVisible());
  EXPECT_FALSE(w.Window->ImagesPage().PanelConer().isVisible());
}

TEST(MainWindowCommands, CutMapCutsTheCurrentMap) {
  TMainWindowWorld w;
  w.Start(w.TwoMapPage());
  w.Window->ImagesPage().TabSet().setCurrentIndex(0);
  w.Ui.Answer(TMsgResult::OK);
  // Without cutlines the command ends with a message and writes nothing. The file count below
  // would otherwise include files from this run.
  w.Item("CutMapItem").trigger();
  ASSERT_EQ(w.Ui.Shown.size(), 1u);
  EXPECT_EQ(w.Ui.Shown[0].Text,
            "There is no cutlines. There is nothing to cut!\r\nUse Save command to save file");

  // One vertical line at 150 cuts the map into two parts, left and right of it.
  w.Window->CurrentMap()->CutV().AddLine(150);
  w.Ui.Answer(TMsgResult::Yes);
  w.Item("CutMapItem").trigger();
  ASSERT_EQ(w.Ui.Shown.size(), 2u);
  EXPECT_EQ(w.Ui.Shown[1].Kind, TMsgKind::Confirmation);
  // Beside the settings, the page and its two pictures: a page and a picture for each of
  // the two parts.
  EXPECT_EQ(w.Folder.EntryCount(), 4u + 4u);
  // Cutting writes new files beside the page and leaves the document as it was.
  EXPECT_FALSE(w.Doc().Modified());
}

TEST(MainWindowCommands, HelpCommandsOpenTheHelpWindow) {
  TMainWindowWorld w;
  w.Start();
  // There is one help window for the whole application. The pointer stays good through the test,
  // as the window is only hidden and shown again.
  TAHelp* help = ApplicationHelp();
  ASSERT_NE(help, nullptr);
  EXPECT_FALSE(help->isVisible());

  w.Item("ContentsItem").trigger();
  EXPECT_TRUE(help->isVisible());
  EXPECT_EQ(help->CurrentPage(), &HelpContentsPage());
  w.Item("HowToUseHelpItem").trigger();
  // The window is still open from the command before, so this checks that an open help window
  // changes its page.
  EXPECT_EQ(help->CurrentPage(), &HelpOnHelpPage());
  help->hide();
  w.Button("HelpButton").click();
  EXPECT_TRUE(help->isVisible());
  EXPECT_EQ(help->CurrentPage(), &HelpContentsPage());

  // F1 in the main window opens the window's own topic.
  w.Window->activateWindow();
  w.Window->setFocus();
  QTest::keyClick(w.Window.get(), Qt::Key_F1);
  ASSERT_NE(help->CurrentPage(), nullptr);
  EXPECT_EQ(help->CurrentPage()->Number, TA::HelpTopic);

  // F1 in the Object List opens the page that describes it.
  help->hide();
  // Shows another topic first. Otherwise the page left by the F1 press above could pass for the
  // result of the one below.
  ShowHelpTopic(htOptions);
  help->hide();
  QWidget* list = w.Window->ObjectList();
  list->activateWindow();
  // activateWindow only asks the window system, so Qt is also told directly which window is
  // active. Without an active window the tree would not become the focus widget.
  QApplication::setActiveWindow(list);
  w.Window->ObjectTree().setFocus();
  ASSERT_EQ(QApplication::focusWidget(), &w.Window->ObjectTree());
  QTest::keyClick(&w.Window->ObjectTree(), Qt::Key_F1);
  EXPECT_TRUE(help->isVisible());
  ASSERT_NE(help->CurrentPage(), nullptr);
  EXPECT_EQ(help->CurrentPage()->Number, htMainWindow);

  // The help language of the settings picks the help file.
  w.Item("RussianItem").trigger();
  // The help language 2 selects Zonemapr.hlp, where English uses Zonemap.hlp. The open help window
  // has to take over the language as well.
  EXPECT_EQ(w.Window->HelpFile(), ProgramDir() + "Zonemapr.hlp");
  EXPECT_EQ(help->HelpLang(), 2);
  EXPECT_TRUE(w.Item("RussianItem").isChecked());
  EXPECT_FALSE(w.Item("EnglishItem").isChecked());
}

TEST(MainWindowCommands, CtrlSSavesTheChangedPageUnderItsName) {
  TMainWindowWorld w;
  const std::string page = w.TwoMapPage();
  w.Start(page);
  w.AreaNamed("S").SetAttr(AreaAttrIndex::Href, "#saved");
  // Save is enabled only while the document is marked as changed, and a shortcut does nothing for
  // a disabled action, so the mark is set before the key is pressed.
  w.Doc().SetModified(true);
  QTest::keyClick(w.Window.get(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_FALSE(w.Doc().Modified());
  // Read back from disk, since a cleared mark alone would not prove that the new value was
  // written.
  EXPECT_NE(TScratchFolder::Read(page).find("HREF=\"#saved\""), std::string::npos);
  // Nothing changed: the key does nothing, as the command is off.
  EXPECT_FALSE(w.Item("SaveItem").isEnabled());
  EXPECT_EQ(w.Item("SaveItem").shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
}

}  // namespace
}  // namespace zonemap

namespace zonemap {
namespace {

using test::TMainWindowWorld;

// The standard keys, pressed on the main window as the user does.
TEST(MainWindowKeys, TheStandardShortcutsRunTheirCommands) {
  TMainWindowWorld w;
  w.Start(w.TwoMapPage());
  w.Window->ImagesPage().TabSet().setCurrentIndex(0);
  w.Settle();
  QWidget* window = w.Window.get();

  // Del, beside Ctrl+Del, deletes the selected area on the Images page.
  w.Doc().Inspector().SelectArea(&w.AreaNamed("R"));
  w.AreaNamed("R").SetActive(true);
  w.Window->UpdateCommands();
  // Counted before the key is pressed, so the check needs only the difference of one and not the
  // number of areas on the page.
  const int areas = w.MapNamed("first").LayerAt(0)->ChildCount();
  QTest::keyClick(window, Qt::Key_Delete);
  EXPECT_EQ(w.MapNamed("first").LayerAt(0)->ChildCount(), areas - 1);

  // From here on the steps depend on their order: Save As gives the document the name that Ctrl+S
  // then writes to, New drops that name, Open sets another, and Ctrl+Q closes the window.
  w.NextSave = w.Folder.File("saved-as.html");
  QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(w.Doc().FileName(), w.Folder.File("saved-as.html"));

  w.AreaNamed("C").SetAttr(AreaAttrIndex::Href, "changed.html");
  w.Doc().SetModified(true);
  QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
  EXPECT_FALSE(w.Doc().Modified());
  EXPECT_NE(TScratchFolder::Read(w.Folder.File("saved-as.html")).find("changed.html"),
            std::string::npos);

  // The document has just been saved, so New has no reason to ask. The check for an empty Ui.Shown
  // at the end covers this step and the others.
  QTest::keyClick(window, Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(w.Doc().FileName(), "<noname>");

  w.NextOpen = w.Folder.File("two.html");
  QTest::keyClick(window, Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(w.Doc().FileName(), w.Folder.File("two.html"));

  QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
  EXPECT_FALSE(w.Window->isVisible());
  EXPECT_TRUE(w.Ui.Shown.empty());
}

// Alt+E, D reaches Delete Map; Paste keeps P. Every access key of the Edit menu is its own.
TEST(MainWindowKeys, TheEditMenusAccessKeysAreDistinct) {
  TMainWindowWorld w;
  w.Start();
  QMenu* edit = nullptr;
  for (QAction* action : w.Window->menuBar()->actions())
    if (action->text() == QStringLiteral("&Edit")) edit = action->menu();
  ASSERT_NE(edit, nullptr);
  std::set<QChar> keys;
  for (QAction* item : edit->actions()) {
    // Separators have no caption, so they would fail the search for an access key.
    if (item->isSeparator()) continue;
    const QString text = item->text();
    const qsizetype amp = text.indexOf(u'&');
    // Has to stop the test before the next line: without an ampersand amp is -1, and at(amp + 1)
    // would take the caption's first letter for an access key.
    ASSERT_GE(amp, 0) << text.toStdString();
    // insert reports false for a letter that is already in the set. Lower case is used because an
    // access key works the same for D and d.
    EXPECT_TRUE(keys.insert(text.at(amp + 1).toLower()).second) << text.toStdString();
  }
  EXPECT_EQ(w.Item("DeleteMapItem").text(), QStringLiteral("&Delete Map"));
}

}  // namespace
}  // namespace zonemap

namespace zonemap {
namespace {

// Yes to "Save file ...?" and then Cancel in the Save As dialog cancels the whole
// command: File › New, File › Exit and the close box keep the document and the window.
TEST(MainWindowKeys, YesThenCancellingSaveAsKeepsTheDocument) {
  // The three ways share one path: the question is answered with Yes, the document has no file
  // name yet, so Save As opens, and its cancelling has to stop the command that started it all.
  for (const char* how : {"NewItem", "ExitItem", "close box"}) {
    SCOPED_TRACE(how);
    test::TMainWindowWorld w;
    w.Start();
    w.WriteGif("a.gif", 40, 30);
    w.Doc().Html.Text += "<IMG SRC=\"a.gif\" USEMAP=\"#m\"><MAP NAME=\"m\"></MAP>";
    w.Doc().SetModified(true);
    // A copy taken before the command, since File/New would replace the text if it went ahead.
    const std::string text = w.Doc().Html.Text;
    w.Ui.Answer(TMsgResult::Yes);
    // No file name stands for a dialog that was cancelled.
    w.NextSave = std::nullopt;
    // The close box is no menu item, so it is played by closing the window directly.
    if (std::string(how) == "close box")
      w.Window->close();
    else
      w.Item(how).trigger();
    // One question and no more: the cancelled dialog must lead neither to a second question nor to
    // an error box.
    EXPECT_EQ(w.Ui.Shown.size(), 1u);
    EXPECT_EQ(w.DialogFolders.size(), 1u);  // the Save As dialog opened
    EXPECT_TRUE(w.Window->isVisible());
    EXPECT_TRUE(w.Doc().Modified());
    EXPECT_EQ(w.Doc().Html.Text, text);
  }
}

}  // namespace
}  // namespace zonemap

// The Object List and the "HTML Source" page as the main window wires them: the list's
// commands, its tree over the document, the page's commands and the page changes that
// hide and bring back the tool windows.

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QTest>
#include <QTabWidget>
#include <QTreeWidget>

#include <string>

#include "MainWindowWorld.h"
#include "inspector/Inspect.h"
#include "objectlist/ListForm.h"
#include "objectlist/ListTree.h"
#include "shell/ImagesPage.h"
#include "source/SearchDialog.h"
#include "source/SourcePage.h"
#include "source/UserPageChange.h"

namespace zonemap {
namespace {

using test::TMainWindowWorld;

int SourceIndex(const TMainWindowWorld& w) {
  return w.Window->Page().indexOf(&w.Window->SourcePage());
}

// The user picks the HTML Source page; the first visit warns about editing the tags,
// and the box is ticked off so that later visits pass quietly.
bool PickSource(TMainWindowWorld& w) {
  if (!State().DSDirectly) w.Ui.Answer(TMsgResult::OK, true);
  return w.Window->PageChange().Pick(SourceIndex(w));
}

bool PickImages(TMainWindowWorld& w) {
  return w.Window->PageChange().Pick(w.Window->Page().indexOf(&w.Window->ImagesPage()));
}

TEST(MainWindowPages, TheObjectListFollowsItsCommandsAndMirrorsTheDocument) {
  TMainWindowWorld w;
  w.Start();
  TAList* list = w.Window->ObjectList();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->parentWidget(), w.Window.get());
  EXPECT_TRUE(list->isVisible());
  EXPECT_TRUE(w.Item("ListItem").isChecked());
  EXPECT_TRUE(w.Button("ListButton").isChecked());
  EXPECT_EQ(&w.Window->ObjectTree(), static_cast<QTreeWidget*>(&list->Tree()));

  w.NextOpen = w.TwoMapPage();
  w.Item("OpenItem").trigger();
  QTreeWidget& tree = w.Window->ObjectTree();
  ASSERT_EQ(tree.topLevelItemCount(), 1);
  QTreeWidgetItem* root = tree.topLevelItem(0);
  EXPECT_EQ(root->text(0), "two");
  ASSERT_EQ(root->childCount(), 2);
  EXPECT_EQ(root->child(0)->text(0), "first");
  EXPECT_EQ(root->child(1)->text(0), "second");
  ASSERT_EQ(root->child(0)->childCount(), 1);  // one layer with the three areas
  EXPECT_EQ(root->child(0)->child(0)->childCount(), 3);

  w.Item("ListItem").trigger();
  EXPECT_FALSE(list->isVisible());
  EXPECT_FALSE(State().ListVisible);
  EXPECT_FALSE(w.Item("ListItem").isChecked());
  EXPECT_FALSE(w.Button("ListButton").isChecked());
  w.Button("ListButton").click();
  EXPECT_TRUE(list->isVisible());
  EXPECT_TRUE(State().ListVisible);
  EXPECT_TRUE(w.Item("ListItem").isChecked());

  // While busy the button does nothing; the menu item still works.
  w.Doc().BeginWait();
  w.Button("ListButton").click();
  EXPECT_TRUE(list->isVisible());
  EXPECT_TRUE(w.Button("ListButton").isChecked());
  w.Item("ListItem").trigger();
  EXPECT_FALSE(list->isVisible());
  EXPECT_FALSE(w.Button("ListButton").isChecked());
  w.Doc().EndWait();

  // The close box is the user's "hide": the setting and the check marks follow, and the
  // window lives on.
  w.Item("ListItem").trigger();
  ASSERT_TRUE(list->isVisible());
  list->close();
  EXPECT_FALSE(State().ListVisible);
  EXPECT_FALSE(w.Item("ListItem").isChecked());
  EXPECT_EQ(w.Window->ObjectList(), list);
  w.Item("ListItem").trigger();
  EXPECT_TRUE(list->isVisible());
}

TEST(MainWindowPages, TheListsPlaceComesFromTheSettingsAndGoesBack) {
  TMainWindowWorld w;
  w.Folder.Write("Zonemap.ini",
                 "[Main]\r\nHelpLang=1\r\n"
                 "[List]\r\nView=1\r\nTop=130\r\nLeft=70\r\nWidth=210\r\nHeight=320\r\n");
  w.Start();
  TAList& list = *w.Window->ObjectList();
  EXPECT_TRUE(list.isVisible());
  EXPECT_EQ(list.pos(), QPoint(70, 130));
  EXPECT_EQ(list.size(), QSize(210, 320));

  list.resize(222, 345);
  list.close();
  w.Window->StopApplication();
  EXPECT_EQ(w.Window->ObjectList(), nullptr);
  EXPECT_EQ(w.Window->Document(), nullptr);
  EXPECT_EQ(w.Window->SourcePage().Document(), nullptr);
  const std::string ini = TScratchFolder::Read(w.IniPath);
  const std::string section = ini.substr(ini.find("[List]"));
  EXPECT_NE(section.find("View=0"), std::string::npos) << ini;
  EXPECT_NE(section.find("Width=222"), std::string::npos) << ini;
  EXPECT_NE(section.find("Height=345"), std::string::npos) << ini;
}

TEST(MainWindowPages, TheHtmlSourceCommandShowsAndHidesTheTab) {
  TMainWindowWorld w;
  w.Start(w.TwoMapPage());
  QTabWidget& page = w.Window->Page();
  EXPECT_TRUE(page.isTabVisible(SourceIndex(w)));
  EXPECT_TRUE(w.Item("HtmlSourceItem").isChecked());
  EXPECT_EQ(w.Window->SourcePage().Document(), &w.Doc());

  w.Item("HtmlSourceItem").trigger();
  EXPECT_FALSE(page.isTabVisible(SourceIndex(w)));
  EXPECT_FALSE(State().HtmlVisible);
  EXPECT_FALSE(w.Item("HtmlSourceItem").isChecked());

  // Refused while busy, the check mark staying with the setting.
  w.Doc().BeginWait();
  w.Item("HtmlSourceItem").trigger();
  EXPECT_FALSE(page.isTabVisible(SourceIndex(w)));
  EXPECT_FALSE(w.Item("HtmlSourceItem").isChecked());
  w.Doc().EndWait();

  w.Item("HtmlSourceItem").trigger();
  EXPECT_TRUE(page.isTabVisible(SourceIndex(w)));
  EXPECT_TRUE(w.Item("HtmlSourceItem").isChecked());

  // Hiding it while it is the page shown brings "Images" back with its tool windows.
  ASSERT_TRUE(PickSource(w));
  EXPECT_FALSE(w.Window->ObjectList()->isVisible());
  w.Item("HtmlSourceItem").trigger();
  EXPECT_FALSE(w.Window->IsHtmlPage());
  EXPECT_TRUE(w.Window->ObjectList()->isVisible());
  EXPECT_TRUE(w.Window->InspectorWindow().isVisible());
}

TEST(MainWindowPages, TheSourcePageTakesTheToolWindowsAndTheEditCommands) {
  TMainWindowWorld w;
  w.Start(w.TwoMapPage());
  TAList& list = *w.Window->ObjectList();
  TAInsp& insp = w.Window->InspectorWindow();
  TSourcePage& source = w.Window->SourcePage();
  ASSERT_TRUE(list.isVisible());
  ASSERT_TRUE(insp.isVisible());
  EXPECT_FALSE(w.Item("UndoItem").isEnabled());
  // On the Images page the clipboard works on the areas: a map takes a paste.
  EXPECT_TRUE(w.Button("PasteButton").isEnabled());

  ASSERT_TRUE(PickSource(w));
  EXPECT_TRUE(w.Window->IsHtmlPage());
  EXPECT_FALSE(list.isVisible());
  EXPECT_FALSE(insp.isVisible());
  EXPECT_TRUE(State().ListVisible);
  EXPECT_TRUE(State().InspVisible);
  EXPECT_NE(source.EditorText().indexOf("<MAP NAME=\"first\">"), -1);
  for (const char* name : {"UndoItem", "CutItem", "CopyItem", "PasteItem", "FindItem",
                           "ReplaceItem"})
    EXPECT_TRUE(w.Item(name).isEnabled()) << name;
  for (const char* name : {"UndoButton", "CutButton", "CopyButton", "PasteButton"})
    EXPECT_TRUE(w.Button(name).isEnabled()) << name;
  for (const char* name : {"DeleteMapItem", "DeleteLayerItem", "DeleteAreaItem"})
    EXPECT_FALSE(w.Item(name).isEnabled()) << name;

  // An edit made here goes back with the page, the maps staying as they were.
  QPlainTextEdit& editor = source.Editor();
  QTextCursor end = editor.document()->find("</BODY>");
  ASSERT_FALSE(end.isNull());
  end.setPosition(end.selectionStart());
  end.insertText("<P>hello</P>\n");
  // The page's Undo takes it out and back in again.
  w.Item("UndoItem").trigger();
  EXPECT_EQ(source.EditorText().indexOf("<P>hello</P>"), -1);
  editor.redo();
  ASSERT_NE(source.EditorText().indexOf("<P>hello</P>"), -1);

  ASSERT_TRUE(PickImages(w));
  EXPECT_FALSE(w.Window->IsHtmlPage());
  EXPECT_TRUE(list.isVisible());
  EXPECT_TRUE(insp.isVisible());
  // What was typed is now one step of the document's history.
  EXPECT_TRUE(w.Item("UndoItem").isEnabled());
  EXPECT_EQ(w.Item("UndoItem").text(), "&Undo Edit HTML Source");
  EXPECT_EQ(w.Button("CutButton").isEnabled(), w.Window->CurrentArea() != nullptr);
  EXPECT_TRUE(w.Doc().Modified());
  EXPECT_EQ(w.Doc().ChildCount(), 2);
  EXPECT_NO_THROW(w.AreaNamed("P"));
  EXPECT_EQ(w.Window->ObjectTree().topLevelItem(0)->childCount(), 2);

  // The tool windows come back by their wanted state only.
  w.Item("ListItem").trigger();
  ASSERT_TRUE(PickSource(w));
  EXPECT_NE(source.EditorText().indexOf("<P>hello</P>"), -1);
  // The list's command on this page changes the setting, not the page's hiding.
  w.Item("ListItem").trigger();
  EXPECT_TRUE(State().ListVisible);
  EXPECT_FALSE(list.isVisible());
  w.Item("ListItem").trigger();
  ASSERT_TRUE(PickImages(w));
  EXPECT_FALSE(list.isVisible());
  EXPECT_TRUE(insp.isVisible());

  // While busy the page stays.
  w.Doc().BeginWait();
  EXPECT_FALSE(PickSource(w) && w.Window->IsHtmlPage());
  w.Doc().EndWait();
  EXPECT_FALSE(w.Window->IsHtmlPage());
}

// What was typed on the HTML Source page can still be undone after a visit to Images
// that changed nothing.
TEST(MainWindowPages, TheSourcePagesUndoHistorySurvivesAVisitToImages) {
  TMainWindowWorld w;
  w.Start(w.TwoMapPage());
  TSourcePage& source = w.Window->SourcePage();
  ASSERT_TRUE(PickSource(w));
  QPlainTextEdit& editor = source.Editor();
  QTextCursor at = editor.document()->find("</BODY>");
  ASSERT_FALSE(at.isNull());
  at.setPosition(at.selectionStart());
  editor.setTextCursor(at);
  QTest::keyClicks(&editor, QStringLiteral("<P>typed</P>"));
  ASSERT_NE(source.EditorText().indexOf("<P>typed</P>"), -1);

  ASSERT_TRUE(PickImages(w));
  ASSERT_TRUE(PickSource(w));
  ASSERT_NE(source.EditorText().indexOf("<P>typed</P>"), -1);
  EXPECT_TRUE(editor.document()->isUndoAvailable());
  for (int i = 0; i < 12 && editor.document()->isUndoAvailable(); ++i)
    w.Item("UndoItem").trigger();
  EXPECT_EQ(source.EditorText().indexOf("typed"), -1);
}

// F3 and Shift+F3 find the next and the previous hit of the last search.
TEST(MainWindowPages, F3FindsTheNextAndShiftF3ThePreviousHit) {
  TMainWindowWorld w;
  w.Start(w.TwoMapPage());
  TSourcePage& source = w.Window->SourcePage();
  ASSERT_TRUE(PickSource(w));
  QPlainTextEdit& editor = source.Editor();
  const QString text = source.EditorText();
  const qsizetype first = text.indexOf(QLatin1String("<AREA"));
  const qsizetype second = text.indexOf(QLatin1String("<AREA"), first + 1);
  const qsizetype third = text.indexOf(QLatin1String("<AREA"), second + 1);
  ASSERT_GE(third, 0);

  // Nothing searched for yet: F3 opens the Find dialog.
  QTest::keyClick(&editor, Qt::Key_F3);
  TASearchDialog& find = source.FindDialog();
  EXPECT_TRUE(find.isVisible());
  QTest::keyClicks(&find.FindEdit(), QStringLiteral("<AREA"));
  QTest::mouseClick(&find.FindNextButton(), Qt::LeftButton);
  EXPECT_EQ(editor.textCursor().selectionStart(), first);

  editor.setFocus();
  QTest::keyClick(&editor, Qt::Key_F3);
  EXPECT_EQ(editor.textCursor().selectionStart(), second);
  QTest::keyClick(&editor, Qt::Key_F3);
  EXPECT_EQ(editor.textCursor().selectionStart(), third);
  QTest::keyClick(&editor, Qt::Key_F3, Qt::ShiftModifier);
  EXPECT_EQ(editor.textCursor().selectionStart(), second);
  EXPECT_TRUE(w.Ui.Shown.size() <= 1u);  // the tag-editing warning only
}

TEST(MainWindowPages, TheMainWindowGoesWithoutAStopAndAfterOne) {
  TScratchFolder folder;
  const std::string ini = folder.Write("Zonemap.ini", "[Main]\r\nHelpLang=1\r\n");
  ::setenv("ZONEMAP_INI", ini.c_str(), 1);
  TScriptedMessageUi ui;
  {
    // Never started: no list, nothing to stop.
    TA window;
    EXPECT_EQ(window.ObjectList(), nullptr);
  }
  {
    auto window = std::make_unique<TA>();
    TPlatformScope messages(&ui);
    window->StartApplication({});
    TMainWindowWorld::Settle();
    QPointer<TAList> list = window->ObjectList();
    ASSERT_TRUE(list);
    // Destroyed at once: its destructor stops the application, while the window is whole.
    window.reset();
    EXPECT_TRUE(list.isNull());
    EXPECT_NE(TScratchFolder::Read(ini).find("[List]"), std::string::npos);
  }
  {
    auto window = std::make_unique<TA>();
    TPlatformScope messages(&ui);
    window->StartApplication({});
    QPointer<TAList> list = window->ObjectList();
    window->StopApplication();
    EXPECT_TRUE(list.isNull());
    window->StopApplication();  // once only
    window.reset();
  }
  ::unsetenv("ZONEMAP_INI");
}

}  // namespace
}  // namespace zonemap

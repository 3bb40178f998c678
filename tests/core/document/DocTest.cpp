/*
 * Checks the document object by itself: its state after construction, and what it tells the main
 * window, the object tree and the inspector when it changes. Recording fakes take the place of the
 * views and keep a log, so the tests can prove both that a change is reported and that a repeated
 * value is not. Tests on reporting clear the log first, because constructing a document already
 * writes to it.
 */
#include <gtest/gtest.h>

#include <string>

#include "document/Doc.h"
#include "document/TestNodes.h"
#include "fakes/RecordingInspectorHooks.h"
#include "fakes/RecordingMainHooks.h"
#include "fakes/RecordingTreeMirror.h"
#include "platform/Platform.h"
#include "platform/SourceLines.h"

using namespace zonemap;
using namespace zonemap::testnodes;

TEST(Doc, StartsEmptyUnmodifiedAndNamedNoName) {
  TRecordingTreeMirror tree;
  TRecordingMainHooks main;
  TNullSourceLines editor;
  // The views are handed over as pointers, so they are declared before the document and outlive
  // it.
  TDoc doc({.ObjectTree = &tree, .Main = &main, .SourceLines = &editor});

  EXPECT_EQ(main.Caption, "<noname> - Zonemap");
  EXPECT_FALSE(main.SaveEnabled);
  EXPECT_EQ(main.Log.back(), "save off");
  EXPECT_EQ(doc.FileName(), "<noname>");
  EXPECT_FALSE(doc.Modified());
  EXPECT_FALSE(doc.Busy());
  EXPECT_FALSE(doc.LoadingProject());
  EXPECT_EQ(doc.ChildCount(), 0);
  EXPECT_EQ(doc.ActiveMap(), nullptr);
  EXPECT_EQ(doc.HtmlCopyName(), "");
  EXPECT_EQ(tree.Find(TRecordingTreeMirror::Root)->Text, "<noname>");
  EXPECT_EQ(doc.Html.Text, StartPageText);
  EXPECT_EQ(editor.GetText(), StartPageText);
  ExpectMirrors(doc, tree);
}

TEST(Doc, StartPageNamesTheHomePageInItsFirstComment) {
  const std::string page(StartPageText);
  const std::string comment = "<!-- This document was created with Zonemap 2.1 (" +
                              std::string(HomePageAddress) + ") -->\r\n<HTML>\r\n";
  EXPECT_EQ(page.substr(0, comment.size()), comment);
  EXPECT_NE(page.find("\r\n    <TITLE>untitled</TITLE>\r\n"), std::string::npos);
  EXPECT_EQ(page.find('\n'), page.find("\r\n") + 1);  // CR LF throughout
}

// Four calls make two real changes, so the log holds two entries; the repeated values are dropped.
TEST(Doc, SetModifiedReportsOnlyChanges) {
  TWorld world;
  world.Main.Log.clear();
  world.Doc.SetModified(true);
  world.Doc.SetModified(true);
  EXPECT_TRUE(world.Main.SaveEnabled);
  world.Doc.SetModified(false);
  world.Doc.SetModified(false);
  EXPECT_EQ(world.Main.Log, (std::vector<std::string>{"save on", "save off"}));
}

TEST(Doc, SetFileNameRenamesCaptionAndRootItemAndClearsTheOverwriteChoice) {
  TWorld world;
  world.Doc.NoOverwritePrompt = true;
  world.Doc.SetFileName("/site/pages/index.html");
  EXPECT_FALSE(world.Doc.NoOverwritePrompt);
  EXPECT_EQ(world.Doc.FileName(), "/site/pages/index.html");
  // The caption takes the file name with its extension, the root item of the tree the name without
  // it: index.html and index.
  EXPECT_EQ(world.Main.Caption, "index.html - Zonemap");
  EXPECT_EQ(world.Tree.Find(world.Doc.TreeItem())->Text, "index");
  ExpectMirrors(world.Doc, world.Tree);

  // The same name again is no change: the choice stays.
  world.Doc.NoOverwritePrompt = true;
  // Cleared so that an empty log proves the repeated name was not reported.
  world.Main.Log.clear();
  world.Doc.SetFileName("/site/pages/index.html");
  EXPECT_TRUE(world.Doc.NoOverwritePrompt);
  EXPECT_TRUE(world.Main.Log.empty());
}

TEST(Doc, WaitShowsTheNoteAndTheHourglass) {
  TWorld world;
  world.Main.Log.clear();
  world.Doc.BeginWait();
  EXPECT_TRUE(world.Doc.Busy());
  EXPECT_EQ(world.Main.Status[1], "Wait please ...");
  EXPECT_TRUE(world.Main.WaitCursor);
  world.Doc.EndWait();
  EXPECT_FALSE(world.Doc.Busy());
  EXPECT_EQ(world.Main.Status[1], "");
  EXPECT_FALSE(world.Main.WaitCursor);
  // Two entries for the start, the note and the cursor, and two for taking them back.
  EXPECT_EQ(world.Main.Log.size(), 4u);
}

TEST(Doc, EnsureActiveMapActivatesTheFirstMapOnlyWhenNoneIsActive) {
  {
    TWorld empty;
    empty.Doc.EnsureActiveMap();
    EXPECT_EQ(empty.Doc.ActiveMap(), nullptr);
  }
  {
    TStandardWorld world;
    world.Doc.EnsureActiveMap();
    EXPECT_EQ(world.Doc.ActiveMap(), &world["m1"]);
    EXPECT_EQ(world.Log.Text(), "Activated(m1)");
    ExpectMirrors(world.Doc, world.Tree);
  }
  {
    TStandardWorld world;
    world["m2"].SetActive(true);
    // Drops the entry for activating m2, so the empty log below shows that an already active map
    // is left alone.
    world.Log.Clear();
    world.Doc.EnsureActiveMap();
    EXPECT_EQ(world.Doc.ActiveMap(), &world["m2"]);
    EXPECT_EQ(world.Log.Text(), "");
  }
}

// A document built with no views must still work: its paint box reports width 0 and its tabs index
// -1, and callers need no null checks.
TEST(Doc, WorksWithoutAnyView) {
  TRecordingMainHooks main;
  TPlatformScope scope(nullptr, &main);
  TLog log;
  TDoc doc;
  // The main hooks in force stand in for those not handed over.
  EXPECT_EQ(main.Caption, "<noname> - Zonemap");

  TNodeData& map = TNodeData::Create<TTestMap>(doc, "", log);
  TNodeData& area =
      TNodeData::Create<TTestArea>(TNodeData::Create<TTestLayer>(map, "", log, true), "", log,
                                   true);
  // Activating an area also makes the map above it the active one.
  area.SetActive(true);
  EXPECT_EQ(doc.ActiveMap(), &map);
  EXPECT_EQ(map.Name(), "Map1");
  map.DeleteTree(1);
  EXPECT_EQ(doc.ChildCount(), 0);
  EXPECT_EQ(doc.PaintBox().Width(), 0);
  EXPECT_EQ(doc.MapTabs().TabIndex(), -1);
}

TEST(Doc, InspectorInstalledLaterAndRemovedAgain) {
  TWorld world;
  TRecordingInspectorHooks inspector;
  world.Doc.SetInspector(&inspector);
  world.Doc.Inspector().RebuildAreaList();
  EXPECT_EQ(inspector.Names(), std::vector<std::string>{"RebuildAreaList"});
  world.Doc.SetInspector(nullptr);
  // Inspector() gives a usable object even with none installed. Removing the inspector also
  // matters for lifetime: declared after the world, it is destroyed before the document.
  world.Doc.Inspector().Refresh();  // goes nowhere
  EXPECT_EQ(inspector.Calls.size(), 1u);
}

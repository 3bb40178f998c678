#include "shell/Messages.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "fakes/ScratchFolder.h"
#include "fakes/ScriptedMessageUi.h"
#include "shell/State.h"
#include "platform/Platform.h"

using namespace zonemap;

namespace {

TMsgResult YesNo(bool yes) { return yes ? TMsgResult::Yes : TMsgResult::No; }

struct TCatalogueCase {
  const char* Name;
  std::function<TMsgResult()> Call;  // the function's result as a button
  TMsgResult Answer;                 // the button the user presses
  std::string Text;
  TMsgKind Kind;
  TMsgButtons Buttons;
  int HelpTopic;
  TMsgResult Result;
};

TEST(Messages, CatalogueEntries) {
  const TMsgResult ok = TMsgResult::OK;
  const std::vector<TCatalogueCase> cases{
      {"MsgNoMap", [] { MsgNoMap(); return TMsgResult::OK; }, ok,
       "You should create client-side image map\r\nusing menu command File/New Map",
       TMsgKind::Information, mbOK, 0, ok},
      {"MsgLayerLocked", [] { MsgLayerLocked("Layer 1"); return TMsgResult::OK; }, ok,
       "Operation cannot be completed.\r\nThe active layer \"Layer 1\" is locked or invisible",
       TMsgKind::Warning, mbOK, 0, ok},
      {"MsgMapTagsAdded", [] { MsgMapTagsAdded("m1"); return TMsgResult::OK; }, ok,
       "Cannot find tags \r\n<MAP NAME=\"m1\">\r\n...\r\n</MAP>\r\n"
       "These tags will be added to the document automatically",
       TMsgKind::Information, mbOK, 0, ok},
      {"MsgFileNotFound", [] { MsgFileNotFound("/x/a.htm"); return TMsgResult::OK; }, ok,
       "File \"/x/a.htm\r\ndoes not exist", TMsgKind::Error, mbOK, 0, ok},
      {"MsgMoveToLocked", [] { MsgMoveToLocked(); return TMsgResult::OK; }, ok,
       "You can't move an area to the layer marked as not editable !", TMsgKind::Plain, mbOK, 0,
       ok},
      {"MsgNameInUse", [] { MsgNameInUse("map1"); return TMsgResult::OK; }, ok,
       "Cannot rename :\r\nname \"map1\" is already in use", TMsgKind::Error, mbOK, 0, ok},
      {"MsgForeignMap", [] { MsgForeignMap("other.htm#m"); return TMsgResult::OK; }, ok,
       "Some image needs a map in another document ( USEMAP=\"other.htm#m\" ).\r\n"
       "Sorry, but this version of Zonemap works with maps only in the same document",
       TMsgKind::Plain, mbOK, 0, ok},
      {"MsgReplacedCount(1)", [] { MsgReplacedCount(1); return TMsgResult::OK; }, ok,
       "This occurrence was replaced 1 times", TMsgKind::Information, mbOK, 0, ok},
      {"AskSaveFile", [] { return AskSaveFile("a.htm"); }, TMsgResult::Cancel,
       "Save file a.htm?", TMsgKind::Confirmation, mbYes | mbNo | mbCancel, 0,
       TMsgResult::Cancel},
      {"AskReplace", [] { return AskReplace("foo"); }, TMsgResult::All,
       "Replace this occurrence of 'foo' ?", TMsgKind::Confirmation,
       mbYes | mbNo | mbCancel | mbAll, 0, TMsgResult::All},
      {"AskCutMap Yes", [] { return YesNo(AskCutMap("part_a1")); }, TMsgResult::Yes,
       "Do you really want to cut the map?\r\n(Name of the first part is part_a1)",
       TMsgKind::Confirmation, mbYes | mbNo, 0, TMsgResult::Yes},
      {"AskCutMap closed", [] { return YesNo(AskCutMap("p")); }, TMsgResult::Cancel,
       "Do you really want to cut the map?\r\n(Name of the first part is p)",
       TMsgKind::Confirmation, mbYes | mbNo, 0, TMsgResult::No},
      {"AskOverwriteAttr", [] { return YesNo(AskOverwriteAttr("HREF")); }, TMsgResult::Yes,
       "Attribute HREF is not empty.\r\nDo you want to overwrite it?", TMsgKind::Confirmation,
       mbYes | mbNo | mbHelp, 45, TMsgResult::Yes},
      {"MsgSingleQuotes", [] { MsgSingleQuotes("'a'b'"); return TMsgResult::OK; }, ok,
       "Error using single quotes in attribute value : 'a'b'\r\nIf you placed a string in "
       "single quotes you cannot use this quotes in the middle of the string.",
       TMsgKind::Warning, mbOK | mbHelp, 44, ok},
      {"MsgDoubleQuotes", [] { MsgDoubleQuotes("a\"b"); return TMsgResult::OK; }, ok,
       "Error using double quotes in attribute value : a\"b\r\n"
       "You cannot use double quotes in such string.",
       TMsgKind::Warning, mbOK | mbHelp, 43, ok},
  };
  for (const TCatalogueCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TScriptedMessageUi ui;
    TPlatformScope scope(&ui);
    ui.Answer(c.Answer);
    EXPECT_EQ(c.Call(), c.Result);
    ASSERT_EQ(ui.Shown.size(), 1u);
    const auto& shown = ui.Shown[0];
    EXPECT_EQ(shown.Text, c.Text);
    EXPECT_EQ(shown.Kind, c.Kind);
    EXPECT_EQ(shown.Buttons, c.Buttons);
    EXPECT_EQ(shown.HelpTopic, c.HelpTopic);
    EXPECT_FALSE(shown.HasCheck);
  }
}

TEST(Messages, ShowCheckMessageExMakesRoomForTheCheckBoxAndStoresItsState) {
  TScriptedMessageUi ui;
  TPlatformScope scope(&ui);
  bool flag = false;
  ui.Answer(TMsgResult::No, true);
  EXPECT_EQ(ShowCheckMessageEx("Text", "Don't show", flag, "other.hlp", 10, 20, 7,
                               mbYes | mbNo, TMsgKind::Confirmation),
            TMsgResult::No);
  EXPECT_TRUE(flag);  // stored whatever button closed the box
  ASSERT_EQ(ui.Shown.size(), 1u);
  const auto& shown = ui.Shown[0];
  EXPECT_EQ(shown.Text, "Text\r\n\r\n\r\n");
  EXPECT_EQ(shown.CheckText, "Don't show");
  EXPECT_FALSE(shown.CheckedOnShow);
  EXPECT_EQ(shown.HelpFile, "other.hlp");
  EXPECT_EQ(shown.Top, 10);
  EXPECT_EQ(shown.Left, 20);
  EXPECT_EQ(shown.HelpTopic, 7);

  ui.Answer(TMsgResult::OK);
  ShowCheckMessage("Again", "Don't show", flag, 0, mbOK, TMsgKind::Information);
  ASSERT_EQ(ui.Shown.size(), 2u);
  EXPECT_TRUE(ui.Shown[1].CheckedOnShow);  // the box opens with the flag's state
  EXPECT_EQ(ui.Shown[1].HelpFile, "");
  EXPECT_EQ(ui.Shown[1].Top, -1);
  EXPECT_EQ(ui.Shown[1].Left, -1);
  EXPECT_TRUE(flag);  // left as it was when the user did not touch the box
}

class AskOverwriteFileTest : public ::testing::Test {
protected:
  void SetUp() override {
    Dir = std::filesystem::temp_directory_path() /
          ("zonemap_messages_" + std::to_string(::getpid()));
    std::filesystem::create_directories(Dir);
    Existing = (Dir / "copy.htm").string();
    std::ofstream(Existing) << "<HTML>";
  }
  void TearDown() override { std::filesystem::remove_all(Dir); }

  std::filesystem::path Dir;
  std::string Existing;
  bool NoOverwritePrompt = false;  // the document's flag
  TScriptedMessageUi Ui;
  TPlatformScope Scope{&Ui};
};

TEST_F(AskOverwriteFileTest, AFileThatCannotBeOpenedIsNotAsked) {
  EXPECT_TRUE(AskOverwriteFile((Dir / "new.htm").string(), NoOverwritePrompt));
  EXPECT_TRUE(AskOverwriteFile("", NoOverwritePrompt));
  EXPECT_TRUE(Ui.Shown.empty());
}

TEST_F(AskOverwriteFileTest, OnlyNoRefuses) {
  const std::vector<std::pair<TMsgResult, bool>> cases{
      {TMsgResult::Yes, true}, {TMsgResult::No, false}, {TMsgResult::Cancel, true}};
  for (const auto& [answer, expected] : cases) {
    Ui.Answer(answer);
    EXPECT_EQ(AskOverwriteFile(Existing, NoOverwritePrompt), expected);
  }
  ASSERT_EQ(Ui.Shown.size(), 3u);
  const auto& shown = Ui.Shown[0];
  EXPECT_EQ(shown.Text, "Do you want to overwrite existing file " + Existing + " ?\r\n\r\n\r\n");
  EXPECT_EQ(shown.CheckText, "Don't show this message again on this file");
  EXPECT_EQ(shown.Kind, TMsgKind::Confirmation);
  EXPECT_EQ(shown.Buttons, TMsgButtons{mbYes | mbNo});
  EXPECT_EQ(shown.HelpTopic, 0);
  EXPECT_FALSE(NoOverwritePrompt);
}

TEST_F(AskOverwriteFileTest, TickedAndNoRefusesOnceThenOverwritesWithoutAsking) {
  Ui.Answer(TMsgResult::No, true);
  EXPECT_FALSE(AskOverwriteFile(Existing, NoOverwritePrompt));
  EXPECT_TRUE(NoOverwritePrompt);
  EXPECT_TRUE(AskOverwriteFile(Existing, NoOverwritePrompt));
  EXPECT_EQ(Ui.Shown.size(), 1u);

  NoOverwritePrompt = false;  // what the document does when its file name changes
  Ui.Answer(TMsgResult::Yes);
  EXPECT_TRUE(AskOverwriteFile(Existing, NoOverwritePrompt));
  EXPECT_EQ(Ui.Shown.size(), 2u);
}

TEST(Messages, WarnTagEditingUntilSwitchedOff) {
  TScriptedMessageUi ui;
  TPlatformScope scope(&ui);
  bool dsDirectly = false;
  ui.Answer(TMsgResult::OK);
  WarnTagEditing(dsDirectly);
  ASSERT_EQ(ui.Shown.size(), 1u);
  const auto& shown = ui.Shown[0];
  EXPECT_EQ(shown.Text,
            "Do not edit tags <IMG> and <MAP> appropriating to the map\r\n"
            "See help for more information\r\n\r\n\r\n");
  EXPECT_EQ(shown.CheckText, "Don't show this message again");
  EXPECT_EQ(shown.Kind, TMsgKind::Information);
  EXPECT_EQ(shown.Buttons, TMsgButtons{mbOK | mbHelp});
  EXPECT_EQ(shown.HelpTopic, 42);
  EXPECT_FALSE(dsDirectly);

  ui.Answer(TMsgResult::OK, true);
  WarnTagEditing(dsDirectly);
  EXPECT_TRUE(dsDirectly);
  WarnTagEditing(dsDirectly);  // never shown again
  EXPECT_EQ(ui.Shown.size(), 2u);
}

}  // namespace

namespace {

// The switch-off lives in the settings file, so it holds after a restart.
TEST(Messages, WarnTagEditingSwitchedOffStaysOffAfterARestart) {
  TScratchFolder folder;
  const std::string ini = folder.File("Zonemap.ini");
  TScriptedMessageUi ui;
  TPlatformScope scope(&ui);
  {
    TStateScope run(ini);
    ui.Answer(TMsgResult::OK, true);
    WarnTagEditing();
    run.Get().Save();
  }
  TStateScope nextRun(ini);
  nextRun.Get().Load();
  WarnTagEditing();
  EXPECT_EQ(ui.Shown.size(), 1u);
}

}  // namespace

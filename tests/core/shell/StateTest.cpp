/*
 * Checks how TState reads the settings file, shows its values through the main hooks, and writes
 * them back. Construction sets plain starting values, Load replaces them with file values or
 * defaults and tells the hooks, the setters change single values, and Save merges the result into
 * the file. The fixture joins a scratch folder, recording hooks and one state, so a test can
 * compare the fields, the hook log and the saved text. The last tests cover where the file is
 * looked for and which state State() returns as scopes nest.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "fakes/RecordingMainHooks.h"
#include "fakes/ScratchFolder.h"
#include "platform/FileError.h"
#include "platform/Platform.h"
#include "shell/State.h"

using namespace zonemap;

namespace {

// Sets an environment variable for the scope and puts the old value back.
class TEnvScope {
public:
  // Name is stored as a bare pointer, so the text passed in must outlive the scope; the string
  // literals used here do.
  TEnvScope(const char* name, const char* value) : Name(name) {
    // The old value is copied before the variable changes, because setenv and unsetenv may
    // invalidate the text getenv returned.
    if (const char* old = std::getenv(name)) Old = old;
    // A null value removes the variable for the scope, which is not the same as setting it to an
    // empty text.
    if (value)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  // Scopes on one variable may be stacked: they end in reverse order, so each puts back what the
  // one before it had set, and the first restores the original.
  ~TEnvScope() {
    if (Old)
      ::setenv(Name, Old->c_str(), 1);
    else
      ::unsetenv(Name);
  }

private:
  const char* Name;
  // Empty when the variable was not set at all, so that the destructor unsets it instead of
  // leaving an empty value behind.
  std::optional<std::string> Old;
};

// Each test gets its own folder, hooks and still empty State. A test either calls Loaded, or
// emplaces State itself when it must act between construction and Load.
class StateTest : public ::testing::Test {
protected:
  // A state on the folder's settings file, with the given file contents (none: no file).
  TState& Loaded(std::optional<std::string> ini = std::nullopt) {
    // Without contents an existing file is left alone, so the "no file" start holds only if the
    // test has written none before.
    if (ini) Folder.Write("Zonemap.ini", *ini);
    // Emplacing destroys the state of an earlier call, so a loop over cases starts each one from
    // constructor values and carries nothing over.
    State.emplace(IniPath);
    State->Load();
    return *State;
  }
  // The file after Save.
  std::string Saved() {
    State->Save();
    return TScratchFolder::Read(IniPath);
  }
  // Saves, then reads the key through a separate TIniFile, so the answer comes from the disk and
  // not from the state's fields. "<missing>" tells an absent key from an empty one.
  std::string SavedValue(const char* section, const char* key) {
    State->Save();
    TIniFile ini(IniPath);
    ini.Reload();
    return ini.ReadString(section, key, "<missing>");
  }

  // The order of these members matters. IniPath is built from Folder, and Scope takes the address
  // of Hooks, so each must follow what it uses. Destruction runs backwards: State goes first, then
  // Scope, and the hooks and the folder are still there while they do.
  TScratchFolder Folder;
  std::string IniPath = Folder.File("Zonemap.ini");
  TRecordingMainHooks Hooks;
  TPlatformScope Scope{nullptr, &Hooks};
  std::optional<TState> State;
};

}  // namespace

TEST_F(StateTest, ConstructionReadsNothing) {
  // The stored values differ from those a new state holds (Snap=1 against false, HelpLang=1
  // against 0), so a constructor that read the file would be noticed.
  Folder.Write("Zonemap.ini", "[Main]\r\nSnap=1\r\nHelpLang=1\r\n");
  const TState state(IniPath);
  EXPECT_EQ(state.IniPath, IniPath);
  EXPECT_FALSE(state.Snap);
  EXPECT_EQ(state.HelpLang, 0);
  // Constructor values are not the defaults of Load: Tool is 0 here and 2 after a load without a
  // file, DefWidth is 0 and then 50.
  EXPECT_EQ(state.Tool, 0);
  EXPECT_TRUE(state.RulersVisible);
  EXPECT_EQ(state.DefHref, "");
  EXPECT_EQ(state.DefWidth, 0);
  EXPECT_EQ(state.MapAttributes.Count(), 0);
  EXPECT_EQ(state.CrossSize, 40);
  EXPECT_EQ(state.CutType, "Part");
  EXPECT_TRUE(state.CrossAltName);
  // Colours keep red in the lowest byte, so 0xFF0000 is Blue and 0x0000FF is Red.
  EXPECT_EQ(state.LayerPenColor, 0xFF0000u);
  EXPECT_EQ(state.LayerBrushStyle, 7);
  EXPECT_EQ(state.GuideStyle, 2);
  EXPECT_EQ(state.CutlineColor, 0x0000FFu);
  EXPECT_EQ(state.CutlineStyle, 1);
  EXPECT_EQ(state.RecentCount, 0);
  EXPECT_TRUE(Hooks.Log.empty());
}

TEST_F(StateTest, FirstStartWithoutAFileGivesTheDefaults) {
  const TState& state = Loaded();
  EXPECT_TRUE(state.Snap);
  EXPECT_TRUE(state.GuidesVisible);
  EXPECT_TRUE(state.CutlinesVisible);
  EXPECT_TRUE(state.RulersVisible);
  EXPECT_TRUE(state.HtmlVisible);
  EXPECT_TRUE(state.ListVisible);
  EXPECT_TRUE(state.InspVisible);
  EXPECT_EQ(state.Tool, 2);
  EXPECT_EQ(state.HelpLang, 0);  // the help-language dialog will be shown
  EXPECT_EQ(state.DefHref, "#");
  EXPECT_EQ(state.DefTarget, "");
  EXPECT_EQ(state.DefAlt, "");
  EXPECT_EQ(state.DefWidth, 50);
  EXPECT_EQ(state.DefHeight, 30);
  EXPECT_EQ(state.DefRadius, 20);
  EXPECT_FALSE(state.NewAreaAtCorner);
  EXPECT_EQ(state.CutType, "Part");
  EXPECT_EQ(state.CrossSize, 40);
  ASSERT_EQ(state.MapAttributes.Count(), 1);
  EXPECT_EQ(state.MapAttributes.NameAt(0), "BORDER");
  EXPECT_EQ(state.MapAttributes.ValueAt(0), "0");
  EXPECT_EQ(state.GuideColor, 0xFF0000u);
  EXPECT_EQ(state.GuideStyle, 2);
  EXPECT_EQ(state.LayerPenStyle, 0);
  EXPECT_EQ(state.LayerBrushStyle, 7);
  EXPECT_EQ(state.RecentCount, 0);
  EXPECT_EQ(state.ImgDir, "");

  // What the window shows of it.
  for (TCheckItem item : {TCheckItem::SnapToGuidelines, TCheckItem::Guidelines,
                          TCheckItem::Cutlines, TCheckItem::HtmlSource, TCheckItem::ObjectList,
                          TCheckItem::AreaInspector, TCheckItem::ToolRectangle})
    EXPECT_TRUE(Hooks.Checked[item]) << TRecordingMainHooks::ItemName(item);
  // RulersVisible is already true after construction, and setting an unchanged value makes no hook
  // call. The test asks with count because indexing the map would itself add the entry.
  EXPECT_EQ(Hooks.Checked.count(TCheckItem::Rulers), 0u);  // already on: untouched
  EXPECT_EQ(Hooks.HelpFile, "");
  // The four numbers are top, left, width and height, in the order of the file's keys: this list
  // stands at Top=150, Left=550.
  EXPECT_EQ(Hooks.Places[TPlacedWindow::ObjectList], (TWindowPlace{150, 550, 200, 350}));
  EXPECT_EQ(Hooks.Places[TPlacedWindow::AreaInspector], (TWindowPlace{150, 50, 300, 350}));
  EXPECT_EQ(Hooks.Places[TPlacedWindow::Main], (TWindowPlace{50, 50, 700, 500}));
  EXPECT_EQ(Hooks.Maximized, std::nullopt);
  EXPECT_TRUE(Hooks.Boxes[TStoredCheckBox::MapSettingsPreview]);
  EXPECT_FALSE(Hooks.Boxes[TStoredCheckBox::MapSettingsStretch]);
}

// The whole file of a first run: sections and keys in the write order, booleans as
// 1 and 0, the default attributes in their rebuilt, escaped form.
TEST_F(StateTest, FirstSaveWritesEveryKeyInOrder) {
  Loaded();
  // Tool is 2 in memory but 1 in the file, which counts tools from 0. The attribute text begins
  // with a blank, stored as "~_". The [Window] section has no Maximized key, since the window was
  // not maximized.
  EXPECT_EQ(Saved(),
            "[Main]\r\nSnap=1\r\nHelpLang=0\r\nTool=1\r\nDSDirectly=0\r\n\r\n"
            "[History]\r\nImgDir=\r\nHtmlDir=\r\nLastFile1=\r\nLastFile2=\r\nLastFile3=\r\n"
            "LastFile4=\r\n\r\n"
            "[View]\r\nInsp=1\r\nRulers=1\r\nHTML=1\r\nGuide=1\r\nCut=1\r\nPixelGrid=1\r\n\r\n"
            "[List]\r\nView=1\r\nTop=150\r\nLeft=550\r\nWidth=200\r\nHeight=350\r\n\r\n"
            "[Insp]\r\nView=1\r\nTop=150\r\nLeft=50\r\nWidth=300\r\nHeight=350\r\n\r\n"
            "[Window]\r\nTop=50\r\nLeft=50\r\nWidth=700\r\nHeight=500\r\n\r\n"
            "[Area Init]\r\nHref=#\r\nTarget=\r\nAlt=\r\nWidth=50\r\nHeight=30\r\nRadius=20\r\n"
            "MauseAt=0\r\n\r\n"
            "[Map Init]\r\nCutType=Part\r\nCrossAltName=1\r\nCrossAlt=\r\nCrossSize=40\r\n"
            "Attributes=~_BORDER=\"0\"\r\n\r\n"
            "[Guidelines]\r\nColor=Blue\r\nStyle=Dot\r\n\r\n"
            "[Layer Init]\r\nPenColor=Blue\r\nPenStyle=Solid\r\nBrushColor=Blue\r\n"
            "BrushStyle=DiagCross\r\n\r\n"
            "[Map Settings]\r\nPreview=1\r\nStretch=0\r\n");

  // The second run reads back what the first one had.
  TState again(IniPath);
  again.Load();
  ASSERT_EQ(again.MapAttributes.Count(), 1);
  EXPECT_EQ(again.MapAttributes.BuildAttrs(), " BORDER=\"0\"");
  EXPECT_EQ(again.DefHref, "#");
  EXPECT_EQ(again.Tool, 2);
}

TEST_F(StateTest, SaveKeepsWhatItDoesNotKnow) {
  Loaded("; my notes\n[Main]\nTool=2\nFuture=yes\n[Plugin]\nPath=/opt/x\n");
  // The file has no Snap key, so Save must add one to the existing [Main] section and end the new
  // line with LF like the others.
  State->SetSnap(false);
  const std::string saved = Saved();
  for (const char* kept : {"; my notes\n", "Future=yes\n", "[Plugin]\nPath=/opt/x\n", "Snap=0\n"})
    EXPECT_NE(saved.find(kept), std::string::npos) << kept;
  EXPECT_EQ(saved.find('\r'), std::string::npos);  // the file's own LF line breaks
}

TEST_F(StateTest, ToolIsReadAsAToolAndWrittenBackAsItsNumber) {
  struct TCase {
    const char* Stored;
    std::uint8_t Tool;
    const char* Written;
  };
  // The file counts from 0 and the field from 1, so a stored 3 loads as 4 and is written as 3
  // again. Text that is no number from 0 to 3 gives tool 2, and the next Save replaces it with 1.
  const TCase cases[] = {{"0", 1, "0"}, {"1", 2, "1"}, {"2", 3, "2"}, {"3", 4, "3"},
                         {"7", 2, "1"}, {"-1", 2, "1"}, {"x", 2, "1"}};
  for (const TCase& c : cases) {
    Loaded(std::string("[Main]\nTool=") + c.Stored + "\n");
    EXPECT_EQ(State->Tool, c.Tool) << c.Stored;
    EXPECT_EQ(SavedValue("Main", "Tool"), c.Written) << c.Stored;
  }
}

TEST_F(StateTest, RecentFilesKeepTheirOrderAndCollapseDuplicates) {
  // The second /a.html is dropped and /c.html moves up from the fourth place to the third, which
  // leaves a count of 3.
  Loaded("[History]\nLastFile1=/a.html\nLastFile2=/b.html\nLastFile3=/a.html\nLastFile4=/c.html\n");
  EXPECT_EQ(State->RecentCount, 3);
  EXPECT_EQ(State->GetRecentFile(1), "/a.html");
  EXPECT_EQ(State->GetRecentFile(2), "/b.html");
  EXPECT_EQ(State->GetRecentFile(3), "/c.html");
  // Positions run from 1 to RecentCount; one outside that range gives an empty text, not an error.
  EXPECT_EQ(State->GetRecentFile(4), "");
  EXPECT_EQ(State->GetRecentFile(0), "");

  struct TStep {
    const char* Added;
    std::vector<std::string> After;
  };
  // The steps build on each other, so their order matters. A name already in the list moves to the
  // front: with c, a, b stored, adding A gives four entries, and adding d then pushes b out. The
  // last step takes a from the fourth place to the first and loses nothing.
  const TStep steps[] = {
      {"/a.html", {"/a.html", "/b.html", "/c.html"}},             // on top already
      {"/c.html", {"/c.html", "/a.html", "/b.html"}},             // moves up
      {"", {"/c.html", "/a.html", "/b.html"}},                    // ignored
      {"/A.html", {"/A.html", "/c.html", "/a.html", "/b.html"}},  // case counts
      {"/d.html", {"/d.html", "/A.html", "/c.html", "/a.html"}},  // the oldest falls away
      {"/a.html", {"/a.html", "/d.html", "/A.html", "/c.html"}},
  };
  for (const TStep& step : steps) {
    State->AddRecentFile(step.Added);
    std::vector<std::string> now;
    for (int i = 1; i <= State->RecentCount; ++i) now.push_back(State->GetRecentFile(i));
    EXPECT_EQ(now, step.After) << step.Added;
  }
  // After the last step the fourth entry is /c.html, so the key holds the order after the
  // additions and not the order that was loaded.
  EXPECT_EQ(SavedValue("History", "LastFile4"), "/c.html");
}

TEST_F(StateTest, AddRecentFileRebuildsTheReopenMenuOnlyOnAChange) {
  Loaded();
  // Load makes hook calls of its own, which must be gone before the additions are counted.
  Hooks.Log.clear();
  // Of these four calls the first and the last change the list. The repeated name is on top
  // already and the empty one is ignored, so two rebuilds are expected.
  State->AddRecentFile("/a.html");
  State->AddRecentFile("/a.html");
  State->AddRecentFile("");
  State->AddRecentFile("/b.html");
  EXPECT_EQ(Hooks.Log, (std::vector<std::string>{"RebuildReopenMenu", "RebuildReopenMenu"}));
}

TEST_F(StateTest, UnusableValuesTakeTheirDefaults) {
  // Good values stand among the bad ones, to show that one bad key does not spoil its neighbours:
  // MauseAt=1, PenColor=Red, PenStyle=DashDot and BrushStyle=Cross are taken as stored. Names must
  // match in letter case, so "full" and "blue" fail. "0x20" is a usable number and gives 32.
  Loaded(
      "[Main]\nSnap=yes\n"
      "[Area Init]\nWidth=wide\nMauseAt=1\n"
      "[Map Init]\nCutType=full\nCrossSize=0x20\n"
      "[Guidelines]\nColor=blue\nStyle=Dashes\n"
      "[Layer Init]\nPenColor=Red\nPenStyle=DashDot\nBrushColor=Nope\nBrushStyle=Cross\n");
  EXPECT_TRUE(State->Snap);
  EXPECT_EQ(State->DefWidth, 50);
  EXPECT_TRUE(State->NewAreaAtCorner);
  EXPECT_EQ(State->CutType, "Part");
  EXPECT_EQ(State->CrossSize, 32);
  EXPECT_EQ(State->GuideColor, 0xFF0000u);
  EXPECT_EQ(State->GuideStyle, 2);
  EXPECT_EQ(State->LayerPenColor, 0x0000FFu);
  EXPECT_EQ(State->LayerPenStyle, 3);
  EXPECT_EQ(State->LayerBrushColor, 0xFF0000u);
  EXPECT_EQ(State->LayerBrushStyle, 6);

  // Values that have no name are stored under the setting's default name.
  State->GuideColor = 0x123456;
  // Brush styles run from 0 to 7, so 8 is the first number without a name. The pen style is left
  // at 3, which has one, and is saved as DashDot below.
  State->LayerBrushStyle = 8;
  EXPECT_EQ(SavedValue("Guidelines", "Color"), "Blue");
  EXPECT_EQ(SavedValue("Layer Init", "BrushStyle"), "DiagCross");
  EXPECT_EQ(SavedValue("Layer Init", "PenStyle"), "DashDot");
}

TEST_F(StateTest, MauseAtOtherThanZeroOrOneLeavesTheField) {
  // The state is built by hand because the field must be true before Load. Through Loaded it would
  // start as false, and a value left alone would look the same as one reset to its default.
  Folder.Write("Zonemap.ini", "[Area Init]\nMauseAt=5\n");
  State.emplace(IniPath);
  State->NewAreaAtCorner = true;
  State->Load();
  EXPECT_TRUE(State->NewAreaAtCorner);
  // Save writes the field and not the text it read, so the unusable 5 becomes 1.
  EXPECT_EQ(SavedValue("Area Init", "MauseAt"), "1");
}

TEST_F(StateTest, CutTypeMustBeSpeltExactly) {
  for (const char* type : {"All", "Part", "Full"}) {
    Loaded(std::string("[Map Init]\nCutType=") + type + "\n");
    EXPECT_EQ(State->CutType, type);
  }
  // The lower-case spelling is not matched to "All"; it falls back to the default.
  Loaded("[Map Init]\nCutType=all\n");
  EXPECT_EQ(State->CutType, "Part");
}

TEST_F(StateTest, MapAttributesSurviveBlanksAndTildes) {
  // A key that is present but empty means no attributes. A missing key would give the default
  // BORDER attribute instead.
  Loaded("[Map Init]\nAttributes=\n");
  EXPECT_EQ(State->MapAttributes.Count(), 0);
  // The text holds what the INI line has to escape: two blanks in a row and a tilde inside a
  // value. The tab and the blank between attributes are separators, and ISMAP has no value, so
  // three attributes are expected.
  State->MapAttributes.ParseAttrs("BORDER=0 ALT=\"a  b~c\"\tISMAP");
  // The built text is the yardstick, not the parsed one, because building need not repeat the
  // original spacing between attributes.
  const std::string built = State->MapAttributes.BuildAttrs();
  State->Save();
  TState again(IniPath);
  again.Load();
  EXPECT_EQ(again.MapAttributes.BuildAttrs(), built);
  EXPECT_EQ(again.MapAttributes.Count(), 3);
}

TEST_F(StateTest, AMaximizedWindowStartsMaximizedAgain) {
  Loaded();
  // The user maximized the window during the run.
  Hooks.Maximized = true;
  Hooks.Places[TPlacedWindow::Main] = {0, 0, 1920, 1080};
  EXPECT_EQ(SavedValue("Window", "Maximized"), "1");
  EXPECT_EQ(SavedValue("Window", "Width"), "1920");

  TRecordingMainHooks next;
  // The newer scope takes the place of the fixture's hooks, so the calls of the second run land in
  // next, which starts empty, and do not mix with those of the first.
  TPlatformScope scope(nullptr, &next);
  TState again(IniPath);
  again.Load();
  EXPECT_EQ(next.Maximized, true);
  EXPECT_EQ(next.Places.count(TPlacedWindow::Main), 0u);  // the four keys are not read
}

TEST_F(StateTest, WithoutWindowsTheirPlacesInTheFileStay) {
  Loaded("[List]\nTop=1\nLeft=2\n[Map Settings]\nStretch=1\n");
  // The hooks are exchanged after Load and before Save. These report no windows, so Save leaves
  // Top=1 and Stretch=1 as they stand in the file and does not invent a [Window] section's Top.
  TNullMainHooks none;
  TPlatformScope scope(nullptr, &none);
  EXPECT_EQ(SavedValue("List", "Top"), "1");
  EXPECT_EQ(SavedValue("Window", "Top"), "<missing>");
  EXPECT_EQ(SavedValue("Map Settings", "Stretch"), "1");
}

TEST_F(StateTest, HelpLanguageChoosesTheHelpFile) {
  struct TCase {
    const char* Stored;
    int Lang;
    std::string HelpFile;
    bool English, Russian;
  };
  const TCase cases[] = {
      {"1", 1, ProgramDir() + "Zonemap.hlp", true, false},
      {"2", 2, ProgramDir() + "Zonemapr.hlp", false, true},
      {"3", 3, "", false, false},  // no file, and no dialog either (not 0)
      {"0", 0, "", false, false},
  };
  for (const TCase& c : cases) {
    // Assigning clears the records of the previous case while the object stays at its address, to
    // which Scope still points.
    Hooks = TRecordingMainHooks();
    Loaded(std::string("[Main]\nHelpLang=") + c.Stored + "\n");
    EXPECT_EQ(State->HelpLang, c.Lang);
    EXPECT_EQ(Hooks.HelpFile, c.HelpFile);
    // Indexing gives false for an item that was never reported, so an unchecked item and an
    // untouched one both pass as false.
    EXPECT_EQ(Hooks.Checked[TCheckItem::HelpEnglish], c.English) << c.Stored;
    EXPECT_EQ(Hooks.Checked[TCheckItem::HelpRussian], c.Russian) << c.Stored;
  }
  Hooks.Log.clear();
  // The last case left HelpLang at 0, so this call changes nothing and no hook may be called.
  State->SetHelpLang(0);
  EXPECT_TRUE(Hooks.Log.empty());
}

TEST_F(StateTest, SettersShowTheirValue) {
  // The state is not loaded, so the cases start from constructor values: Snap is false and the
  // rulers are visible. That is why turning the rulers on is the unchanged case.
  State.emplace(IniPath);
  TState& s = *State;
  using TLog = std::vector<std::string>;
  // Call runs one setter and Log is the exact list of hook calls it must cause; an empty list
  // means that nothing may be shown.
  struct TCase {
    const char* What;
    std::function<void()> Call;
    TLog Log;
  };
  // The cases share one state and run in order, so each "again" depends on the line before it.
  // Snap, the rulers and the tool skip an unchanged value, while the list is shown again each
  // time. A new tool unchecks the four tool items and then checks its own; 9 has none, so the
  // check is left out.
  const TCase cases[] = {
      {"snap on", [&] { s.SetSnap(true); }, {"check Snap"}},
      {"snap again", [&] { s.SetSnap(true); }, {}},
      {"guides", [&] { s.SetGuidesVisible(true); }, {"check Guidelines"}},
      {"cutlines", [&] { s.SetCutlinesVisible(true); }, {"check Cutlines"}},
      {"rulers unchanged", [&] { s.SetRulersVisible(true); }, {}},
      {"rulers off", [&] { s.SetRulersVisible(false); }, {"hide Rulers", "uncheck Rulers"}},
      {"circle",
       [&] { s.SetTool(3); },
       {"uncheck Arrow", "uncheck Rectangle", "uncheck Circle", "uncheck Polygon", "check Circle"}},
      {"circle again", [&] { s.SetTool(3); }, {}},
      {"no tool",
       [&] { s.SetTool(9); },
       {"uncheck Arrow", "uncheck Rectangle", "uncheck Circle", "uncheck Polygon"}},
      {"list", [&] { s.SetListVisible(true); }, {"check ObjectList", "show ObjectList"}},
      {"list again", [&] { s.SetListVisible(true); }, {"check ObjectList", "show ObjectList"}},
      {"inspector on the source page",
       [&] {
         // While the source page is in front the inspector's item is checked but its window stays
         // hidden. The flag is put back because the later cases expect the other page.
         Hooks.HtmlPage = true;
         s.SetInspVisible(true);
         Hooks.HtmlPage = false;
       },
       {"check AreaInspector", "hide AreaInspector"}},
      {"inspector off", [&] { s.SetInspVisible(false); }, {"uncheck AreaInspector", "hide AreaInspector"}},
      {"html tab", [&] { s.SetHtmlVisible(true); }, {"check HtmlSource", "show HtmlSourceTab"}},
      {"html tab off",
       [&] { s.SetHtmlVisible(false); },
       {"uncheck HtmlSource", "hide HtmlSourceTab", "ImagesPage"}},
      {"defaults", [&] { s.SetDefAlt("alt"); s.SetDefHref("x.html"); }, {}},
  };
  for (const TCase& c : cases) {
    Hooks.Log.clear();
    c.Call();
    EXPECT_EQ(Hooks.Log, c.Log) << c.What;
  }
  EXPECT_TRUE(s.Snap);
  // A tool number without a menu item is still stored as given.
  EXPECT_EQ(s.Tool, 9);
  EXPECT_FALSE(s.HtmlVisible);
  EXPECT_EQ(s.DefAlt, "alt");
  EXPECT_EQ(s.DefHref, "x.html");
}

TEST_F(StateTest, AFailedSaveNamesTheFileAndChangesNothing) {
  // Two ways to fail: the first path is a folder where a file should be, the second needs a folder
  // where a plain file stands.
  const std::string cases[] = {Folder.File("folder.ini"), Folder.File("plain/Zonemap.ini")};
  std::filesystem::create_directory(Folder.Path / "folder.ini");
  Folder.Write("plain", "not a folder");
  for (const std::string& path : cases) {
    TState state(path);
    // Load stands outside the try block, so an exception from it would fail the test: a path that
    // cannot be read has to give the defaults.
    state.Load();
    try {
      state.Save();
      ADD_FAILURE() << "no error for " << path;
    } catch (const EFileError& error) {
      EXPECT_EQ(error.FileName(), path);
      EXPECT_NE(std::string(error.what()).find(path), std::string::npos);
    }
  }
  // The file in the way must keep its text; Save may not remove it to make room for the folder.
  EXPECT_EQ(TScratchFolder::Read(Folder.File("plain")), "not a folder");
}

TEST_F(StateTest, SaveMakesTheSettingsFolder) {
  // Neither config nor config/zonemap exists yet, so Save has to create two levels before it can
  // write.
  const std::string path = Folder.File("config/zonemap/Zonemap.ini");
  TState state(path);
  state.Load();
  state.Save();
  EXPECT_NE(TScratchFolder::Read(path).find("[Main]"), std::string::npos);
}

TEST(StateLocation, TheEnvironmentNamesTheFile) {
  {
    TEnvScope env("ZONEMAP_INI", "/somewhere/my.ini");
    EXPECT_EQ(IniFileName(), "/somewhere/my.ini");
    // A state or a scope made without a path takes the one IniFileName gives, and State() returns
    // the state of that scope.
    EXPECT_EQ(TState().IniPath, "/somewhere/my.ini");
    TStateScope scope;
    EXPECT_EQ(State().IniPath, "/somewhere/my.ini");
  }
  ASSERT_FALSE(ProgramDir().empty());
  EXPECT_EQ(ProgramDir().back(), '/');
  // Removed for the rest of the test, because a set ZONEMAP_INI goes before the places tried
  // below.
  TEnvScope none("ZONEMAP_INI", nullptr);
  TScratchFolder config;
  TEnvScope xdg("XDG_CONFIG_HOME", config.Path.c_str());
  const std::string beside = ProgramDir() + "Zonemap.ini";
  // A file left beside the program would be chosen over the configuration folder and make the next
  // expectation meaningless, so the test stops here.
  ASSERT_NE(::access(beside.c_str(), F_OK), 0) << "a stray " << beside;
  // A folder the program may write (the test's own build folder) is not enough: an
  // installed copy run by root would leave a file in a folder no package owns.
  ASSERT_EQ(::access(ProgramDir().c_str(), W_OK), 0);
  EXPECT_EQ(IniFileName(), config.File("zonemap/Zonemap.ini"));
  // A portable copy keeps its file beside the program when one already stands there.
  std::ofstream(beside) << "[Main]\n";
  // A fatal assertion here would return before the file is removed, and the next run would then
  // stop at the stray-file check above.
  EXPECT_EQ(IniFileName(), beside);
  // The file must be gone before the next lookup, since it would win over the home folder as well.
  std::filesystem::remove(beside);
  // Without XDG_CONFIG_HOME: ~/.config.
  TEnvScope noXdg("XDG_CONFIG_HOME", nullptr);
  TEnvScope home("HOME", config.Path.c_str());
  EXPECT_EQ(IniFileName(), config.File(".config/zonemap/Zonemap.ini"));
}

TEST(StateLocation, WithoutAScopeABuiltInStateHoldsTheDefaults) {
  // Needs a moment when no TStateScope is alive, otherwise State() would return that scope's
  // state.
  TState& builtIn = State();
  EXPECT_EQ(builtIn.IniPath, "");
  // The built-in state has the defaults that Load gives ("#", 50, one attribute), not the empty
  // values of a new state as in the outer scope below.
  EXPECT_EQ(builtIn.DefHref, "#");
  EXPECT_EQ(builtIn.DefWidth, 50);
  EXPECT_EQ(builtIn.MapAttributes.Count(), 1);
  EXPECT_NO_THROW(builtIn.Save());  // it belongs to no file
  {
    TStateScope outer("/x/outer.ini");
    EXPECT_EQ(&State(), &outer.Get());
    EXPECT_EQ(State().DefHref, "");  // fresh: nothing read yet
    {
      TStateScope inner("/x/inner.ini");
      EXPECT_EQ(State().IniPath, "/x/inner.ini");
    }
    // Ending the inner scope brings back the outer state itself, not a copy, which is why
    // addresses are compared.
    EXPECT_EQ(&State(), &outer.Get());
  }
  EXPECT_EQ(&State(), &builtIn);
}

/*
 * Checks the free helper functions for colour and style names, file paths, numbers in text,
 * attribute texts and INI escaping. Most tests walk a table of inputs and expected results and put
 * the input into the failure message. Functions that go both ways are tested in both directions,
 * so that a stored value can be read back. The checks that report to the user run with a scripted
 * message UI, which needs its answer queued before the call and records what was shown.
 */
#include "shell/Utils.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fakes/ScriptedMessageUi.h"
#include "platform/Platform.h"

using namespace zonemap;

namespace {

// ---- name tables ----

struct TColorCase {
  // Value keeps red in the lowest byte, so Red is 0x0000FF and Blue is 0xFF0000.
  const char* Name;
  TColor Value;
};

TEST(NameTables, ColoursBothWays) {
  const std::vector<TColorCase> cases{
      {"Black", 0x000000},  {"Maroon", 0x000080},  {"Green", 0x008000}, {"Olive", 0x008080},
      {"Navy", 0x800000},   {"Purple", 0x800080},  {"Teal", 0x808000},  {"Gray", 0x808080},
      {"Silver", 0xC0C0C0}, {"Red", 0x0000FF},     {"Lime", 0x00FF00},  {"Yellow", 0x00FFFF},
      {"Blue", 0xFF0000},   {"Fuchsia", 0xFF00FF}, {"Aqua", 0xFFFF00},  {"White", 0xFFFFFF},
  };
  // The loop indexes both lists with the same i, so unequal sizes must end the test first.
  ASSERT_EQ(ColorNames().size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].Name);
    // The fallbacks 0x123456 and "none" appear nowhere in the table, so a failed lookup cannot
    // pass for a found one.
    EXPECT_EQ(ColorFromName(cases[i].Name, 0x123456), cases[i].Value);
    EXPECT_EQ(ColorToName(cases[i].Value, "none"), cases[i].Name);
    EXPECT_EQ(ColorNames()[i], cases[i].Name);  // the order the lists offer
  }
}

TEST(NameTables, UnknownNamesAndValuesGiveTheCallersDefault) {
  // Names match exactly: "blue" fails on its letter case and "Blue " on its trailing blank, and
  // both return the fallback.
  EXPECT_EQ(ColorFromName("blue", 0x00FF00), 0x00FF00u);
  EXPECT_EQ(ColorFromName("", 0xFF0000), 0xFF0000u);
  EXPECT_EQ(ColorFromName("Blue ", 0x0), 0x0u);
  EXPECT_EQ(ColorToName(0x123456, "Blue"), "Blue");
  EXPECT_EQ(PenStyleFromName("dot", 2), 2);
  EXPECT_EQ(PenStyleFromName("Horizontal", 0), 0);  // a brush name is no pen name
  EXPECT_EQ(BrushStyleFromName("Dash", 1), 1);
  // The bounds are tested on both sides: pens end at 5 and brushes at 7, so 6 and 8 are the first
  // numbers without a name.
  for (int style : {-1, 6, 100}) EXPECT_EQ(PenStyleToName(style, "Dot"), "Dot") << style;
  for (int style : {-1, 8}) EXPECT_EQ(BrushStyleToName(style, "Clear"), "Clear") << style;
}

TEST(NameTables, StyleNumbersAreTheListIndexes) {
  // The position in each list is the stored style number, so reordering one would change the
  // meaning of saved settings. The two lists are not interchangeable: "Clear" is 5 for a pen but 1
  // for a brush.
  const std::vector<std::string> pens{"Solid", "Dash", "Dot", "DashDot", "DashDotDot", "Clear"};
  const std::vector<std::string> brushes{"Solid",     "Clear",     "Horizontal", "Vertical",
                                         "FDiagonal", "BDiagonal", "Cross",      "DiagCross"};
  ASSERT_EQ(PenStyleNames().size(), pens.size());
  ASSERT_EQ(BrushStyleNames().size(), brushes.size());
  for (std::size_t i = 0; i < pens.size(); ++i) {
    const int style = static_cast<int>(i);
    EXPECT_EQ(PenStyleFromName(pens[i], -1), style);
    EXPECT_EQ(PenStyleToName(style, "?"), pens[i]);
    EXPECT_EQ(PenStyleNames()[i], pens[i]);
  }
  for (std::size_t i = 0; i < brushes.size(); ++i) {
    const int style = static_cast<int>(i);
    EXPECT_EQ(BrushStyleFromName(brushes[i], -1), style);
    EXPECT_EQ(BrushStyleToName(style, "?"), brushes[i]);
    EXPECT_EQ(BrushStyleNames()[i], brushes[i]);
  }
}

// ---- paths ----

struct TPathCase {
  // Base is a folder with its closing slash, or empty for no base. The same struct serves both
  // directions.
  const char* Path;
  const char* Base;
  const char* Expected;
};

TEST(Paths, MakeRelativePath) {
  // Shared leading folders are dropped, and each base folder left over becomes one "../". For
  // /site/a.gif against /site/pages/ the shared part is /site/, pages is left over, and the result
  // is "../a.gif". /x.gif shares just the root, so both base folders need a step up.
  const std::vector<TPathCase> cases{
      {"/site/pages/img/a.gif", "/site/pages/", "img/a.gif"},
      {"/site/a.gif", "/site/pages/", "../a.gif"},
      {"/x.gif", "/site/pages/", "../../x.gif"},
      {"/site/pages/a.gif", "/site/pages/", "a.gif"},
      // Components, not text prefixes, are compared.
      {"/site/pagesX/a.gif", "/site/pages/", "../pagesX/a.gif"},
      // Components compare exactly; the target keeps its letter case.
      {"/IMG/A.GIF", "/img/", "../IMG/A.GIF"},
      {"/img/A.GIF", "/img/", "A.GIF"},
      // Nothing in common: returned as it stands.
      {"http://host/x.gif", "/site/pages/", "http://host/x.gif"},
      {"x.gif", "/site/pages/", "x.gif"},
      {"/site/pages/a.gif", "", "/site/pages/a.gif"},
  };
  for (const TPathCase& c : cases)
    EXPECT_EQ(MakeRelativePath(c.Path, c.Base), c.Expected) << c.Path << " against " << c.Base;
}

TEST(Paths, MakeAbsolutePath) {
  // Each leading "../" takes one folder off the base: two of them turn /site/pages/ into "/".
  // Further ones use up the root too, and the result is then a bare "a.gif". A path that starts
  // with a slash or a scheme is returned unchanged, and so is one with an empty base.
  const std::vector<TPathCase> cases{
      {"img/a.gif", "/site/pages/", "/site/pages/img/a.gif"},
      {"../a.gif", "/site/pages/", "/site/a.gif"},
      {"../../a.gif", "/site/pages/", "/a.gif"},
      {"../../../../a.gif", "/site/pages/", "a.gif"},  // nothing of the base is left
      {"./img/a.gif", "/site/pages/", "/site/pages/./img/a.gif"},
      {"img/../a.gif", "/site/pages/", "/site/pages/img/../a.gif"},  // only leading ups
      {"http://host/a/b.gif", "/site/pages/", "http://host/a/b.gif"},
      {"mailto:me@host", "/site/pages/", "mailto:me@host"},
      {"/other/a.gif", "/site/pages/", "/other/a.gif"},
      {"img/a.gif", "", "img/a.gif"},
  };
  for (const TPathCase& c : cases)
    EXPECT_EQ(MakeAbsolutePath(c.Path, c.Base), c.Expected) << c.Path << " against " << c.Base;
}

TEST(Paths, RelativeAndAbsoluteRoundTrip) {
  // The round trip holds for absolute paths without dot components, as these are; they cover a
  // file below the base, beside it and above it.
  const std::string base = "/site/pages/";
  for (const char* path : {"/site/pages/img/a.gif", "/site/a.gif", "/x.gif", "/site/other/b.jpg"}) {
    EXPECT_EQ(MakeAbsolutePath(MakeRelativePath(path, base), base), path);
  }
}

struct TFileNameCase {
  const char* Path;
  const char* Stem;
  const char* Sibling;  // with ".html"
};

TEST(Paths, FileStemAndSiblingFileName) {
  // The extension starts at the last dot of the last component. "part.a1.gif" therefore keeps
  // ".a1", and the dot in the folder "dir.x" is not taken for one. A name without an extension
  // gets the new one appended.
  const std::vector<TFileNameCase> cases{
      {"/img/logo.gif", "logo", "/img/logo.html"},
      {"/img/part.a1.gif", "part.a1", "/img/part.a1.html"},
      {"/dir.x/noext", "noext", "/dir.x/noext.html"},
      {"logo.gif", "logo", "logo.html"},
      {"http://host/img/a.gif", "a", "http://host/img/a.html"},
      {"", "", ".html"},
  };
  for (const TFileNameCase& c : cases) {
    EXPECT_EQ(FileStem(c.Path), c.Stem) << c.Path;
    EXPECT_EQ(SiblingFileName(c.Path, ".html"), c.Sibling) << c.Path;
  }
}

class FileCanOpenTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The process number in the folder name keeps test processes that run at the same time out of
    // each other's files.
    Dir = std::filesystem::temp_directory_path() /
          ("zonemap_utils_" + std::to_string(::getpid()));
    std::filesystem::create_directories(Dir);
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // test opens it.
    std::ofstream(Dir / "a.htm") << "<HTML>";
  }
  // Runs after a failed assertion in the test body as well, so no folder is left behind.
  void TearDown() override { std::filesystem::remove_all(Dir); }
  std::filesystem::path Dir;
};

TEST_F(FileCanOpenTest, OnlyReadableFiles) {
  EXPECT_TRUE(FileCanOpen((Dir / "a.htm").string()));
  EXPECT_FALSE(FileCanOpen((Dir / "missing.htm").string()));
  EXPECT_FALSE(FileCanOpen(""));
  // On Linux a folder can be opened for reading, so a successful open alone would not show that
  // the path is a file.
  EXPECT_FALSE(FileCanOpen(Dir.string()));  // a folder is no file
  EXPECT_FALSE(FileCanOpen("/dev/null"));    // nor is a device
}

// ---- numbers ----

TEST(Numbers, StrToIntOrZero) {
  // Leading blanks and a sign are accepted, but nothing may follow the digits: " 20" is 20 and "12
  // " is 0. A number outside the int range gives 0 and is not clamped. The smallest int is written
  // as a subtraction because 2147483648 does not fit an int literal.
  const std::vector<std::pair<const char*, int>> cases{
      {"42", 42},       {" 20", 20},      {"  -7", -7},     {"+7", 7},
      {"0", 0},         {"", 0},          {" ", 0},         {"-", 0},
      {"abc", 0},       {"12x", 0},       {"12 ", 0},       {"1.5", 0},
      {"$10", 0},       {"2147483647", 2147483647},         {"-2147483648", -2147483647 - 1},
      {"2147483648", 0}, {"99999999999999999999", 0},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(StrToIntOrZero(text), value) << text;
}

struct TReadCase {
  const char* Text;
  std::vector<int> Values;
};

TEST(Numbers, ReadNextIntUntilNothingIsLeft) {
  // An empty place between commas counts as 0, while a trailing comma adds no value. Empty text
  // still gives one 0, because the loop reads before it can learn that nothing is left.
  const std::vector<TReadCase> cases{
      {"10,20,30", {10, 20, 30}},
      {"10, 20, 30", {10, 20, 30}},  // the system writes ", " between values
      {"10,20,", {10, 20}},           // past the trailing comma nothing is left
      {"10,,30", {10, 0, 30}},
      {"5", {5}},
      {"", {0}},
      {",", {0}},
      {"x,7", {0, 7}},
  };
  for (const TReadCase& c : cases) {
    std::vector<int> read;
    // Positions count from 1. Each call moves pos past the value it read, or sets it to -1 at the
    // end. The limit of ten readings below stops the loop should pos never become -1.
    int pos = 1;
    while (pos != -1 && read.size() < 10) read.push_back(ReadNextInt(c.Text, pos));
    EXPECT_EQ(read, c.Values) << c.Text;
  }
}

TEST(Numbers, ReadNextIntAtTheEnd) {
  int pos = -1;
  EXPECT_EQ(ReadNextInt("1,2", pos), 0);
  EXPECT_EQ(pos, -1);
  pos = 0;  // not a position: treated as the end, so reading loops stop
  EXPECT_EQ(ReadNextInt("1,2", pos), 0);
  EXPECT_EQ(pos, -1);
  // Counted from 1, position 3 is the "2" in "1,2". It is the last value, so the position then
  // becomes -1.
  pos = 3;
  EXPECT_EQ(ReadNextInt("1,2", pos), 2);
  EXPECT_EQ(pos, -1);
}

TEST(Numbers, RectanglesFromCoords) {
  EXPECT_EQ(RectFromCoords("1,2,3,4"), (TRect{1, 2, 3, 4}));
  EXPECT_EQ(RectFromCoords("10, 20, 30, 40"), (TRect{10, 20, 30, 40}));
  // Missing numbers become 0 and surplus ones are ignored.
  EXPECT_EQ(RectFromCoords("1,2"), (TRect{1, 2, 0, 0}));
  EXPECT_EQ(RectFromCoords("1,2,3,4,5,6"), (TRect{1, 2, 3, 4}));
  EXPECT_EQ(RectFromCoords(""), (TRect{0, 0, 0, 0}));
  // The text is centre x, centre y and radius: 50 and 60 with radius 10 give 50-10, 60-10, 50+10
  // and 60+10. Without a radius it counts as 0, and the rectangle shrinks to the centre point.
  EXPECT_EQ(RectFromCircleCoords("50,60,10"), (TRect{40, 50, 60, 70}));
  EXPECT_EQ(RectFromCircleCoords("50, 60, 10"), (TRect{40, 50, 60, 70}));
  EXPECT_EQ(RectFromCircleCoords("50,60"), (TRect{50, 60, 50, 60}));
}

TEST(Numbers, CheckIntegerReportsBadText) {
  TScriptedMessageUi ui;
  TPlatformScope scope(&ui);
  int value = 5;
  EXPECT_TRUE(CheckInteger(" -12", value));
  EXPECT_EQ(value, -12);
  EXPECT_TRUE(ui.Shown.empty());

  // The answer is queued before the call, because CheckInteger shows its message before it
  // returns.
  ui.Answer(TMsgResult::OK);
  EXPECT_FALSE(CheckInteger("12a", value));
  // Bad text leaves the caller's variable alone; it still holds the -12 of the successful call.
  EXPECT_EQ(value, -12);
  ASSERT_EQ(ui.Shown.size(), 1u);
  EXPECT_EQ(ui.Shown[0].Text, "'12a' is not a valid integer value.");
  EXPECT_EQ(ui.Shown[0].Kind, TMsgKind::Error);
  EXPECT_EQ(ui.Shown[0].Buttons, TMsgButtons{mbOK});
}

TEST(Numbers, ColumnLetters) {
  // There is no digit for zero, so counting carries after "z": 27 is 1*26+1, "aa", and 702 is
  // 26*26+26, "zz". The next number needs a third letter. Zero and negative numbers give an empty
  // text.
  const std::vector<std::pair<int, const char*>> cases{
      {1, "a"},   {2, "b"},   {26, "z"},   {27, "aa"}, {28, "ab"},
      {52, "az"}, {53, "ba"}, {702, "zz"}, {703, "aaa"}, {0, ""}, {-3, ""},
  };
  for (const auto& [n, letters] : cases) EXPECT_EQ(ColumnLetters(n), letters) << n;
}

// ---- attribute texts ----

struct TAttrCase {
  const char* Text;
  bool Valid;
  int HelpTopic;  // of the message shown when not valid
};

TEST(AttrChecks, CheckAttrName) {
  // Letters and underscores pass, and so does an empty name. Digits, hyphens, blanks and accented
  // letters do not.
  const std::vector<const char*> valid{"", "HREF", "onMouseOver", "_x", "data_z"};
  const std::vector<const char*> invalid{"data-x", "x1", "a b", "é"};
  TScriptedMessageUi ui;
  TPlatformScope scope(&ui);
  for (const char* name : valid) EXPECT_TRUE(CheckAttrName(name)) << name;
  EXPECT_TRUE(ui.Shown.empty());
  for (const char* name : invalid) {
    // One answer per bad name, to match the one message that each of them may show.
    ui.Answer(TMsgResult::OK);
    EXPECT_FALSE(CheckAttrName(name)) << name;
    ASSERT_FALSE(ui.Shown.empty());
    EXPECT_EQ(ui.Shown.back().Text, std::string("Error attribute name : ") + name +
                                        "\r\nYou cannot use such characters in the attribute "
                                        "name.");
    EXPECT_EQ(ui.Shown.back().Kind, TMsgKind::Plain);
  }
  EXPECT_EQ(ui.Shown.size(), invalid.size());  // one message per bad name
}

TEST(AttrChecks, CheckAttrValue) {
  // A value enclosed in single quotes may hold double quotes but no further single one, which
  // gives topic 44. In other values a double quote gives topic 43 and single quotes are free. A
  // lone "'" does not count as enclosed, since one character cannot both open and close.
  const std::vector<TAttrCase> cases{
      {"", true, 0},
      {"plain text", true, 0},
      {"'say \"hi\"'", true, 0},   // double quotes inside single quotes
      {"'", true, 0},              // one single quote
      {"''", true, 0},
      {"it's", true, 0},           // a single quote that does not enclose the value
      {"'x'y'", false, 44},        // a third single quote inside
      {"'''", false, 44},
      {"say \"hi\"", false, 43},
      {"it's \"x\"", false, 43},
      {"'x\"", false, 43},         // not enclosed, so the double quote counts
  };
  TScriptedMessageUi ui;
  TPlatformScope scope(&ui);
  for (const TAttrCase& c : cases) {
    // The messages pile up in ui over the loop, so each case compares with the count from before
    // its own call.
    const std::size_t before = ui.Shown.size();
    if (!c.Valid) ui.Answer(TMsgResult::OK);
    EXPECT_EQ(CheckAttrValue(c.Text), c.Valid) << c.Text;
    if (c.Valid) {
      EXPECT_EQ(ui.Shown.size(), before) << c.Text;
      continue;
    }
    ASSERT_EQ(ui.Shown.size(), before + 1) << c.Text;
    const auto& shown = ui.Shown.back();
    EXPECT_EQ(shown.HelpTopic, c.HelpTopic) << c.Text;
    EXPECT_EQ(shown.Kind, TMsgKind::Warning);
    EXPECT_EQ(shown.Buttons, TMsgButtons{mbOK | mbHelp});
    EXPECT_TRUE(shown.Text.find(c.Text) != std::string::npos) << shown.Text;
  }
}

// ---- INI escaping ----

TEST(IniEscaping, EscapeAndUnescape) {
  // A blank becomes "~_", a tab "~t" and a tilde "~~". The tilde needs its own escape: a plain
  // "~_" would otherwise come back as a blank.
  const std::vector<std::pair<const char*, const char*>> escapes{
      {"A=1 B='x y'", "A=1~_B='x~_y'"},
      {"a\tb", "a~tb"},
      {"~", "~~"},
      {"~_", "~~_"},
      {"", ""},
  };
  for (const auto& [plain, escaped] : escapes) {
    EXPECT_EQ(EscapeIniText(plain), escaped) << plain;
    EXPECT_EQ(UnescapeIniText(escaped), plain) << escaped;
  }
  // What no escaping produces stays as it stands.
  const std::vector<std::pair<const char*, const char*>> unescapes{
      {"~x", "~x"}, {"a~", "a~"}, {"~", "~"}, {"~~~", "~~"}, {"x~T", "x~T"},
  };
  // Text is read from the left in pairs: in "~~~" the first two give one tilde and the third, with
  // nothing after it, stays, which makes "~~". The letter case counts, so "~T" is no tab.
  for (const auto& [text, plain] : unescapes) EXPECT_EQ(UnescapeIniText(text), plain) << text;
}

TEST(IniEscaping, UnescapeUndoesEscape) {
  // These texts already look escaped or put tildes next to blanks and tabs. "~~_ ~t\t", for
  // example, is stored as "~~~~_~_~~t~t", and reading it in pairs restores each character.
  for (const char* text : {"~~_ ~t\t", " lead and trail ", "~", "~~", "a~_b", "\t~\t~ "})
    EXPECT_EQ(UnescapeIniText(EscapeIniText(text)), text) << text;
}

}  // namespace

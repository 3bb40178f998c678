/*
 * Feeds ini text to TIniFile, changes it through the typed writers and compares the exact bytes
 * that come out. Most tests stay in memory, from FromBytes through the Read and Write calls to
 * ToBytes; the last two bind the object to a file and use Reload and UpdateFile. The rule behind
 * most expectations is that an edit touches only its own line and leaves the rest byte for byte as
 * it was.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <random>

#include "fakes/ScratchFolder.h"
#include "platform/FileError.h"
#include "platform/IniFile.h"

using namespace zonemap;

TEST(IniFile, WritingBackKeepsWhatItDoesNotKnow) {
  const std::string text =
      "; written by hand\r\n"
      "[Main]\r\n"
      "  Snap = 1 \r\n"
      "Mine=keep me\r\n"
      "\r\n"
      "[Other Program]\r\n"
      "# its own comment\r\n"
      "Key=Value\r\n"
      "not a key line\r\n"
      "\r\n"
      "[View]\r\n"
      "Rulers=0\r\n";
  TIniFile ini = TIniFile::FromBytes(text);
  EXPECT_EQ(ini.ToBytes(), text);  // nothing changed, nothing moves

  // The comparison is made on the trimmed value: "  Snap = 1 " already reads as 1, so its blanks
  // survive.
  ini.WriteBool("Main", "Snap", true);      // same value: the line stays as spelt
  // Tool lands after "Mine=keep me" and before the empty line, so the gap between the sections
  // stays.
  ini.WriteInteger("Main", "Tool", 3);      // new key: after the section's last line
  ini.WriteBool("View", "Rulers", true);    // changed: rewritten in place
  ini.WriteString("History", "ImgDir", "/img/");  // new section at the end
  EXPECT_EQ(ini.ToBytes(),
            "; written by hand\r\n"
            "[Main]\r\n"
            "  Snap = 1 \r\n"
            "Mine=keep me\r\n"
            "Tool=3\r\n"
            "\r\n"
            "[Other Program]\r\n"
            "# its own comment\r\n"
            "Key=Value\r\n"
            "not a key line\r\n"
            "\r\n"
            "[View]\r\n"
            "Rulers=1\r\n"
            "\r\n"
            "[History]\r\n"
            "ImgDir=/img/\r\n");
}

TEST(IniFile, NamesMatchWithoutRegardToCaseAndTheFirstOneWins) {
  TIniFile ini = TIniFile::FromBytes(
      "[AREA init]\nhREF=first\nHref=second\n[Area Init]\nAlt=later section\n");
  EXPECT_EQ(ini.ReadString("Area Init", "Href", "#"), "first");
  EXPECT_EQ(ini.ReadString("area init", "HREF", "#"), "first");
  EXPECT_TRUE(ini.SectionExists("Area INIT"));
  // Only the first section of a name is read and written.
  EXPECT_FALSE(ini.ValueExists("Area Init", "Alt"));

  // Only the value changes; the key keeps the spelling hREF found in the text.
  ini.WriteString("Area Init", "HREF", "changed");
  // The second section's Alt does not count as a match, so a new key is added at the end of the
  // first section.
  ini.WriteString("AREA INIT", "alt", "new");
  EXPECT_EQ(ini.ToBytes(),
            "[AREA init]\nhREF=changed\nHref=second\nalt=new\n[Area Init]\nAlt=later section\n");
}

TEST(IniFile, ValuesAreTrimmedAndCutAtTheReadLimit) {
  const std::string longValue(5000, 'v');
  TIniFile ini = TIniFile::FromBytes("[S]\nEmpty=\nBlanks=\t a b \t\nLong=" + longValue + "\n");
  // A key that is present with nothing after the equals sign gives an empty string; the default is
  // for a missing key or section.
  EXPECT_EQ(ini.ReadString("S", "Empty", "default"), "");
  EXPECT_EQ(ini.ReadString("S", "Missing", "default"), "default");
  EXPECT_EQ(ini.ReadString("Nowhere", "Empty", "default"), "default");
  // Tabs and blanks go from both ends, while the one between a and b stays.
  EXPECT_EQ(ini.ReadString("S", "Blanks", ""), "a b");
  EXPECT_EQ(ini.ReadString("S", "Long", ""), longValue.substr(0, TIniFile::MaxValueLength));
  // Reading cuts nothing in the file itself.
  EXPECT_NE(ini.ToBytes().find(longValue), std::string::npos);
}

TEST(IniFile, IntegersAndBooleans) {
  struct TCase {
    const char* Value;
    int Read;  // with the default -7
  };
  // The default -7 marks rejected text. Hex may fill 32 bits, so 0xffffffff reads as -1 while
  // 0x100000000 is refused; decimal must fit int, and 007 is 7 rather than octal. The smallest int
  // is written as -2147483647 - 1 because 2147483648 alone does not fit int.
  const TCase cases[] = {
      {"12", 12},          {"-3", -3},          {"+4", 4},
      {"007", 7},          {"0x1F", 31},        {"0X10", 16},
      {"0xffffffff", -1},  {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
      {"0x", -7},          {"0xG1", -7},        {"0x100000000", -7},
      {"2147483648", -7},  {"12a", -7},         {"1 2", -7},
      {"", -7},            {"-", -7},           {"$10", -7},
  };
  for (const TCase& c : cases) {
    const TIniFile ini = TIniFile::FromBytes(std::string("[S]\nK=") + c.Value + "\n");
    EXPECT_EQ(ini.ReadInteger("S", "K", -7), c.Read) << c.Value;
    // Rejected text gives the default true, and -7 is not zero either, so one expression serves
    // both kinds of row.
    EXPECT_EQ(ini.ReadBool("S", "K", true), c.Read != 0) << c.Value;
  }
  TIniFile ini;
  ini.WriteInteger("S", "N", -15);
  ini.WriteBool("S", "B", true);
  ini.WriteBool("S", "C", false);
  // An object that started without text uses CR LF, and its first section gets no empty line
  // before it.
  EXPECT_EQ(ini.ToBytes(), "[S]\r\nN=-15\r\nB=1\r\nC=0\r\n");
}

TEST(IniFile, KeepsTheLineBreaksOfTheText) {
  TIniFile lf = TIniFile::FromBytes("[S]\nA=1");  // no final line break
  // The unfinished last line has to be closed first, or the new key would run on as "A=1B=2".
  lf.WriteString("S", "B", "2");
  EXPECT_EQ(lf.ToBytes(), "[S]\nA=1\nB=2\n");

  // A CR LF line among LF lines reads like the others and keeps its bytes.
  const TIniFile mixed = TIniFile::FromBytes("[S]\nA=1\r\nB=2\n");
  EXPECT_EQ(mixed.ReadInteger("S", "A", 0), 1);
  EXPECT_EQ(mixed.ToBytes(), "[S]\nA=1\r\nB=2\n");

  // Empty text has no line break to imitate, so CR LF is used.
  TIniFile fresh = TIniFile::FromBytes("");
  fresh.WriteString("S", "A", "1");
  EXPECT_EQ(fresh.ToBytes(), "[S]\r\nA=1\r\n");
}

TEST(IniFile, AValueHoldsOneLine) {
  TIniFile ini;
  // The value is cut at the first line break. Written whole, the rest would read back as a [Main]
  // section with a Tool key.
  ini.WriteString("History", "LastFile1", "/tmp/a\n[Main]\r\nTool=3");
  EXPECT_EQ(ini.ReadString("History", "LastFile1", ""), "/tmp/a");
  EXPECT_FALSE(ini.SectionExists("Main"));
  EXPECT_EQ(ini.ToBytes(), "[History]\r\nLastFile1=/tmp/a\r\n");
}

TEST(IniFile, AnyBytesParseAndWriteBackStably) {
  // The length 13 is given because the text holds zero bytes, at which a plain literal would end.
  const std::string odd[] = {
      std::string("[S\0x]\nK\0=v\0w\n", 13),
      "\x80\xff[\xfe]\r\n\xc3=\xff\xfe\r",
      "[", "]", "=", "[]\n=\n==\n[ ]\nk=", "\r\r\n\n\r", std::string(100000, '['),
      "[S]\n" + std::string(200000, 'k') + "=" + std::string(200000, 'v'),
  };
  for (const std::string& bytes : odd) {
    const TIniFile ini = TIniFile::FromBytes(bytes);
    // The output is compared with a second pass, not with the input: one round of parsing and
    // writing has to reach a fixed point.
    EXPECT_EQ(TIniFile::FromBytes(ini.ToBytes()).ToBytes(), ini.ToBytes());
  }
  // The key in that text is K followed by a zero byte, so plain K is not found and the default
  // comes back.
  EXPECT_EQ(TIniFile::FromBytes(odd[0]).ReadString(std::string_view("S\0x", 3), "K", "-"), "-");
  EXPECT_EQ(TIniFile::FromBytes("[\xfe]\n\xc3=\xff\n").ReadString("\xfe", "\xc3", ""), "\xff");

  // Random texts made of the characters that matter to the reader.
  std::mt19937 random(12345);
  const char alphabet[] = "[]=;# \t\r\nAbz\x00\xff";
  for (int round = 0; round < 300; ++round) {
    std::string bytes(random() % 80, ' ');
    // Subtracting 1 leaves out the literal's closing zero; the \x00 written inside it still takes
    // part.
    for (char& c : bytes) c = alphabet[random() % (sizeof alphabet - 1)];
    TIniFile ini = TIniFile::FromBytes(bytes);
    const std::string once = ini.ToBytes();
    EXPECT_EQ(TIniFile::FromBytes(once).ToBytes(), once);
    // The text may already hold such a section or key, so this covers both adding and replacing.
    ini.WriteString("A", "b", "x");
    EXPECT_EQ(TIniFile::FromBytes(ini.ToBytes()).ReadString("a", "B", ""), "x");
  }
}

TEST(IniFile, ReadsAndWritesItsFile) {
  TScratchFolder folder;
  const std::string file = folder.File("Zonemap.ini");
  TIniFile ini(file);
  EXPECT_FALSE(ini.Reload());  // missing: empty
  EXPECT_EQ(ini.ToBytes(), "");
  ini.WriteString("Main", "Snap", "1");
  ini.UpdateFile();
  EXPECT_EQ(TScratchFolder::Read(file), "[Main]\r\nSnap=1\r\n");

  folder.Write("Zonemap.ini", "[Main]\nSnap=0\n");
  EXPECT_TRUE(ini.Reload());
  // The default is true, so false can only come from the reloaded file.
  EXPECT_FALSE(ini.ReadBool("Main", "Snap", true));

  EXPECT_THROW(TIniFile().UpdateFile(), EFileError);
}

TEST(IniFile, AFileThatCannotBeReadKeepsWhatWasRead) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
  TScratchFolder folder;
  const std::string file = folder.Write("Zonemap.ini", "[Mine]\nKey=1\n");
  TIniFile ini(file);
  ASSERT_TRUE(ini.Reload());
  // Mode 0200 leaves the owner write access only, so the file exists but cannot be opened for
  // reading.
  ASSERT_EQ(::chmod(file.c_str(), 0200), 0);
  EXPECT_FALSE(ini.Reload());
  EXPECT_TRUE(ini.ValueExists("Mine", "Key"));
}

/*
 * Checks the two operations behind an attribute grid: storing a typed cell into the attribute
 * list, and finding the first faulty cell. Cells are given as column and row, with names in column
 * 0, values in column 1 and the header in row 0, so item 0 of the list is row 1. The storing tests
 * look at the list afterwards; the checking tests also script the message box that a fault brings
 * up.
 */
#include "inspector/AttrRows.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fakes/ScriptedMessageUi.h"
#include "platform/Platform.h"

using namespace zonemap;

namespace {

std::unique_ptr<TAttrList> Attrs(const char* text) {
  auto attrs = std::make_unique<TAttrList>();
  attrs->ParseAttrs(text);
  return attrs;
}

// The list starts with one item, so row 2 is the empty row below it. The single quotes around the
// typed value are taken off and kept as the flag, and QuotedValueAt puts them back.
TEST(StoreAttrCell, TypedCellsBuildTheList) {
  const auto own = Attrs("BORDER=0");
  TAttrList& attrs = *own;
  StoreAttrCell(attrs, 0, 2, "alt");  // the empty last row becomes an item
  StoreAttrCell(attrs, 1, 2, "'a \"b\"'");
  ASSERT_EQ(attrs.Count(), 2);
  EXPECT_EQ(attrs.NameAt(1), "alt");
  EXPECT_EQ(attrs.ValueAt(1), "a \"b\"");
  EXPECT_TRUE(attrs.FlagAt(1));
  EXPECT_EQ(attrs.QuotedValueAt(1), "'a \"b\"'");
  StoreAttrCell(attrs, 1, 1, "\"2\"");  // double quotes go, no flag
  EXPECT_EQ(attrs.ValueAt(0), "2");
  EXPECT_FALSE(attrs.FlagAt(0));
}

// BORDER=0 loses its name, then its value, and only then is removed, which moves ISMAP up to row
// 1. A bare word is held as a value without a name.
TEST(StoreAttrCell, AnItemWithNothingLeftGoes) {
  const auto own = Attrs("BORDER=0 ISMAP");
  TAttrList& attrs = *own;
  StoreAttrCell(attrs, 0, 3, "");  // leaving the empty row adds nothing
  EXPECT_EQ(attrs.Count(), 2);
  StoreAttrCell(attrs, 0, 1, "");  // a value alone stays, as a bare word
  EXPECT_EQ(attrs.Count(), 2);
  StoreAttrCell(attrs, 1, 1, "");
  ASSERT_EQ(attrs.Count(), 1);
  EXPECT_EQ(attrs.ValueAt(0), "ISMAP");
  StoreAttrCell(attrs, 0, 0, "header");  // the header row holds nothing
  EXPECT_EQ(attrs.BuildAttrs(), " ISMAP");
}

struct TCheckCase {
  const char* Attrs;
  std::optional<TAttrCell> Fault;
  const char* Message;  // the box shown, or "" for none
};

// Width, Src and usemap fail although each is typed once: the check counts them as already in use.
// Between two typed names the later row is blamed, so Border in row 1 and border in row 3 give row
// 3.
TEST(CheckImgAttrRows, FirstFaultStopsWithItsMessageAndCell) {
  const std::vector<TCheckCase> cases{
      {"BORDER=0 ALT='x' ISMAP", std::nullopt, ""},
      {"BORDER=0 width=5 HSPACE=1", TAttrCell{0, 2},
       "Error attribute name : width\r\nYou cannot use one name twice."},
      {"Src=a.gif", TAttrCell{0, 1}, "Error attribute name : Src\r\nYou cannot use one name twice."},
      {"usemap=#m", TAttrCell{0, 1},
       "Error attribute name : usemap\r\nYou cannot use one name twice."},
      {"border=0 BORDER=1", TAttrCell{0, 2},
       "Error attribute name : BORDER\r\nYou cannot use one name twice."},
      {"Border=0 ALT=a border=1", TAttrCell{0, 3},
       "Error attribute name : BORDER\r\nYou cannot use one name twice."},
      {"a1=0", TAttrCell{0, 1},
       "Error attribute name : a1\r\nYou cannot use such characters in the attribute name."},
      {"BORDER=0 '12'", TAttrCell{1, 2},
       "Error attribute value : '12'\r\nUse only English letters in such values or type name "
       "first"},
  };
  for (const TCheckCase& c : cases) {
    SCOPED_TRACE(c.Attrs);
    TScriptedMessageUi ui;
    TPlatformScope scope(&ui);
    // Queued only where a box is due, since an answer left over fails the test when ui is
    // destroyed.
    if (*c.Message) ui.Answer(TMsgResult::OK);
    EXPECT_EQ(CheckImgAttrRows(*Attrs(c.Attrs), TRepeatedName::UpperCase), c.Fault);
    if (*c.Message) {
      ASSERT_EQ(ui.Texts().size(), 1u);
      EXPECT_EQ(ui.Texts()[0], c.Message);
    } else {
      EXPECT_TRUE(ui.Texts().empty());
    }
  }
}

TEST(CheckImgAttrRows, ValuesAreCheckedAsShownWithTheirQuotes) {
  TScriptedMessageUi ui;
  TPlatformScope scope(&ui);
  TAttrList attrs;
  attrs.AddItem(TAttrList::NewAttr("ALT", "say \"hi\""));
  ui.Answer(TMsgResult::OK);
  EXPECT_EQ(CheckImgAttrRows(attrs, TRepeatedName::UpperCase), (TAttrCell{1, 1}));
  ASSERT_EQ(ui.Shown.size(), 1u);
  EXPECT_EQ(ui.Shown[0].HelpTopic, 43);  // the double-quote warning
  // No second answer is queued, so a box shown by the next check would fail the test.
  attrs.SetFlagAt(0, true);  // in single quotes the double quotes may stand
  EXPECT_EQ(CheckImgAttrRows(attrs, TRepeatedName::UpperCase), std::nullopt);
}

// The fault and cell are the same as with UpperCase, but the message keeps the typed "border".
TEST(CheckImgAttrRows, RepeatedNameAsTyped) {
  TScriptedMessageUi ui;
  TPlatformScope scope(&ui);
  ui.Answer(TMsgResult::OK);
  EXPECT_EQ(CheckImgAttrRows(*Attrs("BORDER=0 border=1"), TRepeatedName::AsTyped),
            (TAttrCell{0, 2}));
  EXPECT_EQ(ui.Texts().at(0), "Error attribute name : border\r\nYou cannot use one name twice.");
}

}  // namespace

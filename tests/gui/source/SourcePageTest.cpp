#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>

#include <algorithm>
#include <string>
#include <vector>

#include "source/PageText.h"
#include "source/SearchDialog.h"
#include "source/SourceSearch.h"
#include "source/SourceWorld.h"

using namespace zonemap;
using namespace zonemap::test;

namespace {

const std::string MapPage =
    "<HTML>\r\n<BODY>\r\n"
    "<IMG SRC=\"a.gif\" USEMAP=\"#m1\" WIDTH=10 HEIGHT=20>\r\n"
    "<MAP NAME=\"m1\">\r\n"
    "<AREA SHAPE=rect COORDS=\"1,2,3,4\" HREF=\"x.html\">\r\n"
    "</MAP>\r\n"
    "</BODY>\r\n</HTML>\r\n";

const std::string ImgAddedText =
    "Cannot find tag <IMG USEMAP=\"#m1\" ... >\r\nThis tag will be added to the document "
    "automatically";

// With the three line breaks that make room for the check box.
const std::string WarnText =
    "Do not edit tags <IMG> and <MAP> appropriating to the map\r\nSee help for more "
    "information\r\n\r\n\r\n";

bool Contains(const std::vector<std::string>& log, const std::string& entry) {
  return std::find(log.begin(), log.end(), entry) != log.end();
}

}  // namespace

// ---------------------------------------------------------------------------------
// Page changes.

TEST(SourcePageChange, SwitchingWithoutTypingKeepsTheModifiedState) {
  for (const bool modified : {false, true}) {
    SCOPED_TRACE(modified ? "modified" : "not modified");
    TSourceWorld w;
    w.Open(MapPage);
    w.Doc->SetModified(modified);
    w.ClickTab(TSourceWorld::SourceTab);
    ASSERT_EQ(w.Pages.currentIndex(), TSourceWorld::SourceTab);
    EXPECT_EQ(w.Page->Modified(), modified);
    w.ClickTab(TSourceWorld::ImagesTab);
    ASSERT_EQ(w.Pages.currentIndex(), TSourceWorld::ImagesTab);
    EXPECT_EQ(w.Doc->Modified(), modified);
    EXPECT_TRUE(w.Ui.Shown.empty());
  }
}

TEST(SourcePageChange, TypingOneCharacterMarksTheDocumentModified) {
  TSourceWorld w;
  w.Open(MapPage);
  w.ClickTab(TSourceWorld::SourceTab);
  EXPECT_TRUE(w.Editor().hasFocus());
  EXPECT_EQ(w.Editor().textCursor().position(), 0);
  QTest::keyClick(&w.Editor(), Qt::Key_X);
  EXPECT_TRUE(w.Page->Modified());
  w.ClickTab(TSourceWorld::ImagesTab);
  EXPECT_TRUE(w.Doc->Modified());
  // The working text took the typed character over.
  EXPECT_EQ(w.Doc->Html.Text.substr(0, 7), "x<HTML>");
}

TEST(SourcePageChange, ADeletedImgTagIsAnnouncedAndBackAfterBodyAtTheNextVisit) {
  TSourceWorld w;
  w.Open(MapPage);
  w.ClickTab(TSourceWorld::SourceTab);
  const QString text = w.EditorText();
  const int img = static_cast<int>(text.indexOf(QLatin1String("<IMG")));
  ASSERT_GE(img, 0);
  QTextCursor cursor = w.Editor().textCursor();
  cursor.setPosition(img);
  cursor.setPosition(static_cast<int>(text.indexOf(u'\n', img)) + 1, QTextCursor::KeepAnchor);
  cursor.removeSelectedText();
  ASSERT_FALSE(w.EditorText().contains(QLatin1String("<IMG")));

  w.Ui.Answer(TMsgResult::OK);
  w.ClickTab(TSourceWorld::ImagesTab);
  EXPECT_EQ(w.Ui.Texts(), std::vector<std::string>{ImgAddedText});
  EXPECT_TRUE(w.Doc->Modified());

  w.ClickTab(TSourceWorld::SourceTab);
  EXPECT_TRUE(w.EditorText().contains(QLatin1String("<BODY>\n<IMG SRC=\"a.gif\" USEMAP=\"#m1\"")))
      << w.EditorText().toStdString();
  EXPECT_EQ(w.Ui.Shown.size(), 1u);
}

TEST(SourcePageChange, ABusyDocumentRefusesTheChange) {
  TSourceWorld w;
  w.Open(MapPage);
  const std::string before = w.Page->GetText();
  w.Doc->BeginWait();
  w.Main.Log.clear();
  w.ClickTab(TSourceWorld::SourceTab);
  EXPECT_EQ(w.Pages.currentIndex(), TSourceWorld::ImagesTab);
  // No synchronisation ran: the maps' tags were not rewritten into the editor.
  EXPECT_EQ(w.Page->GetText(), before);
  EXPECT_FALSE(Contains(w.Main.Log, "UpdateCommands"));
  w.Doc->EndWait();
  w.ClickTab(TSourceWorld::SourceTab);
  EXPECT_EQ(w.Pages.currentIndex(), TSourceWorld::SourceTab);
}

TEST(SourcePageChange, ToolWindowsHideOnTheSourcePageAndComeBackAsWanted) {
  TSourceWorld w;
  w.Open(MapPage);
  w.ClickTab(TSourceWorld::SourceTab);
  EXPECT_EQ(w.Main.Log, (std::vector<std::string>{"hide AreaInspector", "hide ObjectList",
                                                   "UpdateCommands"}));
  EXPECT_TRUE(State().InspVisible);
  w.Main.Log.clear();
  w.ClickTab(TSourceWorld::ImagesTab);
  EXPECT_EQ(w.Main.Log, (std::vector<std::string>{"show AreaInspector", "hide ObjectList",
                                                   "UpdateCommands"}));
  EXPECT_TRUE(State().InspVisible);
}

TEST(SourcePageChange, KeysOfThePageControlRunTheEventsAndCodeDoesNot) {
  TSourceWorld w;
  w.Open(MapPage);
  w.Pages.setCurrentIndex(TSourceWorld::SourceTab);
  EXPECT_TRUE(w.Main.Log.empty());
  w.Pages.setCurrentIndex(TSourceWorld::ImagesTab);
  EXPECT_TRUE(w.Main.Log.empty());

  QTest::keyClick(w.Pages.tabBar(), Qt::Key_Right);
  EXPECT_EQ(w.Pages.currentIndex(), TSourceWorld::SourceTab);
  EXPECT_TRUE(Contains(w.Main.Log, "hide AreaInspector"));
  w.Main.Log.clear();
  // Ctrl+Tab from inside the editor, which leaves it to the page control.
  QTest::keyClick(&w.Editor(), Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(w.Pages.currentIndex(), TSourceWorld::ImagesTab);
  EXPECT_TRUE(Contains(w.Main.Log, "show AreaInspector"));
}

TEST(SourcePageChange, TheTagWarningShowsUntilTheUserSwitchesItOff) {
  TSourceWorld w;
  w.Open(MapPage);
  State().DSDirectly = false;
  w.Ui.Answer(TMsgResult::OK, /*check=*/true);
  w.ClickTab(TSourceWorld::SourceTab);
  ASSERT_EQ(w.Ui.Shown.size(), 1u);
  EXPECT_EQ(w.Ui.Shown[0].Text, WarnText);
  EXPECT_EQ(w.Ui.Shown[0].HelpTopic, 42);
  EXPECT_TRUE(w.Ui.Shown[0].HasCheck);
  EXPECT_TRUE(State().DSDirectly);
  w.ClickTab(TSourceWorld::ImagesTab);
  w.ClickTab(TSourceWorld::SourceTab);
  EXPECT_EQ(w.Ui.Shown.size(), 1u);
}

TEST(SourcePageChange, HidingTheActiveSourcePageKeepsWhatWasTyped) {
  TSourceWorld w;
  w.Open(MapPage);
  // The main window's ShowImagesPage, which SetHtmlVisible(false) calls.
  struct THooks final : TMainHooks {
    TSourceWorld& W;
    explicit THooks(TSourceWorld& w) : W(w) {}
    bool IsHtmlPage() const override { return W.Main.IsHtmlPage(); }
    void UpdateCommands() override { W.Main.UpdateCommands(); }
    void ShowAreaInspector(bool v) override { W.Main.ShowAreaInspector(v); }
    void ShowObjectList(bool v) override { W.Main.ShowObjectList(v); }
    void ShowImagesPage() override { W.Pages.setCurrentIndex(TSourceWorld::ImagesTab); }
  } hooks(w);
  TPlatformScope scope(nullptr, &hooks);
  w.ClickTab(TSourceWorld::SourceTab);
  QTest::keyClick(&w.Editor(), Qt::Key_Y);
  w.Main.Log.clear();

  w.Page->SetHtmlVisible(false);
  EXPECT_FALSE(State().HtmlVisible);
  EXPECT_EQ(w.Pages.currentIndex(), TSourceWorld::ImagesTab);
  EXPECT_EQ(w.Doc->Html.Text.substr(0, 7), "y<HTML>");
  EXPECT_TRUE(w.Doc->Modified());
  EXPECT_TRUE(Contains(w.Main.Log, "show AreaInspector"));
  EXPECT_TRUE(Contains(w.Main.Log, "UpdateCommands"));

  // Shown again by code: no page change, nothing taken over.
  w.Main.Log.clear();
  w.Page->SetHtmlVisible(true);
  EXPECT_TRUE(State().HtmlVisible);
  EXPECT_EQ(w.Pages.currentIndex(), TSourceWorld::ImagesTab);
  EXPECT_FALSE(Contains(w.Main.Log, "UpdateCommands"));
}

// ---------------------------------------------------------------------------------
// Bytes in, bytes out.

TEST(SourcePageText, EncodedPagesShowReadableTextAndComeBackByteForByte) {
  const std::string cp1251 =
      "<HTML>\r\n<HEAD>\r\n<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; "
      "charset=windows-1251\">\r\n</HEAD>\r\n<BODY>\r\n<P>\xCF\xF0\xE8\xE2\xE5\xF2</P>\r\n"
      "</BODY>\r\n</HTML>\r\n";
  const std::string utf8 =
      "<HTML>\n<BODY>\n<P>\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82</P>\n</BODY>\n"
      "</HTML>\n";
  const QString privet = QString::fromUtf8("<P>\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82</P>");
  for (const std::string& page : {cp1251, utf8}) {
    TSourceWorld w;
    w.Open(page);
    w.ClickTab(TSourceWorld::SourceTab);
    EXPECT_TRUE(w.EditorText().contains(privet));
    w.ClickTab(TSourceWorld::ImagesTab);
    EXPECT_EQ(w.Doc->Html.Text, page);
    EXPECT_FALSE(w.Doc->Modified());

    // Typed Cyrillic goes back in the page's own charset.
    w.ClickTab(TSourceWorld::SourceTab);
    w.PutCaret(static_cast<int>(w.EditorText().indexOf(QLatin1String("</P>"))));
    QTest::sendKeyEvent(QTest::Click, &w.Editor(), Qt::Key_unknown, QString::fromUtf8("\xD0\x9F"),
                        Qt::NoModifier);
    w.ClickTab(TSourceWorld::ImagesTab);
    std::string expected = page;
    expected.insert(expected.find("</P>"), page == cp1251 ? "\xCF" : "\xD0\x9F");
    EXPECT_EQ(w.Doc->Html.Text, expected);
  }
}

TEST(SourcePageText, LineBreaksComeBackAsThePageHadThem) {
  const std::vector<std::string> pages = {
      "<HTML>\n<BODY>\n<P>x</P>\n</BODY>\n</HTML>\n",
      "<HTML>\r\n<BODY>\r\n<P>x</P>\r\n</BODY>\r\n</HTML>",
      "<HTML>\r\n<BODY>\n<P>x</P>\r</BODY>\r\n\n</HTML>\r",
  };
  for (const std::string& page : pages) {
    SCOPED_TRACE(testing::PrintToString(page));
    TSourceWorld w;
    w.Open(page);
    EXPECT_EQ(w.Page->GetText(), page);
    w.ClickTab(TSourceWorld::SourceTab);
    w.ClickTab(TSourceWorld::ImagesTab);
    EXPECT_EQ(w.Doc->Html.Text, page);
    EXPECT_FALSE(w.Doc->Modified());

    // A typed line changes its own line only.
    w.ClickTab(TSourceWorld::SourceTab);
    w.PutCaret(static_cast<int>(w.EditorText().indexOf(QLatin1String("x"))) + 1);
    QTest::keyClick(&w.Editor(), Qt::Key_Y);
    w.ClickTab(TSourceWorld::ImagesTab);
    std::string expected = page;
    expected.insert(expected.find("x") + 1, "y");
    EXPECT_EQ(w.Doc->Html.Text, expected);
  }
}

TEST(SourcePageText, APagePutInWhileHiddenReachesTheEditorWhenShown) {
  TSourceWorld w;
  const std::string page = "<HTML>\r\n<BODY>waiting</BODY>\r\n</HTML>\r\n";
  w.Open(page);
  // The document reads the page back as it was put in, and its modified flag.
  EXPECT_EQ(w.Page->GetText(), page);
  w.Page->SetModified(true);
  EXPECT_TRUE(w.Page->Modified());
  EXPECT_TRUE(w.Editor().document()->isModified());
  w.Page->SetModified(false);
  // Another page put in while the page is hidden replaces the first.
  w.Doc->Html.Text = "<P>second</P>\r\n";
  w.Doc->Html.StoreText();
  EXPECT_EQ(w.Page->GetText(), "<P>second</P>\r\n");
  w.ClickTab(TSourceWorld::SourceTab);
  EXPECT_EQ(w.Page->Editor().toPlainText(), QStringLiteral("<P>second</P>\n"));
  EXPECT_FALSE(w.Page->Modified());
  EXPECT_EQ(w.Page->GetText(), "<P>second</P>\r\n");
}

TEST(SourcePageText, ANewPageReplacesTheTextWithNothingToUndo) {
  std::string longPage;
  for (int i = 0; i < 200; ++i) longPage += "<P>line " + std::to_string(i) + "</P>\r\n";
  std::string longChanged = longPage;
  longChanged.replace(longChanged.find("line 100"), 8, "line one hundred");
  struct TCase {
    std::string From;
    std::string To;
  };
  const std::vector<TCase> cases = {
      {longPage, longChanged},
      {longChanged, longPage},
      {"aaa", "aa"},
      {"aa", "aaa"},
      {"abc", ""},
      {"", "abc"},
      {"one\ntwo\nthree\n", "one\nthree\n"},
      // A character of two halves whose second half differs.
      {"a \xF0\x9F\x98\x80 and more text after it", "a \xF0\x9F\x98\x81 and more text after it"},
  };
  TSourceWorld w;
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.To));
    w.Page->SetText(c.From);
    w.Page->SetModified(true);
    w.Page->SetText(c.To);
    EXPECT_EQ(w.EditorText(), TPageText(c.To).Text());
    EXPECT_EQ(w.Page->GetText(), c.To);
    EXPECT_TRUE(w.Page->Modified());
    EXPECT_FALSE(w.Editor().document()->isUndoAvailable());
  }
  // Over what the user typed.
  w.Page->SetText(longPage);
  QTextCursor cursor(w.Editor().document());
  cursor.insertText(QStringLiteral("typed "));
  w.Page->SetText(longChanged);
  EXPECT_EQ(w.EditorText(), TPageText(longChanged).Text());
  EXPECT_EQ(w.Page->GetText(), longChanged);
}

// ---------------------------------------------------------------------------------
// The editor and its commands.

TEST(SourceEditor, IsAPlainFixedPitchEditorWhereTabInsertsATab) {
  TSourceWorld w;
  w.Open("<HTML></HTML>");
  w.ClickTab(TSourceWorld::SourceTab);
  QPlainTextEdit& editor = w.Editor();
  EXPECT_EQ(editor.lineWrapMode(), QPlainTextEdit::NoWrap);
  EXPECT_EQ(editor.font().pixelSize(), 13);
  const QFontMetrics metrics(editor.font());
  EXPECT_EQ(metrics.horizontalAdvance(QLatin1Char('i')), metrics.horizontalAdvance(QLatin1Char('W')));
  QTest::keyClick(&editor, Qt::Key_Tab);
  EXPECT_TRUE(editor.hasFocus());
  EXPECT_EQ(w.EditorText(), QStringLiteral("\t<HTML></HTML>"));
  // The selection is drawn alike with and without the focus.
  const QPalette& palette = editor.palette();
  EXPECT_EQ(palette.color(QPalette::Inactive, QPalette::Highlight),
            palette.color(QPalette::Active, QPalette::Highlight));
}

TEST(SourceEditor, ClipboardCommandsFollowThePageAndBusy) {
  TSourceWorld w;
  w.Open("abcdef");
  QPlainTextEdit& editor = w.Editor();
  QTextCursor cursor = editor.textCursor();
  cursor.setPosition(0);
  cursor.setPosition(3, QTextCursor::KeepAnchor);
  editor.setTextCursor(cursor);

  // On the Images page the commands do nothing.
  w.Page->Cut();
  EXPECT_EQ(w.EditorText(), QStringLiteral("abcdef"));

  w.Pages.setCurrentIndex(TSourceWorld::SourceTab);
  editor.setTextCursor(cursor);
  w.Doc->BeginWait();
  w.Page->Cut();
  EXPECT_EQ(w.EditorText(), QStringLiteral("abcdef"));
  w.Doc->EndWait();
  w.Page->Cut();
  EXPECT_EQ(w.EditorText(), QStringLiteral("def"));
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("abc"));
  w.Page->Paste();
  w.Page->Paste();
  EXPECT_EQ(w.EditorText(), QStringLiteral("abcabcdef"));
  EXPECT_EQ(w.Page->GetText(), "abcabcdef");
  // Undo is not blocked while busy.
  w.Doc->BeginWait();
  w.Page->Undo();
  w.Doc->EndWait();
  EXPECT_EQ(w.EditorText(), QStringLiteral("abcdef"));
}

// ---------------------------------------------------------------------------------
// Find and Replace.

class SourceSearchTest : public ::testing::Test {
protected:
  void SetUp() override {
    W.Open("cat dog cat\ncat concat\ncat");
    W.ClickTab(TSourceWorld::SourceTab);
  }

  TASearchDialog& OpenFind(const char* text) {
    W.Page->ShowFindDialog();
    TASearchDialog& dialog = W.Page->FindDialog();
    dialog.FindEdit().setText(QLatin1String(text));
    return dialog;
  }
  TASearchDialog& OpenReplace(const char* text, const char* with) {
    W.Page->ShowReplaceDialog();
    TASearchDialog& dialog = W.Page->ReplaceDialog();
    dialog.FindEdit().setText(QLatin1String(text));
    dialog.ReplaceEdit()->setText(QLatin1String(with));
    return dialog;
  }
  int SelStart() const { return W.Editor().textCursor().selectionStart(); }
  int SelLength() const {
    const QTextCursor c = W.Editor().textCursor();
    return c.selectionEnd() - c.selectionStart();
  }

  TSourceWorld W;
};

TEST_F(SourceSearchTest, FindSelectsTheNextHitAndClosesTheDialog) {
  TASearchDialog& dialog = OpenFind("cat");
  EXPECT_TRUE(dialog.isVisible());
  W.PutCaret(1);
  QTest::mouseClick(&dialog.FindNextButton(), Qt::LeftButton);
  EXPECT_EQ(SelStart(), 8);
  EXPECT_EQ(SelLength(), 3);
  EXPECT_FALSE(dialog.isVisible());
  // The next search starts right after the selection.
  OpenFind("cat");
  QTest::mouseClick(&dialog.FindNextButton(), Qt::LeftButton);
  EXPECT_EQ(SelStart(), 12);
  EXPECT_TRUE(W.Ui.Shown.empty());
}

TEST_F(SourceSearchTest, FindAfterTheLastOccurrenceReportsNotFound) {
  TASearchDialog& dialog = OpenFind("cat");
  W.PutCaret(static_cast<int>(W.EditorText().size()) - 2);
  W.Ui.Answer(TMsgResult::OK);
  QTest::mouseClick(&dialog.FindNextButton(), Qt::LeftButton);
  EXPECT_EQ(W.Ui.Texts(), std::vector<std::string>{"Search string 'cat' not found"});
  EXPECT_EQ(SelLength(), 0);
  EXPECT_FALSE(dialog.isVisible());
}

TEST_F(SourceSearchTest, MatchCaseAndWholeWord) {
  struct TCase {
    bool MatchCase;
    bool WholeWord;
    std::vector<int> Hits;
  };
  W.Open("Cat concat cat CAT");
  const std::vector<TCase> cases = {
      {false, false, {0, 7, 11, 15}},
      {true, false, {7, 11}},
      {false, true, {0, 11, 15}},
      {true, true, {11}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.MatchCase ? "case " : "") + (c.WholeWord ? "word" : ""));
    W.PutCaret(0);
    TSourceSearch search(W.Editor());
    TSearchOptions options;
    options.FindText = QStringLiteral("cat");
    options.MatchCase = c.MatchCase;
    options.WholeWord = c.WholeWord;
    std::vector<int> hits;
    while (search.FindNext(options)) hits.push_back(SelStart());
    EXPECT_EQ(hits, c.Hits);
  }
}

TEST_F(SourceSearchTest, FindAndReplaceDoNothingOnTheImagesPage) {
  TASearchDialog& dialog = OpenFind("cat");
  W.ClickTab(TSourceWorld::ImagesTab);
  W.PutCaret(0);
  QTest::mouseClick(&dialog.FindNextButton(), Qt::LeftButton);
  EXPECT_EQ(SelLength(), 0);
  dialog.close();
  W.Page->ShowFindDialog();
  W.Page->ShowReplaceDialog();
  EXPECT_FALSE(W.Page->FindDialog().isVisible());
  EXPECT_FALSE(W.Page->ReplaceDialog().isVisible());
  EXPECT_TRUE(W.Ui.Shown.empty());
}

TEST_F(SourceSearchTest, ReplaceAllAnsweredYesYesAllCountsOnlyThoseAfterAll) {
  W.Open("a cat, a cat, a cat, a cat, a cat.");
  W.PutCaret(0);
  TASearchDialog& dialog = OpenReplace("cat", "dog");
  W.Ui.Answer(TMsgResult::Yes).Answer(TMsgResult::Yes).Answer(TMsgResult::All).Answer(
      TMsgResult::OK);
  QTest::mouseClick(dialog.ReplaceAllButton(), Qt::LeftButton);
  EXPECT_EQ(W.EditorText(), QStringLiteral("a dog, a dog, a dog, a dog, a dog."));
  EXPECT_EQ(W.Page->GetText(), "a dog, a dog, a dog, a dog, a dog.");
  const std::string ask = "Replace this occurrence of 'cat' ?";
  EXPECT_EQ(W.Ui.Texts(), (std::vector<std::string>{ask, ask, ask,
                                                     "This occurrence was replaced 2 times"}));
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_TRUE(W.Page->Modified());
}

TEST_F(SourceSearchTest, ReplaceAllFromTheAnswerAllIsOneEditThatOneUndoTakesBack) {
  W.Open("a cat, a cat, a cat, a cat.");
  W.PutCaret(0);
  TASearchDialog& dialog = OpenReplace("cat", "dog");
  W.Ui.Answer(TMsgResult::Yes).Answer(TMsgResult::All).Answer(TMsgResult::OK);
  QTest::mouseClick(dialog.ReplaceAllButton(), Qt::LeftButton);
  EXPECT_EQ(W.EditorText(), QStringLiteral("a dog, a dog, a dog, a dog."));
  EXPECT_EQ(W.Ui.Texts().back(), "This occurrence was replaced 2 times");
  // The caret stands after the last replacement.
  EXPECT_EQ(W.Editor().textCursor().position(), W.EditorText().lastIndexOf(u"dog") + 3);
  W.Page->Undo();
  EXPECT_EQ(W.EditorText(), QStringLiteral("a dog, a cat, a cat, a cat."));
  W.Page->Undo();
  EXPECT_EQ(W.EditorText(), QStringLiteral("a cat, a cat, a cat, a cat."));
}

TEST_F(SourceSearchTest, ReplaceAllAnswersAndTheirEnds) {
  struct TCase {
    const char* Name;
    std::vector<TMsgResult> Answers;
    const char* Result;
    const char* LastMessage;
  };
  const std::string ask = "Replace this occurrence of 'Cat' ?";
  const std::vector<TCase> cases = {
      {"Yes to every one", {TMsgResult::Yes, TMsgResult::Yes, TMsgResult::Yes, TMsgResult::OK},
       "dog dog dog", "Search string 'cat' not found"},
      {"No, Yes, then Cancel", {TMsgResult::No, TMsgResult::Yes, TMsgResult::Cancel},
       "Cat dog Cat", nullptr},
      {"All at once", {TMsgResult::All, TMsgResult::OK}, "dog dog dog",
       "This occurrence was replaced 2 times"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    W.Open("Cat Cat Cat");
    W.PutCaret(0);
    TASearchDialog& dialog = OpenReplace("cat", "dog");
    for (TMsgResult answer : c.Answers) W.Ui.Answer(answer);
    W.Ui.Shown.clear();
    QTest::mouseClick(dialog.ReplaceAllButton(), Qt::LeftButton);
    EXPECT_EQ(W.EditorText(), QLatin1String(c.Result));
    ASSERT_FALSE(W.Ui.Shown.empty());
    EXPECT_EQ(W.Ui.Shown.front().Text, ask);
    if (c.LastMessage)
      EXPECT_EQ(W.Ui.Shown.back().Text, c.LastMessage);
    else
      EXPECT_EQ(W.Ui.Shown.back().Text, ask);
    EXPECT_FALSE(dialog.isVisible());
  }
}

TEST_F(SourceSearchTest, ReplaceHandlesOneOccurrenceAndCloses) {
  W.PutCaret(0);
  TASearchDialog& dialog = OpenReplace("cat", "cow");
  W.Ui.Answer(TMsgResult::Yes);
  QTest::mouseClick(dialog.ReplaceButton(), Qt::LeftButton);
  EXPECT_EQ(W.EditorText(), QStringLiteral("cow dog cat\ncat concat\ncat"));
  EXPECT_EQ(W.Ui.Texts(), std::vector<std::string>{"Replace this occurrence of 'cat' ?"});
  EXPECT_FALSE(dialog.isVisible());
  // The caret stands after the inserted text.
  EXPECT_EQ(W.Editor().textCursor().position(), 3);

  // No: the hit stays selected, nothing replaced.
  OpenReplace("cat", "cow");
  W.Ui.Answer(TMsgResult::No);
  QTest::mouseClick(dialog.ReplaceButton(), Qt::LeftButton);
  EXPECT_EQ(SelStart(), 8);
  EXPECT_EQ(SelLength(), 3);
  EXPECT_EQ(W.EditorText(), QStringLiteral("cow dog cat\ncat concat\ncat"));
}

TEST_F(SourceSearchTest, AReplacementThatHoldsTheFindTextIsNotFoundAgain) {
  W.Open("ab ab");
  W.PutCaret(0);
  TASearchDialog& dialog = OpenReplace("ab", "abab");
  W.Ui.Answer(TMsgResult::All).Answer(TMsgResult::OK);
  QTest::mouseClick(dialog.ReplaceAllButton(), Qt::LeftButton);
  EXPECT_EQ(W.EditorText(), QStringLiteral("abab abab"));
  EXPECT_EQ(W.Ui.Texts().back(), "This occurrence was replaced 1 times");
}

TEST_F(SourceSearchTest, ButtonsWaitForAFindText) {
  TASearchDialog& dialog = OpenReplace("", "x");
  EXPECT_FALSE(dialog.FindNextButton().isEnabled());
  EXPECT_FALSE(dialog.ReplaceButton()->isEnabled());
  EXPECT_FALSE(dialog.ReplaceAllButton()->isEnabled());
  QTest::keyClicks(&dialog.FindEdit(), "c");
  EXPECT_TRUE(dialog.ReplaceAllButton()->isEnabled());
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Replace"));
  EXPECT_EQ(W.Page->FindDialog().windowTitle(), QStringLiteral("Find"));
  EXPECT_FALSE(dialog.isModal());
}

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>

#include <ostream>
#include <string>
#include <vector>

#include "ModalDriver.h"
#include "platform/QtMessageUi.h"

namespace zonemap {
namespace {

using test::WhenModal;

// The button of the box whose text (without its access key) is caption.
QAbstractButton* ButtonNamed(QMessageBox& box, const QString& caption) {
  for (QAbstractButton* button : box.buttons())
    if (button->text().remove(QLatin1Char('&')) == caption) return button;
  return nullptr;
}

struct TAnswerCase {
  const char* Name;
  TMsgButtons Buttons;
  const char* Press;  // a button's caption, or nullptr to close the box
  TMsgResult Expected;
  friend void PrintTo(const TAnswerCase& c, std::ostream* os) { *os << c.Name; }
};

class QtMessageUiAnswers : public ::testing::TestWithParam<TAnswerCase> {};

TEST_P(QtMessageUiAnswers, ReturnsTheButtonThatClosedTheBox) {
  const TAnswerCase& c = GetParam();
  TQtMessageUi ui;
  QStringList shown;
  WhenModal<QMessageBox>([&](QMessageBox& box) {
    for (QAbstractButton* button : box.buttons()) shown << button->text().remove(QLatin1Char('&'));
    if (!c.Press) {
      box.close();
      return;
    }
    QAbstractButton* button = ButtonNamed(box, QString::fromLatin1(c.Press));
    ASSERT_TRUE(button) << c.Press;
    button->click();
  });
  TMessageRequest request;
  request.Text = "Question?";
  request.Kind = TMsgKind::Confirmation;
  request.Buttons = c.Buttons;
  EXPECT_EQ(ui.Show(request), c.Expected);
  EXPECT_EQ(shown.size(), std::popcount(c.Buttons)) << shown.join(',').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, QtMessageUiAnswers,
    ::testing::Values(
        TAnswerCase{"Ok", mbOK, "OK", TMsgResult::OK},
        TAnswerCase{"Yes", mbYes | mbNo, "Yes", TMsgResult::Yes},
        TAnswerCase{"No", mbYes | mbNo | mbCancel, "No", TMsgResult::No},
        TAnswerCase{"Cancel", mbYes | mbNo | mbCancel, "Cancel", TMsgResult::Cancel},
        TAnswerCase{"All", mbYes | mbNo | mbCancel | mbAll, "All", TMsgResult::All},
        // The close box: Cancel for a question, even one without a Cancel button.
        TAnswerCase{"ClosedQuestion", mbYes | mbNo, nullptr, TMsgResult::Cancel},
        TAnswerCase{"ClosedNotice", mbOK | mbHelp, nullptr, TMsgResult::OK}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(QtMessageUi, EachKindShowsItsIconAndCaptionAndThePlainText) {
  struct TKindCase {
    TMsgKind Kind;
    QMessageBox::Icon Icon;
    QString Caption;
  };
  const std::vector<TKindCase> kinds{
      {TMsgKind::Information, QMessageBox::Information, "Information"},
      {TMsgKind::Warning, QMessageBox::Warning, "Warning"},
      {TMsgKind::Error, QMessageBox::Critical, "Error"},
      {TMsgKind::Confirmation, QMessageBox::Question, "Confirm"},
      {TMsgKind::Plain, QMessageBox::NoIcon, QApplication::applicationDisplayName()}};
  for (const TKindCase& kind : kinds) {
    TQtMessageUi ui;
    QMessageBox::Icon icon{};
    QString caption, text;
    Qt::TextFormat format{};
    WhenModal<QMessageBox>([&](QMessageBox& box) {
      icon = box.icon();
      caption = box.windowTitle();
      text = box.text();
      format = box.textFormat();
      box.buttons().constFirst()->click();
    });
    TMessageRequest request;
    request.Text = "Cannot find tag \"<BODY>\"\r\nInsert this tag";
    request.Kind = kind.Kind;
    ui.Show(request);
    EXPECT_EQ(icon, kind.Icon);
    EXPECT_EQ(caption, kind.Caption);
    EXPECT_EQ(text, "Cannot find tag \"<BODY>\"\nInsert this tag");
    EXPECT_EQ(format, Qt::PlainText);
  }
}

TEST(QtMessageUi, CheckBoxUnderTheTextIsWrittenBackWhateverCloses) {
  for (const bool closeByBox : {false, true}) {
    TQtMessageUi ui;
    bool flag = false;
    QString checkText, text;
    WhenModal<QMessageBox>([&](QMessageBox& box) {
      ASSERT_TRUE(box.checkBox());
      checkText = box.checkBox()->text();
      text = box.text();
      EXPECT_FALSE(box.checkBox()->isChecked());
      box.checkBox()->setChecked(true);
      if (closeByBox)
        box.close();
      else
        ButtonNamed(box, "No")->click();
    });
    TMessageRequest request;
    request.Text = "Do you want to overwrite existing file a.html ?\r\n\r\n\r\n";
    request.Kind = TMsgKind::Confirmation;
    request.Buttons = mbYes | mbNo;
    request.CheckText = "Don't show this message again on this file";
    request.CheckFlag = &flag;
    EXPECT_EQ(ui.Show(request), closeByBox ? TMsgResult::Cancel : TMsgResult::No);
    EXPECT_TRUE(flag);
    EXPECT_EQ(checkText, "Don't show this message again on this file");
    EXPECT_EQ(text, "Do you want to overwrite existing file a.html ?");
  }

  // A set flag shows as a ticked box, and unticking it clears the flag.
  TQtMessageUi ui;
  bool flag = true;
  bool wasChecked = false;
  WhenModal<QMessageBox>([&](QMessageBox& box) {
    wasChecked = box.checkBox()->isChecked();
    box.checkBox()->setChecked(false);
    ButtonNamed(box, "OK")->click();
  });
  TMessageRequest request;
  request.Text = "Do not edit tags";
  request.CheckText = "Don't show this message again";
  request.CheckFlag = &flag;
  ui.Show(request);
  EXPECT_TRUE(wasChecked);
  EXPECT_FALSE(flag);
}

TEST(QtMessageUi, HelpShowsTheTopicAndLeavesTheMessageOpen) {
  TQtMessageUi ui;
  std::vector<std::pair<std::string, int>> topics;
  ui.OnHelp = [&](const std::string& file, int topic) { topics.emplace_back(file, topic); };
  bool openAfterHelp = false;
  WhenModal<QMessageBox>([&](QMessageBox& box) {
    ButtonNamed(box, "Help")->click();
    ButtonNamed(box, "Help")->click();
    openAfterHelp = box.isVisible();
    ButtonNamed(box, "OK")->click();
  });
  TMessageRequest request;
  request.Text = "Error using double quotes";
  request.Kind = TMsgKind::Warning;
  request.Buttons = mbOK | mbHelp;
  request.HelpTopic = 43;
  request.HelpFile = "Other.hlp";
  EXPECT_EQ(ui.Show(request), TMsgResult::OK);
  EXPECT_TRUE(openAfterHelp);
  EXPECT_EQ(topics, (std::vector<std::pair<std::string, int>>{{"Other.hlp", 43}, {"Other.hlp", 43}}));
}

TEST(QtMessageUi, APlaceGivenIsKept) {
  TQtMessageUi ui;
  QPoint place;
  WhenModal<QMessageBox>([&](QMessageBox& box) {
    place = box.pos();
    box.buttons().constFirst()->click();
  });
  TMessageRequest request;
  request.Text = "Here";
  request.Left = 40;
  request.Top = 30;
  ui.Show(request);
  EXPECT_EQ(place, QPoint(40, 30));
}

}  // namespace
}  // namespace zonemap

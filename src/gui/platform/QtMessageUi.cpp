#include "platform/QtMessageUi.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>

#include <utility>
#include <vector>

#include "platform/QtText.h"

namespace zonemap {

namespace {

// Knows whether it was closed by its close box rather than by a button: Qt would
// otherwise count the close as a press of the box's escape button (No in a Yes/No
// question), where the core expects Cancel.
class TMessageBox final : public QMessageBox {
public:
  using QMessageBox::QMessageBox;
  bool ClosedByBox = false;

protected:
  void closeEvent(QCloseEvent* event) override {
    ClosedByBox = true;
    QDialog::closeEvent(event);
  }
};

QMessageBox::Icon IconOf(TMsgKind kind) {
  switch (kind) {
    case TMsgKind::Information: return QMessageBox::Information;
    case TMsgKind::Warning: return QMessageBox::Warning;
    case TMsgKind::Error: return QMessageBox::Critical;
    case TMsgKind::Confirmation: return QMessageBox::Question;
    case TMsgKind::Plain: break;
  }
  return QMessageBox::NoIcon;
}

QString CaptionOf(TMsgKind kind) {
  switch (kind) {
    case TMsgKind::Information: return QStringLiteral("Information");
    case TMsgKind::Warning: return QStringLiteral("Warning");
    case TMsgKind::Error: return QStringLiteral("Error");
    case TMsgKind::Confirmation: return QStringLiteral("Confirm");
    case TMsgKind::Plain: break;
  }
  return QGuiApplication::applicationDisplayName();
}

QString MessageText(const TMessageRequest& request) {
  QString text = ToQString(request.Text);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  // The empty lines after the text make room for the check box where a dialog places
  // it over them; Qt lays the check box out under the text by itself.
  if (!request.CheckText.empty())
    while (text.endsWith(QLatin1Char('\n'))) text.chop(1);
  return text;
}

}  // namespace

TQtMessageUi::TQtMessageUi(QWidget* owner) : Owner_(owner) {}

TMsgResult TQtMessageUi::Show(const TMessageRequest& request) {
  TMessageBox box(Owner_.data());
  box.setIcon(IconOf(request.Kind));
  box.setWindowTitle(CaptionOf(request.Kind));
  // Messages quote tags such as <IMG>; they are never markup.
  box.setTextFormat(Qt::PlainText);
  box.setText(MessageText(request));

  std::vector<std::pair<QAbstractButton*, TMsgResult>> answers;
  const TMsgButtons buttons = request.Buttons ? request.Buttons : TMsgButtons{mbOK};
  const auto add = [&](TMsgButton button, QMessageBox::StandardButton standard, TMsgResult result) {
    if (buttons & button) answers.emplace_back(box.addButton(standard), result);
  };
  add(mbOK, QMessageBox::Ok, TMsgResult::OK);
  add(mbYes, QMessageBox::Yes, TMsgResult::Yes);
  add(mbNo, QMessageBox::No, TMsgResult::No);
  add(mbCancel, QMessageBox::Cancel, TMsgResult::Cancel);
  if (buttons & mbAll)
    answers.emplace_back(box.addButton(QStringLiteral("&All"), QMessageBox::AcceptRole),
                         TMsgResult::All);
  if (buttons & mbHelp) {
    QPushButton* help = box.addButton(QMessageBox::Help);
    // Every button of a message box closes it; Help must not, so it is cut off from the
    // box and only shows its topic.
    if (auto* row = box.findChild<QDialogButtonBox*>())
      QObject::disconnect(help, &QAbstractButton::clicked, row, nullptr);
    const std::string helpFile = request.HelpFile;
    const int topic = request.HelpTopic;
    QObject::connect(help, &QAbstractButton::clicked, &box, [this, helpFile, topic] {
      if (OnHelp) OnHelp(helpFile, topic);
    });
  }

  QCheckBox* check = nullptr;
  if (!request.CheckText.empty()) {
    check = new QCheckBox(ToQString(request.CheckText));
    check->setChecked(request.CheckFlag && *request.CheckFlag);
    box.setCheckBox(check);
  }
  if (request.Left >= 0 && request.Top >= 0) box.move(request.Left, request.Top);

  box.exec();

  if (check && request.CheckFlag) *request.CheckFlag = check->isChecked();
  if (!box.ClosedByBox)
    for (const auto& [button, result] : answers)
      if (box.clickedButton() == button) return result;
  const TMsgButtons questions = mbYes | mbNo | mbCancel | mbAll;
  return (buttons & questions) ? TMsgResult::Cancel : TMsgResult::OK;
}

}  // namespace zonemap

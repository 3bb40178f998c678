/*
 * Asks for the help language and stores it as 1 for English or 2 for Russian, where 0 means that
 * none has been chosen. ShowAtStart opens the dialog only on 0, and OkClick is the one place that
 * stores an answer.
 */
#include "dialogs/HelpLang.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "dialogs/DialogFrame.h"
#include "shell/State.h"

namespace zonemap {

TAHelpLang::TAHelpLang(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("HelpLangForm"));
  setWindowTitle(QStringLiteral("Selecting Help Language"));
  FixDialogFrame(*this, 247, 169, false);

  English_ = new QRadioButton(QStringLiteral("English"), this);
  English_->setObjectName(QStringLiteral("English"));
  // One button is checked from the start, so Ok has an answer even when the user touches neither.
  English_->setChecked(true);
  Russian_ = new QRadioButton(QStringLiteral("Russian"), this);
  Russian_->setObjectName(QStringLiteral("Russian"));
  Ok_ = new QPushButton(QStringLiteral("Ok"), this);
  Ok_->setObjectName(QStringLiteral("Ok"));
  Ok_->setDefault(true);
  connect(Ok_, &QPushButton::clicked, this, &TAHelpLang::OkClick);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Select the language of the help-file :"), this));
  layout->addWidget(English_);
  layout->addWidget(Russian_);
  layout->addStretch(1);
  layout->addWidget(Ok_, 0, Qt::AlignHCenter);

  CentreOnScreen(*this);
}

bool TAHelpLang::Show() { return exec() == QDialog::Accepted; }

bool TAHelpLang::ShowAtStart() {
  if (State().HelpLang != 0) return false;
  // The result is dropped: the caller learns that the dialog was shown, not that a language was
  // chosen.
  Show();
  return true;
}

void TAHelpLang::OkClick() {
  // Stored before accept, so the setting is in place when Show returns.
  State().SetHelpLang(English_->isChecked() ? 1 : 2);
  accept();
}

}  // namespace zonemap

/*
 * Builds the whole dialog once in the constructor, filling labels, links and a button from the
 * product constants and stacking them in one vertical layout; Show then only runs the modal loop.
 * The widgets belong to the dialog through Qt's parent ownership, so the member pointers must not
 * be deleted.
 */
#include "dialogs/About.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/DialogFrame.h"
#include "dialogs/LinkLabel.h"
#include "dialogs/ProgramIcon.h"
#include "platform/QtText.h"
#include "shell/Product.h"

namespace zonemap {

TAAbout::TAAbout(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(QStringLiteral("About ") + ToQString(ProductName));
  FixDialogFrame(*this, 334, 368, false);

  auto* icon = new QLabel(this);
  icon->setPixmap(ProgramIconPixmap(32));
  auto* name = new QLabel(ToQString(ProductName), this);
  QFont big = name->font();
  big.setPointSize(big.pointSize() + 8);
  big.setBold(true);
  name->setFont(big);
  // Created without a parent; addLayout below hands it to the main layout, which then owns it.
  auto* head = new QHBoxLayout;
  head->addWidget(icon);
  head->addWidget(name, 1);

  auto* subtitle = new QLabel(QStringLiteral("Client-side image map editor"), this);
  auto* version = new QLabel(ToQString(VersionLine), this);
  version->setObjectName(QStringLiteral("Version"));
  auto* credits = new QLabel(ToQString(CreditsText), this);
  credits->setObjectName(QStringLiteral("Credits"));
  credits->setWordWrap(true);

  Mail_ = TLinkLabel::MailLink(std::string(ContactAddress), this);
  Mail_->setObjectName(QStringLiteral("Mail"));
  // The bound matches the size of Credit_, and Credits must hold at least as many entries. Object
  // names count from 1, so index 0 becomes "Credit1".
  for (int i = 0; i < 2; ++i) {
    const TCredit& credit = Credits[static_cast<std::size_t>(i)];
    Credit_[i] = new TLinkLabel(std::string(credit.Text), std::string(credit.Address),
                                std::string(credit.Address), this);
    Credit_[i]->setObjectName(QStringLiteral("Credit%1").arg(i + 1));
  }

  OkButton_ = new QPushButton(QStringLiteral("OK"), this);
  OkButton_->setObjectName(QStringLiteral("OkButton"));
  OkButton_->setDefault(true);
  connect(OkButton_, &QPushButton::clicked, this, &QDialog::accept);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(head);
  layout->addWidget(subtitle);
  layout->addWidget(version);
  layout->addSpacing(8);
  layout->addWidget(credits);
  layout->addWidget(Credit_[0]);
  layout->addWidget(Credit_[1]);
  layout->addSpacing(8);
  layout->addWidget(Mail_);
  // Takes up the spare height, which keeps the button at the bottom edge.
  layout->addStretch(1);
  layout->addWidget(OkButton_, 0, Qt::AlignHCenter);

  CentreOnScreen(*this);
}

// Blocks until the dialog is closed; the result code is dropped because there is nothing to
// confirm.
void TAAbout::Show() { exec(); }

}  // namespace zonemap

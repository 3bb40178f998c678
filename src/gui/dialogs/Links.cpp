/*
 * Builds a window with a heading panel, three captioned link labels, a note and one button. The
 * constructor makes everything and keeps pointers to the links and the button; after that the
 * labels handle their own clicks. Show merely runs the finished window, so it can be called
 * repeatedly.
 */
#include "dialogs/Links.h"

#include <QFrame>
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

TALinks::TALinks(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("LinksForm"));
  setWindowTitle(QStringLiteral("Links"));
  // Sizeable, unlike the other dialogs.
  resize(416, 328);

  auto* panel = new QFrame(this);
  panel->setFrameShape(QFrame::StyledPanel);
  auto* icon = new QLabel(panel);
  icon->setPixmap(ProgramIconPixmap(32));
  auto* title = new QLabel(ToQString(ProductName) + QStringLiteral(" on the Internet"), panel);
  QFont big = title->font();
  // Grows from the label's own font, so the title follows the desktop's text size: 9 points become
  // 13.
  big.setPointSize(big.pointSize() + 4);
  big.setBold(true);
  title->setFont(big);
  auto* head = new QHBoxLayout(panel);
  head->addWidget(icon);
  head->addWidget(title, 1);

  Download_ = TLinkLabel::WebLink(std::string(DownloadAddress), this);
  Download_->setObjectName(QStringLiteral("Download"));
  // The label names the site; a click goes straight to the page with the map.
  Ecology_ = new TLinkLabel(std::string(ExampleSiteText), std::string(ExampleMapAddress),
                            std::string(ExampleMapAddress), this);
  Ecology_->setObjectName(QStringLiteral("Ecology"));
  Mailto_ = TLinkLabel::MailLink(std::string(ContactAddress), this);
  Mailto_->setObjectName(QStringLiteral("mailto"));

  Ok_ = new QPushButton(QStringLiteral("&Ok"), this);
  Ok_->setObjectName(QStringLiteral("Ok"));
  Ok_->setDefault(true);
  // Closing through accept hides the dialog and ends exec; the widgets stay for the next Show.
  connect(Ok_, &QPushButton::clicked, this, &QDialog::accept);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(panel);
  layout->addWidget(new QLabel(QStringLiteral("The latest version of the program:"), this));
  layout->addWidget(Download_);
  layout->addWidget(new QLabel(QStringLiteral("A site with a map made with the program:"), this));
  layout->addWidget(Ecology_);
  layout->addWidget(new QLabel(QStringLiteral("Questions, wishes and bug reports:"), this));
  layout->addWidget(Mailto_);
  // The stretch takes the surplus height when the user enlarges the window, which keeps the note
  // and the button at the bottom.
  layout->addStretch(1);
  layout->addWidget(
      new QLabel(QStringLiteral("NOTE: When you click a link the program tries to start browser "), this));
  layout->addWidget(new QLabel(QStringLiteral("and puts address to the clipboard."), this));
  layout->addWidget(Ok_, 0, Qt::AlignHCenter);

  CentreOnScreen(*this);
}

// The result of exec is dropped because there is nothing to take over, whichever way the window
// closes.
void TALinks::Show() { exec(); }

}  // namespace zonemap

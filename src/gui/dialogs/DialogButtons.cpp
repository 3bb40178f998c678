#include "dialogs/DialogButtons.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

#include "help/Help.h"

namespace zonemap {

TDialogButtons MakeDialogButtons(QDialog& dialog, int helpTopic) {
  // Without a parent until the row goes into the dialog's layout, so that they come
  // after the dialog's other controls in the tab order.
  TDialogButtons buttons;
  buttons.Ok = new QPushButton(QStringLiteral("&Ok"));
  buttons.Ok->setObjectName(QStringLiteral("OkButton"));
  buttons.Ok->setDefault(true);
  buttons.Cancel = new QPushButton(QStringLiteral("&Cancel"));
  buttons.Cancel->setObjectName(QStringLiteral("CancelButton"));
  buttons.Help = new QPushButton(QStringLiteral("&Help"));
  buttons.Help->setObjectName(QStringLiteral("HelpButton"));
  QObject::connect(buttons.Help, &QPushButton::clicked, &dialog,
                   [helpTopic] { ShowHelpTopic(helpTopic); });
  InstallHelpKey(&dialog, helpTopic);

  buttons.Row = new QHBoxLayout;
  buttons.Row->addStretch(1);
  buttons.Row->addWidget(buttons.Ok);
  buttons.Row->addWidget(buttons.Cancel);
  buttons.Row->addWidget(buttons.Help);
  return buttons;
}

}  // namespace zonemap

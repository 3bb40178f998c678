#pragma once
// The row of buttons under the settings dialogs: "&Ok" (the default), "&Cancel" and
// "&Help" on the right. Help and F1 open the dialog's help topic; what Ok and Cancel do
// is the dialog's own, so the caller connects them.

class QDialog;
class QHBoxLayout;
class QPushButton;

namespace zonemap {

struct TDialogButtons {
  QPushButton* Ok = nullptr;
  QPushButton* Cancel = nullptr;
  QPushButton* Help = nullptr;
  // The three after a stretch; the dialog's layout takes it, and with it the buttons.
  QHBoxLayout* Row = nullptr;
};

TDialogButtons MakeDialogButtons(QDialog& dialog, int helpTopic);

}  // namespace zonemap

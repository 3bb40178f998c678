#pragma once
// TAHelpLang: "Selecting Help Language", shown at start-up while no help language has
// been chosen. OK sets the language in the settings (and with it the help file);
// closing the window with its close box chooses nothing, so it comes again at the
// next start.

#include <QDialog>

class QPushButton;
class QRadioButton;

namespace zonemap {

class TAHelpLang final : public QDialog {
  Q_OBJECT

public:
  explicit TAHelpLang(QWidget* parent = nullptr);

  // Modal; true when "Ok" chose a language.
  bool Show();
  // Shows the dialog when the settings hold no language yet (HelpLang 0); true when it
  // was shown.
  bool ShowAtStart();

  QRadioButton& English() const { return *English_; }
  QRadioButton& Russian() const { return *Russian_; }
  QPushButton& Ok() const { return *Ok_; }

private:
  void OkClick();

  QRadioButton* English_ = nullptr;
  QRadioButton* Russian_ = nullptr;
  QPushButton* Ok_ = nullptr;
};

}  // namespace zonemap

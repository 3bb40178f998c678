#pragma once
// TAAbout: the "About Zonemap" window of the Help menu — the program's name, what it
// is, its version, the credits and three links (the contact address and two credited
// pages). It keeps no state; made once and shown modally as often as asked.

#include <QDialog>

class QPushButton;

namespace zonemap {

class TLinkLabel;

class TAAbout final : public QDialog {
  Q_OBJECT

public:
  explicit TAAbout(QWidget* parent = nullptr);

  // Modal until "OK" or the close box.
  void Show();

  TLinkLabel& MailLabel() const { return *Mail_; }
  TLinkLabel& CreditLabel(int i) const { return *Credit_[i]; }
  QPushButton& OkButton() const { return *OkButton_; }

private:
  TLinkLabel* Mail_ = nullptr;
  TLinkLabel* Credit_[2] = {nullptr, nullptr};
  QPushButton* OkButton_ = nullptr;
};

}  // namespace zonemap

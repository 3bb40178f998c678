#pragma once
// TALinks: the "Links" window of the Help menu — the product's download page, a site
// with a map made with the program, and the contact address, each a link that opens
// with one click and is copied to the clipboard. It keeps no state; made once and shown
// modally as often as asked.

#include <QDialog>

class QPushButton;

namespace zonemap {

class TLinkLabel;

class TALinks final : public QDialog {
  Q_OBJECT

public:
  explicit TALinks(QWidget* parent = nullptr);

  // Modal until "&Ok" or the close box.
  void Show();

  TLinkLabel& Download() const { return *Download_; }
  TLinkLabel& Ecology() const { return *Ecology_; }
  TLinkLabel& Mailto() const { return *Mailto_; }
  QPushButton& Ok() const { return *Ok_; }

private:
  TLinkLabel* Download_ = nullptr;
  TLinkLabel* Ecology_ = nullptr;
  TLinkLabel* Mailto_ = nullptr;
  QPushButton* Ok_ = nullptr;
};

}  // namespace zonemap

#pragma once
// TLinkLabel: a label that stands for an address — blue, bold and underlined under a
// hand pointer, red while the mouse button is held on it. A click hands the address to
// the desktop shell and puts a text on the clipboard, so that the user can paste it
// when no browser or mail program starts. What the shell makes of it is not examined.

#include <QLabel>

#include <string>

namespace zonemap {

class TLinkLabel final : public QLabel {
  Q_OBJECT

public:
  // Shows text; a click opens target and puts clipText on the clipboard.
  TLinkLabel(const std::string& text, std::string target, std::string clipText,
             QWidget* parent = nullptr);
  // A web address shown, opened and copied as it stands.
  static TLinkLabel* WebLink(const std::string& address, QWidget* parent = nullptr);
  // An e-mail address shown and copied bare, opened with "mailto:".
  static TLinkLabel* MailLink(const std::string& address, QWidget* parent = nullptr);

  // What a click does.
  void Open() const;

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  void SetTextColor(Qt::GlobalColor color);

  std::string Target_;
  std::string ClipText_;
  bool Pressed_ = false;
};

}  // namespace zonemap

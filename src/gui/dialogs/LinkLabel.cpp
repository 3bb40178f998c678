/*
 * Gives a plain label the look and behaviour of a link, holding one string for the shell and
 * another for the clipboard. A left press only arms the label and turns it red; the release
 * disarms it and calls Open if the pointer is still inside.
 */
#include "dialogs/LinkLabel.h"

#include <QMouseEvent>

#include "platform/QtShell.h"
#include "platform/QtText.h"

namespace zonemap {

TLinkLabel::TLinkLabel(const std::string& text, std::string target, std::string clipText,
                       QWidget* parent)
    : QLabel(ToQString(text), parent), Target_(std::move(target)), ClipText_(std::move(clipText)) {
  QFont look = font();
  look.setBold(true);
  look.setUnderline(true);
  setFont(look);
  setCursor(Qt::PointingHandCursor);
  // The text is ours to colour; rich text would make Qt open links by itself.
  setTextFormat(Qt::PlainText);
  SetTextColor(Qt::blue);
}

// The one address serves as shown text, shell target and clipboard text.
TLinkLabel* TLinkLabel::WebLink(const std::string& address, QWidget* parent) {
  return new TLinkLabel(address, address, address, parent);
}

TLinkLabel* TLinkLabel::MailLink(const std::string& address, QWidget* parent) {
  return new TLinkLabel(address, "mailto:" + address, address, parent);
}

void TLinkLabel::Open() const {
  TQtShell::ShellOpen(Target_);
  TQtShell::SetClipboardText(ClipText_);
}

void TLinkLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QLabel::mousePressEvent(event);
  Pressed_ = true;
  SetTextColor(Qt::red);
}

void TLinkLabel::mouseReleaseEvent(QMouseEvent* event) {
  // A release without a press recorded here goes on to QLabel, so it neither opens the target nor
  // changes the colour.
  if (event->button() != Qt::LeftButton || !Pressed_) return QLabel::mouseReleaseEvent(event);
  Pressed_ = false;
  SetTextColor(Qt::blue);
  // A press dragged off the label and released elsewhere is no click.
  if (rect().contains(event->position().toPoint())) Open();
}

void TLinkLabel::SetTextColor(Qt::GlobalColor color) {
  // The palette is changed as a copy and set back, which is what makes the label repaint.
  QPalette colours = palette();
  colours.setColor(QPalette::WindowText, color);
  setPalette(colours);
}

}  // namespace zonemap

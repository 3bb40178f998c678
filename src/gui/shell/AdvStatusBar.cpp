/*
 * Builds the status bar from labels laid out left to right in the order of the AddPanel calls.
 * Text access goes through Panel, whose null result for a bad index makes reads empty and writes
 * harmless.
 */
#include "shell/AdvStatusBar.h"

#include <QLabel>

namespace zonemap {

TAdvStatusBar::TAdvStatusBar(QWidget* parent) : QStatusBar(parent) {
  // The panels are the whole bar; a size grip would eat into the last one.
  setSizeGripEnabled(false);
}

void TAdvStatusBar::AddPanel(int width) {
  auto* panel = new QLabel(this);
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Sunken);
  // Markup characters in a text are shown as typed.
  panel->setTextFormat(Qt::PlainText);
  if (width >= 0) {
    panel->setFixedWidth(width);
    addWidget(panel);
  } else {
    panel->setMinimumWidth(0);
    // Stretch 1 gives this panel the width the fixed ones leave.
    addWidget(panel, 1);
  }
  Panels_.push_back(panel);
}

QLabel* TAdvStatusBar::Panel(int index) const {
  return index >= 0 && index < PanelCount() ? Panels_[static_cast<std::size_t>(index)] : nullptr;
}

void TAdvStatusBar::SetPanelText(int index, const QString& text) {
  if (QLabel* panel = Panel(index)) panel->setText(text);
}

QString TAdvStatusBar::PanelText(int index) const {
  const QLabel* panel = Panel(index);
  return panel ? panel->text() : QString();
}

}  // namespace zonemap

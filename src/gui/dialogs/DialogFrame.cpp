#include "dialogs/DialogFrame.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace zonemap {

void FixDialogFrame(QWidget& dialog, int clientWidth, int clientHeight, bool stayOnTop) {
  Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
  if (stayOnTop) flags |= Qt::WindowStaysOnTopHint;
  dialog.setWindowFlags(flags);
  // Never smaller than what the laid-out contents need: with another font or scale a
  // fixed size would clip labels and fields.
  const QSize hint = dialog.layout() ? dialog.sizeHint() : QSize();
  dialog.setFixedSize(std::max(clientWidth, hint.width()), std::max(clientHeight, hint.height()));
}

void CentreOnScreen(QWidget& window) {
  QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  QRect frame = window.frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  window.move(frame.topLeft());
}

}  // namespace zonemap

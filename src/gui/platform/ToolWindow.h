#pragma once
// The tool windows (Area Inspector, Object List) belong to the main window. When the
// program ends, every window is closed after the main one has gone; such a close is not
// the user's close box and must not switch the window's setting off.

#include <QWidget>

namespace zonemap {

// True when the main window the tool window belongs to was shown and has been closed.
bool MainWindowClosed(const QWidget& toolWindow);

}  // namespace zonemap

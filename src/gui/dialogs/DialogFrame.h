#pragma once
// The frame the program's dialogs share: a fixed border around a client area of a given
// size, optionally above every other window, and a place in the middle of the screen.

class QWidget;

namespace zonemap {

// A fixed client size and a title bar with only the close box.
void FixDialogFrame(QWidget& dialog, int clientWidth, int clientHeight, bool stayOnTop);
// The middle of the screen the window is on (the primary one before it is shown).
void CentreOnScreen(QWidget& window);

}  // namespace zonemap

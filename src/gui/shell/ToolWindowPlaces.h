#pragma once
// Where the Area Inspector and the Object List open when the settings hold no place for
// them, as on a first start: in a column beside the main window, the inspector on top,
// so that they leave the picture free, which the Images page shows from its top-left
// corner. Later starts put them where the user left them.

#include <QRect>
#include <QSize>

namespace zonemap {

struct TToolWindowFrames {
  QRect Inspector;  // frames: title bar and borders included
  QRect List;
};

// mainFrame is the main window's frame, screen the part of its screen that windows may
// take, inspector and list the sizes of the two frames. The column stands right of the
// main window where the screen has room for it, else at the screen's right edge (each
// window's right side on it), over the main window's right part. Two windows taller
// than the screen below the main window's top share that height in the ratio of their
// own.
TToolWindowFrames ToolWindowsBeside(const QRect& mainFrame, const QRect& screen,
                                    const QSize& inspector, const QSize& list);

}  // namespace zonemap

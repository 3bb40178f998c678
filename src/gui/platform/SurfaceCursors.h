#pragma once
// The pointer shapes of the drawing surface: the program's own "Shape" (over a handle of
// the active area), "NullCross" (a drawing tool) and "Size" (over an area that can be
// moved), drawn here, and the platform's arrows for the rest.

#include <QCursor>

#include "platform/DrawingSurface.h"

namespace zonemap {

// Needs the application object; the program's shapes are drawn on first use.
QCursor SurfaceCursor(TCursorShape shape);

}  // namespace zonemap

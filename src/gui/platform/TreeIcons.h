#pragma once
// The icon list of the Object List tree, by the numbers the nodes give: 0 the document,
// 1 and 2 a map (active, not active), 3 and 4 a layer (active, not active), 5 a
// rectangle, 6 a circle, 7 a polygon. Drawn here, 16 by 16 pixels.

#include <QPixmap>

namespace zonemap {

inline constexpr int TreeIconCount = 8;

// An empty pixmap for a number outside the list. Needs the application object.
QPixmap TreeIcon(int index);

}  // namespace zonemap

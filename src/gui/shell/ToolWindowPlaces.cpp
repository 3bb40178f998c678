/*
 * Works out two frames from plain rectangles and sizes, without touching a window. The horizontal
 * place and the shared height are found separately, then put together.
 */
#include "shell/ToolWindowPlaces.h"

#include <algorithm>

namespace zonemap {

TToolWindowFrames ToolWindowsBeside(const QRect& mainFrame, const QRect& screen,
                                    const QSize& inspector, const QSize& list) {
  const int width = std::max(inspector.width(), list.width());
  // QRect's right() is the last column inside, so the column next to it is one more.
  const int beside = mainFrame.right() + 1;
  const bool besideFits = beside + width <= screen.right() + 1;
  // At the screen's edge each window keeps its right side there, whatever its width.
  const auto leftOf = [&](int windowWidth) {
    return besideFits ? beside : std::max(screen.left(), screen.right() + 1 - windowWidth);
  };

  const int top = std::clamp(mainFrame.top(), screen.top(), screen.bottom());
  const int room = screen.bottom() + 1 - top;
  int inspectorHeight = inspector.height();
  int listHeight = list.height();
  if (inspectorHeight + listHeight > room && inspectorHeight + listHeight > 0) {
    // With room for 600 and heights of 500 and 700, the inspector gets 600 * 500 / 1200 = 250. The
    // list takes the remainder, 350, so rounding leaves no gap.
    inspectorHeight = room * inspectorHeight / (inspector.height() + list.height());
    listHeight = room - inspectorHeight;
  }
  return {QRect(leftOf(inspector.width()), top, inspector.width(), inspectorHeight),
          QRect(leftOf(list.width()), top + inspectorHeight, list.width(), listHeight)};
}

}  // namespace zonemap

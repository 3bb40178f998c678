#include "shell/ToolWindowPlaces.h"

#include <algorithm>

namespace zonemap {

TToolWindowFrames ToolWindowsBeside(const QRect& mainFrame, const QRect& screen,
                                    const QSize& inspector, const QSize& list) {
  const int width = std::max(inspector.width(), list.width());
  const int beside = mainFrame.right() + 1;
  const int left = beside + width <= screen.right() + 1
                       ? beside
                       : std::max(screen.left(), screen.right() + 1 - width);

  const int top = std::clamp(mainFrame.top(), screen.top(), screen.bottom());
  const int room = screen.bottom() + 1 - top;
  int inspectorHeight = inspector.height();
  int listHeight = list.height();
  if (inspectorHeight + listHeight > room && inspectorHeight + listHeight > 0) {
    inspectorHeight = room * inspectorHeight / (inspector.height() + list.height());
    listHeight = room - inspectorHeight;
  }
  return {QRect(left, top, inspector.width(), inspectorHeight),
          QRect(left, top + inspectorHeight, list.width(), listHeight)};
}

}  // namespace zonemap

#include "shell/ScreenPlace.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace zonemap {

namespace {

// One axis: the size within 1 and the screen's, the start so that at least
// MinVisiblePart of the window (or all of a smaller one) stays on the screen. The sums
// are made wide, so that a hostile value cannot overflow them.
void HoldAxis(int& start, int& size, int screenStart, int screenSize) {
  const long long length = std::clamp<long long>(size, 1, std::max(screenSize, 1));
  const long long visible = std::min<long long>(length, MinVisiblePart);
  const long long first = static_cast<long long>(screenStart) - length + visible;
  const long long last = static_cast<long long>(screenStart) + screenSize - visible;
  start = static_cast<int>(std::clamp<long long>(start, first, std::max(first, last)));
  size = static_cast<int>(length);
}

}  // namespace

TWindowPlace HeldToScreen(const TWindowPlace& place, const QRect& screen) {
  TWindowPlace held = place;
  HoldAxis(held.Left, held.Width, screen.left(), screen.width());
  HoldAxis(held.Top, held.Height, screen.top(), screen.height());
  // The title bar is what the user drags a window back by: never above the screen.
  held.Top = std::max(held.Top, screen.top());
  return held;
}

TWindowPlace HeldToScreen(const TWindowPlace& place) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return place;
  return HeldToScreen(place, screen->availableVirtualGeometry());
}

}  // namespace zonemap

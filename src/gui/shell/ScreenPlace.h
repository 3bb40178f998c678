#pragma once
// A window place read from the settings file, held to the screen: whatever the file
// says, the window is never larger than the screen and always at least partly on it.

#include <QRect>

#include "platform/MainHooks.h"

namespace zonemap {

// The part of a window kept on the screen at least, in pixels across and down.
inline constexpr int MinVisiblePart = 40;

TWindowPlace HeldToScreen(const TWindowPlace& place, const QRect& screen);

// The same against the screens the desktop has now.
TWindowPlace HeldToScreen(const TWindowPlace& place);

}  // namespace zonemap

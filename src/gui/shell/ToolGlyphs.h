#pragma once
// The glyphs of the main window's tool-bar buttons, drawn here, 16 by 16 pixels.

#include <QIcon>

namespace zonemap {

enum class TToolGlyph {
  New,
  NewMap,
  Open,
  Save,
  SaveAll,
  Undo,
  Cut,
  Copy,
  Paste,
  Inspector,
  ObjectList,
  Arrow,
  Rectangle,
  Circle,
  Polygon,
  Help,
};

// Needs the application object.
QIcon ToolGlyph(TToolGlyph glyph);

}  // namespace zonemap

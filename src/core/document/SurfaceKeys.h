#pragma once
// The keys of the Images page with the Arrow tool, on the current map:
//
//   arrows            move the selected areas by 1 map pixel, with Shift by 10
//   Alt+arrows        move their right (Left, Right) or bottom (Up, Down) edge by 1, with
//                     Shift by 10; a circle's radius grows with Alt+Right
//   Tab, Shift+Tab    select the next / previous area of the map's visible layers
//   Home, End         select the first / last of them
//   Escape            clear the selection
//   Del, Backspace    remove the vertex of the selected polygon under the pointer
//
// Nothing happens while a mouse operation is in progress or with a drawing tool.

#include "model/Editing.h"

namespace zonemap {

class TMap;

enum class TSurfaceKey { Left, Right, Up, Down, Tab, Home, End, Escape, Delete, Backspace };

// True when the key did its work (or was refused with a message), false when the key
// has nothing to do here and may do what it does elsewhere.
bool SurfaceKeyDown(TMap& map, TSurfaceKey key, TShiftState shift);

// The vertex of the selected polygon under the pointer (the map's LastPointer), in a
// layer the mouse may work in; -1 when none.
int VertexUnderPointer(const TMap& map);
// The edge of the selected polygon under the pointer, likewise.
int EdgeUnderPointer(const TMap& map);
// A vertex of the selected polygon at the pointer on its edge, with the Arrow tool and
// no mouse operation in progress: what a double click there does. True when one was
// inserted; the press that follows the double click is then no new press.
bool InsertPointAtPointer(TMap& map);

}  // namespace zonemap

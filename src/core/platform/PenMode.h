#pragma once
// How the canvas pen combines with the pixels under it. A header of its own, so that the
// areas, which name the mode when they paint, need not include the whole canvas.

namespace zonemap {

// Copy: the pen colour replaces the pixel. NotXor: the pixel becomes the inverse of
// pen colour xor pixel, so a black pen inverts and a second drawing restores. Not:
// the pixel is inverted and the pen colour is ignored.
enum class TPenMode { Copy, NotXor, Not };

}  // namespace zonemap

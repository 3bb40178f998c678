// Draws the picture of the demo page, examples/demo/landscape.gif: a small landscape
// of plain shapes in a few palette colours, 400 by 300 pixels, written with the core's
// own GIF writer. Run it again only when the picture is to change (the first command
// is one line):
//
//   g++ -std=c++20 -Isrc/core scripts/demo/MakeDemoGif.cpp
//       build/default/src/core/libzonemap_core.a -lgif -ljpeg -o /tmp/make-demo-gif
//   /tmp/make-demo-gif examples/demo/landscape.gif

#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/GifWriter.h"
#include "platform/Picture.h"

#include "IndexedCanvas.h"

namespace {

using zonemap::TPicture;
using zonemap::TRgb;

enum : std::uint8_t { Sky, Sun, Hill, Field, Wall, Roof, Door, Window, Lake, Trunk, Leaves, Ink };

const std::vector<TRgb> Palette = {
    {150, 200, 240},  // Sky
    {255, 210, 40},   // Sun
    {70, 150, 60},    // Hill
    {120, 190, 80},   // Field
    {230, 220, 190},  // Wall
    {180, 50, 40},    // Roof
    {110, 70, 40},    // Door
    {90, 140, 200},   // Window
    {40, 100, 180},   // Lake
    {100, 60, 30},    // Trunk
    {30, 110, 40},    // Leaves
    {20, 20, 20},     // Ink
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s output.gif\n", argv[0]);
    return 2;
  }
  TPicture picture = TPicture::MakeIndexed(400, 300, Palette);
  TIndexedCanvas c{picture};
  c.Rect(0, 0, 399, 299, Sky);
  c.Disc(330, 60, 35, Sun);                                       // circle area
  c.Polygon({{0, 200}, {90, 120}, {170, 190}, {250, 110}, {399, 210}, {399, 299}, {0, 299}},
            Hill);                                                // polygon area
  c.Rect(0, 230, 399, 299, Field);
  c.Disc(300, 262, 22, Lake);                                     // circle area
  c.Rect(60, 170, 180, 260, Wall);                                // rectangle area
  c.Frame(60, 170, 180, 260, Ink);
  c.Polygon({{50, 172}, {120, 115}, {190, 172}}, Roof);           // polygon area
  c.Rect(105, 205, 135, 260, Door);                               // rectangle area
  c.Rect(72, 190, 96, 212, Window);
  c.Rect(145, 190, 169, 212, Window);
  c.Rect(222, 200, 232, 250, Trunk);
  c.Disc(227, 185, 25, Leaves);
  try {
    zonemap::SaveBitmapAsGif(picture, argv[1]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  return 0;
}

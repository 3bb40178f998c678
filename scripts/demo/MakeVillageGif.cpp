// Draws the second picture of the demo project, examples/demo/village.gif: the plan of
// a small village seen from above, 320 by 200 pixels in a few palette colours, written
// with the core's own GIF writer. Run it again only when the picture is to change (the
// first command is one line):
//
//   g++ -std=c++20 -Isrc/core scripts/demo/MakeVillageGif.cpp
//       build/default/src/core/libzonemap_core.a -lgif -ljpeg -o /tmp/make-village-gif
//   /tmp/make-village-gif examples/demo/village.gif

#include <cstdint>
#include <cstdio>
#include <exception>
#include <utility>
#include <vector>

#include "platform/GifWriter.h"
#include "platform/Picture.h"

#include "IndexedCanvas.h"

namespace {

using zonemap::TPicture;
using zonemap::TRgb;

enum : std::uint8_t { Grass, Road, Roof, Church, Square, Water, Park, Tree, Field, Ink };

const std::vector<TRgb> Palette = {
    {150, 200, 110},  // Grass
    {200, 190, 170},  // Road
    {190, 70, 50},    // Roof
    {120, 120, 140},  // Church
    {235, 215, 150},  // Square
    {70, 130, 200},   // Water
    {90, 160, 70},    // Park
    {40, 110, 50},    // Tree
    {220, 200, 90},   // Field
    {30, 30, 30},     // Ink
};

// The plan: the canvas, and a house as the plan shows one.
struct TPlan : TIndexedCanvas {
  void House(int l, int t, int r, int b) {
    Rect(l, t, r, b, Roof);
    Frame(l, t, r, b, Ink);
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s output.gif\n", argv[0]);
    return 2;
  }
  TPicture picture = TPicture::MakeIndexed(320, 200, Palette);
  TPlan plan{picture};
  plan.Rect(0, 0, 319, 199, Grass);
  plan.Rect(230, 0, 319, 70, Field);                           // the fields beyond the road
  plan.Rect(0, 92, 319, 107, Road);                            // the main street
  plan.Rect(152, 0, 167, 199, Road);                           // the cross street
  plan.Rect(110, 60, 209, 139, Square);                        // market square: rectangle area
  plan.Rect(152, 92, 167, 107, Square);
  plan.Frame(110, 60, 209, 139, Ink);
  plan.Rect(178, 20, 214, 50, Church);                         // church: rectangle area
  plan.Frame(178, 20, 214, 50, Ink);
  plan.Rect(194, 24, 198, 46, Ink);
  plan.Rect(186, 33, 206, 37, Ink);
  plan.Disc(60, 50, 28, Water);                                // pond: circle area
  plan.Disc(265, 155, 14, Water);                              // well: circle area
  plan.Disc(265, 155, 6, Ink);
  plan.Polygon({{10, 120}, {90, 118}, {120, 150}, {100, 190}, {20, 190}}, Park);  // park: polygon
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{
           {30, 140}, {55, 135}, {80, 140}, {40, 165}, {70, 170}, {95, 160}})
    plan.Disc(x, y, 7, Tree);
  plan.House(20, 8, 44, 26);
  plan.House(100, 10, 130, 40);
  plan.House(240, 112, 270, 132);
  plan.House(280, 112, 310, 132);
  plan.House(180, 150, 215, 185);
  try {
    zonemap::SaveBitmapAsGif(picture, argv[1]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  return 0;
}

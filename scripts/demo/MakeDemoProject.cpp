// Writes the demo project examples/demo/demo.zon with the program's own project writer:
// the demo page with a second picture (village.gif, drawn by MakeVillageGif.cpp) and its
// map, the areas sorted into layers of their own looks, one layer kept out of the page,
// guidelines on both maps and cutlines with cut settings on the landscape. Run it again
// when the page, the pictures or the project format change (the first command is one
// line):
//
//   g++ -std=c++20 -Isrc/core scripts/demo/MakeDemoProject.cpp
//       build/default/src/core/libzonemap_core.a -lgif -ljpeg -o /tmp/make-demo-project
//   /tmp/make-demo-project examples/demo

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <stdexcept>
#include <string>

#include "document/Doc.h"
#include "document/DocFiles.h"
#include "model/Area.h"
#include "model/Layer.h"
#include "model/Lines.h"
#include "model/Map.h"
#include "shell/State.h"
#include "shell/Utils.h"

namespace {

using namespace zonemap;

// The village's section of the page, put in after the landscape's map. The area for
// the fields is a draft: it goes to a layer that is not written into the page.
constexpr const char* VillageSection =
    "<H2>The village</H2>\n"
    "<P>The plan of the village below the hill: the market square, the church, the park,\n"
    "the pond and the well.</P>\n"
    "\n"
    "<IMG SRC=\"village.gif\" USEMAP=\"#village\" WIDTH=320 HEIGHT=200 BORDER=0 ALT=\"The village\">\n"
    "<MAP NAME=\"village\">\n"
    "    <AREA SHAPE=\"RECT\" COORDS=\"110,60,209,139\" HREF=\"#market\" ALT=\"The market square\" ID=\"Market\">\n"
    "    <AREA SHAPE=\"RECT\" COORDS=\"178,20,214,50\" HREF=\"#church\" ALT=\"The church\" ID=\"Church\">\n"
    "    <AREA SHAPE=\"POLY\" COORDS=\"10,120,90,118,120,150,100,190,20,190\" HREF=\"#park\" ALT=\"The park\" ID=\"Park\">\n"
    "    <AREA SHAPE=\"CIRCLE\" COORDS=\"60,50,28\" HREF=\"#village-pond\" ALT=\"The village pond\" ID=\"VillagePond\">\n"
    "    <AREA SHAPE=\"CIRCLE\" COORDS=\"265,155,14\" HREF=\"#well\" ALT=\"The well\" ID=\"Well\">\n"
    "    <AREA SHAPE=\"RECT\" COORDS=\"230,0,319,70\" HREF=\"#fields\" ALT=\"The fields\" ID=\"Fields\">\n"
    "</MAP>\n"
    "\n";

constexpr const char* VillageAnchors =
    "<H2><A NAME=\"market\">The market square</A></H2>\n"
    "<P>Market day is Saturday.</P>\n"
    "<H2><A NAME=\"church\">The church</A></H2>\n"
    "<P>Its bell rings at noon.</P>\n"
    "<H2><A NAME=\"park\">The park</A></H2>\n"
    "<P>Six old trees.</P>\n"
    "<H2><A NAME=\"village-pond\">The village pond</A></H2>\n"
    "<P>Frozen in winter.</P>\n"
    "<H2><A NAME=\"well\">The well</A></H2>\n"
    "<P>The water is cold and clear.</P>\n"
    "\n";

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

// Puts text in front of the first occurrence of marker.
void InsertBefore(std::string& page, const std::string& marker, const std::string& text) {
  const std::size_t at = page.find(marker);
  if (at == std::string::npos) throw std::runtime_error("the page has no " + marker);
  page.insert(at, text);
}

TMap& MapNamed(TDoc& doc, const std::string& name) {
  for (int m = 0; m < doc.ChildCount(); ++m)
    if (doc.ChildAt(m)->Name() == name) return static_cast<TMap&>(*doc.ChildAt(m));
  throw std::runtime_error("no map " + name);
}

TArea& AreaNamed(TMap& map, const std::string& id) {
  for (int l = 0; l < map.ChildCount(); ++l)
    for (int a = 0; a < map.LayerAt(l)->ChildCount(); ++a)
      if (map.LayerAt(l)->AreaAt(a)->Name() == id) return *map.LayerAt(l)->AreaAt(a);
  throw std::runtime_error("no area " + id);
}

// The areas, in this order, become the areas of the layer.
void MoveAreas(TLayer& layer, std::initializer_list<const char*> ids) {
  TNodeData* after = nullptr;
  for (const char* id : ids) {
    TArea& area = AreaNamed(layer.Map(), id);
    area.MoveAfter(layer, after);
    after = &area;
  }
}

void SetLook(TLayer& layer, const char* pen, const char* penStyle, const char* brush,
             const char* brushStyle) {
  layer.SetPenColor(ColorFromName(pen, 0));
  layer.SetPenStyle(PenStyleFromName(penStyle, 0));
  layer.SetBrushColor(ColorFromName(brush, 0));
  layer.SetBrushStyle(BrushStyleFromName(brushStyle, 0));
}

// A new layer of the map, placed last.
TLayer& AddLayer(TMap& map, const char* name) {
  TLayer& layer = map.NewLayer();
  layer.Rename(name);
  layer.MoveAfter(map, map.LayerAt(map.ChildCount() - 1));
  return layer;
}

void MakeProject(const std::filesystem::path& folder) {
  std::string page = ReadFile(folder / "index.html");
  InsertBefore(page, "<H2><A NAME=\"door\">", VillageSection);
  InsertBefore(page, "\n</BODY>", "\n" + std::string(VillageAnchors));

  const std::filesystem::path source = folder / ".demo-project-source.html";
  WriteFile(source, page);
  TStateScope settings;
  TDoc doc;
  const bool opened = OpenDocument(doc, source.string());
  std::filesystem::remove(source);
  if (!opened) throw std::runtime_error("cannot open the page");

  // The landscape: the buildings, the nature around them, and a draft kept out of the
  // page; guidelines along the house; cutlines into four parts with cross links.
  TMap& land = MapNamed(doc, "landscape");
  TLayer& buildings = *land.LayerAt(0);
  buildings.Rename("Buildings");
  SetLook(buildings, "Red", "Solid", "Red", "BDiagonal");
  TLayer& nature = AddLayer(land, "Nature");
  SetLook(nature, "Green", "Solid", "Lime", "FDiagonal");
  MoveAreas(nature, {"Sun", "Tree", "Pond", "Hills"});
  land.GuideV().SetLinesText("60,180");
  land.GuideH().SetLinesText("172,260");
  land.CutV().SetLinesText("200");
  land.CutH().SetLinesText("150");
  land.CutType = "Part";
  land.CrossSize = 20;
  land.CrossAltName = true;
  land.HorzLetter = true;
  land.Prefix = "land_";

  // The village: its places, its water, and the draft of the fields, which stays out of
  // the page and locked until its page exists.
  TMap& village = MapNamed(doc, "village");
  TLayer& places = *village.LayerAt(0);
  places.Rename("Places");
  SetLook(places, "Purple", "Solid", "Fuchsia", "Cross");
  TLayer& water = AddLayer(village, "Water");
  SetLook(water, "Navy", "Solid", "Aqua", "DiagCross");
  MoveAreas(water, {"VillagePond", "Well"});
  TLayer& drafts = AddLayer(village, "Drafts");
  SetLook(drafts, "Gray", "Dash", "Gray", "Clear");
  MoveAreas(drafts, {"Fields"});
  drafts.SetEditable(false);
  drafts.SetExportable(false);
  village.GuideV().SetLinesText("152,167");
  village.GuideH().SetLinesText("92,107");

  land.SetActive(true);
  SaveDocument(doc, (folder / "demo.zon").string());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s examples/demo\n", argv[0]);
    return 2;
  }
  try {
    MakeProject(std::filesystem::absolute(argv[1]).lexically_normal());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  return 0;
}

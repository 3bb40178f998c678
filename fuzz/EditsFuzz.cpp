// Random edit sequences with undo and redo over a page read from the input. The input
// starts with the edits, one kind byte and one pick byte each, up to a byte 0xFF; the
// rest is the page. After the edits, undoing every step gives back the page's working
// text and the project as they were right after the page was read. (They are compared
// as they stand, not after a synchronisation: on a page of malformed tags the
// synchronisation of an already synchronised page may differ from the first one.)

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "document/AreaClipboard.h"
#include "document/AreaEdits.h"
#include "document/Doc.h"
#include "document/Edits.h"
#include "document/Import.h"
#include "document/Project.h"
#include "model/Area.h"
#include "model/Editing.h"
#include "model/Layer.h"
#include "model/Map.h"
#include "model/PolyArea.h"
#include "model/Selection.h"
#include "shell/State.h"

using namespace zonemap;
using zonemap::fuzz::Printable;

namespace {

std::string Bytes(const TDoc& doc) {
  return doc.Html.Text + "\n--project--\n" + WriteProjectText(doc);
}

// The nodes of one level in tree order.
void Collect(TNodeData& node, int level, std::vector<TNodeData*>& out) {
  if (node.Level() == level) {
    out.push_back(&node);
    return;
  }
  for (int i = 0; i < node.ChildCount(); ++i) Collect(*node.ChildAt(i), level, out);
}

// The node of the level that pick names among them, or null when there is none.
TNodeData* Pick(TDoc& doc, int level, int pick) {
  std::vector<TNodeData*> nodes;
  Collect(doc, level, nodes);
  return nodes.empty() ? nullptr : nodes[static_cast<std::size_t>(pick) % nodes.size()];
}

void Drag(TMap& map, int x1, int y1, int x2, int y2) {
  TShiftState left;
  left.Left = true;
  MouseDown(map, left, x1 + TMap::Margin, y1 + TMap::Margin);
  MouseMove(map, left, x2 + TMap::Margin, y2 + TMap::Margin);
  MouseUp(map, x2 + TMap::Margin, y2 + TMap::Margin);
}

void Edit(TDoc& doc, std::uint8_t kind, std::uint8_t pick) {
  auto* area = static_cast<TArea*>(Pick(doc, 3, pick));
  auto* layer = static_cast<TLayer*>(Pick(doc, 2, pick));
  auto* map = static_cast<TMap*>(Pick(doc, 1, pick));
  switch (kind % 22) {
    case 0: doc.History.Undo(); break;
    case 1: doc.History.Redo(); break;
    case 2: if (area) SetAreaAttr(*area, AreaAttrIndex::Href, "h" + std::to_string(pick)); break;
    case 3: if (area) DeleteArea(*area); break;
    case 4: if (layer) DeleteLayer(*layer); break;
    case 5: if (map) NewLayer(*map); break;
    case 6: if (area) RenameNode(*area, pick % 2 ? "" : "a" + std::to_string(pick)); break;
    case 7: if (map) RenameNode(*map, "m" + std::to_string(pick)); break;
    case 8: if (area && layer) MoveNode(*area, *layer, nullptr); break;
    case 9:
      if (area) {
        area->SetActive(true);
        OrderArea(area->Layer(), static_cast<TAreaOrder>(pick % 4));
      }
      break;
    case 10:
      if (area) {
        area->SetActive(true);
        ConvertAreaShape(area->Layer(), static_cast<TAreaShape>(pick % 3));
      }
      break;
    case 11: if (map) DeleteMap(*map); break;
    case 12:
      if (map) {
        map->SetActive(true);
        State().Tool = static_cast<std::uint8_t>(1 + pick % 3);
        Drag(*map, pick, pick / 2, pick + 30, pick / 2 + 20);
      }
      break;
    case 13: if (layer && map) MoveNode(*layer, *map, nullptr); break;
    case 14: NewMapForImage(doc, "/nonexistent-zonemap-fuzz/p" + std::to_string(pick) + ".gif"); break;
    case 16:
      // The keys on the selection: one area, or all of the map's.
      if (area) {
        area->SetActive(true);
        if (pick % 2) SelectAll(area->Map());
        if (pick % 4 < 2)
          MoveAreas(area->Map(), pick % 7 - 3, pick % 5 - 2);
        else
          ResizeAreas(area->Map(), pick % 23 - 11, pick % 13 - 6);
      }
      break;
    case 17:
      if (map) PasteAreas(*map, "<AREA SHAPE=POLY COORDS=\"1,2,30,4,9,20\" ID=a" +
                                    std::to_string(pick % 3) + "><area coords='5,5,9,9'>");
      break;
    case 18:
      if (area) {
        area->SetActive(true);
        DuplicateAreas(area->Map());
      }
      break;
    case 19:
      if (area) {
        area->SetActive(true);
        if (pick % 2) SelectAll(area->Map());
        pick % 4 < 2 ? (void)CutAreas(area->Map()) : OrderAreas(area->Map(), TAreaOrder::ToBack);
      }
      break;
    case 20:
      if (auto* poly = dynamic_cast<TPolyArea*>(area))
        InsertPoint(*poly, pick % 5, {pick, pick / 3});
      break;
    case 21:
      if (auto* poly = dynamic_cast<TPolyArea*>(area)) DeletePoint(*poly, pick % 5);
      break;
    default:
      if (area) ApplyAreaStatus(*area, "s" + std::to_string(pick));
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TStateScope settings{std::string()};
  settings.Get().Load();
  fuzz::UseNeutralSettings();
  std::size_t edits = 0;
  while (edits < size && data[edits] != 0xFF) ++edits;
  const std::size_t pageStart = edits < size ? edits + 1 : size;
  const std::string page(reinterpret_cast<const char*>(data) + pageStart, size - pageStart);

  TDoc doc;
  ImportHtmlText(doc, page);
  doc.EnsureActiveMap();
  const std::string opened = Bytes(doc);
  doc.History.Clear();
  for (std::size_t i = 0; i + 1 < edits; i += 2) Edit(doc, data[i], data[i + 1]);
  while (doc.History.CanUndo()) doc.History.Undo();
  const std::string undone = Bytes(doc);
  ZONEMAP_FUZZ_CHECK(undone == opened,
                     "page: " + Printable(page) + "\n  " + zonemap::fuzz::Difference(opened, undone));
  return 0;
}

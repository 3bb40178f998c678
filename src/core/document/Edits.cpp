/*
 * Wraps edits of the model in steps of the document's history, so that one user action is undone
 * and redone as a whole. A function here typically opens a TEditStep, records the node's text or
 * place, lets the model do the work and records the outcome; leaving the scope ends the step. The
 * order matters: what is about to go or move has to be recorded while it still stands at its old
 * place.
 */
#include "document/Edits.h"

#include "document/Doc.h"
#include "document/EditLog.h"
#include "document/Sync.h"
#include "model/Area.h"
#include "model/Map.h"

namespace zonemap {

namespace {

const char* KindName(const TNodeData& node) {
  switch (node.Level()) {
    case 1: return "Map";
    case 2: return "Layer";
    case 3: return "Area";
    default: return "Document";
  }
}

// A node with its subtree as one step.
void DeleteNode(TNodeData& node) {
  // Fetched first, because the node is gone after DeleteTree while the modified flag and the end
  // of the step still need the document.
  TDocLink& doc = node.Doc();
  // A map takes its tags out of the page.
  TEditStep step(doc.EditLog(), StepCaption(node, "Delete"),
                 node.Level() == 1 ? TStepKind::Page : TStepKind::Nodes);
  doc.EditLog().RecordRemove(node);
  node.DeleteTree(node.Level());
  doc.SetModified(true);
}

// A change of one area in place; a conversion puts another area at its place.
template <class Change>
void ChangeArea(TArea& area, const std::string& caption, Change change) {
  // RecordAfter runs in the step's destructor, so it sees the area as change() left it. If the
  // text came out the same, no change is recorded.
  TEditStep step(area.Doc().EditLog(), caption, area, TEditScope::Whole);
  change();
  area.Doc().SetModified(true);
}

}  // namespace

std::string StepCaption(const TNodeData& node, const char* verb) {
  return std::string(verb) + " " + KindName(node);
}

void DeleteMap(TMap& map) {
  TNodeData& root = map.Root();
  DeleteNode(map);
  // Deleting an inactive map leaves the active one alone; the first map steps in only when none is
  // active any more.
  if (!root.ActiveChild() && root.FirstChild()) root.FirstChild()->SetActive(true);
}

void DeleteLayer(TLayer& layer) { DeleteNode(layer); }

void DeleteArea(TArea& area) {
  // An area that was not the selected one goes without a change of selection, whose
  // redraw would have taken it off the picture: the map is drawn again here.
  TNodeData* layer = area.Parent();
  auto* shown = dynamic_cast<TMap*>(layer ? layer->Parent() : nullptr);
  DeleteNode(area);
  if (shown) shown->Redraw();
}

TLayer& NewLayer(TMap& map) { return map.AddLayer(); }

void RenameNode(TNodeData& node, const std::string& name) {
  if (name == node.Name()) return;
  if (node.Level() == 3) {
    ChangeArea(static_cast<TArea&>(node), "Rename Area", [&] { node.Rename(name); });
    return;
  }
  // A map or layer is recorded by its own settings, without its children. A refused name leaves
  // text and settings as they were, and the history then drops the empty step.
  TEditStep step(node.Doc().EditLog(), StepCaption(node, "Rename"), node, TEditScope::Own,
                 node.Level() == 1 ? TStepKind::Page : TStepKind::Nodes);
  node.Rename(name);
}

void MoveNode(TNodeData& node, TNodeData& newParent, TNodeData* after) {
  TEditLog& log = node.Doc().EditLog();
  TEditStep step(log, StepCaption(node, "Move"));
  // The history pairs the two records by node and keeps only the two places; a move that ends
  // where it began adds nothing.
  log.RecordMoveFrom(node);
  node.MoveAfter(newParent, after);
  log.RecordMoveTo(node);
}

void SetAreaAttr(TArea& area, int index, const std::string& text) {
  if (area.GetAttr(index) == text) return;
  const std::string caption =
      index == AreaAttrIndex::Id ? "Rename Area" : "Set " + TArea::AttrName(index);
  ChangeArea(area, caption, [&] { area.SetAttr(index, text); });
}

void ApplyAreaStatus(TArea& area, const std::string& text) {
  ChangeArea(area, "Set Status Text", [&] { area.ApplyStatus(text); });
}

void ApplyAreaHint(TArea& area, const std::string& text) {
  ChangeArea(area, "Set Hint", [&] { area.ApplyHint(text); });
}

void OrderArea(TLayer& layer, TAreaOrder how) {
  TArea* area = layer.ActiveArea();
  if (!area) return;
  TEditLog& log = layer.Doc().EditLog();
  TEditStep step(log, "Order Area");
  log.RecordMoveFrom(*area);
  ReorderArea(layer, how);
  log.RecordMoveTo(*area);
}

void ConvertAreaShape(TLayer& layer, TAreaShape to) {
  TArea* area = layer.ActiveArea();
  if (!area) return;
  TEditLog& log = layer.Doc().EditLog();
  TEditStep step(log, "Convert Area");
  // The new area takes the old one's place.
  log.RecordRemove(*area);
  ConvertArea(layer, to);
  // The layer is asked again, since the old pointer stands for the area that was replaced.
  if (TArea* made = layer.ActiveArea()) log.RecordInsert(*made);
}

TMap& NewMapForImage(TDoc& doc, const std::string& imageFile, int width, int height) {
  TEditStep step(doc.EditLog(), "New Map", TStepKind::Page);
  TMap& map = AddMapForImage(doc, imageFile);
  map.SetWidth(width);
  map.SetHeight(height);
  // Recorded after the size is set: Redo makes the map again from this text, so a later change
  // would be missing from it.
  doc.EditLog().RecordInsert(map);
  return map;
}

TMap* NewMapFromImgTag(TDoc& doc, TTextRange range) {
  TEditStep step(doc.EditLog(), "New Map", TStepKind::Page);
  TMap* map = CreateMapFromImgTag(doc, range);
  if (map) doc.EditLog().RecordInsert(*map);
  return map;
}

}  // namespace zonemap

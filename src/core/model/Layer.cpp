#include "model/Layer.h"

#include "document/DocLink.h"
#include "model/Area.h"
#include "model/CircArea.h"
#include "model/Map.h"
#include "model/PolyArea.h"
#include "model/RectArea.h"
#include "platform/InspectorHooks.h"
#include "platform/MainHooks.h"
#include "shell/State.h"

namespace zonemap {

TLayer::TLayer(TKey key, TMap& map, bool appendLast, std::string_view name)
    : TNodeData(key, map, name, LayerActiveImage, LayerImage, "Layer", appendLast) {
  const TState& state = State();
  PenColor_ = state.LayerPenColor;
  BrushColor_ = state.LayerBrushColor;
  PenStyle_ = state.LayerPenStyle;
  BrushStyle_ = state.LayerBrushStyle;
  // The project reader switches on what the file names.
  const bool switches = !Doc().LoadingProject();
  Visible_ = switches;
  Editable_ = switches;
  Exportable_ = switches;
}

TMap& TLayer::Map() const { return static_cast<TMap&>(*Parent()); }

TArea* TLayer::ActiveArea() const { return static_cast<TArea*>(ActiveChild()); }

TArea* TLayer::AreaAt(int i) const { return static_cast<TArea*>(ChildAt(i)); }

void TLayer::SetVisible(bool v) {
  if (v == Visible_) return;
  Visible_ = v;
  Map().Redraw();
}

void TLayer::SetEditable(bool v) {
  if (v == Editable_) return;
  Editable_ = v;
  if (!v && ActiveChild()) SetActiveChild(nullptr);
}

void TLayer::SetPenColor(TColor v) {
  if (v == PenColor_) return;
  PenColor_ = v;
  RedrawIfVisible();
}

void TLayer::SetBrushColor(TColor v) {
  if (v == BrushColor_) return;
  BrushColor_ = v;
  RedrawIfVisible();
}

void TLayer::SetPenStyle(int v) {
  if (v == PenStyle_) return;
  PenStyle_ = v;
  RedrawIfVisible();
}

void TLayer::SetBrushStyle(int v) {
  if (v == BrushStyle_) return;
  BrushStyle_ = v;
  RedrawIfVisible();
}

void TLayer::RedrawIfVisible() {
  if (Visible_) Map().Redraw();
}

void TLayer::Activated() { Doc().MainHooks().UpdateCommands(); }

void TLayer::BeforeDelete() {
  Doc().Inspector().RemoveLayerAreas(*this);
  // What the page noted before the layer's areas stays in the block, at its end.
  for (int i = 0; i < ChildCount(); ++i)
    if (TArea* area = AreaAt(i); area && !area->TextBefore.empty())
      Map().BlockTail.push_back(std::move(area->TextBefore));
}

void TLayer::AfterDelete() {
  Map().Redraw();
  Doc().MainHooks().UpdateCommands();
}

void ReorderArea(TLayer& layer, TAreaOrder how) {
  TArea* area = layer.ActiveArea();
  if (!area) return;
  const int i = area->IndexInParent();
  const int n = layer.ChildCount();
  TNodeData* after = nullptr;
  switch (how) {
    case TAreaOrder::ToFront:
      break;
    case TAreaOrder::ToBack:
      after = layer.LastChild();  // the area itself when it is last: no move
      break;
    case TAreaOrder::ForwardOne:
      if (i == 0) return;
      after = i >= 2 ? layer.ChildAt(i - 2) : nullptr;
      break;
    case TAreaOrder::BackOne:
      if (i == n - 1) return;
      after = layer.ChildAt(i + 1);
      break;
  }
  area->MoveAfter(layer, after);
}

namespace {

// The new area takes over the old one's place, tree item, ID and attributes; the old
// one, out of the tree and without an item, is released at once.
template <class T>
TArea& Replace(TArea& old) {
  auto replaced = TNodeData::CreateReplacing<T>(old);
  replaced.Old.reset();
  return replaced.Node;
}

}  // namespace

void ConvertArea(TLayer& layer, TAreaShape to) {
  TArea* old = layer.ActiveArea();
  if (!old) return;
  old->SetActive(false);
  TArea* made = nullptr;
  switch (to) {
    case TAreaShape::Rectangle:
      made = &Replace<TRectArea>(*old);
      break;
    case TAreaShape::Circle:
      made = &Replace<TCircArea>(*old);
      break;
    case TAreaShape::Polygon:
      made = &Replace<TPolyArea>(*old);
      break;
  }
  // The inspector's list of IDs held the old area, which is gone now.
  layer.Doc().Inspector().RebuildAreaList();
  made->SetActive(true);
  layer.Map().Redraw();
  layer.Doc().SetModified(true);
}

}  // namespace zonemap

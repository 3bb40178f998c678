#pragma once
// The Object List tree as the document sees it: one item per node, in the order of
// the children. The document names items by handle, never by a window object; the
// view keeps the node behind each item, and the document clears it before the node
// goes, so the view never holds a node that is gone.

#include <string>

namespace zonemap {

class TNodeData;

using TTreeItem = int;
inline constexpr TTreeItem NoTreeItem = 0;

class TTreeMirror {
public:
  virtual ~TTreeMirror() = default;

  // The item the tree holds from the start; the document takes it.
  virtual TTreeItem RootItem() = 0;
  // A new item under parent: its first child when first is set, else its last.
  virtual TTreeItem AddItem(TTreeItem parent, bool first) = 0;
  // The node the item stands for; null when its node is gone or was replaced.
  virtual void SetNode(TTreeItem item, TNodeData* node) = 0;
  virtual void SetText(TTreeItem item, const std::string& text) = 0;
  // The icon shown now, and the one shown while the item is selected.
  virtual void SetIcons(TTreeItem item, int icon, int selectedIcon) = 0;
  virtual void Select(TTreeItem item) = 0;
  // Moves the item with its subtree under parent, just before the child before, or to
  // the end when before is NoTreeItem.
  virtual void MoveItem(TTreeItem item, TTreeItem parent, TTreeItem before) = 0;
  // Removes an item whose children are gone already.
  virtual void DeleteItem(TTreeItem item) = 0;
  // Several changes in a row are shown once, at the end.
  virtual void BeginUpdate() = 0;
  virtual void EndUpdate() = 0;
};

// No tree: every item is NoTreeItem.
class TNullTreeMirror final : public TTreeMirror {
public:
  TTreeItem RootItem() override { return NoTreeItem; }
  TTreeItem AddItem(TTreeItem, bool) override { return NoTreeItem; }
  void SetNode(TTreeItem, TNodeData*) override {}
  void SetText(TTreeItem, const std::string&) override {}
  void SetIcons(TTreeItem, int, int) override {}
  void Select(TTreeItem) override {}
  void MoveItem(TTreeItem, TTreeItem, TTreeItem) override {}
  void DeleteItem(TTreeItem) override {}
  void BeginUpdate() override {}
  void EndUpdate() override {}
};

}  // namespace zonemap

/*
 * Plays the tree control by keeping numbered items in a map, and checks them against the
 * document's nodes. The document's calls build and change the items, and a call that names an
 * unknown item is reported and otherwise ignored. MirrorsDoc then walks the nodes from the
 * document down, finds each one's item through its TreeItem() and stops at the first difference.
 * After the walk it compares the number of items met with the number stored, and checks the update
 * depth and the selection.
 */
#pragma once
// An Object List tree for tests: keeps its items as a tree, refuses (with a test
// failure) what a real tree could not do, and can be compared with the document tree:
//
//   TRecordingTreeMirror tree;
//   TDoc doc({.ObjectTree = &tree});
//   ...
//   EXPECT_TRUE(MirrorsDoc(doc, tree));   // or ExpectMirrors(doc, tree)

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "document/Doc.h"
#include "document/NodeData.h"
#include "platform/TreeMirror.h"
#include "shell/Utils.h"

namespace zonemap {

// Parent and Children describe the same link from both ends, so adding, moving and deleting must
// change both.
class TRecordingTreeMirror final : public TTreeMirror {
public:
  struct TItem {
    TTreeItem Parent = NoTreeItem;
    std::vector<TTreeItem> Children;
    std::string Text;
    int Icon = 0;
    int SelectedIcon = 0;
    TNodeData* Node = nullptr;
  };

  // Made by the constructor and never deleted or moved; the ids of added items start at 2.
  static constexpr TTreeItem Root = 1;

  TRecordingTreeMirror() { Items[Root] = TItem{}; }

  TTreeItem RootItem() override { return Root; }

  // Ids count up and are not reused, so a handle kept after DeleteItem is caught as unknown
  // instead of hitting a newer item.
  TTreeItem AddItem(TTreeItem parent, bool first) override {
    if (!Known(parent, "AddItem")) return NoTreeItem;
    const TTreeItem id = NextId++;
    Items[id].Parent = parent;
    auto& siblings = Items[parent].Children;
    siblings.insert(first ? siblings.begin() : siblings.end(), id);
    return id;
  }

  void SetNode(TTreeItem item, TNodeData* node) override {
    if (Known(item, "SetNode")) Items[item].Node = node;
  }
  void SetText(TTreeItem item, const std::string& text) override {
    if (Known(item, "SetText")) Items[item].Text = text;
  }
  void SetIcons(TTreeItem item, int icon, int selectedIcon) override {
    if (!Known(item, "SetIcons")) return;
    Items[item].Icon = icon;
    Items[item].SelectedIcon = selectedIcon;
  }
  void Select(TTreeItem item) override {
    if (!Known(item, "Select")) return;
    Selected = item;
    Selections.push_back(item);
  }

  // Every check comes before the first change, so a refused move leaves the tree as it was.
  void MoveItem(TTreeItem item, TTreeItem parent, TTreeItem before) override {
    if (!Known(item, "MoveItem") || !Known(parent, "MoveItem")) return;
    // The walk up from parent starts at parent itself, so moving an item into itself is refused
    // too.
    if (item == Root || InSubtree(parent, item)) {
      ADD_FAILURE() << "MoveItem " << item << " into its own subtree or off the root";
      return;
    }
    auto& target = Items[parent].Children;
    if (before != NoTreeItem &&
        (before == item || std::find(target.begin(), target.end(), before) == target.end())) {
      ADD_FAILURE() << "MoveItem before " << before << ", which is no other child of " << parent;
      return;
    }
    // Unlink first, then look up the place: within one parent the removal shifts the positions.
    // With children 2, 3, 4, moving 2 before 4 leaves 3, 4 and then gives 3, 2, 4.
    Unlink(item);
    auto& children = Items[parent].Children;
    children.insert(before == NoTreeItem ? children.end()
                                         : std::find(children.begin(), children.end(), before),
                    item);
    Items[item].Parent = parent;
  }

  void DeleteItem(TTreeItem item) override {
    if (!Known(item, "DeleteItem")) return;
    if (item == Root) {
      ADD_FAILURE() << "DeleteItem of the root item";
      return;
    }
    // These two checks report but do not return: the item still goes, and any children keep their
    // entries in the map.
    if (!Items[item].Children.empty()) ADD_FAILURE() << "DeleteItem " << item << " with children";
    if (Items[item].Node) ADD_FAILURE() << "DeleteItem " << item << " still points to its node";
    Unlink(item);
    Items.erase(item);
    // Only the current selection is cleared; Selections keeps the deleted id as history.
    if (Selected == item) Selected = NoTreeItem;
  }

  void BeginUpdate() override { ++UpdateDepth; }
  // Calls may nest; the depth must be back at 0 by the time MirrorsDoc looks.
  void EndUpdate() override {
    if (--UpdateDepth < 0) ADD_FAILURE() << "EndUpdate without BeginUpdate";
  }

  // Unlike Known, gives null for an unknown item without failing the test. The pointer holds until
  // that item is deleted, since map entries do not move.
  const TItem* Find(TTreeItem item) const {
    const auto at = Items.find(item);
    return at == Items.end() ? nullptr : &at->second;
  }
  // Includes the root item, which stands for the document itself.
  std::size_t Count() const { return Items.size(); }

  TTreeItem Selected = NoTreeItem;
  // Every Select, in order.
  std::vector<TTreeItem> Selections;
  int UpdateDepth = 0;

private:
  bool Known(TTreeItem item, const char* call) const {
    if (Items.count(item)) return true;
    ADD_FAILURE() << call << " on unknown item " << item;
    return false;
  }
  bool InSubtree(TTreeItem item, TTreeItem top) const {
    for (TTreeItem at = item; at != NoTreeItem; at = Items.at(at).Parent)
      if (at == top) return true;
    return false;
  }
  // Takes the item out of its parent's list only; its entry and its Parent field are left to the
  // caller. It must not be the root, which is in no list: erasing the end iterator would be
  // undefined.
  void Unlink(TTreeItem item) {
    auto& siblings = Items[Items[item].Parent].Children;
    siblings.erase(std::find(siblings.begin(), siblings.end(), item));
  }

  std::map<TTreeItem, TItem> Items;
  TTreeItem NextId = Root + 1;
};

namespace mirror_detail {

// Names from the topmost node down, for failure messages: a, b and c give "a/b/c".
inline std::string PathOf(const TNodeData& node) {
  return node.Parent() ? PathOf(*node.Parent()) + "/" + node.Name() : node.Name();
}

// Checks one node, then its children in order, and passes the first failure straight up. The count
// in seen grows by one for each node that has an item.
inline ::testing::AssertionResult Compare(const TDoc& doc, const TNodeData& node,
                                          const TRecordingTreeMirror& tree, std::size_t& seen) {
  const std::string path = PathOf(node);
  const auto* item = tree.Find(node.TreeItem());
  if (!item) return ::testing::AssertionFailure() << path << ": no tree item";
  ++seen;
  // This also means two nodes cannot share an item, so seen cannot exceed the tree's count.
  if (item->Node != &node)
    return ::testing::AssertionFailure() << path << ": the item points to another node";
  // The top node shows the file name's stem, and a node without a name shows its display name.
  const std::string text = !node.Parent() ? FileStem(doc.FileName())
                           : node.Name().empty() ? node.DisplayName()
                                                 : node.Name();
  if (item->Text != text)
    return ::testing::AssertionFailure()
           << path << ": item shows \"" << item->Text << "\", expected \"" << text << "\"";
  // The selected icon is the active image in either state; only the plain icon follows Active().
  const int icon = node.Active() ? node.ActiveImage() : node.Image();
  if (item->Icon != icon || item->SelectedIcon != node.ActiveImage())
    return ::testing::AssertionFailure() << path << ": icons " << item->Icon << "/"
                                         << item->SelectedIcon << ", expected " << icon << "/"
                                         << node.ActiveImage();
  // Must come before the loop, which indexes the child items by the node's child count.
  if (static_cast<int>(item->Children.size()) != node.ChildCount())
    return ::testing::AssertionFailure() << path << ": " << item->Children.size()
                                         << " child items for " << node.ChildCount()
                                         << " children";
  for (int i = 0; i < node.ChildCount(); ++i) {
    const TNodeData& child = *node.ChildAt(i);
    if (item->Children[static_cast<std::size_t>(i)] != child.TreeItem())
      return ::testing::AssertionFailure()
             << path << ": child item " << i << " is not that of " << child.Name();
    if (auto result = Compare(doc, child, tree, seen); !result) return result;
  }
  return ::testing::AssertionSuccess();
}

}  // namespace mirror_detail

// The tree has exactly the document's shape, texts and icons, no item is left over,
// and the selected item is the end of the active path.
inline ::testing::AssertionResult MirrorsDoc(const TDoc& doc, const TRecordingTreeMirror& tree) {
  std::size_t seen = 0;
  if (auto result = mirror_detail::Compare(doc, doc, tree, seen); !result) return result;
  // Surplus children already failed in Compare, so what remains hangs below no item it visited,
  // such as the children of an item deleted before them. With 5 items and 4 seen, the message says
  // 1.
  if (seen != tree.Count())
    return ::testing::AssertionFailure()
           << tree.Count() - seen << " tree item(s) without a node";
  if (tree.UpdateDepth != 0)
    return ::testing::AssertionFailure() << "tree updating still suspended";
  // While the document is inactive the selection is not checked. With no active child, the root
  // item is the one expected.
  if (doc.Active()) {
    const TNodeData* last = &doc;
    while (last->ActiveChild()) last = last->ActiveChild();
    if (tree.Selected != last->TreeItem())
      return ::testing::AssertionFailure()
             << "selected item " << tree.Selected << ", expected that of "
             << mirror_detail::PathOf(*last);
  }
  return ::testing::AssertionSuccess();
}

// Does not end the test on a mismatch, and the failure is reported at the line below, not at the
// caller's.
inline void ExpectMirrors(const TDoc& doc, const TRecordingTreeMirror& tree) {
  EXPECT_TRUE(MirrorsDoc(doc, tree));
}

}  // namespace zonemap

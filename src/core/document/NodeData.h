#pragma once
// TNodeData: a node of the document tree. The document is the root (level 0), its maps
// are level 1, their layers level 2 and the layers' areas level 3. A node owns its
// children in their order, has a name that is unique in the whole document (compared
// in upper case), lies on the active path or not, and keeps one item of the Object
// List in step with itself: same place, name, icon and selection.
//
// The active path runs from the document down through ActiveChild: at most one active
// map, one active layer in it and one active area in that. Switching runs top-down;
// at every level the node that was active there gets Deactivated (after the active
// nodes below it, deepest first), then the new one gets Activated.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/TreeMirror.h"

namespace zonemap {

class TDocLink;

class TNodeData {
public:
  // Nodes below the document are made only by Create and CreateReplacing: the base
  // constructor hands the new node to its parent, which owns it from then on. A
  // subclass constructor takes the key first and passes it on to its base.
  class TKey {
    TKey() = default;
    friend class TNodeData;
  };

  // A node that took the place of another. Old is out of the tree and holds no tree
  // item; releasing it removes nothing from the Object List.
  template <class T>
  struct TReplacement {
    T& Node;
    std::unique_ptr<TNodeData> Old;
  };

  // Makes a T under its parent; T's constructor is called with the key and args.
  template <class T, class... Args>
  static T& Create(Args&&... args) {
    static_assert(std::is_base_of_v<TNodeData, T>);
    // Owned by the parent since the base constructor ran.
    T* node = new T(TKey{}, std::forward<Args>(args)...);
    node->Constructed_ = true;
    node->ShowName();  // a base constructor cannot reach an overridden DisplayName
    return *node;
  }

  // Makes a T that takes over old's place: T's constructor is called with the key,
  // old and args and passes the key and old on to the replacing constructor below.
  // Used when an area changes its shape.
  template <class T, class Old, class... Args>
  static TReplacement<T> CreateReplacing(Old& old, Args&&... args) {
    static_assert(std::is_base_of_v<TNodeData, T> && std::is_base_of_v<TNodeData, Old>);
    T* node = new T(TKey{}, old, std::forward<Args>(args)...);
    node->Constructed_ = true;
    node->ShowName();
    return {*node, std::move(node->Replaced_)};
  }

  TNodeData(const TNodeData&) = delete;
  TNodeData& operator=(const TNodeData&) = delete;
  // Releases the children, clears the item's node and removes the item (the
  // document's root item stays in the tree).
  virtual ~TNodeData();

  // The hooks, in slot order.
  // What the tree shows for a node whose Name is empty.
  virtual std::string DisplayName() const;
  // May the node move under newParent? A refusal explains itself.
  virtual bool CanMoveTo(TNodeData& newParent);
  virtual void Activated();
  virtual void Deactivated();
  // Name has changed; oldName is what it was.
  virtual void NameChanged(const std::string& oldName);
  // A user-level delete of this node starts / is about to release it with its subtree.
  virtual void BeforeDelete();
  virtual void AfterDelete();

  bool Active() const { return Active_; }
  TTreeItem TreeItem() const { return TreeItem_; }
  TNodeData* Parent() const { return Parent_; }
  TNodeData* ActiveChild() const { return ActiveChild_; }
  int ActiveImage() const { return ActiveImage_; }
  int Image() const { return Image_; }
  const std::string& BaseName() const { return BaseName_; }
  TNodeData& Root() const { return *Root_; }
  // For a map its NAME, for a layer its layer name, for an area its ID; only an area
  // may have an empty name.
  const std::string& Name() const { return Name_; }
  TDocLink& Doc() const;

  int Level() const;
  int ChildCount() const { return static_cast<int>(Children_.size()); }
  // Null for an index out of range.
  TNodeData* ChildAt(int index) const;
  // -1 for the document.
  int IndexInParent() const;
  TNodeData* FirstChild() const;
  TNodeData* LastChild() const;
  TNodeData* NextSibling() const;
  TNodeData* PrevSibling() const;

  // A delete by the user when level is the node's own level: BeforeDelete, the
  // children from the last to the first (with the same level, so they get no hooks),
  // deactivation, AfterDelete, then the node is released and gone. The document
  // itself is not released: it only loses its children.
  void DeleteTree(int level);
  void SetActive(bool on);
  void SetActiveChild(TNodeData* child);
  // The node or one of its descendants has a name that upper-cases to upperName.
  bool ContainsName(std::string_view upperName) const;
  // Some node of the document has this name, compared without case; what
  // Root().ContainsName(UpperCase(name)) answers for a name that is not empty, without
  // walking the tree.
  bool NameInUse(std::string_view name) const;
  // BaseName followed by the first number from 1 that names no node of the document.
  std::string MakeUniqueName() const;
  // The same for another base name ("Area" for an area about to be made).
  std::string MakeUniqueName(const std::string& baseName) const;
  // Room in the document's name index for that many more names, for a reader about to make
  // that many nodes: an index that grows as it goes walks all its names at every step.
  void ReserveNames(std::size_t names);
  // Refuses with a message a name in use anywhere in the document (also a change of
  // case only) and an empty name for a map or a layer.
  void Rename(const std::string& newName);
  void SetActiveImage(int index);
  void SetImage(int index);
  // Moves the node under newParent: right after the child after, or first when after
  // is null; then activates it. Nothing when after is the node itself or CanMoveTo
  // refuses.
  void MoveAfter(TNodeData& newParent, TNodeData* after);
  // Puts the node at index among newParent's children (the last place for an index out
  // of range), as the history puts back what a step moved: no checks, no activation,
  // nothing modified. Nothing for a move out of the document or into the node itself.
  void PlaceAt(TNodeData& newParent, int index);

protected:
  // A node under parent, appended as its last child or inserted as its first. An empty
  // name gives an area no name and any other node a generated one; a given name is
  // taken as it is (callers test it with ContainsName first).
  TNodeData(TKey key, TNodeData& parent, std::string_view name, int activeImage, int image,
            std::string baseName, bool appendLast);
  // Takes over old's place in its parent, its tree item, children, active state,
  // active child, icons, base name and name.
  TNodeData(TKey key, TNodeData& old);
  // The root. The document takes the tree's root item with TakeRootItem once it can
  // answer ObjectTree, and lets the tree go with ReleaseSubtree in its destructor,
  // while its views still answer.
  TNodeData(TDocLink& doc, int activeImage, int image, std::string baseName);
  void TakeRootItem();
  void ReleaseSubtree();

  // The tree item shows Name, or DisplayName when Name is empty.
  void ShowName();
  // Name := name without the rules and hooks of Rename, for readers that set up a
  // node they have just made.
  void AssignName(std::string name);

private:
  // The names of the document's nodes, held by the root, so that a name is tested
  // without a walk of the whole tree: each upper-cased name with the number of nodes
  // that have it (pages may give areas the same ID), and for each base name the number
  // up to which its generated names are known to be taken.
  struct TNameIndex {
    std::unordered_map<std::string, int> Uses;
    std::unordered_map<std::string, int> NextNumber;
  };

  // Name_ starts or stops counting in the root's index (nothing for an empty name).
  void IndexName();
  void UnindexName();
  void UpdateIcons();
  bool IsAncestorOf(const TNodeData& node) const;
  // Takes the child out of the list; the caller holds it from then on.
  std::unique_ptr<TNodeData> TakeChild(TNodeData& child);
  // Takes the node out of its parent's list and puts it into newParent's before the
  // child at index (last when none), its tree item with it.
  void Relink(TNodeData& newParent, int index);
  void ReleaseChildren();

  bool Active_ = false;
  TTreeItem TreeItem_ = NoTreeItem;
  TNodeData* Parent_ = nullptr;
  TNodeData* ActiveChild_ = nullptr;
  int ActiveImage_ = 0;
  int Image_ = 0;
  std::string BaseName_;
  TNodeData* Root_ = nullptr;
  std::string Name_;
  std::vector<std::unique_ptr<TNodeData>> Children_;
  // Set on the root only.
  TDocLink* Link_ = nullptr;
  std::unique_ptr<TNameIndex> Names_;
  // Name_ is counted in the root's Names_; a replaced node hands this over with its name.
  bool Indexed_ = false;
  // Create has returned: whoever releases the node has taken it out of its parent's list
  // first. Until then a failing subclass constructor leaves it listed.
  bool Constructed_ = false;
  // The node this one replaced, until CreateReplacing hands it back.
  std::unique_ptr<TNodeData> Replaced_;
};

}  // namespace zonemap

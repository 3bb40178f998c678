#include "document/NodeData.h"

#include <algorithm>

#include "document/DocLink.h"
#include "shell/Messages.h"
#include "text/TextHelpers.h"

namespace zonemap {

TNodeData::TNodeData(TKey, TNodeData& parent, std::string_view name, int activeImage,
                     int image, std::string baseName, bool appendLast)
    : Parent_(&parent),
      ActiveImage_(activeImage),
      Image_(image),
      BaseName_(std::move(baseName)),
      Root_(parent.Root_) {
  if (appendLast)
    parent.Children_.emplace_back(this);
  else
    parent.Children_.emplace(parent.Children_.begin(), this);
  TTreeMirror& tree = Doc().ObjectTree();
  TreeItem_ = tree.AddItem(parent.TreeItem_, !appendLast);
  tree.SetNode(TreeItem_, this);
  UpdateIcons();
  if (!name.empty())
    Name_ = name;
  else if (Level() != 3)  // areas never get a generated name
    Name_ = MakeUniqueName();
  IndexName();
  ShowName();
}

TNodeData::TNodeData(TKey, TNodeData& old)
    : Active_(old.Active_),
      TreeItem_(old.TreeItem_),
      Parent_(old.Parent_),
      ActiveChild_(old.ActiveChild_),
      ActiveImage_(old.ActiveImage_),
      Image_(old.Image_),
      BaseName_(old.BaseName_),
      Root_(old.Root_),
      Name_(old.Name_),
      Children_(std::move(old.Children_)),
      Indexed_(old.Indexed_) {
  old.Indexed_ = false;  // the name is this node's now
  old.Children_.clear();
  old.TreeItem_ = NoTreeItem;
  old.Active_ = false;
  old.ActiveChild_ = nullptr;
  for (const auto& child : Children_) child->Parent_ = this;
  if (Parent_) {
    for (auto& slot : Parent_->Children_) {
      if (slot.get() == &old) {
        Replaced_ = std::move(slot);
        slot.reset(this);
        break;
      }
    }
    if (Parent_->ActiveChild_ == &old) Parent_->ActiveChild_ = this;
  }
  if (Doc().ActivatingNode() == &old) Doc().SetActivatingNode(this);
  if (TreeItem_ != NoTreeItem) Doc().ObjectTree().SetNode(TreeItem_, this);
}

TNodeData::TNodeData(TDocLink& doc, int activeImage, int image, std::string baseName)
    : ActiveImage_(activeImage),
      Image_(image),
      BaseName_(std::move(baseName)),
      Link_(&doc),
      Names_(std::make_unique<TNameIndex>()) {
  Root_ = this;
  Name_ = MakeUniqueName();
  IndexName();
}

TNodeData::~TNodeData() {
  ReleaseChildren();
  if (!Parent_) return;  // the document has let its tree go already
  UnindexName();
  // Still listed only when a subclass constructor failed: the slot must not delete
  // the node a second time. Otherwise the list let go of it already, and looking for
  // it would make emptying a long list quadratic.
  if (!Constructed_) {
    auto& siblings = Parent_->Children_;
    const auto slot = std::find_if(siblings.begin(), siblings.end(),
                                   [this](const auto& child) { return child.get() == this; });
    if (slot != siblings.end()) {
      (void)slot->release();
      siblings.erase(slot);
    }
  }
  if (Parent_->ActiveChild_ == this) Parent_->ActiveChild_ = nullptr;
  if (Doc().ActivatingNode() == this) Doc().SetActivatingNode(nullptr);
  if (TreeItem_ != NoTreeItem) {
    TTreeMirror& tree = Doc().ObjectTree();
    tree.SetNode(TreeItem_, nullptr);
    tree.DeleteItem(TreeItem_);
  }
}

void TNodeData::TakeRootItem() {
  TTreeMirror& tree = Doc().ObjectTree();
  TreeItem_ = tree.RootItem();
  tree.SetNode(TreeItem_, this);
  UpdateIcons();
  ShowName();
}

void TNodeData::ReleaseSubtree() {
  ReleaseChildren();
  ActiveChild_ = nullptr;
  if (TreeItem_ != NoTreeItem) Doc().ObjectTree().SetNode(TreeItem_, nullptr);
  TreeItem_ = NoTreeItem;
}

void TNodeData::ReleaseChildren() {
  while (!Children_.empty()) {
    std::unique_ptr<TNodeData> child = std::move(Children_.back());
    Children_.pop_back();
    child.reset();
  }
}

std::string TNodeData::DisplayName() const { return {}; }
bool TNodeData::CanMoveTo(TNodeData&) { return true; }
void TNodeData::Activated() {}
void TNodeData::Deactivated() {}
void TNodeData::NameChanged(const std::string&) {}
void TNodeData::BeforeDelete() {}
void TNodeData::AfterDelete() {}

TDocLink& TNodeData::Doc() const { return *Root_->Link_; }

int TNodeData::Level() const {
  int level = 0;
  for (const TNodeData* node = Parent_; node; node = node->Parent_) ++level;
  return level;
}

TNodeData* TNodeData::ChildAt(int index) const {
  if (index < 0 || index >= ChildCount()) return nullptr;
  return Children_[static_cast<std::size_t>(index)].get();
}

int TNodeData::IndexInParent() const {
  if (!Parent_) return -1;
  const auto& siblings = Parent_->Children_;
  for (std::size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == this) return static_cast<int>(i);
  return -1;
}

TNodeData* TNodeData::FirstChild() const { return ChildAt(0); }
TNodeData* TNodeData::LastChild() const { return ChildAt(ChildCount() - 1); }

TNodeData* TNodeData::NextSibling() const {
  const int index = IndexInParent();
  return index < 0 ? nullptr : Parent_->ChildAt(index + 1);
}

TNodeData* TNodeData::PrevSibling() const {
  const int index = IndexInParent();
  return index < 0 ? nullptr : Parent_->ChildAt(index - 1);
}

void TNodeData::DeleteTree(int level) {
  const bool own = Level() > 0 && Level() == level;
  if (own) BeforeDelete();
  while (!Children_.empty()) Children_.back()->DeleteTree(level);
  SetActive(false);
  if (own) AfterDelete();
  if (Parent_) Parent_->TakeChild(*this).reset();  // this node is gone from here on
}

std::unique_ptr<TNodeData> TNodeData::TakeChild(TNodeData& child) {
  // From the back: a subtree is deleted from its last child to its first.
  const auto slot = std::find_if(Children_.rbegin(), Children_.rend(),
                                 [&child](const auto& c) { return c.get() == &child; });
  if (slot == Children_.rend()) return nullptr;
  std::unique_ptr<TNodeData> taken = std::move(*slot);
  Children_.erase(std::next(slot).base());
  return taken;
}

void TNodeData::SetActive(bool on) {
  // An active node under an inactive parent is activated again, so that the path
  // above it closes.
  if (Active_ == on && !(on && Parent_ && !Parent_->Active_)) return;
  TDocLink& doc = Doc();
  TTreeMirror& tree = doc.ObjectTree();
  if (on) {
    Active_ = true;
    if (!doc.ActivatingNode()) doc.SetActivatingNode(this);
    if (Parent_) Parent_->SetActiveChild(this);
    tree.Select(TreeItem_);
    UpdateIcons();
    Activated();
    if (doc.ActivatingNode() == this) doc.SetActivatingNode(nullptr);
  } else {
    Active_ = false;
    if (ActiveChild_) ActiveChild_->SetActive(false);
    if (Parent_ && Parent_->ActiveChild_ == this) Parent_->SetActiveChild(nullptr);
    UpdateIcons();
    // During a switch the new path selects its own items.
    if (Parent_ && !doc.ActivatingNode()) tree.Select(Parent_->TreeItem_);
    Deactivated();
  }
}

void TNodeData::SetActiveChild(TNodeData* child) {
  if (child == ActiveChild_) return;
  if (child) {
    SetActive(true);
    if (ActiveChild_) ActiveChild_->SetActive(false);
    ActiveChild_ = child;
    child->SetActive(true);
  } else {
    if (ActiveChild_) ActiveChild_->SetActive(false);
    ActiveChild_ = nullptr;
  }
}

namespace {

// UpperCase(name) == upperName, without making the upper-cased copy.
bool UpperCaseIs(std::string_view name, std::string_view upperName) {
  if (name.size() != upperName.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i)
    if (UpperChar(name[i]) != upperName[i]) return false;
  return true;
}

}  // namespace

bool TNodeData::ContainsName(std::string_view upperName) const {
  if (UpperCaseIs(Name_, upperName)) return true;
  return std::any_of(Children_.begin(), Children_.end(),
                     [upperName](const auto& child) { return child->ContainsName(upperName); });
}

bool TNodeData::NameInUse(std::string_view name) const {
  return !name.empty() && Root_->Names_->Uses.contains(UpperCase(name));
}

std::string TNodeData::MakeUniqueName() const { return MakeUniqueName(BaseName_); }

std::string TNodeData::MakeUniqueName(const std::string& baseName) const {
  // The numbers below the one remembered were taken when it was remembered, and only
  // a name that goes can free one of them, which forgets them all.
  int& next = Root_->Names_->NextNumber[baseName];
  for (int n = next < 1 ? 1 : next;; ++n) {
    std::string candidate = baseName + std::to_string(n);
    if (!NameInUse(candidate)) {
      next = n;
      return candidate;
    }
  }
}

void TNodeData::ReserveNames(std::size_t names) {
  std::unordered_map<std::string, int>& uses = Root_->Names_->Uses;
  uses.reserve(uses.size() + names);
}

void TNodeData::IndexName() {
  if (Indexed_ || Name_.empty()) return;
  ++Root_->Names_->Uses[UpperCase(Name_)];
  Indexed_ = true;
}

void TNodeData::UnindexName() {
  if (!Indexed_) return;
  Indexed_ = false;
  TNameIndex& names = *Root_->Names_;
  const auto used = names.Uses.find(UpperCase(Name_));
  if (used != names.Uses.end() && --used->second <= 0) {
    names.Uses.erase(used);
    names.NextNumber.clear();
  }
}

void TNodeData::Rename(const std::string& newName) {
  if (newName == Name_) return;
  // The node finds its own name too, so a change of case only is refused.
  if (NameInUse(newName)) {
    MsgNameInUse(newName);
    return;
  }
  const int level = Level();
  if (newName.empty() && (level == 1 || level == 2)) {
    MsgNameRequired();
    return;
  }
  UnindexName();
  std::string oldName = std::exchange(Name_, newName);
  IndexName();
  ShowName();
  NameChanged(oldName);
  Doc().SetModified(true);
}

void TNodeData::SetActiveImage(int index) {
  ActiveImage_ = index;
  UpdateIcons();
}

void TNodeData::SetImage(int index) {
  Image_ = index;
  UpdateIcons();
}

void TNodeData::UpdateIcons() {
  Doc().ObjectTree().SetIcons(TreeItem_, Active_ ? ActiveImage_ : Image_, ActiveImage_);
}

bool TNodeData::IsAncestorOf(const TNodeData& node) const {
  for (const TNodeData* up = node.Parent_; up; up = up->Parent_)
    if (up == this) return true;
  return false;
}

void TNodeData::MoveAfter(TNodeData& newParent, TNodeData* after) {
  if (after == this) return;
  // A move that would cut the node off the document or out of the children's order
  // (into its own subtree, after a node of another parent) is no move.
  if (!Parent_ || &newParent == this || IsAncestorOf(newParent) ||
      newParent.Root_ != Root_ || (after && after->Parent_ != &newParent))
    return;
  if (!CanMoveTo(newParent)) return;
  TTreeMirror& tree = Doc().ObjectTree();
  tree.BeginUpdate();
  // The active path must not run through the parent the node leaves.
  if (Active_ && Parent_ != &newParent) SetActive(false);
  int index = 0;
  if (after) {
    // The node's own slot goes first when it stands before after among the same children.
    index = after->IndexInParent() + 1;
    if (Parent_ == &newParent && IndexInParent() < index) --index;
  }
  Relink(newParent, index);
  SetActive(true);
  tree.EndUpdate();
  Doc().SetModified(true);
}

void TNodeData::PlaceAt(TNodeData& newParent, int index) {
  if (!Parent_ || &newParent == this || IsAncestorOf(newParent) || newParent.Root_ != Root_)
    return;
  TTreeMirror& tree = Doc().ObjectTree();
  tree.BeginUpdate();
  if (Active_ && Parent_ != &newParent) SetActive(false);
  Relink(newParent, index);
  tree.EndUpdate();
}

void TNodeData::Relink(TNodeData& newParent, int index) {
  std::unique_ptr<TNodeData> self = Parent_->TakeChild(*this);
  auto& list = newParent.Children_;
  const auto at = index >= 0 && index < static_cast<int>(list.size())
                      ? list.begin() + index
                      : list.end();
  const TTreeItem before = at == list.end() ? NoTreeItem : (*at)->TreeItem_;
  list.insert(at, std::move(self));
  Parent_ = &newParent;
  Doc().ObjectTree().MoveItem(TreeItem_, newParent.TreeItem_, before);
}

void TNodeData::ShowName() {
  Doc().ObjectTree().SetText(TreeItem_, Name_.empty() ? DisplayName() : Name_);
}

void TNodeData::AssignName(std::string name) {
  UnindexName();
  Name_ = std::move(name);
  IndexName();
  ShowName();
}

}  // namespace zonemap

#include "platform/QtTreeMirror.h"

#include <QIcon>
#include <QSignalBlocker>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <utility>
#include <vector>

#include "platform/QtText.h"
#include "platform/TreeIcons.h"

namespace zonemap {

namespace {

void SetHandle(QTreeWidgetItem& item, TTreeItem handle) {
  item.setData(0, TQtTreeMirror::HandleRole, handle);
  // Labels are edited in place; the window decides what a new label does.
  item.setFlags(item.flags() | Qt::ItemIsEditable);
}

// A taken item comes back collapsed; its subtree keeps the look it had.
std::vector<std::pair<QTreeWidgetItem*, bool>> Expansion(QTreeWidgetItem& top) {
  std::vector<std::pair<QTreeWidgetItem*, bool>> states;
  std::vector<QTreeWidgetItem*> pending{&top};
  while (!pending.empty()) {
    QTreeWidgetItem* item = pending.back();
    pending.pop_back();
    states.emplace_back(item, item->isExpanded());
    for (int i = 0; i < item->childCount(); ++i) pending.push_back(item->child(i));
  }
  return states;
}

}  // namespace

TQtTreeMirror::TQtTreeMirror(QTreeWidget& tree) : Tree_(&tree) {
  const QSignalBlocker blocker(tree);
  QTreeWidgetItem* root = tree.topLevelItem(0);
  if (!root) {
    root = new QTreeWidgetItem;
    root->setIcon(0, TreeIcon(0));
    tree.addTopLevelItem(root);
  }
  SetHandle(*root, Root);
  Entries_[Root] = TEntry{root, nullptr};
}

QTreeWidgetItem* TQtTreeMirror::ItemOf(TTreeItem item) const {
  if (!Tree_) return nullptr;
  const auto at = Entries_.find(item);
  return at == Entries_.end() ? nullptr : at->second.Item;
}

TTreeItem TQtTreeMirror::HandleOf(const QTreeWidgetItem* item) const {
  if (!item) return NoTreeItem;
  bool ok = false;
  const TTreeItem handle = item->data(0, HandleRole).toInt(&ok);
  return ok && ItemOf(handle) == item ? handle : NoTreeItem;
}

TNodeData* TQtTreeMirror::NodeOf(const QTreeWidgetItem* item) const {
  const TTreeItem handle = HandleOf(item);
  return handle == NoTreeItem ? nullptr : Entries_.at(handle).Node;
}

TTreeItem TQtTreeMirror::AddItem(TTreeItem parent, bool first) {
  QTreeWidgetItem* parentItem = ItemOf(parent);
  if (!parentItem) return NoTreeItem;
  const QSignalBlocker blocker(Tree_.data());
  auto* item = new QTreeWidgetItem;
  const TTreeItem handle = Next_++;
  SetHandle(*item, handle);
  if (first)
    parentItem->insertChild(0, item);
  else
    parentItem->addChild(item);
  Entries_[handle] = TEntry{item, nullptr};
  return handle;
}

void TQtTreeMirror::SetNode(TTreeItem item, TNodeData* node) {
  if (ItemOf(item)) Entries_[item].Node = node;
}

void TQtTreeMirror::SetText(TTreeItem item, const std::string& text) {
  QTreeWidgetItem* widgetItem = ItemOf(item);
  if (!widgetItem) return;
  const QSignalBlocker blocker(Tree_.data());
  widgetItem->setText(0, item == Root ? ToQString(text) : LabelText(text));
}

QString TQtTreeMirror::LabelText(const std::string& label) const {
  return TPageCodec::Of(Codec_).Decode(label);
}

std::string TQtTreeMirror::LabelBytes(const QString& text, const std::string& shown) const {
  return TPageCodec::Of(Codec_).EncodeTyped(text, shown);
}

void TQtTreeMirror::SetIcons(TTreeItem item, int icon, int selectedIcon) {
  QTreeWidgetItem* widgetItem = ItemOf(item);
  if (!widgetItem) return;
  // The view draws the Selected pixmap while the item is selected. One icon per pair,
  // shared by every item that shows it: a page may have tens of thousands of areas.
  QIcon& both = Icons_[{icon, selectedIcon}];
  if (both.isNull()) {
    both.addPixmap(TreeIcon(icon), QIcon::Normal);
    both.addPixmap(TreeIcon(selectedIcon), QIcon::Selected);
  }
  const QSignalBlocker blocker(Tree_.data());
  widgetItem->setIcon(0, both);
}

void TQtTreeMirror::Select(TTreeItem item) {
  QTreeWidgetItem* widgetItem = ItemOf(item);
  if (!widgetItem) return;
  const QSignalBlocker blocker(Tree_.data());
  // The view would lay the whole tree out at once, to scroll to the item and to find
  // the part to repaint; it repaints all of itself later instead, and scrolls below.
  const bool autoScroll = Tree_->hasAutoScroll();
  const bool quiet = UpdateDepth_ == 0 && Tree_->updatesEnabled();
  Tree_->setAutoScroll(false);
  if (quiet) Tree_->setUpdatesEnabled(false);
  Tree_->setCurrentItem(widgetItem);
  if (quiet) Tree_->setUpdatesEnabled(true);
  Tree_->setAutoScroll(autoScroll);
  // Scrolling lays the whole tree out first; a page being read selects one map after
  // the other, so the tree scrolls once, to the item selected last, when the events
  // are next handled.
  if (ScrollPending_) return;
  ScrollPending_ = true;
  QTimer::singleShot(0, &ScrollContext_, [this, tree = Tree_] {
    if (!tree) return;
    ScrollPending_ = false;
    if (QTreeWidgetItem* current = tree->currentItem()) tree->scrollToItem(current);
  });
}

void TQtTreeMirror::MoveItem(TTreeItem item, TTreeItem parent, TTreeItem before) {
  QTreeWidgetItem* moving = ItemOf(item);
  QTreeWidgetItem* target = ItemOf(parent);
  if (!moving || !target || item == Root) return;
  for (QTreeWidgetItem* up = target; up; up = up->parent())
    if (up == moving) return;  // into its own subtree
  QTreeWidgetItem* next = before == NoTreeItem ? nullptr : ItemOf(before);
  if (next == moving) return;
  const QSignalBlocker blocker(Tree_.data());
  const auto expansion = Expansion(*moving);
  // Taking the selected item out makes the view select another one; a moved item
  // keeps its selection.
  QTreeWidgetItem* current = Tree_->currentItem();
  bool movesCurrent = false;
  for (QTreeWidgetItem* up = current; up && !movesCurrent; up = up->parent())
    movesCurrent = up == moving;
  QTreeWidgetItem* from = moving->parent();
  from->takeChild(from->indexOfChild(moving));
  const int at = next ? target->indexOfChild(next) : -1;
  target->insertChild(at < 0 ? target->childCount() : at, moving);
  for (const auto& [expanding, expanded] : expansion) expanding->setExpanded(expanded);
  if (movesCurrent) Tree_->setCurrentItem(current);
}

void TQtTreeMirror::Forget(QTreeWidgetItem& item) {
  for (int i = 0; i < item.childCount(); ++i) Forget(*item.child(i));
  Entries_.erase(HandleOf(&item));
}

void TQtTreeMirror::DeleteItem(TTreeItem item) {
  QTreeWidgetItem* widgetItem = ItemOf(item);
  if (!widgetItem || item == Root) return;
  const QSignalBlocker blocker(Tree_.data());
  // Children left over would go with the item; their handles must not dangle.
  Forget(*widgetItem);
  delete widgetItem;
}

void TQtTreeMirror::BeginUpdate() {
  if (Tree_ && UpdateDepth_++ == 0) Tree_->setUpdatesEnabled(false);
}

void TQtTreeMirror::EndUpdate() {
  if (Tree_ && UpdateDepth_ > 0 && --UpdateDepth_ == 0) Tree_->setUpdatesEnabled(true);
}

}  // namespace zonemap

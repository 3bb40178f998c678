#pragma once
// TQtTreeMirror: the document's tree mirror over the Object List's QTreeWidget. Every
// handle stands for one QTreeWidgetItem; the item keeps its handle, and the mirror the
// node behind it, so the window finds the node of the item the user works on.
//
// The tree's own signals are blocked while the document changes it, so that the
// window's handlers see only what the user does: a node the document activates is
// selected here without being activated again.

#include <QIcon>
#include <QObject>
#include <QPointer>

#include <map>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/TreeMirror.h"
#include "source/PageCodec.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace zonemap {

class TQtTreeMirror final : public TTreeMirror {
public:
  // The handle of the item in column 0, under this role.
  static constexpr int HandleRole = Qt::UserRole;

  // Takes the tree's first top-level item as the root item, or makes one (empty text,
  // icon 0) when the tree has none. The tree must outlive the mirror's use; once it is
  // gone every call does nothing.
  explicit TQtTreeMirror(QTreeWidget& tree);

  TTreeItem RootItem() override { return Root; }
  TTreeItem AddItem(TTreeItem parent, bool first) override;
  void SetNode(TTreeItem item, TNodeData* node) override;
  void SetText(TTreeItem item, const std::string& text) override;
  void SetIcons(TTreeItem item, int icon, int selectedIcon) override;
  void Select(TTreeItem item) override;
  void MoveItem(TTreeItem item, TTreeItem parent, TTreeItem before) override;
  void DeleteItem(TTreeItem item) override;
  void BeginUpdate() override;
  void EndUpdate() override;

  // The window's side: from a handle to the widget's item and back, and the node.
  QTreeWidgetItem* ItemOf(TTreeItem item) const;
  TTreeItem HandleOf(const QTreeWidgetItem* item) const;
  // Null for an item whose node is gone, and for an item of no handle.
  TNodeData* NodeOf(const QTreeWidgetItem* item) const;

  // The labels below the root are names and IDs out of the page's tags: they are its
  // bytes, shown and typed in the page's charset (UTF-8 without a hook). The root's
  // label is the file's name.
  void SetLabelCodec(TPageCodecHook codec) { Codec_ = std::move(codec); }
  QString LabelText(const std::string& label) const;
  // The bytes of a label typed over one that showed shown: shown when unchanged.
  std::string LabelBytes(const QString& text, const std::string& shown) const;

private:
  static constexpr TTreeItem Root = 1;

  struct TEntry {
    QTreeWidgetItem* Item = nullptr;
    TNodeData* Node = nullptr;
  };

  void Forget(QTreeWidgetItem& item);

  TPageCodecHook Codec_;
  QPointer<QTreeWidget> Tree_;
  std::unordered_map<TTreeItem, TEntry> Entries_;
  // The icons by (icon, selected icon).
  std::map<std::pair<int, int>, QIcon> Icons_;
  TTreeItem Next_ = Root + 1;
  int UpdateDepth_ = 0;
  // The tree scrolls to its current item when the events are next handled; not once
  // the mirror is gone.
  bool ScrollPending_ = false;
  QObject ScrollContext_;
};

}  // namespace zonemap

#pragma once
// TListTree: the tree control of the Object List. It tells its window what the user
// does — a press, a selection about to change (which the window may refuse), the
// selection changed, the start of a drag, where the drag would be dropped and where it
// was — and leaves every change of its items to the document's mirror. It knows items,
// never nodes.
//
// The mirror blocks the tree's signals while the document changes the tree; what the
// document selects is therefore neither put to the window for refusal nor reported as
// a change. The window listens to the callbacks below, not to the widget's own
// currentItemChanged, which also reports a change the window refused.

#include <QPersistentModelIndex>
#include <QTreeWidget>

#include <functional>

class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QMouseEvent;

namespace zonemap {

class TListTree final : public QTreeWidget {
  Q_OBJECT

public:
  // The data format of the drags this tree starts. They carry nothing: the window
  // knows what was pressed.
  static constexpr const char* DragFormat = "application/x-zonemap-list-item";

  explicit TListTree(QWidget* parent = nullptr);

  // A mouse button went down over item, null over no item.
  std::function<void(QTreeWidgetItem* item, Qt::MouseButton button)> OnMouseDown;
  // The user is about to select item; false keeps the selection where it was.
  std::function<bool(QTreeWidgetItem* item)> OnChanging;
  // The user selected item (null: none).
  std::function<void(QTreeWidgetItem* item)> OnChange;
  // The pointer moved with the button down: may the pressed item be dragged?
  std::function<bool()> OnStartDrag;
  // Would a drop of this tree's drag on target (null: no item there) be taken?
  std::function<bool(QTreeWidgetItem* target)> OnDragOver;
  // This tree's drag was dropped on target (null: no item there, or it went since).
  std::function<void(QTreeWidgetItem* target)> OnDragDrop;

protected:
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void startDrag(Qt::DropActions supportedActions) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

private:
  // Only drags that started here count.
  bool Ours(const QDropEvent& event) const;

  // The item whose selection was refused last; the rest of the press that asked for
  // it does not select it either.
  QPersistentModelIndex Refused_;
  // The pressed item may not be dragged: until the button comes up the pointer selects
  // nothing on its way.
  bool DragRefused_ = false;
  QPersistentModelIndex DropTarget_;
  bool Dropped_ = false;
};

}  // namespace zonemap

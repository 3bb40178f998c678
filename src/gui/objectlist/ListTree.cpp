#include "objectlist/ListTree.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalBlocker>

#include <utility>

namespace zonemap {

TListTree::TListTree(QWidget* parent) : QTreeWidget(parent) {
  // Every row is one line with a small icon. Without this the view measures the text of
  // every row of a page of thousands of areas whenever it places one of them.
  setUniformRowHeights(true);
}

// A QTreeWidget cannot refuse a new current item before it becomes current; a refused
// one is put back here at once, before anyone hears of it.
void TListTree::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTreeWidget::currentChanged(current, previous);
  if (signalsBlocked()) return;  // the document's own selection
  QTreeWidgetItem* item = current.isValid() ? itemFromIndex(current) : nullptr;
  if (item && OnChanging && !OnChanging(item)) {
    Refused_ = current;
    // What the refusal did may have selected another item already.
    if (currentIndex() == current) {
      const QSignalBlocker blocker(this);
      selectionModel()->setCurrentIndex(previous, QItemSelectionModel::ClearAndSelect);
    }
    return;
  }
  Refused_ = QPersistentModelIndex();
  if (OnChange) OnChange(item);
}

void TListTree::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
  if (!signalsBlocked() && Refused_.isValid() && (command & QItemSelectionModel::Select) &&
      indexAt(rect.topLeft()) == Refused_)
    return;
  QTreeWidget::setSelection(rect, command);
}

void TListTree::mousePressEvent(QMouseEvent* event) {
  DragRefused_ = false;
  if (OnMouseDown) OnMouseDown(itemAt(event->position().toPoint()), event->button());
  // A right press only names the item the menu is for; the selection, and with it the
  // active node, stays where it is.
  if (event->button() == Qt::RightButton) {
    event->accept();
    return;
  }
  QTreeWidget::mousePressEvent(event);
}

void TListTree::mouseMoveEvent(QMouseEvent* event) {
  if (DragRefused_ && event->buttons() != Qt::NoButton) {
    event->accept();
    return;
  }
  QTreeWidget::mouseMoveEvent(event);
}

void TListTree::mouseReleaseEvent(QMouseEvent* event) {
  DragRefused_ = false;
  // Its release would count as a click on the item and start editing its label.
  if (event->button() == Qt::RightButton) {
    event->accept();
    return;
  }
  QTreeWidget::mouseReleaseEvent(event);
}

void TListTree::startDrag(Qt::DropActions) {
  if (!OnStartDrag || !OnStartDrag()) {
    DragRefused_ = true;
    return;
  }
  auto* data = new QMimeData;
  data->setData(QLatin1String(DragFormat), QByteArray());
  auto* drag = new QDrag(this);
  drag->setMimeData(data);
  DropTarget_ = QPersistentModelIndex();
  Dropped_ = false;
  drag->exec(Qt::MoveAction);
  // The drop is handled once the platform's drag loop is over, so that a message box
  // of a refused move gets the mouse and the keyboard.
  if (!std::exchange(Dropped_, false)) return;
  QTreeWidgetItem* target = DropTarget_.isValid() ? itemFromIndex(DropTarget_) : nullptr;
  DropTarget_ = QPersistentModelIndex();
  if (OnDragDrop) OnDragDrop(target);
}

bool TListTree::Ours(const QDropEvent& event) const {
  return event.source() == this && event.mimeData() &&
         event.mimeData()->hasFormat(QLatin1String(DragFormat));
}

void TListTree::dragEnterEvent(QDragEnterEvent* event) {
  // Taken in, so that the moves follow; each move says whether its place would do.
  if (Ours(*event)) {
    event->setDropAction(Qt::MoveAction);
    event->accept();
  } else {
    event->ignore();
  }
}

void TListTree::dragMoveEvent(QDragMoveEvent* event) {
  // The view scrolls near its edges; what it thinks of the drop is not asked.
  QTreeWidget::dragMoveEvent(event);
  QTreeWidgetItem* target = itemAt(event->position().toPoint());
  if (Ours(*event) && OnDragOver && OnDragOver(target)) {
    event->setDropAction(Qt::MoveAction);
    event->accept();
  } else {
    event->ignore();
  }
}

void TListTree::dropEvent(QDropEvent* event) {
  // The items are the mirror's to move; the view's own drop would move them itself.
  if (Ours(*event)) {
    QTreeWidgetItem* target = itemAt(event->position().toPoint());
    DropTarget_ = target ? QPersistentModelIndex(indexFromItem(target)) : QPersistentModelIndex();
    Dropped_ = true;
    event->setDropAction(Qt::MoveAction);
    event->accept();
  } else {
    event->ignore();
  }
  // The view's scrolling and drag state end as after a leave.
  QDragLeaveEvent leave;
  QTreeWidget::dragLeaveEvent(&leave);
}

}  // namespace zonemap

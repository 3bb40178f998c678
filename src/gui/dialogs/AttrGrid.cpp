#include "dialogs/AttrGrid.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>

#include <algorithm>

#include "text/AttrList.h"

namespace zonemap {

namespace {

constexpr int NameColumnWidth = 100;
constexpr int MinValueColumnWidth = 100;

}  // namespace

TAttrGrid::TAttrGrid(QWidget* parent) : QTableWidget(1, 2, parent) {
  setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Value")});
  verticalHeader()->hide();
  horizontalHeader()->setStretchLastSection(true);
  horizontalHeader()->setSectionsMovable(false);
  horizontalHeader()->setHighlightSections(false);
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  // Cells are typed into the grid's own editor, which follows the current cell.
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setWordWrap(false);
  setTabKeyNavigation(false);

  Editor_ = new QLineEdit(viewport());
  Editor_->setObjectName(QStringLiteral("CellEditor"));
  Editor_->setFrame(false);
  Editor_->installEventFilter(this);
  setFocusProxy(Editor_);

  connect(this, &QTableWidget::currentCellChanged, this, &TAttrGrid::CurrentCellChanged);
  SetColumnWidths();
  FillGrid();
}

void TAttrGrid::SetAttrs(TAttrList* attrs) {
  Attrs_ = attrs;
  FillGrid();
}

void TAttrGrid::FillGrid() {
  const int count = Attrs_ ? Attrs_->Count() : 0;
  const TAttrCell keep = CurrentCell();
  const TPageCodec codec = TPageCodec::Of(Codec_);
  Quiet_ = true;
  setRowCount(count + 1);
  for (int i = 0; i <= count; ++i) {
    const bool attr = i < count;
    setItem(i, 0, new QTableWidgetItem(attr ? codec.Decode(Attrs_->NameAt(i)) : QString()));
    setItem(i, 1, new QTableWidgetItem(attr ? codec.Decode(Attrs_->QuotedValueAt(i)) : QString()));
  }
  setCurrentCell(std::clamp(keep.Row, 1, count + 1) - 1, std::clamp(keep.Col, 0, 1));
  Quiet_ = false;
  LoadEditor();
}

void TAttrGrid::SetColumnWidths() {
  setColumnWidth(0, NameColumnWidth);
  // A value gets at least as much room as a name, whatever the dialog around does.
  setMinimumWidth(NameColumnWidth + MinValueColumnWidth + verticalScrollBar()->sizeHint().width() +
                  2 * frameWidth());
}

void TAttrGrid::StoreCell() {
  const TAttrCell cell = CurrentCell();
  Store(cell.Row - 1, cell.Col, Editor_->text());
  FillGrid();
}

TAttrCell TAttrGrid::CurrentCell() const {
  return {std::max(currentColumn(), 0), std::max(currentRow(), 0) + 1};
}

void TAttrGrid::SetCell(TAttrCell cell) {
  Quiet_ = true;
  setCurrentCell(std::clamp(cell.Row, 1, rowCount()) - 1, std::clamp(cell.Col, 0, 1));
  Quiet_ = false;
  LoadEditor();
}

void TAttrGrid::FocusCell(TAttrCell cell) {
  SetCell(cell);
  Editor_->setFocus(Qt::OtherFocusReason);
  Editor_->selectAll();
}

QString TAttrGrid::CellText(int col, int row) const {
  if (row == 0) return horizontalHeaderItem(col) ? horizontalHeaderItem(col)->text() : QString();
  if (row - 1 == currentRow() && col == currentColumn()) return Editor_->text();
  const QTableWidgetItem* cell = item(row - 1, col);
  return cell ? cell->text() : QString();
}

void TAttrGrid::ResetRows() {
  Quiet_ = true;
  setRowCount(1);
  setItem(0, 0, new QTableWidgetItem);
  setItem(0, 1, new QTableWidgetItem);
  setCurrentCell(0, 0);
  Quiet_ = false;
  LoadEditor();
}

bool TAttrGrid::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Editor_) {
    if (event->type() == QEvent::KeyPress) {
      const auto* key = static_cast<QKeyEvent*>(event);
      switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
          // Enter takes the cell over and stays in the grid; it is no OK.
          StoreCell();
          return true;
        case Qt::Key_Up:
          if (currentRow() > 0) setCurrentCell(currentRow() - 1, currentColumn());
          return true;
        case Qt::Key_Down:
          if (currentRow() < rowCount() - 1) setCurrentCell(currentRow() + 1, currentColumn());
          return true;
        default:
          break;
      }
    } else if (event->type() == QEvent::FocusOut) {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      // The editor's own context menu, or a click on another cell (which stores the
      // cell it leaves itself), is no leaving of the grid. Nor is the window losing
      // the focus: the text stays in the editor for later, and a window that is being
      // destroyed may have released the list already.
      QWidget* to = QApplication::focusWidget();
      const bool inside = to && (to == this || isAncestorOf(to));
      if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason && !inside)
        StoreCell();
    }
  }
  return QTableWidget::eventFilter(watched, event);
}

void TAttrGrid::resizeEvent(QResizeEvent* event) {
  QTableWidget::resizeEvent(event);
  PlaceEditor();
}

void TAttrGrid::updateEditorGeometries() {
  QTableWidget::updateEditorGeometries();
  PlaceEditor();
}

void TAttrGrid::CurrentCellChanged(int /*row*/, int /*col*/, int oldRow, int oldCol) {
  if (Quiet_) return;
  if (oldRow >= 0 && oldCol >= 0) {
    // The cell that is left goes into the list before the grid shows the new one.
    Store(oldRow, oldCol, Editor_->text());
    FillGrid();
    return;
  }
  LoadEditor();
}

void TAttrGrid::Store(int tableRow, int col, const QString& text) {
  if (!Attrs_ || tableRow < 0 || col < 0) return;
  // The text as the grid showed it: nothing was typed, the bytes stay.
  const QTableWidgetItem* shown = item(tableRow, col);
  if (shown && shown->text() == text) return;
  StoreAttrCell(*Attrs_, col, tableRow + 1, TPageCodec::Of(Codec_).Encode(text));
}

void TAttrGrid::LoadEditor() {
  const QTableWidgetItem* cell = currentItem();
  Editor_->setText(cell ? cell->text() : QString());
  PlaceEditor();
  if (hasFocus()) Editor_->setFocus(Qt::OtherFocusReason);
}

void TAttrGrid::PlaceEditor() {
  const QModelIndex index = currentIndex();
  if (!index.isValid()) {
    Editor_->hide();
    return;
  }
  Editor_->setGeometry(visualRect(index));
  Editor_->show();
}

}  // namespace zonemap

/*
 * Runs one page's table of names and values, with a single line editor that is moved from cell to
 * cell instead of one per cell. Keys and mouse presses, from the table or from the editor through
 * the event filter, go to the controller if one is set; without one the grid moves the cell
 * itself. Each change of the current cell reloads the editor from the table's item. What is typed
 * stays in the editor until SetCell stores it, so Cell reads the editor first for the cell it
 * covers.
 */
#include "inspector/QtInspGrid.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

#include "inspector/Insp.h"
#include "platform/QtText.h"

namespace zonemap {

TQtInspGrid::TQtInspGrid(TInspPage page, QWidget* parent)
    : QTableWidget(1, 2, parent), Page_(page) {
  setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Value")});
  verticalHeader()->hide();
  horizontalHeader()->setSectionsMovable(false);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  horizontalHeader()->setStretchLastSection(true);
  // The header's mouse events arrive at its viewport, so a filter on the header itself would miss
  // the end of a column drag.
  horizontalHeader()->viewport()->installEventFilter(this);
  // 15 pixels at 96 dpi, scaled to the screen: at 120 dpi 18.75 rounds to 19.
  const int rowHeight = static_cast<int>(std::lround(15.0 * logicalDpiY() / 96.0));
  verticalHeader()->setMinimumSectionSize(rowHeight);
  verticalHeader()->setDefaultSectionSize(rowHeight);
  setColumnWidth(0, 84);
  setColumnWidth(1, 83);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  // Cells are typed into the grid's own editor; Qt's editing would bypass the
  // controller's rules.
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setTabKeyNavigation(false);
  setWordWrap(false);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(page == TInspPage::Data ? Qt::ScrollBarAlwaysOff
                                                     : Qt::ScrollBarAsNeeded);
  QPalette look = palette();
  look.setColor(QPalette::Base, look.color(QPalette::Button));
  setPalette(look);

  // A child of the viewport, so that visualRect's coordinates place it without conversion and it
  // is clipped to the cells' area.
  Editor_ = new QLineEdit(viewport());
  Editor_->setObjectName(QStringLiteral("CellEditor"));
  Editor_->setFrame(false);
  Editor_->hide();
  Editor_->installEventFilter(this);
  ItemAt(0, 0);
  ItemAt(0, 1);
}

// --- TInspGrid ---------------------------------------------------------------------

int TQtInspGrid::RowCount() const { return rowCount() + 1; }

// The count includes the header: 5 gives four table rows, while 1 and 0 both give none. New rows
// come without items, so they are filled here.
void TQtInspGrid::SetRowCount(int count) {
  setRowCount(std::max(count - 1, 0));
  for (int r = 0; r < rowCount(); ++r) {
    ItemAt(r, 0);
    ItemAt(r, 1);
  }
  PlaceEditor();
}

QString TQtInspGrid::Shown(const std::string& bytes) const {
  return TPageCodec::Of(Codec_).Decode(bytes);
}

std::string TQtInspGrid::Stored(const QString& text) const {
  return TPageCodec::Of(Codec_).Encode(text);
}

std::string TQtInspGrid::Cell(int col, int row) const {
  if (col < 0 || col > 1) return {};
  if (row == 0) {
    const QTableWidgetItem* header = horizontalHeaderItem(col);
    return header ? Stored(header->text()) : std::string();
  }
  if (row < 1 || row > rowCount()) return {};
  // The item under the editor may be out of date; a caller that commits the cell needs the typed
  // text.
  if (EditorShown() && col == currentColumn() && row - 1 == currentRow())
    return Stored(Editor_->text());
  const QTableWidgetItem* cell = item(row - 1, col);
  return cell ? Stored(cell->text()) : std::string();
}

void TQtInspGrid::SetCell(int col, int row, const std::string& text) {
  if (col < 0 || col > 1 || row < 1 || row > rowCount()) return;
  const QString shown = Shown(text);
  ItemAt(row - 1, col).setText(shown);
  // Without this the editor would keep its old text, and Cell would go on returning that.
  if (EditorShown() && col == currentColumn() && row - 1 == currentRow())
    Editor_->setText(shown);
}

int TQtInspGrid::Col() const { return std::max(currentColumn(), 0); }

// With no current cell Qt gives -1, which becomes row 1 here, so the result is no proof that the
// row exists.
int TQtInspGrid::Row() const { return std::max(currentRow(), 0) + 1; }

// Out-of-range targets go to the nearest cell: with four rows, row 9 becomes 4, table row 3.
// Setting the cell that is already current raises no change, hence the explicit LoadEditor; it
// replaces any text typed but not yet stored.
void TQtInspGrid::MoveTo(int col, int row) {
  if (rowCount() == 0) return;
  setCurrentCell(std::clamp(row, 1, rowCount()) - 1, std::clamp(col, 0, 1));
  LoadEditor();
}

bool TQtInspGrid::EditorActive() const { return Opened_ && EditorShown(); }

void TQtInspGrid::SetEditing(bool on) {
  if (on == Editing_) return;
  // Read before LoadEditor, which hides the editor and so takes its focus away.
  const bool hadFocus = Editor_->hasFocus();
  Editing_ = on;
  if (!on) Opened_ = false;
  LoadEditor();
  if (hadFocus && !on) setFocus(Qt::OtherFocusReason);
}

QRect TQtInspGrid::CellRect(int col, int row) const {
  return visualRect(model()->index(row - 1, col));
}

// --- the user's actions ------------------------------------------------------------

bool TQtInspGrid::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Editor_) {
    if (event->type() == QEvent::FocusIn) {
      Opened_ = true;
    } else if (event->type() == QEvent::KeyPress) {
      const auto& key = static_cast<const QKeyEvent&>(*event);
      switch (key.key()) {
        case Qt::Key_Up:
          RequestMove(Col(), Row() - 1);
          return true;
        case Qt::Key_Down:
          RequestMove(Col(), Row() + 1);
          return true;
        // Swallowed, so that Tab does not carry the focus out of the editor.
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
          return true;
        default:
          // A character the controller does not use up goes on to the line editor and is typed.
          return CharKey(key);
      }
    }
  } else if (watched == horizontalHeader()->viewport() &&
             event->type() == QEvent::MouseButtonRelease) {
    if (ColumnsChanged) ColumnsChanged();
  }
  return QTableWidget::eventFilter(watched, event);
}

// The base class is not called: its own handling of keys such as Home or Page Down would move the
// current cell without asking the controller.
void TQtInspGrid::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Up: RequestMove(Col(), Row() - 1); break;
    case Qt::Key_Down: RequestMove(Col(), Row() + 1); break;
    case Qt::Key_Left: RequestMove(Col() - 1, Row()); break;
    case Qt::Key_Right: RequestMove(Col() + 1, Row()); break;
    default: CharKey(*event); break;
  }
  event->accept();
}

// A lone Shift has no text and gives false; "é" is passed on as '?'.
bool TQtInspGrid::CharKey(const QKeyEvent& event) {
  char key = 0;
  if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
    key = '\r';
  else if (event.key() == Qt::Key_Escape)
    key = '\x1b';
  else if (!event.text().isEmpty()) {
    const char16_t ch = event.text().at(0).unicode();
    // Only Enter and Escape mean something; any other character only counts.
    key = ch > 0 && ch < 0x80 ? static_cast<char>(ch) : '?';
  }
  if (!key || !Insp_) return false;
  return Insp_->GridKeyPress(key);
}

void TQtInspGrid::RequestMove(int col, int row) {
  col = std::clamp(col, 0, 1);
  // The upper bound is at least 1 even in an empty table, since clamp needs its bounds in order.
  // Up in row 1 asks for row 0 and becomes a request for row 1 again.
  row = std::clamp(row, 1, std::max(rowCount(), 1));
  if (Insp_)
    Insp_->SelectCell(Page_, col, row);
  else
    MoveTo(col, row);
  if (EditorShown() && hasFocus()) Editor_->setFocus(Qt::OtherFocusReason);
}

void TQtInspGrid::mousePressEvent(QMouseEvent* event) {
  const QModelIndex index = indexAt(event->position().toPoint());
  if (event->button() != Qt::LeftButton || !index.isValid()) {
    event->accept();
    return;
  }
  const int col = index.column();
  const int row = index.row() + 1;
  // Every press asks, also on the current cell: a double-click acts on the cell of
  // the last request.
  const bool allowed = !Insp_ || Insp_->GridSelectCell(Page_, col, row);
  if (allowed) {
    // Pressing the current cell again must not reload the editor, which would drop what was typed.
    if (col != Col() || row != Row()) MoveTo(col, row);
    // The editor may already have the focus, and then no FocusIn comes to set this.
    if (Editing_) Opened_ = true;
  }
  if (EditorShown())
    Editor_->setFocus(Qt::MouseFocusReason);
  else
    setFocus(Qt::MouseFocusReason);
  event->accept();
}

void TQtInspGrid::mouseMoveEvent(QMouseEvent* event) {
  // No selecting by dragging: it would move the current cell past the controller.
  event->accept();
}

void TQtInspGrid::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (ColumnsChanged) ColumnsChanged();
}

void TQtInspGrid::mouseDoubleClickEvent(QMouseEvent* event) {
  event->accept();
  if (!Insp_ || event->button() != Qt::LeftButton) return;
  switch (Page_) {
    case TInspPage::Properties:
      Insp_->GridDblClick();
      break;
    case TInspPage::Events: {
      // From the name of an event straight to its value.
      const int row = rowAt(static_cast<int>(event->position().y()));
      // rowAt gives -1 below the last row; table row 0 is the controller's row 1.
      if (row >= 0) Insp_->SelectEventValue(row + 1);
      break;
    }
    case TInspPage::Data:
      break;
  }
  if (EditorShown()) Editor_->setFocus(Qt::MouseFocusReason);
}

void TQtInspGrid::focusInEvent(QFocusEvent* event) {
  QTableWidget::focusInEvent(event);
  if (EditorShown()) Editor_->setFocus(event->reason());
}

void TQtInspGrid::hideEvent(QHideEvent* event) {
  // A grid that is not shown has nothing open for typing.
  Opened_ = false;
  QTableWidget::hideEvent(event);
}

void TQtInspGrid::resizeEvent(QResizeEvent* event) {
  QTableWidget::resizeEvent(event);
  PlaceEditor();
}

// Qt calls this to place its own cell editors after a layout change, such as a resized column.
// This editor is not one of them and has to follow separately.
void TQtInspGrid::updateEditorGeometries() {
  QTableWidget::updateEditorGeometries();
  PlaceEditor();
}

void TQtInspGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableWidget::currentChanged(current, previous);
  LoadEditor();
}

// --- the editor ----------------------------------------------------------------------

bool TQtInspGrid::EditorShown() const { return Editing_ && currentIndex().isValid(); }

void TQtInspGrid::LoadEditor() {
  const QTableWidgetItem* cell = currentItem();
  Editor_->setText(cell ? cell->text() : QString());
  PlaceEditor();
}

void TQtInspGrid::PlaceEditor() {
  if (!EditorShown()) {
    Editor_->hide();
    return;
  }
  Editor_->setGeometry(visualRect(currentIndex()));
  Editor_->show();
}

// The table owns the new item. The position must lie inside the table, or setItem will not take
// it.
QTableWidgetItem& TQtInspGrid::ItemAt(int tableRow, int col) {
  QTableWidgetItem* cell = item(tableRow, col);
  if (!cell) {
    cell = new QTableWidgetItem;
    setItem(tableRow, col, cell);
  }
  return *cell;
}

}  // namespace zonemap

#pragma once
// TQtInspGrid: one grid of the Area Inspector, two columns "Name" and "Value" over a
// QTableWidget, with its own line editor lying over the current cell while typing is
// on. The grid decides nothing itself: every move of the current cell that the user
// makes, every character key and every double-click goes to the controller (TInsp),
// which says whether a cell may be selected and commits what was typed.
//
// Rows count as the controller counts them: row 0 is the header, the table's rows
// start at 1.

#include <QTableWidget>

#include <functional>
#include <string>

#include "inspector/InspGrid.h"
#include "source/PageCodec.h"

class QLineEdit;

namespace zonemap {

class TInsp;

class TQtInspGrid final : public QTableWidget, public TInspGrid {
  Q_OBJECT

public:
  TQtInspGrid(TInspPage page, QWidget* parent = nullptr);

  TInspPage Page() const { return Page_; }
  // Where the user's actions go; none: the grid only moves its cell.
  void SetController(TInsp* insp) { Insp_ = insp; }
  // The user let go of the mouse in the grid or its header: the columns may have
  // changed.
  std::function<void()> ColumnsChanged;

  // TInspGrid.
  int RowCount() const override;
  void SetRowCount(int count) override;
  std::string Cell(int col, int row) const override;
  void SetCell(int col, int row, const std::string& text) override;
  int Col() const override;
  int Row() const override;
  void MoveTo(int col, int row) override;
  bool EditorActive() const override;
  void SetEditing(bool on) override;

  bool Editing() const { return Editing_; }
  QLineEdit& Editor() const { return *Editor_; }
  // The charset of the page the values come from: they are its bytes, shown and typed
  // as text. Without one, UTF-8.
  void SetPageCodec(std::function<TPageCodec()> codec) { Codec_ = std::move(codec); }
  // The rectangle of a cell in the viewport, for tests and the editor.
  QRect CellRect(int col, int row) const;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void updateEditorGeometries() override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
  QString Shown(const std::string& bytes) const;
  std::string Stored(const QString& text) const;

  std::function<TPageCodec()> Codec_;
  // A move the user asked for, by keys: through the controller's rules.
  void RequestMove(int col, int row);
  // A character key: true when it is used up. Keys that are no characters give false.
  bool CharKey(const QKeyEvent& event);
  // The editor over the current cell, shown while typing is on, with the cell's text.
  void LoadEditor();
  void PlaceEditor();
  bool EditorShown() const;
  QTableWidgetItem& ItemAt(int tableRow, int col);

  TInspPage Page_;
  TInsp* Insp_ = nullptr;
  QLineEdit* Editor_ = nullptr;
  bool Editing_ = true;
  // The user has gone into the grid since typing was last switched on: from then on
  // the editor counts as open, as a grid whose editor is always shown has it.
  bool Opened_ = false;
};

}  // namespace zonemap

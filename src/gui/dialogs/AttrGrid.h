#pragma once
// TAttrGrid: the grid of a tag's extra attributes in two columns, "Name" and "Value",
// with an editor always open on the current cell. It edits a working TAttrList that
// its dialog owns: the text of a cell goes into the list when Enter is pressed in the
// grid, when the grid loses the focus and whenever the current cell moves on, and the
// grid is then filled again from the list (one row per item, values as written with
// their single quotes, and an empty last row for a new attribute). Nothing is checked
// while typing; the dialog checks the rows at OK (CheckImgAttrRows).
//
// The names and values are bytes of a tag: the grid shows and takes them in the charset
// the codec hook gives (UTF-8 without one), and a cell left as it was shown is not
// stored again, so that its bytes stay as they were.
//
// Rows count from 1 as on screen: row 0 is the header, row r shows item r - 1.

#include <QTableWidget>

#include "inspector/AttrRows.h"
#include "source/PageCodec.h"

class QLineEdit;

namespace zonemap {

class TAttrList;

class TAttrGrid final : public QTableWidget {
  Q_OBJECT

public:
  explicit TAttrGrid(QWidget* parent = nullptr);

  // The list the grid edits (not owned; null: none), then the grid is filled from it.
  void SetAttrs(TAttrList* attrs);
  TAttrList* Attrs() const { return Attrs_; }
  void SetPageCodec(TPageCodecHook codec) { Codec_ = std::move(codec); }

  // One row per item and the empty row; the current cell stays where it was, or on
  // the last row when its row has gone.
  void FillGrid();
  // Column 0 is 100 pixels wide; column 1 always fills the rest.
  void SetColumnWidths();
  // Puts the text of the current cell into the list and fills the grid again.
  void StoreCell();

  TAttrCell CurrentCell() const;
  // Moves the current cell without storing the one it leaves.
  void SetCell(TAttrCell cell);
  // The same, with the focus in the cell's editor and its text selected.
  void FocusCell(TAttrCell cell);
  // The text shown in a cell: the header in row 0, the editor's text in the current one.
  QString CellText(int col, int row) const;
  // Rows below the header, the empty last row included.
  int AttrRowCount() const { return rowCount(); }
  // Back to the header and one empty row, for a dialog that is closed; the list is
  // left as it is.
  void ResetRows();

  QLineEdit& Editor() const { return *Editor_; }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void updateEditorGeometries() override;

private:
  void CurrentCellChanged(int row, int col, int oldRow, int oldCol);
  void Store(int tableRow, int col, const QString& text);
  // The editor over the current cell with that cell's text.
  void LoadEditor();
  void PlaceEditor();

  TAttrList* Attrs_ = nullptr;
  TPageCodecHook Codec_;
  QLineEdit* Editor_ = nullptr;
  // Set while the grid moves its own current cell: nothing is stored then.
  bool Quiet_ = false;
};

}  // namespace zonemap

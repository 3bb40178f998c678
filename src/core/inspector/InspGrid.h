#pragma once
// TInspGrid: what the Area Inspector's controller asks of one of its grids. Two
// columns, 0 the names and 1 the values; row 0 is the header ("Name", "Value") and
// rows count on from 1 as on screen. The window implements it over a real grid, tests
// over a plain table.

#include <string>

namespace zonemap {

// The three pages of the inspector, each with its grid.
enum class TInspPage { Properties, Events, Data };

class TInspGrid {
public:
  virtual ~TInspGrid() = default;

  // With the header row.
  virtual int RowCount() const = 0;
  // Rows that are added come empty.
  virtual void SetRowCount(int count) = 0;
  // What the cell shows, the text typed into its open editor included.
  virtual std::string Cell(int col, int row) const = 0;
  // Also replaces the text of the cell's open editor.
  virtual void SetCell(int col, int row, const std::string& text) = 0;

  // The current cell.
  virtual int Col() const = 0;
  virtual int Row() const = 0;
  // Moves the current cell without asking anybody; the controller has done so.
  virtual void MoveTo(int col, int row) = 0;

  // The user is typing into the current cell: its editor is open.
  virtual bool EditorActive() const = 0;
  // Typing on or off; off also closes the editor.
  virtual void SetEditing(bool on) = 0;
};

}  // namespace zonemap

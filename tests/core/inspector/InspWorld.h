#pragma once
// The Area Inspector's controller over a window of plain tables, on a document with
// one map "m1" and one layer "l1" (over the recording views of TMapWorld). A test types
// into a cell as the user would: Click (the cell-selection rules run), Type (the
// editor opens with the text), then Key ('\r' Enter, '\x1b' Escape).

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "inspector/Insp.h"
#include "model/MapWorld.h"

namespace zonemap::testinsp {

class TTableGrid final : public TInspGrid {
public:
  TTableGrid() { SetRowCount(2); }

  int RowCount() const override { return static_cast<int>(Rows.size()); }
  void SetRowCount(int count) override {
    Rows.resize(static_cast<std::size_t>(count));
    Rows[0] = {"Name", "Value"};
    if (CurRow >= count) {
      CurRow = count - 1;
      Open = false;
    }
  }
  std::string Cell(int col, int row) const override {
    if (Open && col == CurCol && row == CurRow) return EditorText;
    return Rows.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(col));
  }
  void SetCell(int col, int row, const std::string& text) override {
    Rows.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(col)) = text;
    if (Open && col == CurCol && row == CurRow) EditorText = text;
  }
  int Col() const override { return CurCol; }
  int Row() const override { return CurRow; }
  void MoveTo(int col, int row) override {
    CurCol = col;
    CurRow = row;
    if (Open) EditorText = Rows.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(col));
  }
  bool EditorActive() const override { return Open; }
  void SetEditing(bool on) override {
    Editing = on;
    if (!on) Open = false;
  }

  // The user types text into the current cell (replacing what it showed).
  void Type(const std::string& text) {
    ASSERT_TRUE(Editing) << "the cell cannot be typed into";
    Open = true;
    EditorText = text;
  }
  // The shown texts of a column from row 1 on.
  std::vector<std::string> Column(int col) const {
    std::vector<std::string> texts;
    for (int r = 1; r < RowCount(); ++r) texts.push_back(Cell(col, r));
    return texts;
  }
  // The row whose Name cell is name; -1 when none.
  int RowOf(const std::string& name) const {
    for (int r = 1; r < RowCount(); ++r)
      if (Cell(0, r) == name) return r;
    return -1;
  }

  std::vector<std::array<std::string, 2>> Rows;
  int CurCol = 0;
  int CurRow = 1;
  bool Editing = true;
  bool Open = false;
  std::string EditorText;
};

class TTableView final : public TInspView {
public:
  void Bind(TInsp* insp) override { Bound = insp; }
  TInspGrid& Grid(TInspPage page) override { return GridOf(page); }
  TInspPage ActivePage() const override { return Page; }
  void ShowAreaList(const std::vector<std::string>& texts, int index) override {
    AreaTexts = texts;
    AreaIndex = index;
    ++Lists;
  }
  void ShowAreaIndex(int index) override { AreaIndex = index; }
  void SyncColumns() override { ++Syncs; }

  TTableGrid& GridOf(TInspPage page) {
    switch (page) {
      case TInspPage::Properties: return Props;
      case TInspPage::Events: return Events;
      case TInspPage::Data: return Data;
    }
    return Props;
  }
  // The entry the drop-down shows.
  std::string ShownArea() const {
    return AreaIndex >= 0 && AreaIndex < static_cast<int>(AreaTexts.size())
               ? AreaTexts[static_cast<std::size_t>(AreaIndex)]
               : "(none)";
  }

  TTableGrid Props;
  TTableGrid Events;
  TTableGrid Data;
  TInspPage Page = TInspPage::Properties;
  TInsp* Bound = nullptr;
  std::vector<std::string> AreaTexts;
  int AreaIndex = -1;
  int Syncs = 0;
  // How many times the whole list was handed over.
  int Lists = 0;
};

struct TInspWorld {
  testmaps::TMapWorld W;
  TMap& Map = W.Map("m1");
  TLayer& Layer = W.Layer(Map, "l1");
  TTableView View;
  TInsp Insp{W.Doc, View};

  TInspWorld() {
    W.Doc.SetInspector(&Insp);
    Map.SetActive(true);
    Insp.SelectArea(nullptr);
  }
  ~TInspWorld() { W.Doc.SetInspector(nullptr); }

  TTableGrid& Grid() { return View.GridOf(View.Page); }
  // The user clicks the cell of the shown page's grid.
  void Click(int col, int row) { Insp.SelectCell(View.Page, col, row); }
  // Clicks the Value cell of the row named name, types text and presses Enter.
  void Enter(const std::string& rowName, const std::string& text) {
    const int row = Grid().RowOf(rowName);
    ASSERT_GE(row, 1) << rowName;
    Click(1, row);
    Grid().Type(text);
    Insp.GridKeyPress('\r');
  }
  // Types text into the cell and presses Enter.
  void EnterAt(int col, int row, const std::string& text) {
    Click(col, row);
    Grid().Type(text);
    Insp.GridKeyPress('\r');
  }
};

}  // namespace zonemap::testinsp

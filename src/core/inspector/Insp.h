#pragma once
// TInsp: the controller of the Area Inspector. It is the model's view of the
// inspector (TInspectorHooks: which area is shown, the list of area IDs of the active
// map, when the values changed) and does all the work behind the window: it fills the
// three grids from the inspector lists, takes typed values into the area when they are
// committed, decides which cells may be selected and typed into, and keeps the
// drop-down of IDs. The window (TInspView) only shows what it is told and passes the
// user's actions on.
//
// A typed value reaches the model only through Commit: on Enter, when the current cell
// moves while its editor is open, when the window loses activation and at the start of
// every SelectArea. Escape rewrites the grids and so drops the typed text.

#include <string>
#include <string_view>
#include <vector>

#include "inspector/Act.h"
#include "inspector/DataList.h"
#include "inspector/EventList.h"
#include "inspector/InspView.h"
#include "inspector/PropList.h"
#include "platform/InspectorHooks.h"

namespace zonemap {

class TArea;
class TDoc;
class TLayer;

class TInsp final : public TInspectorHooks {
public:
  // Entry 0 of the drop-down, which stands for no area.
  static constexpr std::string_view NoIdSelected = "<No Id selected>";
  // The status bar's second panel when no area is selected.
  static constexpr std::string_view NoAreaSelected = "<no area selected>";

  // Binds itself to the window for its lifetime and fills the drop-down.
  TInsp(TDoc& doc, TInspView& view);
  ~TInsp() override;
  TInsp(const TInsp&) = delete;
  TInsp& operator=(const TInsp&) = delete;

  // TInspectorHooks.
  // Commits what is typed for the area shown so far, then shows area (null: none).
  void SelectArea(TArea* area) override;
  // The area's ID joins the drop-down in its sorted place; nothing without an ID.
  void AddArea(TArea& area) override;
  void RemoveArea(TArea& area) override;
  void RemoveLayerAreas(TLayer& layer) override;
  // "<No Id selected>" and the IDs of the active map's areas.
  void RebuildAreaList() override;
  // The shown area's ID changed: its entry follows (added, renamed or removed).
  void AreaRenamed() override;
  // Rewrites the three grids from the shown area.
  void Refresh() override;
  // What changed in the list while the document was busy shows now.
  void WaitEnded() override;

  // The drop-down shows the entry of the area's ID, or entry 0.
  void ShowAreaInList(const TArea* area);
  // Stores the current cell of the shown page's grid into the model. A refused value
  // shows its message and changes nothing.
  void Commit();
  // Typing in the Properties grid on or off.
  void SetValueEditing(bool on);
  // The Events grid goes to the Value cell of row (nothing for the header).
  void SelectEventValue(int row);

  // The window's events.
  // Asked before the current cell of the page's grid moves to (col, row): whether it
  // may. An open editor is committed first.
  bool GridSelectCell(TInspPage page, int col, int row);
  // Moves the current cell of the page's grid as a user's move would: through
  // GridSelectCell, and only when it is another cell.
  void SelectCell(TInspPage page, int col, int row);
  // A double-click in the Properties grid: on the name of Coords it expands or
  // collapses the coordinates, then goes to the row's value.
  void GridDblClick();
  // A character key in any grid (Enter '\r' commits, Escape '\x1b' drops the typing);
  // every key marks the document modified. True when the key is used up.
  bool GridKeyPress(char key);
  // The window became active: every grid goes to its Value column.
  void FormActivate();
  // The window lost activation: what is typed is committed.
  void FormDeactivate();
  // The user chose entry index of the drop-down: its area is selected on the map, or
  // the selected area deselected for entry 0.
  void AreasChange(int index);
  // Whether the window may show another page now.
  bool PageChanging() const;

  // The state behind the grids.
  struct TAreaItem {
    std::string Text;
    TArea* Area = nullptr;
  };
  TArea* Area() const { return Act_.Area(); }
  const TAct& Act() const { return Act_; }
  TPropList& PropList() { return PropList_; }
  TEventList& EventList() { return EventList_; }
  TDataList& DataList() { return DataList_; }
  // In the Properties grid, the first row of the other attributes.
  int FirstExtraRow() const { return FirstExtraRow_; }
  int AreaIndex() const;
  int LastCol() const { return LastCol_; }
  int LastRow() const { return LastRow_; }

private:
  // The drop-down gets the list when it changed, else only the entry to show.
  void ShowAreas();
  // While the document is busy (a page being read) the drop-down waits for its end.
  void ShowAreasUnlessBusy();
  // Sorts entries appended since the list was last in order; the shown one stays shown.
  void EnsureSorted();
  void SortAreaItems();
  // The first entry of the ID, compared without case, that skip does not mark; 0 when
  // none.
  int IndexOfId(std::string_view id, const std::vector<bool>* skip = nullptr);
  bool InDocument(const TArea* area) const;

  void CommitTableRow(TInspGrid& grid, TInspList& list, int row, bool checkValue);
  void CommitOtherAttr(TInspGrid& grid, TArea& area, int col, int row);
  void FillTableGrid(TInspGrid& grid, const TInspList& list);

  TDoc& Doc_;
  TInspView& View_;
  TAct Act_;
  TPropList PropList_{Act_};
  TEventList EventList_{Act_};
  TDataList DataList_{Act_};
  std::vector<TAreaItem> AreaItems_;
  int AreaIndex_ = 0;
  // AreaItems_ is in order; the drop-down's entries differ from it.
  bool Sorted_ = true;
  bool ListChanged_ = true;
  int FirstExtraRow_ = 1;
  int LastCol_ = 0;
  int LastRow_ = 0;
  // A commit shows message boxes, and a box that takes the activation from the
  // window would commit the same cell again.
  bool Committing_ = false;
};

}  // namespace zonemap

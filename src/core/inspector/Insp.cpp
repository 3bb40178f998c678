#include "inspector/Insp.h"

#include <algorithm>
#include <array>

#include "document/Doc.h"
#include "inspector/AttrRows.h"
#include "model/Area.h"
#include "model/Layer.h"
#include "model/Map.h"
#include "platform/MainHooks.h"
#include "shell/Messages.h"
#include "shell/Utils.h"
#include "text/TextHelpers.h"

namespace zonemap {

namespace {

constexpr std::array<TInspPage, 3> AllPages = {TInspPage::Properties, TInspPage::Events,
                                               TInspPage::Data};

// The prefixes of the Name cells: a plain row, a collapsed and an expanded row with
// sub-rows, and a sub-row.
constexpr std::string_view PlainPrefix = "  ";
constexpr std::string_view CollapsedPrefix = "+";
constexpr std::string_view ExpandedPrefix = "- ";
constexpr std::string_view SubRowPrefix = "    ";

std::string Prefixed(std::string_view prefix, const std::string& name) {
  return std::string(prefix) + name;
}

// The order of UpperCase(a) < UpperCase(b) without making the two copies: the list is
// sorted and searched with it for every area of a page.
int CompareIds(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    auto ca = static_cast<unsigned char>(a[i]);
    auto cb = static_cast<unsigned char>(b[i]);
    if (ca >= 'a' && ca <= 'z') ca = static_cast<unsigned char>(ca - 'a' + 'A');
    if (cb >= 'a' && cb <= 'z') cb = static_cast<unsigned char>(cb - 'a' + 'A');
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool IdBefore(std::string_view a, std::string_view b) { return CompareIds(a, b) < 0; }

bool ItemBefore(const TInsp::TAreaItem& a, const TInsp::TAreaItem& b) {
  return IdBefore(a.Text, b.Text);
}

class TFlagScope {
public:
  explicit TFlagScope(bool& flag) : Flag(flag) { Flag = true; }
  ~TFlagScope() { Flag = false; }
  TFlagScope(const TFlagScope&) = delete;
  TFlagScope& operator=(const TFlagScope&) = delete;

private:
  bool& Flag;
};

}  // namespace

TInsp::TInsp(TDoc& doc, TInspView& view) : Doc_(doc), View_(view) {
  View_.Bind(this);
  RebuildAreaList();
}

TInsp::~TInsp() { View_.Bind(nullptr); }

// --- the model's calls --------------------------------------------------------------

void TInsp::SelectArea(TArea* area) {
  Commit();
  if (area) {
    Act_.SetArea(area);
    PropList_.LoadFor(area->Kind());
    ShowAreaInList(area);
    area->ShowStatus();
  } else {
    Act_.SetArea(nullptr);
    // The drop-down must not go on naming an area that is no longer shown.
    ShowAreaInList(nullptr);
    if (!Doc_.Busy()) Doc_.MainHooks().SetStatusText(1, std::string(NoAreaSelected));
  }
  Refresh();
}

void TInsp::AddArea(TArea& area) {
  if (!area.Name().empty()) {
    // Sorted when the list is next shown or searched: a page of many areas is read
    // while the document is busy, and its IDs are then sorted once.
    AreaItems_.push_back({area.Name(), &area});
    Sorted_ = Sorted_ && (AreaItems_.size() <= 2 ||
                          !IdBefore(AreaItems_.back().Text, AreaItems_[AreaItems_.size() - 2].Text));
    ListChanged_ = true;
  }
  ShowAreasUnlessBusy();
}

void TInsp::RemoveArea(TArea& area) {
  const int i = IndexOfId(area.Name());
  if (i > 0) {
    AreaItems_.erase(AreaItems_.begin() + i);
    ListChanged_ = true;
    if (AreaIndex_ == i)
      AreaIndex_ = 0;
    else if (AreaIndex_ > i)
      --AreaIndex_;
  }
  ShowAreasUnlessBusy();
}

void TInsp::RemoveLayerAreas(TLayer& layer) {
  // One pass over the list for the whole layer: removing the entries one by one would
  // search and close the gap once per area.
  std::vector<std::string> ids;
  for (int i = 0; i < layer.ChildCount(); ++i)
    if (const TArea* area = layer.AreaAt(i); area && !area->Name().empty()) ids.push_back(area->Name());
  if (ids.empty()) {
    ShowAreasUnlessBusy();
    return;
  }
  EnsureSorted();
  std::sort(ids.begin(), ids.end(), [](const std::string& a, const std::string& b) { return IdBefore(a, b); });
  // As RemoveArea does for each ID: the first entry of the same text goes.
  std::vector<bool> gone(AreaItems_.size(), false);
  for (const std::string& id : ids) {
    const int i = IndexOfId(id, &gone);
    if (i > 0) gone[static_cast<std::size_t>(i)] = true;
  }
  // The shown entry keeps being shown, or entry 0 when it went.
  std::vector<TAreaItem> kept;
  kept.reserve(AreaItems_.size());
  int shownIndex = 0;
  for (std::size_t i = 0; i < AreaItems_.size(); ++i) {
    if (gone[i]) continue;
    if (static_cast<int>(i) == AreaIndex_) shownIndex = static_cast<int>(kept.size());
    kept.push_back(std::move(AreaItems_[i]));
  }
  AreaItems_ = std::move(kept);
  AreaIndex_ = shownIndex;
  ListChanged_ = true;
  ShowAreasUnlessBusy();
}

void TInsp::WaitEnded() {
  if (ListChanged_ || !Sorted_) ShowAreas();
}

void TInsp::RebuildAreaList() {
  AreaItems_.clear();
  AreaItems_.push_back({std::string(NoIdSelected), nullptr});
  AreaIndex_ = 0;
  if (const auto* map = dynamic_cast<const TMap*>(Doc_.ActiveMap())) {
    for (int i = 0; i < map->ChildCount(); ++i) {
      const TLayer* layer = map->LayerAt(i);
      for (int j = 0; layer && j < layer->ChildCount(); ++j) {
        TArea* area = layer->AreaAt(j);
        if (area && !area->Name().empty()) AreaItems_.push_back({area->Name(), area});
      }
    }
    SortAreaItems();
  }
  ListChanged_ = true;
  ShowAreaInList(nullptr);
}

void TInsp::AreaRenamed() {
  TArea* area = Act_.Area();
  if (!area) return;
  const std::string& id = area->Name();
  const int k = AreaIndex_;
  ListChanged_ = true;
  if (k > 0 && k < static_cast<int>(AreaItems_.size())) {
    if (id.empty()) {
      AreaItems_.erase(AreaItems_.begin() + k);
    } else {
      AreaItems_[static_cast<std::size_t>(k)].Text = id;
      AreaItems_[static_cast<std::size_t>(k)].Area = area;
    }
  } else if (!id.empty()) {
    AreaItems_.push_back({id, area});
  }
  AreaIndex_ = 0;
  SortAreaItems();
  ShowAreaInList(area);
  Refresh();
}

void TInsp::Refresh() {
  const TArea* area = Act_.Area();
  if (!area) {
    FirstExtraRow_ = 2;
    for (const TInspPage page : AllPages) {
      TInspGrid& grid = View_.Grid(page);
      grid.SetRowCount(2);
      grid.SetCell(0, 1, {});
      grid.SetCell(1, 1, {});
    }
    View_.SyncColumns();
    return;
  }

  TInspGrid& grid = View_.Grid(TInspPage::Properties);
  int tableRows = 0;
  for (int i = 0; i < PropList_.Count(); ++i) {
    ++tableRows;
    const TTreeList* children = PropList_.ChildrenAt(i);
    if (children && PropList_.FlagAt(i)) tableRows += children->Count();
  }
  const TAttrList& others = area->OtherAttrs();
  FirstExtraRow_ = tableRows + 1;
  grid.SetRowCount(FirstExtraRow_ + others.Count() + 1);

  int row = 1;
  for (int i = 0; i < PropList_.Count(); ++i) {
    const std::string name = PropList_.NameAt(i);
    const TTreeList* children = PropList_.ChildrenAt(i);
    const bool expanded = children && PropList_.FlagAt(i);
    const std::string_view prefix =
        !children ? PlainPrefix : (expanded ? ExpandedPrefix : CollapsedPrefix);
    grid.SetCell(0, row, Prefixed(prefix, name));
    grid.SetCell(1, row, PropList_.GetItemValue(name));
    ++row;
    if (!expanded) continue;
    for (int j = 0; j < children->Count(); ++j) {
      const std::string child = children->NameAt(j);
      grid.SetCell(0, row, Prefixed(SubRowPrefix, child));
      grid.SetCell(1, row, PropList_.GetItemValue(child));
      ++row;
    }
  }
  for (int i = 0; i < others.Count(); ++i, ++row) {
    grid.SetCell(0, row, others.NameAt(i));
    grid.SetCell(1, row, others.QuotedValueAt(i));
  }
  grid.SetCell(0, row, {});
  grid.SetCell(1, row, {});

  FillTableGrid(View_.Grid(TInspPage::Events), EventList_);
  FillTableGrid(View_.Grid(TInspPage::Data), DataList_);
  View_.SyncColumns();
}

void TInsp::FillTableGrid(TInspGrid& grid, const TInspList& list) {
  grid.SetRowCount(list.Count() + 1);
  for (int i = 0; i < list.Count(); ++i) {
    const std::string name = list.NameAt(i);
    grid.SetCell(0, i + 1, Prefixed(PlainPrefix, name));
    grid.SetCell(1, i + 1, list.GetItemValue(name));
  }
}

// --- the drop-down -------------------------------------------------------------------

void TInsp::ShowAreaInList(const TArea* area) {
  AreaIndex_ = area && !area->Name().empty() ? IndexOfId(area->Name()) : 0;
  ShowAreas();
}

int TInsp::AreaIndex() const {
  const_cast<TInsp*>(this)->EnsureSorted();
  return AreaIndex_;
}

void TInsp::ShowAreas() {
  EnsureSorted();
  if (!ListChanged_) {
    View_.ShowAreaIndex(AreaIndex_);
    return;
  }
  ListChanged_ = false;
  std::vector<std::string> texts;
  texts.reserve(AreaItems_.size());
  for (const TAreaItem& item : AreaItems_) texts.push_back(item.Text);
  View_.ShowAreaList(texts, AreaIndex_);
}

void TInsp::ShowAreasUnlessBusy() {
  if (!Doc_.Busy()) ShowAreas();
}

void TInsp::EnsureSorted() {
  if (Sorted_) return;
  Sorted_ = true;
  // Entries were only appended since the list was last in order; the shown one keeps
  // being shown wherever it goes.
  const bool shows = AreaIndex_ > 0 && AreaIndex_ < static_cast<int>(AreaItems_.size());
  const TAreaItem shown = shows ? AreaItems_[static_cast<std::size_t>(AreaIndex_)] : TAreaItem{};
  SortAreaItems();
  if (!shows) return;
  for (std::size_t i = 1; i < AreaItems_.size(); ++i)
    if (AreaItems_[i].Area == shown.Area && AreaItems_[i].Text == shown.Text) {
      AreaIndex_ = static_cast<int>(i);
      break;
    }
}

void TInsp::SortAreaItems() {
  std::stable_sort(AreaItems_.begin() + 1, AreaItems_.end(), ItemBefore);
  Sorted_ = true;
}

int TInsp::IndexOfId(std::string_view id, const std::vector<bool>* skip) {
  if (id.empty()) return 0;
  EnsureSorted();
  // The entries of the same text, without regard to case, stand together.
  auto at = std::lower_bound(AreaItems_.begin() + 1, AreaItems_.end(), id,
                             [](const TAreaItem& item, std::string_view key) { return IdBefore(item.Text, key); });
  for (; at != AreaItems_.end() && CompareIds(at->Text, id) == 0; ++at) {
    const auto i = static_cast<std::size_t>(at - AreaItems_.begin());
    if (!skip || !(*skip)[i]) return static_cast<int>(i);
  }
  return 0;
}

bool TInsp::InDocument(const TArea* area) const {
  for (int m = 0; m < Doc_.ChildCount(); ++m) {
    const auto* map = dynamic_cast<const TMap*>(Doc_.ChildAt(m));
    for (int l = 0; map && l < map->ChildCount(); ++l) {
      const TLayer* layer = map->LayerAt(l);
      for (int a = 0; layer && a < layer->ChildCount(); ++a)
        if (layer->AreaAt(a) == area) return true;
    }
  }
  return false;
}

void TInsp::AreasChange(int index) {
  if (Doc_.Busy()) {
    ShowAreas();  // the drop-down goes back to the entry in force
    return;
  }
  const int count = static_cast<int>(AreaItems_.size());
  if (index > 0 && index < count) {
    AreaIndex_ = index;
    // An entry whose area went by a way that did not tell the list selects nothing.
    TArea* area = AreaItems_[static_cast<std::size_t>(index)].Area;
    if (area && InDocument(area)) area->SetActive(true);
  } else {
    AreaIndex_ = 0;
    if (TArea* area = Act_.Area()) area->SetActive(false);
  }
  ShowAreas();
}

// --- committing ----------------------------------------------------------------------

void TInsp::Commit() {
  TArea* area = Act_.Area();
  if (!area || Committing_) return;
  const TFlagScope committing(Committing_);
  const TInspPage page = View_.ActivePage();
  TInspGrid& grid = View_.Grid(page);
  const int col = grid.Col();
  const int row = grid.Row();
  if (row < 1 || row >= grid.RowCount()) return;
  switch (page) {
    case TInspPage::Properties:
      if (row < FirstExtraRow_)
        CommitTableRow(grid, PropList_, row, true);
      else
        CommitOtherAttr(grid, *area, col, row);
      break;
    case TInspPage::Events:
      CommitTableRow(grid, EventList_, row, true);
      break;
    case TInspPage::Data:
      // Data rows are texts to turn into attributes, not attribute values.
      CommitTableRow(grid, DataList_, row, false);
      break;
  }
}

void TInsp::CommitTableRow(TInspGrid& grid, TInspList& list, int row, bool checkValue) {
  const std::string value = grid.Cell(1, row);
  if (checkValue && !CheckAttrValue(value)) return;
  const std::string name = StripRowPrefix(grid.Cell(0, row));
  list.SetItemValue(name, value);
  // A refused change shows the model's value again.
  if (row < grid.RowCount()) grid.SetCell(1, row, list.GetItemValue(name));
}

void TInsp::CommitOtherAttr(TInspGrid& grid, TArea& area, int col, int row) {
  const std::string text = grid.Cell(col, row);
  if (col == 0) {
    if (!CheckAttrName(text)) return;
    // The table's attributes are written by the area itself.
    if (TArea::AttrIndex(text) != AreaAttrIndex::None) {
      MsgDuplicateAttr(text);
      return;
    }
    if (!text.empty()) {
      for (int r = FirstExtraRow_; r < grid.RowCount(); ++r) {
        if (r != row && SameText(grid.Cell(0, r), text)) {
          MsgDuplicateAttr(text);
          return;
        }
      }
    }
  } else {
    // A value without a name is a bare word in the tag.
    if (grid.Cell(0, row).empty() && !IsPlainWord(text)) {
      MsgBadAttrValue(text);
      return;
    }
    if (!CheckAttrValue(text)) return;
  }
  // Rows of the other attributes count from 1 at FirstExtraRow.
  StoreAttrCell(area.OtherAttrs(), col, row - FirstExtraRow_ + 1, text);
}

// --- the grids' events ---------------------------------------------------------------

bool TInsp::GridSelectCell(TInspPage page, int col, int row) {
  if (Doc_.Busy()) return false;
  LastCol_ = col;
  LastRow_ = row;
  // The names of table rows are fixed.
  if (col == 0 && (page != TInspPage::Properties || row < FirstExtraRow_)) return false;
  if (View_.Grid(page).EditorActive()) {
    Commit();
    Refresh();
  }
  if (page == TInspPage::Properties) {
    const std::string name = View_.Grid(page).Cell(0, row);
    // Collapsible coordinates and the shape are shown, not typed.
    SetValueEditing(!(name == "+Coords" || name == "- Coords" || name == "  Shape"));
  }
  return true;
}

void TInsp::SelectCell(TInspPage page, int col, int row) {
  TInspGrid& grid = View_.Grid(page);
  if (grid.Col() == col && grid.Row() == row) return;
  if (GridSelectCell(page, col, row)) grid.MoveTo(col, row);
}

void TInsp::GridDblClick() {
  if (LastCol_ != 0) return;
  const std::string name = View_.Grid(TInspPage::Properties).Cell(0, LastRow_);
  const int coords = PropList_.IndexOfName("COORDS", false);
  if (coords >= 0) {
    if (name == "+Coords")
      PropList_.SetFlagAt(coords, true);
    else if (name == "- Coords")
      PropList_.SetFlagAt(coords, false);
  }
  Refresh();
  SelectCell(TInspPage::Properties, 1, LastRow_);
}

bool TInsp::GridKeyPress(char key) {
  if (Doc_.Busy()) return true;
  bool usedUp = false;
  if (key == '\r') {
    Commit();
    Refresh();
    usedUp = true;
  } else if (key == '\x1b') {
    Refresh();
    usedUp = true;
  }
  // What was committed marked the document as one step of its history.
  return usedUp;
}

void TInsp::SetValueEditing(bool on) { View_.Grid(TInspPage::Properties).SetEditing(on); }

void TInsp::SelectEventValue(int row) {
  if (row >= 1) SelectCell(TInspPage::Events, 1, row);
}

void TInsp::FormActivate() {
  for (const TInspPage page : AllPages) SelectCell(page, 1, View_.Grid(page).Row());
}

void TInsp::FormDeactivate() { Commit(); }

bool TInsp::PageChanging() const { return !Doc_.Busy(); }

}  // namespace zonemap

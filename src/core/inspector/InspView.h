#pragma once
// TInspView: the Area Inspector window as its controller sees it: the three grids,
// which page is shown, the drop-down of area IDs and the column layout.

#include <string>
#include <vector>

#include "inspector/InspGrid.h"

namespace zonemap {

class TInsp;

class TInspView {
public:
  virtual ~TInspView() = default;

  // The controller the window's events go to, or none; the controller binds itself
  // while it exists.
  virtual void Bind(TInsp* insp) = 0;

  virtual TInspGrid& Grid(TInspPage page) = 0;
  virtual TInspPage ActivePage() const = 0;
  // The drop-down's entries and the one shown.
  virtual void ShowAreaList(const std::vector<std::string>& texts, int index) = 0;
  // Another entry of the same list shown.
  virtual void ShowAreaIndex(int index) = 0;
  // The value columns fill what the name columns leave.
  virtual void SyncColumns() = 0;
};

}  // namespace zonemap

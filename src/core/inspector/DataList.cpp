/*
 * Fills its rows from the data table and passes Status and Hint texts to document edits that apply
 * them to the area.
 */
#include "inspector/DataList.h"

#include "document/Edits.h"
#include "inspector/InspTables.h"
#include "model/Area.h"

namespace zonemap {

TDataList::TDataList(TAct& context) : TAreaList(context) { Assign(DataTable()); }

void TDataList::SetItemValue(std::string_view name, const std::string& value) {
  TArea* area = Area();
  if (!area || value.empty()) return;
  // These names match by exact case; others are stored as attributes.
  if (name == "Status")
    ApplyAreaStatus(*area, value);
  else if (name == "Hint")
    ApplyAreaHint(*area, value);
  else
    TAreaList::SetItemValue(name, value);
}

}  // namespace zonemap

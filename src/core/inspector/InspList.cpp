/*
 * Gives rows without a model value a neutral answer and recovers a row's name from what its Name
 * cell shows.
 */
#include "inspector/InspList.h"

namespace zonemap {

std::string TInspList::GetItemValue(std::string_view) const { return {}; }

void TInspList::SetItemValue(std::string_view, const std::string&) {}

std::string StripRowPrefix(std::string_view cellText) {
  const std::size_t start = cellText.find_first_not_of(" +-");
  // A cell that is empty or holds only prefix characters names no row.
  if (start == std::string_view::npos) return {};
  return std::string(cellText.substr(start));
}

}  // namespace zonemap

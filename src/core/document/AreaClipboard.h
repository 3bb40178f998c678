#pragma once
// Cut, Copy, Paste and Duplicate of areas on the Images page. The clipboard holds the
// selected areas as the AREA lines the page gets, so that any text editor takes them as
// HTML, and Paste makes areas of the AREA tags of any text, read as the page's own
// AREA tags are read.
//
// Pasted and duplicated areas go into the active layer, in front of its areas and in
// their order, and become the selection. They land 10 map pixels right of and below
// the areas they were copied from while those are still on the map at the same place
// (so repeated pastes step along), at the copied place otherwise. An ID that a node of
// the document has already gives the area a generated name.

#include <string>

namespace zonemap {

class TMap;

// How far a paste lands from areas still at the copied place, in map pixels.
inline constexpr int PasteStep = 10;

// The AREA lines of the selected areas; empty when none is selected.
std::string AreasText(const TMap& map);
// The AREA lines of the selected areas, which then go ("Cut Area"); empty when none is
// selected.
std::string CutAreas(TMap& map);
// Areas from the AREA tags of text ("Paste Area"); the number made. A locked or hidden
// active layer takes none and says so.
int PasteAreas(TMap& map, const std::string& text);
// A copy of the selected areas pasted at once ("Duplicate Area"); the number made.
int DuplicateAreas(TMap& map);

}  // namespace zonemap

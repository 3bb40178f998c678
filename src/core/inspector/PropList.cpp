/*
 * Routes a row name either to the numbers of the selected area's shape or to the attribute rows of
 * TAreaList. The shape is found by a cast of the area at each call, not from LoadedKind, so a
 * coordinate name of the other shape falls through to the base class. Reading and storing test the
 * names separately: a new coordinate row needs an entry in both, and one in the row table.
 */
#include "inspector/PropList.h"

#include <string>

#include "inspector/InspTables.h"
#include "model/CircArea.h"
#include "model/RectArea.h"
#include "shell/Utils.h"

namespace zonemap {

namespace {

// The setter of a coordinate row of the area's shape, or null when name is none.
using TSetter = void (*)(TArea&, int);

// The lambdas cast without a check, relying on the dynamic_cast that chose them, so the result may
// be called only on the area it was asked for.
TSetter CoordSetter(const TArea& area, std::string_view name) {
  if (dynamic_cast<const TRectArea*>(&area)) {
    if (name == "Left") return [](TArea& a, int v) { static_cast<TRectArea&>(a).SetLeft(v); };
    if (name == "Top") return [](TArea& a, int v) { static_cast<TRectArea&>(a).SetTop(v); };
    if (name == "Right") return [](TArea& a, int v) { static_cast<TRectArea&>(a).SetRight(v); };
    if (name == "Bottom")
      return [](TArea& a, int v) { static_cast<TRectArea&>(a).SetBottom(v); };
  } else if (dynamic_cast<const TCircArea*>(&area)) {
    if (name == "CentreX")
      return [](TArea& a, int v) { static_cast<TCircArea&>(a).SetCentreX(v); };
    if (name == "CentreY")
      return [](TArea& a, int v) { static_cast<TCircArea&>(a).SetCentreY(v); };
    if (name == "Radius")
      return [](TArea& a, int v) { static_cast<TCircArea&>(a).SetRadius(v); };
  }
  return nullptr;
}

}  // namespace

void TPropList::LoadFor(int kind) {
  // LoadedKind starts at 0, so the first call with a real kind loads a table, while a call with 0
  // before that loads nothing.
  if (kind == LoadedKind) return;
  Assign(PropTableFor(kind));
  LoadedKind = kind;
}

std::string TPropList::GetItemValue(std::string_view name) const {
  const TArea* area = Area();
  if (!area) return {};
  if (const auto* rect = dynamic_cast<const TRectArea*>(area)) {
    if (name == "Left") return std::to_string(rect->Left());
    if (name == "Top") return std::to_string(rect->Top());
    if (name == "Right") return std::to_string(rect->Right());
    if (name == "Bottom") return std::to_string(rect->Bottom());
  } else if (const auto* circ = dynamic_cast<const TCircArea*>(area)) {
    if (name == "CentreX") return std::to_string(circ->CentreX());
    if (name == "CentreY") return std::to_string(circ->CentreY());
    if (name == "Radius") return std::to_string(circ->Radius());
  }
  return TAreaList::GetItemValue(name);
}

void TPropList::SetItemValue(std::string_view name, const std::string& value) {
  TArea* area = Area();
  if (!area) return;
  if (const TSetter setter = CoordSetter(*area, name)) {
    int number = 0;
    // For "12" the setter gets 12. A refused text still ends at the return below, so a coordinate
    // name never reaches the attribute rows.
    if (CheckInteger(value, number)) setter(*area, number);
    return;
  }
  TAreaList::SetItemValue(name, value);
}

}  // namespace zonemap

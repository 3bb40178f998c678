#pragma once
// TEventList: the rows of the inspector's Events page, one per event attribute of the
// AREA tag (a copy of the event table). Values are the area's attributes.

#include "inspector/AreaList.h"

namespace zonemap {

class TEventList : public TAreaList {
public:
  explicit TEventList(TAct& context);
};

}  // namespace zonemap

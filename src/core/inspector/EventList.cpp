/*
 * Fills its rows from the event table; TAreaList does the rest.
 */
#include "inspector/EventList.h"

#include "inspector/InspTables.h"

namespace zonemap {

TEventList::TEventList(TAct& context) : TAreaList(context) { Assign(EventTable()); }

}  // namespace zonemap

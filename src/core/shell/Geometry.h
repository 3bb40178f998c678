#pragma once
// Moved to base/Geometry.h. This forwarding header only keeps branches that were begun
// before the move building; it goes once they have landed. Include "base/Geometry.h".

#include "base/Geometry.h"

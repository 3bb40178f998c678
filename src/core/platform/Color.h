#pragma once
// Moved to base/Color.h. This forwarding header only keeps branches that were begun
// before the move building; it goes once they have landed. Include "base/Color.h".

#include "base/Color.h"

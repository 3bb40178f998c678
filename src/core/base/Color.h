#pragma once
// A colour as the drawing layer takes it: 0x00BBGGRR, red in the low byte. A value type
// of the floor folder base/, which includes nothing else of the project's.

#include <cstdint>

namespace zonemap {

using TColor = std::uint32_t;

}  // namespace zonemap

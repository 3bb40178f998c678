#pragma once

#include <cstdint>

namespace zonemap {

// A colour as the drawing layer takes it: 0x00BBGGRR, red in the low byte.
using TColor = std::uint32_t;

}  // namespace zonemap

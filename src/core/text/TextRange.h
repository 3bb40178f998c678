#pragma once
// A stretch of a text by 1-based position and length; the currency of the scanner.

#include <cstdint>

namespace zonemap {

struct TTextRange {
  std::int32_t Pos = -1;  // first character, counted from 1; -1: no range
  std::int32_t Len = 0;

  friend bool operator==(const TTextRange&, const TTextRange&) = default;
};

inline constexpr TTextRange NoRange{-1, 0};

constexpr TTextRange MakeRange(std::int32_t pos, std::int32_t len) { return {pos, len}; }

}  // namespace zonemap

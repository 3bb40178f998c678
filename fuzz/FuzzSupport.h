#pragma once
// What every fuzz target shares: a check that stops the run with a message (libFuzzer
// then keeps the input as a crash, the replay program fails), and a reader that takes
// an input apart into the pieces a target needs.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "shell/State.h"

namespace zonemap::fuzz {

// The settings of a target that reads a document twice, after its settings scope has
// loaded them: new areas and maps get nothing from the settings, so that a value the
// file leaves out is empty, as an empty value is, and the second reading can match the
// first; and no picture is found, so that the text alone is under test.
inline void UseNeutralSettings() {
  State().SetDefHref("");
  State().SetDefAlt("");
  State().DefTarget.clear();
  State().CutType.clear();
  State().HtmlDir = "/nonexistent-zonemap-fuzz/";
}

[[noreturn]] inline void Fail(const char* file, int line, const char* condition,
                              std::string_view what) {
  std::fprintf(stderr, "%s:%d: check failed: %s\n  %.*s\n", file, line, condition,
               static_cast<int>(what.size()), what.data());
  std::abort();
}

// Shows a text with its control bytes escaped, for the message of a failed check.
inline std::string Printable(std::string_view text, std::size_t limit = 400) {
  static const char Hex[] = "0123456789abcdef";
  std::string out;
  for (std::size_t i = 0; i < text.size() && i < limit; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c < 0x7f && c != '\\') {
      out += static_cast<char>(c);
    } else {
      out += "\\x";
      out += Hex[c >> 4];
      out += Hex[c & 15];
    }
  }
  if (text.size() > limit) out += "...";
  return out;
}

// Where two texts part: the offset and a stretch of each from a little before it.
inline std::string Difference(std::string_view a, std::string_view b) {
  std::size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  const std::size_t from = i > 40 ? i - 40 : 0;
  return "differ at " + std::to_string(i) + ":\n    " + Printable(a.substr(from), 160) +
         "\n    " + Printable(b.substr(from), 160);
}

// The input, consumed from the front: single bytes, short texts with a length byte,
// and the rest. An exhausted input gives zeros and empty texts, so that every input
// means something.
class TFuzzInput {
public:
  TFuzzInput(const std::uint8_t* data, std::size_t size)
      : Bytes(reinterpret_cast<const char*>(data), size) {}

  bool Empty() const { return Bytes.empty(); }

  std::uint8_t Byte() {
    if (Bytes.empty()) return 0;
    const auto b = static_cast<std::uint8_t>(Bytes.front());
    Bytes.remove_prefix(1);
    return b;
  }

  bool Bool() { return (Byte() & 1) != 0; }

  // A text of at most maxLength bytes, its length taken from the next byte.
  std::string_view Text(std::size_t maxLength) {
    const std::size_t length = Byte() % (maxLength + 1);
    return Take(length);
  }

  std::string_view Take(std::size_t length) {
    const std::string_view taken = Bytes.substr(0, length);
    Bytes.remove_prefix(taken.size());
    return taken;
  }

  std::string_view Rest() { return Take(Bytes.size()); }

private:
  std::string_view Bytes;
};

}  // namespace zonemap::fuzz

#define ZONEMAP_FUZZ_CHECK(condition, what)                                       \
  do {                                                                            \
    if (!(condition)) ::zonemap::fuzz::Fail(__FILE__, __LINE__, #condition, (what)); \
  } while (0)

// The page checker over any text, as a page and as a project: every finding is about a
// tag of the text (its position on a "<", its line the count of line breaks before it
// plus one), the findings come in the text's order, each with one of the codes; a block
// that is not the first of its name is never one a map of the document writes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "document/PageCheck.h"
#include "text/TextHelpers.h"

using namespace zonemap;
using zonemap::fuzz::Printable;

namespace {

int LineAt(std::string_view text, int pos) {
  int line = 1;
  for (int i = 0; i + 1 < pos; ++i) {
    const char c = text[static_cast<std::size_t>(i)];
    if (c == '\n' || (c == '\r' && (i + 2 >= pos || text[static_cast<std::size_t>(i) + 1] != '\n')))
      ++line;
  }
  return line;
}

void CheckFindings(std::string_view text, const std::vector<TPageFinding>& findings) {
  int lastPos = 0;
  for (const TPageFinding& f : findings) {
    const std::string where = FindingLine("in", f) + " at " + std::to_string(f.Pos) + " in " +
                              Printable(text);
    ZONEMAP_FUZZ_CHECK(f.Pos >= 1 && f.Pos <= TextLength(text), where);
    ZONEMAP_FUZZ_CHECK(CharAt(text, f.Pos) == '<', where);
    ZONEMAP_FUZZ_CHECK(f.Pos >= lastPos, where);
    ZONEMAP_FUZZ_CHECK(f.Line == LineAt(text, f.Pos), where);
    ZONEMAP_FUZZ_CHECK(!CheckCodeName(f.Code).empty(), where);
    ZONEMAP_FUZZ_CHECK(f.AreaIndex >= -1, where);
    lastPos = f.Pos;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  TCheckFiles files;
  files.BaseDir = "/nonexistent-zonemap-fuzz/";
  files.Exists = [](const std::string&) { return false; };
  // Every picture 100 by 50, so that the size of an IMG without one is known.
  files.PictureSize = [](const std::string&) -> std::optional<std::pair<int, int>> {
    return std::make_pair(100, 50);
  };
  CheckFindings(text, CheckPageText(text, files));
  CheckFindings(text, CheckProjectText(text, files));
  return 0;
}

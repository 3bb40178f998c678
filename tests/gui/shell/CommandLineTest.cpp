#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/CommandLine.h"

namespace zonemap {
namespace {

TEST(CommandLine, AllArgumentsJoinedWithSingleBlanksNameOneFile) {
  struct TCase {
    std::vector<const char*> Arguments;
    std::string File;
  };
  const TCase cases[] = {
      {{"zonemap"}, ""},
      {{"zonemap", "/site/index.html"}, "/site/index.html"},
      // An unquoted path with a blank still names one file.
      {{"zonemap", "C:\\My", "Pages\\index.html"}, "C:\\My Pages\\index.html"},
      {{"zonemap", "/my", "own", "pages/a.zon"}, "/my own pages/a.zon"},
      // A quoted argument keeps its own blanks.
      {{"zonemap", "/a  b/c.html"}, "/a  b/c.html"},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(FileToOpenFromArguments(static_cast<int>(c.Arguments.size()), c.Arguments.data()),
              c.File);
}

}  // namespace
}  // namespace zonemap

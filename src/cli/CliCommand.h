#pragma once
// The commands of the batch tool. A command is one entry of the table: its name, the
// words of its arguments as the usage shows them, a one-line summary, its number of
// arguments and the function that runs it. Adding a command is adding an entry.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zonemap {

struct TCliCommand {
  std::string_view Name;
  std::string_view ArgWords;  // "IN OUT"
  std::string_view Summary;   // one or more lines for --help, each without a break
  std::size_t ArgCount;
  // Gets exactly ArgCount arguments (up to MaxArgCount when that is larger: the
  // optional ones); gives the exit status.
  int (*Run)(const std::vector<std::string>& args);
  std::size_t MaxArgCount = 0;
};

std::span<const TCliCommand> CliCommands();

}  // namespace zonemap

// zonemap-cli: converts and lists Zonemap documents without a window.

#include <algorithm>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "BatchSession.h"
#include "CliCommand.h"
#include "shell/Product.h"

namespace {

using namespace zonemap;

// Built from the command table, so a new entry shows up here by itself; the closing text on
// messages and exit statuses is fixed and has to be kept in step by hand.
void PrintUsage(std::ostream& out) {
  out << "Usage: zonemap-cli COMMAND ARGUMENTS...\n"
         "       zonemap-cli --help\n"
         "       zonemap-cli --version\n"
         "\n"
         "Commands:\n";
  for (const TCliCommand& command : CliCommands()) {
    out << "  " << command.Name << ' ' << command.ArgWords << '\n';
    std::string_view summary = command.Summary;
    // Indents each line of the summary. The body sets end to the length of the line with its
    // break, and the loop's step then drops that many characters: "ab\ncd" gives 3, then 2, and
    // the empty rest ends the loop. The last line has no break of its own, hence the one written
    // after the loop.
    for (std::size_t end; !summary.empty(); summary.remove_prefix(end)) {
      end = summary.find('\n');
      end = end == std::string_view::npos ? summary.size() : end + 1;
      out << "      " << summary.substr(0, end);
    }
    out << '\n';
  }
  out << "\n"
         "Every message the document raises goes to standard error as its kind\n"
         "(information, warning, error, confirmation, or message for a plain box), a\n"
         "colon and its text. Questions are answered Yes to overwriting a file and to\n"
         "cutting a map, No to saving a modified document first.\n"
         "\n"
         "The settings are read from the usual settings file (ZONEMAP_INI names it\n"
         "outright) and never written.\n"
         "\n"
         "Exit status: 0 the command completed; 1 IN does not exist, the project file\n"
         "was refused, a file could not be written, or check found an error; 2 wrong\n"
         "usage.\n";
}

// Returns the usage status so that main can report and leave in one statement.
int Misused(std::string_view why) {
  std::cerr << "zonemap-cli: " << why << '\n';
  for (const TCliCommand& command : CliCommands())
    std::cerr << "usage: zonemap-cli " << command.Name << ' ' << command.ArgWords << '\n';
  std::cerr << "Run zonemap-cli --help for more.\n";
  return ExitUsage;
}

}  // namespace

int main(int argc, char** argv) {
  // With an argc of 0 there is no program name to skip; the range is then empty instead of
  // starting past its end.
  const std::vector<std::string> words(argv + (argc > 0 ? 1 : 0), argv + argc);
  if (words.empty()) return Misused("no command given");
  if (words[0] == "--help" || words[0] == "-h") {
    if (words.size() != 1) return Misused("--help takes no arguments");
    PrintUsage(std::cout);
    return ExitOk;
  }
  if (words[0] == "--version") {
    if (words.size() != 1) return Misused("--version takes no arguments");
    std::cout << "zonemap-cli (" << ProductName << ") " << ProductVersion << '\n';
    return ExitOk;
  }
  for (const TCliCommand& command : CliCommands()) {
    // Names are compared exactly, case included.
    if (words[0] != command.Name) continue;
    const std::vector<std::string> args(words.begin() + 1, words.end());
    if (args.size() < command.ArgCount)
      return Misused(std::string(command.Name) + " expects " + std::string(command.ArgWords));
    // For cut the limit is max(1, 2) = 2, so a third argument is refused; for list it is max(1, 0)
    // = 1.
    if (args.size() > std::max(command.ArgCount, command.MaxArgCount))
      return Misused(std::string(command.Name) + ": too many arguments");
    return command.Run(args);
  }
  return Misused("unknown command \"" + words[0] + "\"");
}

/*
 * Holds the table that drives the tool. The entry point looks the typed word up in it, checks the
 * number of arguments and calls the entry's function; the help and the usage lines are printed
 * from the same entries, in this order. Because the count is checked before the call, a command
 * indexes its required arguments without testing for them.
 */
#include "CliCommand.h"

#include "CheckCommand.h"
#include "ConvertCommand.h"
#include "CutCommand.h"
#include "ListCommand.h"
#include "SvgCommand.h"

namespace zonemap {

std::span<const TCliCommand> CliCommands() {
  // Static because the returned span only points at the array. An entry without a last field has a
  // MaxArgCount of 0, which leaves ArgCount as the limit.
  static const TCliCommand Commands[] = {
      {"convert", "IN OUT",
       "Opens IN (an HTML page or a .zon project) and saves it as OUT: a project when\n"
       "OUT ends in .zon (any case), an HTML page otherwise. Relative picture paths\n"
       "are rewritten against OUT's folder.",
       2, RunConvert},
      {"list", "IN",
       "Prints the maps of IN (name, picture, size, and why the picture cannot be\n"
       "shown), their layers (name, switches, look) and their areas (shape, ID,\n"
       "COORDS, HREF), one per line, indented by level.",
       1, RunList},
      {"cut", "IN [MAP]",
       "Opens IN and cuts the map named MAP (without MAP: the active one) along its\n"
       "cutlines: a picture (GIF, PNG or WebP, as the map's) and an HTML page per\n"
       "part, beside the map's picture.\n"
       "Fails (status 1) when there is no such map or nothing was cut.",
       1, RunCut, 2},
      {"check", "IN",
       "Checks the image maps of IN (an HTML page or a .zon project) as it is written\n"
       "and prints one line per finding, in the page's order:\n"
       "IN:LINE: SEVERITY: CODE: text. Status 1 when an error was found.",
       1, RunCheck},
      {"svg", "IN MAP OUT",
       "Opens IN and writes the map named MAP into OUT as a standalone SVG picture\n"
       "that scales with its container: the picture, and a link per area of the\n"
       "exportable layers.",
       3, RunSvg},
  };
  return Commands;
}

}  // namespace zonemap

#pragma once
// The page checker: the faults of a page's image maps that hurt its visitors, read from
// the page as it is written (its own tags, not what the import would add or the
// synchronisation put back). Each finding is about one tag and names its map and area;
// the findings come in the page's order, those of one tag in the order of the codes.
//
// A project is checked as the page it writes: each ZONMAP tag stands for the map's IMG
// tag and MAP block, the ZONAREA tags of its exportable layers for the AREA tags, and
// the page after the project part for everything else; the lines are the project
// file's.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zonemap {

enum class TCheckSeverity { Error, Warning };

// The codes, in the order the findings of one tag are given.
enum class TCheckCode {
  ImgAltMissing,
  AreaAltMissing,
  AreaEmpty,
  IdDuplicate,
  UsemapUnknown,
  AreaOutside,
  AreaSmall,
  AreaCovered,
  LinkBroken,
  HrefPlaceholder,
  MapUnused,
};

// "img-alt-missing" ...; and whether the code is an error or a warning.
std::string_view CheckCodeName(TCheckCode code);
TCheckSeverity CheckCodeSeverity(TCheckCode code);

struct TPageFinding {
  int Line = 0;  // 1-based line of the tag the finding is about
  TCheckCode Code{};
  std::string Text;
  // The map the finding is about (a USEMAP's name for an IMG), and the area's place
  // among the AREA tags of its block; -1 for a finding about the map or an IMG.
  std::string MapName;
  int AreaIndex = -1;
  // The block is the first of its name, the one the document's map of that name writes.
  bool FirstBlock = true;
  // Where the tag starts in the text (1-based), which orders the findings.
  int Pos = 0;
};

// What the checker asks of the files around the page.
struct TCheckFiles {
  // The folder of the page, ending with "/": the base of SRC and of relative HREFs.
  std::string BaseDir;
  // A file or folder of that path exists; by default asked of the file system.
  std::function<bool(const std::string& path)> Exists;
  // The width and height of the picture file, nothing when it cannot be read; by
  // default the picture is loaded.
  std::function<std::optional<std::pair<int, int>>(const std::string& path)> PictureSize;
};

// The file system's answers, for the page in baseDir.
TCheckFiles FilesBeside(std::string baseDir);

std::vector<TPageFinding> CheckPageText(std::string_view page, const TCheckFiles& files);
std::vector<TPageFinding> CheckProjectText(std::string_view project, const TCheckFiles& files);

// "IN:LINE: SEVERITY: CODE: text".
std::string FindingLine(std::string_view in, const TPageFinding& finding);

}  // namespace zonemap

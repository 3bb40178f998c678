#pragma once
// TState: the user's settings and the view state of the application — the current
// tool, which tool windows and page tabs are shown, the visibility of guidelines,
// cutlines and rulers, the defaults given to new areas, layers and maps, the recent
// files, the last folders and the help language. Read once from the settings file at
// start-up, written back once at shutdown; in between the fields are live and every
// part of the program reads them directly. Setters of things that show on screen keep
// the main window's check marks, buttons and panels in step (Platform().Main).

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/IniFile.h"
#include "shell/Utils.h"
#include "text/AttrList.h"

namespace zonemap {

enum class TPlacedWindow;

class TState {
public:
  // On the settings file IniFileName() names.
  TState();
  // On the given settings file; an empty name means none: Load gives the defaults and
  // Save writes nothing.
  explicit TState(std::string iniPath);
  ~TState();
  TState(const TState&) = delete;
  TState& operator=(const TState&) = delete;

  // Reads every key through the setters; a missing or unreadable file gives the
  // defaults, an unusable value the default of its key.
  void Load();
  // Writes every key into the file (keys and sections we do not know stay as they
  // are). A failed write throws EFileError naming the file and nothing of the file
  // changes; the caller shows it in an error box.
  void Save();

  // 1 English, 2 Russian (the help file follows), anything else only the field.
  void SetHelpLang(int n);
  // Puts name on top of the recent files (at most four, no duplicates, exact compare).
  void AddRecentFile(const std::string& name);
  // Entry i (1 is the most recent), or the empty text past RecentCount.
  std::string GetRecentFile(int i) const;

  // These do nothing when the value is unchanged.
  void SetSnap(bool v);
  void SetGuidesVisible(bool v);
  void SetCutlinesVisible(bool v);
  void SetRulersVisible(bool v);
  void SetPixelGrid(bool v);
  // 1 arrow, 2 rectangle, 3 circle, 4 polygon; other values mark no tool.
  void SetTool(std::uint8_t t);
  // These always act. A tool window shows only while the Images page is active.
  void SetListVisible(bool v);
  void SetInspVisible(bool v);
  // Hiding the tab makes the Images page the active one.
  void SetHtmlVisible(bool v);

  void SetDefAlt(std::string_view text);
  void SetDefHref(std::string_view text);

  // Whether the settings file holds a place for the window; on a first start it holds
  // none, and the window may be put where it suits the screen.
  bool PlaceStored(TPlacedWindow window) const;

  int HelpLang = 0;  // 0 none chosen yet, 1 English, 2 Russian
  bool ListVisible = false;
  bool InspVisible = false;
  bool HtmlVisible = false;
  std::string DefAlt;
  std::string DefHref;
  int DefWidth = 0;   // a rectangle placed by a click without dragging
  int DefHeight = 0;
  int DefRadius = 0;  // a circle placed so
  // Such an area has its top-left corner at the click (true) or its centre (false).
  bool NewAreaAtCorner = false;
  bool RulersVisible = true;
  bool GuidesVisible = false;
  bool CutlinesVisible = false;
  // The faint lines between the map's pixels when it is zoomed in far enough.
  bool PixelGrid = true;
  bool Snap = false;
  TAttrList MapAttributes;  // extra IMG attributes of new maps
  std::uint8_t Tool = 0;    // 1 arrow, 2 rectangle, 3 circle, 4 polygon
  // RecentFiles[0] is entry 1, the most recent.
  std::array<std::string, 4> RecentFiles;
  int RecentCount = 0;
  int CrossSize = 40;
  std::string CutType = "Part";  // "All", "Part" or "Full"
  bool CrossAltName = true;
  std::string CrossAlt;
  std::string DefTarget;
  std::string IniPath;
  TIniFile Ini;
  TColor LayerPenColor = 0xFF0000;    // Blue
  TColor LayerBrushColor = 0xFF0000;  // Blue
  int LayerPenStyle = 0;              // Solid
  int LayerBrushStyle = 7;            // DiagCross
  TColor GuideColor = 0xFF0000;       // Blue
  int GuideStyle = 2;                 // Dot
  // Not stored: every run starts with red dashed cutlines.
  TColor CutlineColor = 0x0000FF;  // Red
  int CutlineStyle = 1;            // Dash
  std::string ImgDir;
  // The folder of the current document, ending with "/": the base of every relative
  // path and the start folder of the Open and Save As dialogs.
  std::string HtmlDir;
  bool DSDirectly = false;  // the warning about editing IMG and MAP tags is not shown
};

// The one settings object of the run. Until a TStateScope installs one, a built-in
// object with the defaults of a first start stands in (it belongs to no file).
TState& State();

// Makes a fresh TState (values as after construction, nothing read) the one State()
// gives for the lifetime of the scope, then restores the previous one. The start
// routine holds one for the whole run; tests hold one each.
class TStateScope {
public:
  TStateScope();  // on IniFileName()
  explicit TStateScope(std::string iniPath);
  ~TStateScope();
  TStateScope(const TStateScope&) = delete;
  TStateScope& operator=(const TStateScope&) = delete;

  TState& Get() { return *Own; }

private:
  std::unique_ptr<TState> Own;
  TState* Saved;
};

// The folder of the executable, ending with "/"; the help files lie there.
const std::string& ProgramDir();

// The settings file: $ZONEMAP_INI when set; else "Zonemap.ini" beside the executable
// when it is already there or the folder is writable (a portable copy); else in
// $XDG_CONFIG_HOME/zonemap/ (by default ~/.config/zonemap/).
std::string IniFileName();

}  // namespace zonemap

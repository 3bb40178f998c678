/*
 * Keeps the program's settings in memory and carries them between the INI file and the main
 * window. Load reads the file and passes most values through setters, which store a value and tell
 * the window hooks; Save reads the file again, writes the fields and what the window reports, then
 * updates the file. Callers reach the settings through State(), which gives the state of the
 * innermost TStateScope, or a built-in one with no file when no scope is open. Creating a state or
 * a scope does not load it, so Load has to follow.
 */
#include "shell/State.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/FileError.h"
#include "platform/MainHooks.h"
#include "platform/Platform.h"
#include "shell/Utils.h"

namespace zonemap {

namespace {

// Set and restored by TStateScope, which owns the object; null sends State() to the built-in one.
TState* Current = nullptr;

// Looked up on each call, so a change of hooks takes effect at once. Hooks must be installed
// before a setter, Load or Save needs them.
TMainHooks& Main() { return *Platform().Main; }

// The path is empty, so Save returns at once and this state is not written to disk. The second
// static makes Load run once, after the state itself has been built.
TState& BuiltIn() {
  static TState state{std::string()};
  static const bool loaded = [] {
    // Its defaults must not show in whatever window hooks are installed right now.
    TNullMainHooks quiet;
    // Declared after quiet, so the scope ends before the hooks it points to.
    TPlatformScope scope(nullptr, &quiet);
    state.Load();
    return true;
  }();
  (void)loaded;
  return state;
}

// From the newest to the oldest: index i belongs to GetRecentFile(i + 1).
const char* const LastFileKeys[] = {"LastFile1", "LastFile2", "LastFile3", "LastFile4"};

}  // namespace

// The folder of the running executable, found once and ending in a slash so that a file name can
// be appended directly: /opt/zm/zonemap gives /opt/zm/. It is empty when the link cannot be read.
const std::string& ProgramDir() {
  static const std::string dir = [] {
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || exe.empty()) return std::string();
    std::string text = exe.parent_path().string();
    if (text.empty() || text.back() != '/') text += '/';
    return text;
  }();
  return dir;
}

// Only chooses the name and creates nothing. The order is the ZONEMAP_INI variable, an existing
// file beside the program, XDG_CONFIG_HOME, then .config in the home folder.
std::string IniFileName() {
  if (const char* named = std::getenv("ZONEMAP_INI"); named && *named) return named;
  const std::string& programDir = ProgramDir();
  const std::string beside = programDir + "Zonemap.ini";
  // Beside the program only for a portable copy that already keeps its file there: an
  // installed copy run by root must not leave a file in a folder no package owns.
  if (!programDir.empty() && ::access(beside.c_str(), F_OK) == 0) return beside;
  std::string config;
  // A relative path is passed over, as it would change with the working folder.
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && xdg[0] == '/') {
    config = xdg;
  } else {
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
      // Without a usable HOME, the user database supplies the home folder. Its text lies in
      // storage that a later lookup may overwrite, so it is copied into config below.
      const passwd* user = ::getpwuid(::getuid());
      home = user ? user->pw_dir : nullptr;
    }
    // With no home at all the name beside the program is used even though no file is there; if
    // ProgramDir is empty too, that is a bare name in the working folder.
    if (!home || !*home) return beside;
    config = std::string(home) + "/.config";
  }
  // Not empty here: it either begins with a slash or ends in /.config, so back() is valid.
  if (config.back() != '/') config += '/';
  return config + "zonemap/Zonemap.ini";
}

TState::TState() : TState(IniFileName()) {}

// Ini is built from the member because the parameter has been moved from; IniPath must therefore
// be declared before Ini in the class.
TState::TState(std::string iniPath) : IniPath(std::move(iniPath)), Ini(IniPath) {}

TState::~TState() = default;

void TState::Load() {
  Ini.Reload();

  SetSnap(Ini.ReadBool("Main", "Snap", true));
  // The file counts the tools from 0 and the program from 1, so 3 in the file is tool 4. Save
  // holds the reverse mapping and must change together with this one.
  switch (Ini.ReadInteger("Main", "Tool", 1)) {
    case 0: SetTool(1); break;
    case 2: SetTool(3); break;
    case 3: SetTool(4); break;
    default: SetTool(2); break;  // 1, and whatever else the file holds
  }
  DSDirectly = Ini.ReadBool("Main", "DSDirectly", false);
  SetHelpLang(Ini.ReadInteger("Main", "HelpLang", 0));

  ImgDir = Ini.ReadString("History", "ImgDir", "");
  HtmlDir = Ini.ReadString("History", "HtmlDir", "");
  // Oldest first, so the newest ends on top and duplicates collapse.
  for (int i = 3; i >= 0; --i) AddRecentFile(Ini.ReadString("History", LastFileKeys[i], ""));

  SetRulersVisible(Ini.ReadBool("View", "Rulers", true));
  SetHtmlVisible(Ini.ReadBool("View", "HTML", true));
  SetGuidesVisible(Ini.ReadBool("View", "Guide", true));
  SetCutlinesVisible(Ini.ReadBool("View", "Cut", true));
  SetPixelGrid(Ini.ReadBool("View", "PixelGrid", true));

  // The place passed in gives the default for each key separately: a file with only Top keeps the
  // other three defaults.
  auto readPlace = [this](const char* section, TWindowPlace place) {
    place.Top = Ini.ReadInteger(section, "Top", place.Top);
    place.Left = Ini.ReadInteger(section, "Left", place.Left);
    place.Width = Ini.ReadInteger(section, "Width", place.Width);
    place.Height = Ini.ReadInteger(section, "Height", place.Height);
    return place;
  };
  Main().PlaceWindow(TPlacedWindow::ObjectList, readPlace("List", {150, 550, 200, 350}));
  SetListVisible(Ini.ReadBool("List", "View", true));
  Main().PlaceWindow(TPlacedWindow::AreaInspector, readPlace("Insp", {150, 50, 300, 350}));
  SetInspVisible(Ini.ReadBool("Insp", "View", true));
  // When maximized, the stored place of the main window is not applied.
  if (Ini.ReadBool("Window", "Maximized", false))
    Main().MaximizeMainWindow();
  else
    Main().PlaceWindow(TPlacedWindow::Main, readPlace("Window", {50, 50, 700, 500}));

  SetDefHref(Ini.ReadString("Area Init", "Href", "#"));
  DefTarget = Ini.ReadString("Area Init", "Target", "");
  SetDefAlt(Ini.ReadString("Area Init", "Alt", ""));
  DefWidth = Ini.ReadInteger("Area Init", "Width", 50);
  DefHeight = Ini.ReadInteger("Area Init", "Height", 30);
  DefRadius = Ini.ReadInteger("Area Init", "Radius", 20);
  // Save writes the same key; a different spelling on either side would lose the stored choice.
  switch (Ini.ReadInteger("Area Init", "MauseAt", 0)) {
    case 0: NewAreaAtCorner = false; break;
    case 1: NewAreaAtCorner = true; break;
    default: break;  // the field stays as it is
  }

  CutType = Ini.ReadString("Map Init", "CutType", "Part");
  // The comparison is exact, so "full" also becomes "Part".
  if (CutType != "All" && CutType != "Part" && CutType != "Full") CutType = "Part";
  CrossAltName = Ini.ReadBool("Map Init", "CrossAltName", true);
  CrossAlt = Ini.ReadString("Map Init", "CrossAlt", "");
  CrossSize = Ini.ReadInteger("Map Init", "CrossSize", 40);
  // Emptied first, so that attributes from before this load do not remain.
  MapAttributes.ClearItems();
  MapAttributes.ParseAttrs(UnescapeIniText(Ini.ReadString("Map Init", "Attributes", "BORDER=0")));

  // Colours and styles are numbers in memory and names in the file. Save names the same defaults,
  // so the two sides must be kept in step.
  GuideColor = ColorFromName(Ini.ReadString("Guidelines", "Color", "Blue"), 0xFF0000);
  GuideStyle = PenStyleFromName(Ini.ReadString("Guidelines", "Style", "Dot"), 2);
  LayerPenColor = ColorFromName(Ini.ReadString("Layer Init", "PenColor", "Blue"), 0xFF0000);
  LayerPenStyle = PenStyleFromName(Ini.ReadString("Layer Init", "PenStyle", "Solid"), 0);
  LayerBrushColor = ColorFromName(Ini.ReadString("Layer Init", "BrushColor", "Blue"), 0xFF0000);
  LayerBrushStyle =
      BrushStyleFromName(Ini.ReadString("Layer Init", "BrushStyle", "DiagCross"), 7);

  // The two check boxes have no field here; the window hooks keep them, and Save asks the hooks
  // for them.
  Main().SetStoredCheckBox(TStoredCheckBox::MapSettingsPreview,
                           Ini.ReadBool("Map Settings", "Preview", true));
  Main().SetStoredCheckBox(TStoredCheckBox::MapSettingsStretch,
                           Ini.ReadBool("Map Settings", "Stretch", false));
}

// Throws EFileError when the folder of the file cannot be made, before UpdateFile is reached.
void TState::Save() {
  if (IniPath.empty()) return;
  // Read again, so that what another copy of the program wrote meanwhile in keys we do
  // not know survives.
  Ini.Reload();

  Ini.WriteBool("Main", "Snap", Snap);
  Ini.WriteInteger("Main", "HelpLang", HelpLang);
  Ini.WriteInteger("Main", "Tool", Tool == 1 ? 0 : Tool == 3 ? 2 : Tool == 4 ? 3 : 1);
  Ini.WriteBool("Main", "DSDirectly", DSDirectly);

  Ini.WriteString("History", "ImgDir", ImgDir);
  Ini.WriteString("History", "HtmlDir", HtmlDir);
  // Places beyond the end of the list give empty names, which replace old entries: with two recent
  // files, LastFile3 and LastFile4 are written empty.
  for (int i = 0; i < 4; ++i) Ini.WriteString("History", LastFileKeys[i], GetRecentFile(i + 1));

  Ini.WriteBool("View", "Insp", InspVisible);
  Ini.WriteBool("View", "Rulers", RulersVisible);
  Ini.WriteBool("View", "HTML", HtmlVisible);
  Ini.WriteBool("View", "Guide", GuidesVisible);
  Ini.WriteBool("View", "Cut", CutlinesVisible);
  Ini.WriteBool("View", "PixelGrid", PixelGrid);

  // Without a window there is no place to tell, and the file keeps the one it has.
  auto writePlace = [this](const char* section, TPlacedWindow window) {
    if (const auto place = Main().WindowPlace(window)) {
      Ini.WriteInteger(section, "Top", place->Top);
      Ini.WriteInteger(section, "Left", place->Left);
      Ini.WriteInteger(section, "Width", place->Width);
      Ini.WriteInteger(section, "Height", place->Height);
    }
  };
  Ini.WriteBool("List", "View", ListVisible);
  writePlace("List", TPlacedWindow::ObjectList);
  Ini.WriteBool("Insp", "View", InspVisible);
  writePlace("Insp", TPlacedWindow::AreaInspector);
  // Tests whether the window gave an answer, not whether it is maximized: a normal window writes
  // false, and no answer leaves the key alone.
  if (const auto maximized = Main().MainWindowMaximized())
    Ini.WriteBool("Window", "Maximized", *maximized);
  writePlace("Window", TPlacedWindow::Main);

  Ini.WriteString("Area Init", "Href", DefHref);
  Ini.WriteString("Area Init", "Target", DefTarget);
  Ini.WriteString("Area Init", "Alt", DefAlt);
  Ini.WriteInteger("Area Init", "Width", DefWidth);
  Ini.WriteInteger("Area Init", "Height", DefHeight);
  Ini.WriteInteger("Area Init", "Radius", DefRadius);
  Ini.WriteInteger("Area Init", "MauseAt", NewAreaAtCorner ? 1 : 0);

  Ini.WriteString("Map Init", "CutType", CutType);
  Ini.WriteBool("Map Init", "CrossAltName", CrossAltName);
  Ini.WriteString("Map Init", "CrossAlt", CrossAlt);
  Ini.WriteInteger("Map Init", "CrossSize", CrossSize);
  Ini.WriteString("Map Init", "Attributes", EscapeIniText(MapAttributes.BuildAttrs()));

  Ini.WriteString("Guidelines", "Color", ColorToName(GuideColor, "Blue"));
  Ini.WriteString("Guidelines", "Style", PenStyleToName(GuideStyle, "Dot"));
  Ini.WriteString("Layer Init", "PenColor", ColorToName(LayerPenColor, "Blue"));
  Ini.WriteString("Layer Init", "PenStyle", PenStyleToName(LayerPenStyle, "Solid"));
  Ini.WriteString("Layer Init", "BrushColor", ColorToName(LayerBrushColor, "Blue"));
  Ini.WriteString("Layer Init", "BrushStyle", BrushStyleToName(LayerBrushStyle, "DiagCross"));

  // As with the maximized flag, an unticked box is written as false and only a missing answer
  // skips the key.
  if (const auto preview = Main().StoredCheckBox(TStoredCheckBox::MapSettingsPreview))
    Ini.WriteBool("Map Settings", "Preview", *preview);
  if (const auto stretch = Main().StoredCheckBox(TStoredCheckBox::MapSettingsStretch))
    Ini.WriteBool("Map Settings", "Stretch", *stretch);

  // The folder under ~/.config is ours to make on the first run.
  const std::filesystem::path folder = std::filesystem::path(IniPath).parent_path();
  // A bare file name has no folder to make. A folder that already exists is not an error.
  if (!folder.empty()) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw EFileError(IniPath, error.message());
  }
  Ini.UpdateFile();
}

void TState::SetHelpLang(int n) {
  if (n == HelpLang) return;
  HelpLang = n;
  // Any other number is kept and saved, but the check marks and the help file stay as they were.
  if (n != 1 && n != 2) return;
  Main().SetChecked(TCheckItem::HelpEnglish, n == 1);
  Main().SetChecked(TCheckItem::HelpRussian, n == 2);
  Main().SetHelpFile(ProgramDir() + (n == 1 ? "Zonemap.hlp" : "Zonemapr.hlp"));
}

// Puts a file on top of the list, moving it if it is already there. In a full list A B C D, adding
// C gives C A B D, while a new E gives E A B C. Empty names are skipped, so unused keys in the INI
// file leave no gaps.
void TState::AddRecentFile(const std::string& givenName) {
  if (givenName.empty()) return;
  // Absolute, so that an entry still opens when the program starts in another folder.
  const std::string name = AbsoluteFileName(givenName);
  int found = 0;
  while (found < RecentCount && RecentFiles[static_cast<std::size_t>(found)] != name) ++found;
  // In an empty list found is also 0, but there it means "not found", hence the test of
  // RecentCount.
  if (found == 0 && RecentCount > 0) return;  // already on top
  // Entries above the found one (or all of them) move down one place; the last one
  // falls away when the list was full and the name is new.
  int last = found;
  if (found == RecentCount) {
    RecentCount = std::min(RecentCount + 1, static_cast<int>(RecentFiles.size()));
    last = RecentCount - 1;
  }
  // Runs from the bottom up, so each entry is moved on before its place is overwritten.
  for (int i = last; i > 0; --i)
    RecentFiles[static_cast<std::size_t>(i)] = std::move(RecentFiles[static_cast<std::size_t>(i - 1)]);
  RecentFiles[0] = name;
  Main().RebuildReopenMenu();
}

// Counts from 1, the newest file; a number outside the list gives an empty string.
std::string TState::GetRecentFile(int i) const {
  if (i < 1 || i > RecentCount) return std::string();
  return RecentFiles[static_cast<std::size_t>(i - 1)];
}

// An unchanged value tells the window nothing, so its check marks must start out matching the
// fields. The field is set before the hook is called, so a hook that calls back with the same
// value stops at the comparison. The next few setters work alike.
void TState::SetSnap(bool v) {
  if (v == Snap) return;
  Snap = v;
  Main().SetChecked(TCheckItem::SnapToGuidelines, v);
}

void TState::SetGuidesVisible(bool v) {
  if (v == GuidesVisible) return;
  GuidesVisible = v;
  Main().SetChecked(TCheckItem::Guidelines, v);
}

void TState::SetCutlinesVisible(bool v) {
  if (v == CutlinesVisible) return;
  CutlinesVisible = v;
  Main().SetChecked(TCheckItem::Cutlines, v);
}

void TState::SetPixelGrid(bool v) {
  if (v == PixelGrid) return;
  PixelGrid = v;
  Main().SetChecked(TCheckItem::PixelGrid, v);
}

void TState::SetRulersVisible(bool v) {
  if (v == RulersVisible) return;
  RulersVisible = v;
  Main().ShowRulers(v);
  Main().SetChecked(TCheckItem::Rulers, v);
}

void TState::SetTool(std::uint8_t t) {
  if (t == Tool) return;
  Tool = t;
  static constexpr TCheckItem Items[] = {TCheckItem::ToolArrow, TCheckItem::ToolRectangle,
                                         TCheckItem::ToolCircle, TCheckItem::ToolPolygon};
  // All four are cleared before one is checked. A number outside 1 to 4 leaves none checked, and
  // Save stores it as tool 2.
  for (TCheckItem item : Items) Main().SetChecked(item, false);
  if (t >= 1 && t <= 4) Main().SetChecked(Items[t - 1], true);
}

// There is no early return: what is shown also depends on the current page, so a repeated call
// with the same value applies it afresh. ListVisible keeps the user's choice even while the HTML
// page hides the list.
void TState::SetListVisible(bool v) {
  ListVisible = v;
  Main().SetChecked(TCheckItem::ObjectList, v);
  Main().ShowObjectList(v && !Main().IsHtmlPage());
}

void TState::SetInspVisible(bool v) {
  InspVisible = v;
  Main().SetChecked(TCheckItem::AreaInspector, v);
  Main().ShowAreaInspector(v && !Main().IsHtmlPage());
}

void TState::SetHtmlVisible(bool v) {
  HtmlVisible = v;
  Main().SetChecked(TCheckItem::HtmlSource, v);
  Main().ShowHtmlSourceTab(v);
  // The tab just hidden may be the open one, so the images page is brought forward.
  if (!v) Main().ShowImagesPage();
}

void TState::SetDefAlt(std::string_view text) { DefAlt = text; }

void TState::SetDefHref(std::string_view text) { DefHref = text; }

// Top or Left alone is enough; a stored size without a position does not count.
bool TState::PlaceStored(TPlacedWindow window) const {
  const char* section = window == TPlacedWindow::Main         ? "Window"
                        : window == TPlacedWindow::ObjectList ? "List"
                                                              : "Insp";
  return Ini.ValueExists(section, "Top") || Ini.ValueExists(section, "Left");
}

TStateScope::TStateScope() : TStateScope(IniFileName()) {}

// Current changes only after the new state has been built, so an exception there leaves the old
// one in force. Nested scopes must end in reverse order, because each restores the pointer it
// found.
TStateScope::TStateScope(std::string iniPath)
    : Own(std::make_unique<TState>(std::move(iniPath))), Saved(Current) {
  Current = Own.get();
}

// The pointer is restored before Own is destroyed. Nothing is saved here, and references obtained
// from State() within the scope become invalid.
TStateScope::~TStateScope() { Current = Saved; }

TState& State() { return Current ? *Current : BuiltIn(); }

}  // namespace zonemap

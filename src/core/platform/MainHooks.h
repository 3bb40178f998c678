#pragma once
// What the core asks of the main window: menu check marks, tool buttons, panels,
// command state. Every hook does nothing until a window exists.

#include <optional>
#include <string>

namespace zonemap {

// The check marks the settings keep in step with their fields. An item that also has a
// tool-bar button (the four tools, Object List, Area Inspector) presses or releases it.
enum class TCheckItem {
  ToolArrow,         // "&Arrow"
  ToolRectangle,     // "&Rectangle"
  ToolCircle,        // "&Circle"
  ToolPolygon,       // "&Polygon"
  SnapToGuidelines,  // "&Snap To Guidelines"
  Guidelines,        // "&Guidelines"
  Cutlines,          // "&Cutlines"
  Rulers,            // "&Rulers"
  ObjectList,        // "Object &List"
  AreaInspector,     // "Area &Inspector"
  HtmlSource,        // "&HTMLSource"
  PixelGrid,         // "Pi&xel Grid"
  HelpEnglish,       // "&English"
  HelpRussian,       // "&Russian"
};

// The windows whose place the settings file keeps.
enum class TPlacedWindow { Main, ObjectList, AreaInspector };

struct TWindowPlace {
  int Top = 0;
  int Left = 0;
  int Width = 0;
  int Height = 0;
  bool operator==(const TWindowPlace&) const = default;
};

// Dialog check boxes whose state lasts from one run to the next.
enum class TStoredCheckBox { MapSettingsPreview, MapSettingsStretch };

inline constexpr int PictureStatusPanel = 2;

class TMainHooks {
public:
  virtual ~TMainHooks() = default;
  // The HTML Source page is the one shown (false while no window exists).
  virtual bool IsHtmlPage() const { return false; }
  // Enables and disables the commands after a change of state.
  virtual void UpdateCommands() {}

  // Settings. The queries answer nothing while no window exists, and the settings then
  // leave the values in the file as they are.
  virtual void SetChecked(TCheckItem /*item*/, bool /*checked*/) {}
  // The two ruler strips and the corner panel of the Images page, together.
  virtual void ShowRulers(bool /*visible*/) {}
  virtual void ShowObjectList(bool /*visible*/) {}
  virtual void ShowAreaInspector(bool /*visible*/) {}
  virtual void ShowHtmlSourceTab(bool /*visible*/) {}
  // Makes "Images" the active page directly, without the page-change handling.
  virtual void ShowImagesPage() {}
  // The application's help file, which help buttons and help commands open.
  virtual void SetHelpFile(const std::string& /*fileName*/) {}
  // The recent-file list changed.
  virtual void RebuildReopenMenu() {}
  virtual void PlaceWindow(TPlacedWindow /*window*/, const TWindowPlace& /*place*/) {}
  // The window's bounds as they are now (the maximized ones for a maximized window).
  virtual std::optional<TWindowPlace> WindowPlace(TPlacedWindow /*window*/) const {
    return std::nullopt;
  }
  virtual void MaximizeMainWindow() {}
  virtual std::optional<bool> MainWindowMaximized() const { return std::nullopt; }
  virtual void SetStoredCheckBox(TStoredCheckBox /*box*/, bool /*checked*/) {}
  virtual std::optional<bool> StoredCheckBox(TStoredCheckBox /*box*/) const {
    return std::nullopt;
  }

  // The document. Panels of the status bar count from 0: 0 shows the pointer position,
  // 1 the wait note and the selected area, 2 (PictureStatusPanel) why the active map's
  // picture is not shown.
  virtual void SetCaption(const std::string& /*caption*/) {}
  // "&Save" and the "Save HTML" button.
  virtual void SetSaveEnabled(bool /*enabled*/) {}
  // "Save Cop&y As ..." with its caption, and "Save Al&l" with its button.
  virtual void SetSaveCopyAs(const std::string& /*caption*/, bool /*enabled*/) {}
  virtual void SetSaveAllEnabled(bool /*enabled*/) {}
  virtual void SetStatusText(int /*panel*/, const std::string& /*text*/) {}
  // The hourglass over the whole application while the document is busy.
  virtual void SetWaitCursor(bool /*on*/) {}
};

class TNullMainHooks final : public TMainHooks {};

}  // namespace zonemap

#pragma once
// Main-window hooks for tests: logs every call in a short readable form, holds the
// check marks as a window would, and answers the queries from fields the test sets.
// Install it with TPlatformScope(nullptr, &hooks).

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/MainHooks.h"

namespace zonemap {

class TRecordingMainHooks final : public TMainHooks {
public:
  static const char* ItemName(TCheckItem item) {
    switch (item) {
      case TCheckItem::ToolArrow: return "Arrow";
      case TCheckItem::ToolRectangle: return "Rectangle";
      case TCheckItem::ToolCircle: return "Circle";
      case TCheckItem::ToolPolygon: return "Polygon";
      case TCheckItem::SnapToGuidelines: return "Snap";
      case TCheckItem::Guidelines: return "Guidelines";
      case TCheckItem::Cutlines: return "Cutlines";
      case TCheckItem::Rulers: return "Rulers";
      case TCheckItem::PixelGrid: return "PixelGrid";
      case TCheckItem::ObjectList: return "ObjectList";
      case TCheckItem::AreaInspector: return "AreaInspector";
      case TCheckItem::HtmlSource: return "HtmlSource";
      case TCheckItem::HelpEnglish: return "English";
      case TCheckItem::HelpRussian: return "Russian";
    }
    return "?";
  }
  static const char* WindowName(TPlacedWindow window) {
    switch (window) {
      case TPlacedWindow::Main: return "Main";
      case TPlacedWindow::ObjectList: return "ObjectList";
      case TPlacedWindow::AreaInspector: return "AreaInspector";
    }
    return "?";
  }

  // Answers of the queries.
  bool HtmlPage = false;
  std::map<TPlacedWindow, TWindowPlace> Places;
  std::optional<bool> Maximized;
  std::map<TStoredCheckBox, bool> Boxes;

  // What the calls left behind.
  std::vector<std::string> Log;
  std::map<TCheckItem, bool> Checked;
  std::string HelpFile;

  bool IsHtmlPage() const override { return HtmlPage; }
  void UpdateCommands() override { Log.push_back("UpdateCommands"); }

  void SetChecked(TCheckItem item, bool checked) override {
    Checked[item] = checked;
    Log.push_back(std::string(checked ? "check " : "uncheck ") + ItemName(item));
  }
  void ShowRulers(bool visible) override { Show("Rulers", visible); }
  void ShowObjectList(bool visible) override { Show("ObjectList", visible); }
  void ShowAreaInspector(bool visible) override { Show("AreaInspector", visible); }
  void ShowHtmlSourceTab(bool visible) override { Show("HtmlSourceTab", visible); }
  void ShowImagesPage() override { Log.push_back("ImagesPage"); }
  void SetHelpFile(const std::string& fileName) override {
    HelpFile = fileName;
    Log.push_back("HelpFile " + fileName);
  }
  void RebuildReopenMenu() override { Log.push_back("RebuildReopenMenu"); }
  void PlaceWindow(TPlacedWindow window, const TWindowPlace& place) override {
    Places[window] = place;
    Log.push_back(std::string("place ") + WindowName(window));
  }
  std::optional<TWindowPlace> WindowPlace(TPlacedWindow window) const override {
    const auto at = Places.find(window);
    if (at == Places.end()) return std::nullopt;
    return at->second;
  }
  void MaximizeMainWindow() override {
    Maximized = true;
    Log.push_back("maximize");
  }
  std::optional<bool> MainWindowMaximized() const override { return Maximized; }
  void SetStoredCheckBox(TStoredCheckBox box, bool checked) override { Boxes[box] = checked; }
  std::optional<bool> StoredCheckBox(TStoredCheckBox box) const override {
    const auto at = Boxes.find(box);
    if (at == Boxes.end()) return std::nullopt;
    return at->second;
  }

  // The document's calls: the state they leave, and the log ("caption x - Zonemap",
  // "save on", "status 1 Wait please ...", "hourglass on").
  std::string Caption;
  bool SaveEnabled = false;
  std::string SaveCopyAsCaption;
  bool SaveCopyAsEnabled = false;
  bool SaveAllEnabled = false;
  std::map<int, std::string> Status;
  bool WaitCursor = false;

  void SetCaption(const std::string& caption) override {
    Caption = caption;
    Log.push_back("caption " + caption);
  }
  void SetSaveEnabled(bool enabled) override {
    SaveEnabled = enabled;
    Log.push_back(enabled ? "save on" : "save off");
  }
  void SetSaveCopyAs(const std::string& caption, bool enabled) override {
    SaveCopyAsCaption = caption;
    SaveCopyAsEnabled = enabled;
    Log.push_back("save copy as " + caption + (enabled ? " on" : " off"));
  }
  void SetSaveAllEnabled(bool enabled) override {
    SaveAllEnabled = enabled;
    Log.push_back(enabled ? "save all on" : "save all off");
  }
  void SetStatusText(int panel, const std::string& text) override {
    Status[panel] = text;
    Log.push_back("status " + std::to_string(panel) + " " + text);
  }
  void SetWaitCursor(bool on) override {
    WaitCursor = on;
    Log.push_back(on ? "hourglass on" : "hourglass off");
  }

private:
  void Show(const char* what, bool visible) {
    // GCC 12 at -O2 sees the short string's inline buffer overrun where the appended
    // text moves the string to the heap: its known false positive in std::string's
    // operator+, reported as -Warray-bounds and, that one silenced, as
    // -Wstringop-overflow.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
#pragma GCC diagnostic ignored "-Wstringop-overflow"
#endif
    Log.push_back(std::string(visible ? "show " : "hide ") + what);
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
  }
};

}  // namespace zonemap

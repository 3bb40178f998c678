#pragma once
// A map tab set for tests: holds the tabs with their maps and logs each call as
// "add m1", "remove 0", "text 0 m2", "select 1". Removing the selected tab leaves no
// tab selected; removing one before it keeps the same tab selected.

#include <string>
#include <vector>

#include "platform/TabStrip.h"

namespace zonemap {

class TRecordingTabStrip final : public TTabStrip {
public:
  struct TTab {
    std::string Text;
    TMap* Map = nullptr;
  };

  std::vector<TTab> Tabs;
  int Index = -1;
  std::vector<std::string> Log;

  void AddTab(const std::string& text, TMap* map) override {
    Tabs.push_back({text, map});
    Log.push_back("add " + text);
  }
  void RemoveTab(int index) override {
    Log.push_back("remove " + std::to_string(index));
    if (!Valid(index)) return;
    Tabs.erase(Tabs.begin() + index);
    if (Index == index)
      Index = -1;
    else if (Index > index)
      --Index;
  }
  void SetTabText(int index, const std::string& text) override {
    Log.push_back("text " + std::to_string(index) + " " + text);
    if (Valid(index)) Tabs[static_cast<std::size_t>(index)].Text = text;
  }
  int TabIndex() const override { return Index; }
  void SetTabIndex(int index) override {
    Log.push_back("select " + std::to_string(index));
    Index = Valid(index) ? index : -1;
  }
  int TabCount() const override { return static_cast<int>(Tabs.size()); }
  TMap* TabMap(int index) const override {
    return Valid(index) ? Tabs[static_cast<std::size_t>(index)].Map : nullptr;
  }

private:
  bool Valid(int index) const { return index >= 0 && index < TabCount(); }
};

}  // namespace zonemap

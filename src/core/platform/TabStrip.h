#pragma once
// The tab set under the picture: one tab per map, in the order of the maps, showing
// the map's name and carrying the map, so that picking a tab activates its map. Each
// map adds its tab when it is made and removes it when it goes.

#include <string>

namespace zonemap {

class TMap;

class TTabStrip {
public:
  virtual ~TTabStrip() = default;

  // A new last tab.
  virtual void AddTab(const std::string& text, TMap* map) = 0;
  virtual void RemoveTab(int index) = 0;
  virtual void SetTabText(int index, const std::string& text) = 0;
  // The selected tab, -1 for none.
  virtual int TabIndex() const = 0;
  // Selecting a tab activates its map, as a pick by the user does.
  virtual void SetTabIndex(int index) = 0;
  virtual int TabCount() const = 0;
  // The map of a tab; null for an index out of range.
  virtual TMap* TabMap(int index) const = 0;
};

// No tabs at all.
class TNullTabStrip final : public TTabStrip {
public:
  void AddTab(const std::string&, TMap*) override {}
  void RemoveTab(int) override {}
  void SetTabText(int, const std::string&) override {}
  int TabIndex() const override { return -1; }
  void SetTabIndex(int) override {}
  int TabCount() const override { return 0; }
  TMap* TabMap(int) const override { return nullptr; }
};

}  // namespace zonemap

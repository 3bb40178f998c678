#pragma once
// TQtTabStrip: the map tab set under the picture, over a QTabBar. One tab per map,
// carrying its map.
//
// A QTabBar always has a current tab once it has any and picks a new one by itself
// when the current one goes; the core instead expects no tab to be selected until it
// selects one, and no map to be activated behind its back while maps are made and
// deleted. So the strip keeps the selected index itself, the bar's own changes while
// tabs are added and removed report nothing, and OnChange reports only a pick by the
// user and SetTabIndex.

#include <QMetaObject>
#include <QPointer>

#include <functional>
#include <string>
#include <vector>

#include "platform/TabStrip.h"
#include "source/PageCodec.h"

class QTabBar;

namespace zonemap {

class TQtTabStrip final : public TTabStrip {
public:
  explicit TQtTabStrip(QTabBar& bar);
  ~TQtTabStrip() override;
  TQtTabStrip(const TQtTabStrip&) = delete;
  TQtTabStrip& operator=(const TQtTabStrip&) = delete;

  void AddTab(const std::string& text, TMap* map) override;
  // Removing the selected tab selects the one that takes its place, without reporting
  // it; none when no tab is left.
  void RemoveTab(int index) override;
  void SetTabText(int index, const std::string& text) override;
  int TabIndex() const override { return Index_; }
  void SetTabIndex(int index) override;
  int TabCount() const override { return static_cast<int>(Maps_.size()); }
  TMap* TabMap(int index) const override;

  // The tabs' texts are the maps' names, bytes of the page: shown in its charset.
  void SetLabelCodec(TPageCodecHook codec) { Codec_ = std::move(codec); }

  // A tab was picked (by the user or SetTabIndex): the main window activates its map.
  std::function<void(int index)> OnChange;

private:
  void BarChanged(int index);

  QPointer<QTabBar> Bar_;
  TPageCodecHook Codec_;
  QMetaObject::Connection Picks_;
  std::vector<TMap*> Maps_;
  int Index_ = -1;
  bool Quiet_ = false;
};

}  // namespace zonemap

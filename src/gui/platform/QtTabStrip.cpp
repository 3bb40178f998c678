/*
 * Keeps a list of map pointers in step with the tabs of a QTabBar, index for index. Bar signals
 * reach BarChanged, which drops them while Quiet_ is set or when the index is already recorded.
 * Calls that can move the bar's current tab therefore run with Quiet_ set.
 */
#include "platform/QtTabStrip.h"

#include <QTabBar>

namespace zonemap {

TQtTabStrip::TQtTabStrip(QTabBar& bar) : Bar_(&bar) {
  Picks_ = QObject::connect(&bar, &QTabBar::currentChanged, &bar,
                            [this](int index) { BarChanged(index); });
}

// The bar may outlive the strip, and the connected lambda holds this.
TQtTabStrip::~TQtTabStrip() { QObject::disconnect(Picks_); }

void TQtTabStrip::BarChanged(int index) {
  if (Quiet_ || index == Index_) return;
  Index_ = index;
  if (OnChange) OnChange(index);
}

void TQtTabStrip::AddTab(const std::string& text, TMap* map) {
  Maps_.push_back(map);
  if (!Bar_) return;
  Quiet_ = true;
  Bar_->addTab(TPageCodec::Of(Codec_).Decode(text));
  Quiet_ = false;
}

void TQtTabStrip::RemoveTab(int index) {
  if (index < 0 || index >= TabCount()) return;
  Maps_.erase(Maps_.begin() + index);
  if (Bar_) {
    Quiet_ = true;
    Bar_->removeTab(index);
    Quiet_ = false;
  }
  // With tab 2 selected, removing tab 0 makes the index 1, still the same map.
  if (index < Index_)
    --Index_;
  else if (index == Index_)
    Index_ = Bar_ ? Bar_->currentIndex() : (Index_ < TabCount() ? Index_ : TabCount() - 1);
}

void TQtTabStrip::SetTabText(int index, const std::string& text) {
  if (index < 0 || index >= TabCount() || !Bar_) return;
  Bar_->setTabText(index, TPageCodec::Of(Codec_).Decode(text));
}

void TQtTabStrip::SetTabIndex(int index) {
  if (index < -1 || index >= TabCount() || index == Index_) return;
  // For -1 the bar keeps its current tab; only Index_ changes.
  if (Bar_ && index >= 0) {
    Quiet_ = true;
    Bar_->setCurrentIndex(index);
    Quiet_ = false;
  }
  Index_ = index;
  if (OnChange) OnChange(index);
}

TMap* TQtTabStrip::TabMap(int index) const {
  return index >= 0 && index < TabCount() ? Maps_[index] : nullptr;
}

}  // namespace zonemap

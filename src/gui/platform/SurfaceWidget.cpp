#include "platform/SurfaceWidget.h"

#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace zonemap {

namespace {

// The core may size the surface and scroll it at once, before the scroll box has seen
// the new size (it learns it only when the resize reaches it), so the range is brought
// up to date here first.
void ScrollTo(QScrollBar& bar, int surfaceLength, int viewLength, int pos) {
  bar.setRange(0, std::max(0, surfaceLength - viewLength));
  bar.setValue(pos);
}

}  // namespace

TSurfaceWidget::TSurfaceWidget(QWidget* parent) : TPaintedSurface(parent) {}

void TSurfaceWidget::PlaceIn(QScrollArea& scrollBox) {
  scrollBox.setWidgetResizable(false);
  scrollBox.setWidget(this);
  scrollBox.horizontalScrollBar()->setTracking(true);
  scrollBox.verticalScrollBar()->setTracking(true);
  ScrollBox_ = &scrollBox;
  FollowView();
}

int TSurfaceWidget::HorzScrollPos() const {
  return ScrollBox_ ? ScrollBox_->horizontalScrollBar()->value() : 0;
}

int TSurfaceWidget::VertScrollPos() const {
  return ScrollBox_ ? ScrollBox_->verticalScrollBar()->value() : 0;
}

void TSurfaceWidget::SetHorzScrollPos(int pos) {
  if (!ScrollBox_) return;
  ScrollTo(*ScrollBox_->horizontalScrollBar(), width(), ScrollBox_->viewport()->width(), pos);
}

void TSurfaceWidget::SetVertScrollPos(int pos) {
  if (!ScrollBox_) return;
  ScrollTo(*ScrollBox_->verticalScrollBar(), height(), ScrollBox_->viewport()->height(), pos);
}

}  // namespace zonemap

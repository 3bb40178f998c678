/*
 * Makes the page's children once and places them by hand, without a layout object. The
 * constructor, a resize and SetRulersVisible all end in PlaceChildren, which works from the page's
 * size and the visibility flag, so the flag must be set before it runs. The tab strip keeps a
 * fixed height at the bottom and the scroll box takes what the rulers and the tabs leave.
 */
#include "shell/ImagesPage.h"

#include <QFrame>
#include <QPalette>
#include <QScrollArea>
#include <QTabBar>

#include <algorithm>

#include "platform/RulerStrip.h"
#include "platform/SurfaceWidget.h"

namespace zonemap {

namespace {

const QColor Silver(192, 192, 192);

}  // namespace

TImagesPage::TImagesPage(QWidget* parent)
    : QWidget(parent),
      RulHBox_(new TRulerStrip(Qt::Horizontal, this)),
      RulVBox_(new TRulerStrip(Qt::Vertical, this)),
      PanelConer_(new QFrame(this)),
      ScrollBox_(new QScrollArea(this)),
      Box_(new TSurfaceWidget),
      TabSet_(new QTabBar(this)) {
  RulHBox_->setObjectName(QStringLiteral("RulHBox"));
  RulVBox_->setObjectName(QStringLiteral("RulVBox"));

  PanelConer_->setObjectName(QStringLiteral("PanelConer"));
  PanelConer_->setFrameShape(QFrame::Panel);
  PanelConer_->setFrameShadow(QFrame::Raised);
  PanelConer_->setAutoFillBackground(true);
  PanelConer_->setBackgroundRole(QPalette::Button);
  PanelConer_->setFixedSize(CornerSize, CornerSize);

  ScrollBox_->setObjectName(QStringLiteral("ScrollBox"));
  // One pixel of frame, so that the view starts where the rulers' origins say.
  ScrollBox_->setFrameShape(QFrame::Box);
  ScrollBox_->setFrameShadow(QFrame::Plain);
  ScrollBox_->setLineWidth(1);
  QPalette silver = ScrollBox_->viewport()->palette();
  // The viewport is what shows around the surface, and it fills itself with this colour only
  // because auto-fill is switched on below.
  silver.setColor(QPalette::Window, Silver);
  ScrollBox_->viewport()->setPalette(silver);
  ScrollBox_->viewport()->setAutoFillBackground(true);

  Box_->setObjectName(QStringLiteral("Box"));
  // No map yet: nothing to show until a map sizes the surface.
  Box_->resize(0, 0);
  Box_->PlaceIn(*ScrollBox_);

  TabSet_->setObjectName(QStringLiteral("TabSet"));
  TabSet_->setShape(QTabBar::RoundedSouth);
  TabSet_->setExpanding(false);
  TabSet_->setDrawBase(true);
  TabSet_->setFixedHeight(TabSetHeight);

  // The corner shares the page's top-left corner with the top strip, so it must be above it in the
  // stacking order.
  PanelConer_->raise();
  PlaceChildren();
}

void TImagesPage::SetRulersVisible(bool visible) {
  RulersVisible_ = visible;
  RulHBox_->setVisible(visible);
  RulVBox_->setVisible(visible);
  PanelConer_->setVisible(visible);
  PlaceChildren();
}

void TImagesPage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  PlaceChildren();
}

void TImagesPage::PlaceChildren() {
  const int w = width();
  const int h = height();
  // A page 300 high leaves 279 for the view and puts the tabs at y 279. A page lower than the tab
  // strip gives 0, not a negative height.
  const int viewHeight = std::max(0, h - TabSetHeight);
  TabSet_->setGeometry(0, viewHeight, w, TabSetHeight);
  if (!RulersVisible_) {
    ScrollBox_->setGeometry(0, 0, w, viewHeight);
    return;
  }
  const int strip = TRulerStrip::Thickness;
  RulHBox_->setGeometry(0, 0, w, strip);
  RulVBox_->setGeometry(0, strip, strip, std::max(0, viewHeight - strip));
  PanelConer_->move(0, 0);
  ScrollBox_->setGeometry(strip, strip, std::max(0, w - strip), std::max(0, viewHeight - strip));
}

}  // namespace zonemap

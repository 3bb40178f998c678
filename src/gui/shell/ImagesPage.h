#pragma once
// TImagesPage: the "Images" page of the main window. The drawing surface "Box" sits in
// the scroll box "ScrollBox"; the ruler strips "RulHBox" (along the top) and "RulVBox"
// (along the left) meet in the corner panel "PanelConer"; the map tab set "TabSet" runs
// along the bottom.
//
// The strips are placed so that strip coordinate 21 along the top strip and 1 along the
// left strip is the first pixel in view, the origins the map's rulers draw from: the
// top strip starts at the page's left edge, the left strip under the top strip, and the
// view behind the scroll box's one-pixel frame. The page places its children itself;
// the corner overlaps both strips.

#include <QWidget>

class QFrame;
class QScrollArea;
class QTabBar;

namespace zonemap {

class TPaintedSurface;
class TSurfaceWidget;

class TImagesPage final : public QWidget {
  Q_OBJECT

public:
  static constexpr int CornerSize = 21;
  static constexpr int TabSetHeight = 21;

  explicit TImagesPage(QWidget* parent = nullptr);

  // The strips (ruler strip widgets) as the surfaces the rulers paint on.
  TPaintedSurface& RulHBox() const { return *RulHBox_; }
  TPaintedSurface& RulVBox() const { return *RulVBox_; }
  QFrame& PanelConer() const { return *PanelConer_; }
  QScrollArea& ScrollBox() const { return *ScrollBox_; }
  TSurfaceWidget& Box() const { return *Box_; }
  QTabBar& TabSet() const { return *TabSet_; }

  // The two strips and the corner, together.
  void SetRulersVisible(bool visible);
  bool RulersVisible() const { return RulersVisible_; }

protected:
  void resizeEvent(QResizeEvent* event) override;

private:
  void PlaceChildren();

  TPaintedSurface* RulHBox_;
  TPaintedSurface* RulVBox_;
  QFrame* PanelConer_;
  QScrollArea* ScrollBox_;
  TSurfaceWidget* Box_;
  QTabBar* TabSet_;
  bool RulersVisible_ = true;
};

}  // namespace zonemap

/*
 * Joins the two ruler strips and the corner panel to the map that is current when an event
 * arrives. The constructor puts callbacks on the strips and an event filter on the corner; the
 * destructor takes them away again. The callbacks ask for the map anew and keep no pointer to it,
 * as it may change or go between two events. Mouse events are passed on with the strip they came
 * from, and the lines menu is opened here.
 */
#include "shell/Rulers.h"

#include <QFrame>
#include <QMenu>
#include <QMouseEvent>
#include <QObject>

#include <utility>

#include "model/Map.h"
#include "model/Ruler.h"
#include "model/RulerPull.h"
#include "platform/PaintedSurface.h"
#include "shell/ImagesPage.h"

namespace zonemap {

namespace {

TMouseButton ButtonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return TMouseButton::Left;
    case Qt::RightButton: return TMouseButton::Right;
    default: return TMouseButton::Middle;  // pulls no line
  }
}

}  // namespace

// The corner panel paints nothing of the map; it only pops up the menu.
class TRulers::TCornerClicks final : public QObject {
public:
  TCornerClicks(QFrame& corner, QMenu& popup) : QObject(&corner), Popup(popup) {
    corner.installEventFilter(this);
  }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonRelease) {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() == Qt::RightButton) Popup.popup(mouse->globalPosition().toPoint());
    }
    return QObject::eventFilter(watched, event);
  }

private:
  QMenu& Popup;
};

TRulers::TRulers(TImagesPage& page, std::function<TMap*()> currentMap, QMenu& linesPopup)
    : Page(page),
      CurrentMap(std::move(currentMap)),
      LinesPopup(linesPopup),
      Corner(new TCornerClicks(page.PanelConer(), linesPopup)) {
  const std::pair<TPaintedSurface*, TRulerSide> strips[] = {
      {&Page.RulHBox(), TRulerSide::TopStrip}, {&Page.RulVBox(), TRulerSide::LeftStrip}};
  for (const auto& [widget, which] : strips) {
    // Plain copies for the lambdas, which could not capture structured bindings before C++20.
    const TRulerSide strip = which;
    TPaintedSurface* surface = widget;
    surface->OnRedraw = [this, strip] {
      TMap* map = CurrentMap();
      if (!map) return;
      (strip == TRulerSide::TopStrip ? map->HorzRuler() : map->VertRuler()).PaintRuler();
    };
    surface->OnMouseDown = [this, strip](const TSurfaceMouseEvent& e) {
      RulerMouseDown(CurrentMap(), strip, ButtonOf(e.Button), e.X, e.Y);
    };
    surface->OnMouseMove = [this, strip](const TSurfaceMouseEvent& e) {
      RulerMouseMove(CurrentMap(), strip, e.X, e.Y);
    };
    surface->OnMouseUp = [this, strip, surface](const TSurfaceMouseEvent& e) {
      // A line let go over the ruler, before the view's edge, is gone again; so a
      // right-button release there was a click, one out on the surface a dropped cutline.
      const int across = strip == TRulerSide::LeftStrip ? e.X : e.Y;
      // A position equal to the offset is already in the view; a smaller one is over the ruler.
      const bool overRuler = across - RulerStripToView < 0;
      // The release is handled before the menu opens, so the pull is over by then.
      RulerMouseUp(CurrentMap(), strip, e.X, e.Y);
      if (e.Button == Qt::RightButton && overRuler)
        LinesPopup.popup(surface->mapToGlobal(QPoint(e.X, e.Y)));
    };
  }
}

TRulers::~TRulers() {
  // The strips belong to the page, which outlives this object, and their callbacks hold "this".
  for (TPaintedSurface* surface : {&Page.RulHBox(), &Page.RulVBox()}) {
    surface->OnRedraw = nullptr;
    surface->OnMouseDown = nullptr;
    surface->OnMouseMove = nullptr;
    surface->OnMouseUp = nullptr;
  }
  // If the corner panel went first, it took the filter along and the pointer is null; deleting
  // null does nothing.
  delete Corner.data();
}

}  // namespace zonemap

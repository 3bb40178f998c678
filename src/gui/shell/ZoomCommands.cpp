/*
 * Puts the zoom commands into a menu and a status bar panel, and turns them and Ctrl+wheel over
 * the drawing surface into zoom changes of the current map. The zoom itself is kept by the map;
 * this code reads it, asks for the next one and names the view point to anchor it at. Zoom changes
 * look up their map through Target, which refuses while the program is busy or the HTML page is
 * shown, and end in Update, which brings the items and the panel in line. The pixel grid is a flag
 * in the shared state instead, so it can be switched without a map.
 */
#include "shell/ZoomCommands.h"

#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QStatusBar>
#include <QWheelEvent>

#include <utility>

#include "model/Map.h"
#include "model/SurfaceTransform.h"
#include "platform/SurfaceWidget.h"
#include "shell/ImagesPage.h"
#include "shell/State.h"

namespace zonemap {

namespace {

QAction* AddItem(QMenu& menu, const char* name, const char* caption, const char* hint) {
  QAction* item = menu.addAction(QString::fromLatin1(caption));
  item->setObjectName(QLatin1String(name));
  item->setStatusTip(QLatin1String(hint));
  return item;
}

QString ZoomText(TZoom zoom) { return QStringLiteral("%1 %").arg(zoom.Percent()); }

}  // namespace

// The page is the QObject parent and so deletes this object, while the actions belong to the menu
// and the label to the status bar.
TZoomCommands::TZoomCommands(TImagesPage& page, QMenu& view, QStatusBar& statusBar,
                             int panelIndex, THooks hooks)
    : QObject(&page), Page_(page), Box_(&page.Box()), Hooks_(std::move(hooks)) {
  view.addSeparator();
  ZoomInItem_ = AddItem(view, "ZoomInItem", "Zoom I&n", "Shows the map larger");
  ZoomOutItem_ = AddItem(view, "ZoomOutItem", "Zoom &Out", "Shows the map smaller");
  ActualSizeItem_ = AddItem(view, "ActualSizeItem", "&Actual Size", "Shows the map at 100 %");
  FitInWindowItem_ =
      AddItem(view, "FitInWindowItem", "&Fit in Window", "Shows the whole picture in the window");
  PixelGridItem_ = AddItem(view, "PixelGridItem", "Pi&xel Grid",
                           "Shows or hides the lines between the pixels from 600 % up");
  // Ctrl+= is Ctrl++ without Shift on most keyboards; both zoom in.
  ZoomInItem_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Equal),
                             QKeySequence(Qt::CTRL | Qt::Key_Plus)});
  ZoomOutItem_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
  ActualSizeItem_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
  FitInWindowItem_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_9));
  PixelGridItem_->setCheckable(true);
  PixelGridItem_->setChecked(State().PixelGrid);
  connect(ZoomInItem_, &QAction::triggered, this, [this] { ZoomBy(1); });
  connect(ZoomOutItem_, &QAction::triggered, this, [this] { ZoomBy(-1); });
  connect(ActualSizeItem_, &QAction::triggered, this, [this] { ActualSizeClick(); });
  connect(FitInWindowItem_, &QAction::triggered, this, [this] { FitInWindowClick(); });
  connect(PixelGridItem_, &QAction::triggered, this, [this] { PixelGridClick(); });

  auto* panel = new QLabel(&statusBar);
  panel->setObjectName(QStringLiteral("ZoomPanel"));
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Sunken);
  panel->setTextFormat(Qt::PlainText);
  panel->setAlignment(Qt::AlignCenter);
  panel->setFixedWidth(PanelWidth);
  statusBar.insertWidget(panelIndex, panel);
  Panel_ = panel;

  Page_.Box().installEventFilter(this);
  // Comes last because it uses the items and the panel made above.
  Update();
}

// Each hook may be unset: without Busy or IsHtmlPage nothing is refused, without CurrentMap there
// is no target.
TMap* TZoomCommands::Target() const {
  if ((Hooks_.Busy && Hooks_.Busy()) || (Hooks_.IsHtmlPage && Hooks_.IsHtmlPage())) return nullptr;
  return Hooks_.CurrentMap ? Hooks_.CurrentMap() : nullptr;
}

// Busy is not looked at here, so an item can stay enabled during long work; Target then drops the
// click. On the HTML page the items go grey but the panel keeps the map's percentage.
void TZoomCommands::Update() {
  const TMap* map = Hooks_.CurrentMap ? Hooks_.CurrentMap() : nullptr;
  const bool images = !(Hooks_.IsHtmlPage && Hooks_.IsHtmlPage());
  for (QAction* item : {ZoomInItem_, ZoomOutItem_, ActualSizeItem_, FitInWindowItem_})
    item->setEnabled(map && images);
  if (Panel_) Panel_->setText(map ? ZoomText(map->Zoom()) : QString());
}

void TZoomCommands::SetPixelGridChecked(bool checked) { PixelGridItem_->setChecked(checked); }

// Only the sign of step counts. The anchor is in viewport coordinates; if either part is negative,
// both are replaced by the centre, so an 800 by 600 viewport gives 400, 300.
void TZoomCommands::ZoomBy(int step, int anchorX, int anchorY) {
  TMap* map = Target();
  if (!map) return;
  const TZoom zoom = step > 0 ? ZoomIn(map->Zoom()) : ZoomOut(map->Zoom());
  const QWidget* viewport = Page_.ScrollBox().viewport();
  if (anchorX < 0 || anchorY < 0) {
    anchorX = viewport->width() / 2;
    anchorY = viewport->height() / 2;
  }
  map->SetZoom(zoom, {anchorX, anchorY});
  Update();
}

void TZoomCommands::ActualSizeClick() {
  TMap* map = Target();
  if (!map) return;
  const QWidget* viewport = Page_.ScrollBox().viewport();
  map->SetZoom({}, {viewport->width() / 2, viewport->height() / 2});
  Update();
}

void TZoomCommands::FitInWindowClick() {
  TMap* map = Target();
  if (!map) return;
  const QWidget* viewport = Page_.ScrollBox().viewport();
  // The viewport's size is passed, not the surface's, as the surface can be larger than what is
  // visible.
  map->FitInView(viewport->width(), viewport->height());
  Update();
}

// Qt has already flipped the checkable item when this runs, so the busy branch sets it back from
// the state. setChecked does not emit triggered, so this is not entered again.
void TZoomCommands::PixelGridClick() {
  if (Hooks_.Busy && Hooks_.Busy()) {
    PixelGridItem_->setChecked(State().PixelGrid);
    return;
  }
  TState& state = State();
  state.SetPixelGrid(!state.PixelGrid);
  PixelGridItem_->setChecked(state.PixelGrid);
  if (TMap* map = Hooks_.CurrentMap ? Hooks_.CurrentMap() : nullptr) map->Box().Repaint();
}

bool TZoomCommands::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Box_ && event->type() == QEvent::Wheel) {
    auto* wheel = static_cast<QWheelEvent*>(event);
    if (wheel->modifiers().testFlag(Qt::ControlModifier)) {
      const int delta = wheel->angleDelta().y();
      // One event is one step, whatever the size of delta. A purely horizontal turn has delta 0
      // and zooms nothing, but is still consumed below.
      if (delta != 0) {
        // The pointer as a point of the view: the surface lies at minus the scroll.
        const QPoint at = Page_.Box().mapTo(Page_.ScrollBox().viewport(),
                                            wheel->position().toPoint());
        // With the view scrolled 300 to the right, a pointer at x 350 on the surface gives an
        // anchor x of 50.
        ZoomBy(delta > 0 ? 1 : -1, at.x(), at.y());
      }
      wheel->accept();
      // Returning true keeps the Ctrl+wheel event from the surface, so it does not scroll as well.
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace zonemap

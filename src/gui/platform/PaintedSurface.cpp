/*
 * Keeps a backing image of the part of a widget that its parent leaves in view, and paints the
 * widget from it. Moves, resizes, a new parent and a parent's resize all meet in FollowView, which
 * gives the canvas the new part and marks the image stale. The redraw itself waits for the next
 * UpdateImage, so several changes before one paint cost one OnRedraw. Mouse events go out to the
 * handlers in widget coordinates.
 */
#include "platform/PaintedSurface.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

#include "platform/SurfaceCursors.h"

namespace zonemap {

TPaintedSurface::TPaintedSurface(QWidget* parent) : QWidget(parent) {
  // The image covers every pixel in view; Qt need not clear behind it.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Without tracking Qt reports moves only while a button is down, and OnMouseMove would miss
  // plain hovering.
  setMouseTracking(true);
  // Drawing during OnRedraw is copied to the screen by the same paint, so an update then would
  // only queue a needless second one.
  Canvas_.Changed = [this] {
    if (!Redrawing_) update();
  };
  WatchParent();
}

void TPaintedSurface::SetWidth(int width) {
  resize(std::max(0, width), height());
  // Qt holds back the resize event of a hidden widget, so the view is followed here too; when the
  // event did come, this call finds nothing changed.
  FollowView();
}

void TPaintedSurface::SetHeight(int height) {
  resize(width(), std::max(0, height));
  FollowView();
}

void TPaintedSurface::Repaint() {
  Stale_ = true;
  update();
}

void TPaintedSurface::SetCursor(TCursorShape shape) { setCursor(SurfaceCursor(shape)); }

QRect TPaintedSurface::VisibleRect() const {
  const QWidget* parent = parentWidget();
  if (!parent) return rect();
  // The parent clips the surface: in a scroll box it is the viewport, and the surface
  // lies at minus the scroll positions.
  return rect() & QRect(-pos(), parent->size());
}

void TPaintedSurface::FollowView() {
  const QRect visible = VisibleRect();
  if (visible == Canvas_.View()) return;
  Canvas_.SetView(visible, Background_);
  Stale_ = true;
  update();
}

void TPaintedSurface::UpdateImage() {
  FollowView();
  if (!Stale_) return;
  // Cleared before the handler runs, so that a Repaint called from within it still leads to
  // another redraw.
  Stale_ = false;
  Canvas_.Fill(Background_);
  if (!OnRedraw) return;
  Redrawing_ = true;
  OnRedraw();
  Redrawing_ = false;
}

void TPaintedSurface::paintEvent(QPaintEvent*) {
  UpdateImage();
  QPainter painter(this);
  painter.drawImage(Canvas_.View().topLeft(), Canvas_.Image());
}

void TPaintedSurface::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FollowView();
}

void TPaintedSurface::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  FollowView();
}

void TPaintedSurface::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // FollowView returns early when the view is the same as before, so the image is marked stale
  // here in any case.
  Stale_ = true;
  FollowView();
}

bool TPaintedSurface::event(QEvent* event) {
  if (event->type() == QEvent::ParentChange) {
    WatchParent();
    FollowView();
  }
  return QWidget::event(event);
}

void TPaintedSurface::WatchParent() {
  if (Watched_ == parentWidget()) return;
  if (Watched_) Watched_->removeEventFilter(this);
  Watched_ = parentWidget();
  if (Watched_) Watched_->installEventFilter(this);
}

bool TPaintedSurface::eventFilter(QObject* watched, QEvent* event) {
  // A resized parent shows more or less of the surface.
  if (watched == Watched_ && event->type() == QEvent::Resize) FollowView();
  // The event is only observed; the parent still handles its own resize.
  return QWidget::eventFilter(watched, event);
}

void TPaintedSurface::Forward(const std::function<void(const TSurfaceMouseEvent&)>& handler,
                              QMouseEvent& event, bool isDouble) {
  if (!handler) return;
  const QPoint at = event.position().toPoint();
  handler(TSurfaceMouseEvent{event.button(), event.buttons(), event.modifiers(), isDouble,
                             at.x(), at.y()});
}

void TPaintedSurface::mousePressEvent(QMouseEvent* event) { Forward(OnMouseDown, *event); }

void TPaintedSurface::mouseMoveEvent(QMouseEvent* event) { Forward(OnMouseMove, *event); }

void TPaintedSurface::mouseReleaseEvent(QMouseEvent* event) { Forward(OnMouseUp, *event); }

void TPaintedSurface::mouseDoubleClickEvent(QMouseEvent* event) {
  // Qt sends this event in place of the second press, so it is forwarded as one; the base handler
  // is not called, as it would report a press again.
  if (OnDoubleClick && event->button() == Qt::LeftButton) OnDoubleClick();
  Forward(OnMouseDown, *event, true);
}

}  // namespace zonemap

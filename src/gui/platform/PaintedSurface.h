#pragma once
// TPaintedSurface: a widget the core paints on through TDrawingSurface, with the backing
// image of TQtCanvas. Its paint event only copies the image to the screen; it asks for a
// full redraw (OnRedraw) only when the image is stale: on first show, after a resize,
// after the part in view moved (scrolling) and after Repaint. Everything else the core
// draws straight into the image, and the widget shows it at the next paint.
//
// Surface coordinates are the widget's own. TSurfaceWidget (the drawing surface in its
// scroll box) and TRulerStrip (the two rulers) are the two kinds.

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <functional>

#include "platform/DrawingSurface.h"
#include "platform/QtCanvas.h"

namespace zonemap {

// A mouse event in surface coordinates.
struct TSurfaceMouseEvent {
  Qt::MouseButton Button = Qt::NoButton;  // the button pressed or released; none for a move
  Qt::MouseButtons Buttons;               // the buttons down after the event
  Qt::KeyboardModifiers Modifiers;
  bool Double = false;                    // the press that ends a double click
  int X = 0;
  int Y = 0;
};

class TPaintedSurface : public QWidget, public TDrawingSurface {
  Q_OBJECT

public:
  explicit TPaintedSurface(QWidget* parent = nullptr);

  int Width() const override { return width(); }
  int Height() const override { return height(); }
  void SetWidth(int width) override;
  void SetHeight(int height) override;
  // A surface of its own does not scroll; TSurfaceWidget takes the positions from its
  // scroll box.
  int HorzScrollPos() const override { return 0; }
  int VertScrollPos() const override { return 0; }
  void SetHorzScrollPos(int) override {}
  void SetVertScrollPos(int) override {}
  TCanvas& Canvas() override { return Canvas_; }
  void Repaint() override;
  void SetCursor(TCursorShape shape) override;

  // The full redraw of a stale image; drawing done here is shown at once.
  std::function<void()> OnRedraw;
  std::function<void(const TSurfaceMouseEvent&)> OnMouseDown;
  std::function<void(const TSurfaceMouseEvent&)> OnMouseMove;
  std::function<void(const TSurfaceMouseEvent&)> OnMouseUp;
  // A double click of the left button; it comes before the press of the second click
  // (OnMouseDown with Double set, for any button), as the editing code expects.
  std::function<void()> OnDoubleClick;

  // The colour of a stale image before it is redrawn.
  void SetBackground(const QColor& color) { Background_ = color; }

  // The part of the surface in view, in surface coordinates.
  QRect VisibleRect() const;
  const QImage& BackingImage() const { return Canvas_.Image(); }
  TQtCanvas& QtCanvas() { return Canvas_; }
  // Brings the image in step with the part in view, with the full redraw when it is
  // stale; the paint event starts with it.
  void UpdateImage();

protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

  // Follows a change of the part in view; a new part makes the image stale.
  void FollowView();

private:
  void WatchParent();
  void Forward(const std::function<void(const TSurfaceMouseEvent&)>& handler, QMouseEvent& event,
               bool isDouble = false);

  TQtCanvas Canvas_;
  QColor Background_ = Qt::white;
  QPointer<QWidget> Watched_;
  bool Stale_ = true;
  bool Redrawing_ = false;
};

}  // namespace zonemap

#pragma once
// TZoomCommands: the zoom of the "Images" page for the current map — the View menu's
// "Zoom I&n" (Ctrl+= and Ctrl++), "Zoom &Out" (Ctrl+-), "&Actual Size" (Ctrl+0), "&Fit in
// Window" (Ctrl+9) and "Pi&xel Grid", Ctrl with the mouse wheel over the surface (the map
// point under the pointer stays under it), and the status bar's zoom panel beside the
// pointer position. Each map keeps its own zoom; the panel shows the current map's.

#include <QLabel>
#include <QObject>
#include <QPointer>

#include <functional>

class QAction;
class QMenu;
class QStatusBar;

namespace zonemap {

class TImagesPage;
class TMap;

class TZoomCommands final : public QObject {
  Q_OBJECT

public:
  // Width of the zoom panel in the status bar.
  static constexpr int PanelWidth = 60;

  struct THooks {
    // The map the page shows, null for none.
    std::function<TMap*()> CurrentMap;
    // The commands do nothing while this says so (the document is busy).
    std::function<bool()> Busy;
    // The HTML Source page is the active page.
    std::function<bool()> IsHtmlPage;
  };

  // Adds the items to view, the panel to statusBar at panelIndex, and watches the
  // page's surface for the wheel.
  TZoomCommands(TImagesPage& page, QMenu& view, QStatusBar& statusBar, int panelIndex,
                THooks hooks);

  // Items enabled with a map on the "Images" page; the panel shows the map's zoom.
  void Update();
  void SetPixelGridChecked(bool checked);

  QAction* ZoomInItem() const { return ZoomInItem_; }
  QAction* ZoomOutItem() const { return ZoomOutItem_; }
  QAction* ActualSizeItem() const { return ActualSizeItem_; }
  QAction* FitInWindowItem() const { return FitInWindowItem_; }
  QAction* PixelGridItem() const { return PixelGridItem_; }
  QLabel* Panel() const { return Panel_; }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  // The current map when a zoom command may work on it.
  TMap* Target() const;
  // Zooms the current map by step, the point anchor of the view kept in place; the
  // middle of the view when anchor is negative.
  void ZoomBy(int step, int anchorX = -1, int anchorY = -1);
  void ActualSizeClick();
  void FitInWindowClick();
  void PixelGridClick();

  TImagesPage& Page_;
  // The surface whose wheel is watched; compared only, as its events may come while the
  // page is being taken down.
  const QObject* Box_;
  THooks Hooks_;
  QAction* ZoomInItem_ = nullptr;
  QAction* ZoomOutItem_ = nullptr;
  QAction* ActualSizeItem_ = nullptr;
  QAction* FitInWindowItem_ = nullptr;
  QAction* PixelGridItem_ = nullptr;
  QPointer<QLabel> Panel_;
};

}  // namespace zonemap

#pragma once
// TRulers: the two ruler strips and the corner panel of the "Images" page, at work for
// the current map. The strips paint the map's rulers and hand their mouse presses,
// moves and releases to the pulling of lines out of the rulers (the left button pulls a
// guideline, the right button a cutline). A right-button click on a strip or on the
// corner pops up the lines menu; a cutline pulled out with the right button and dropped
// on the surface is no such click.

#include <QPointer>

#include <functional>

class QMenu;

namespace zonemap {

class TImagesPage;
class TMap;

class TRulers {
public:
  // currentMap gives the map the rulers show, null for none; the page and the menu
  // must outlive the rulers.
  TRulers(TImagesPage& page, std::function<TMap*()> currentMap, QMenu& linesPopup);
  ~TRulers();
  TRulers(const TRulers&) = delete;
  TRulers& operator=(const TRulers&) = delete;

private:
  class TCornerClicks;

  TImagesPage& Page;
  std::function<TMap*()> CurrentMap;
  QMenu& LinesPopup;
  QPointer<QObject> Corner;  // a TCornerClicks, owned by the corner panel
};

}  // namespace zonemap

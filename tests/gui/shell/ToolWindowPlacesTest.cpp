// Where the tool windows open on a first start: beside the main window, over its right
// edge where the screen has no room, never off the screen; and on the next start where
// they were left.

#include <gtest/gtest.h>

#include <QScreen>

#include <string>

#include "MainWindowWorld.h"
#include "inspector/Inspect.h"
#include "objectlist/ListForm.h"
#include "platform/SurfaceWidget.h"
#include "shell/ImagesPage.h"
#include "shell/ToolWindowPlaces.h"

namespace zonemap {
namespace {

using test::TMainWindowWorld;

TEST(ToolWindowPlaces, AColumnBesideTheMainWindowOrAtTheScreensRightEdge) {
  const QSize tool(200, 350);
  struct TCase {
    const char* what;
    QRect main, screen;
    QRect inspector, list;
  };
  const TCase cases[] = {
      {"room on the right", {50, 50, 700, 500}, {0, 0, 1920, 1080},
       {750, 50, 200, 350}, {750, 400, 200, 350}},
      {"just room", {0, 0, 1720, 500}, {0, 0, 1920, 1080},
       {1720, 0, 200, 350}, {1720, 350, 200, 350}},
      {"one pixel short: over the right edge", {0, 0, 1721, 500}, {0, 0, 1920, 1080},
       {1720, 0, 200, 350}, {1720, 350, 200, 350}},
      {"too low: the two share the height", {50, 50, 700, 500}, {0, 0, 800, 600},
       {600, 50, 200, 275}, {600, 325, 200, 275}},
      {"a second screen, and a main window above its top", {2000, -40, 600, 400},
       {1920, 0, 1280, 1024}, {2600, 0, 200, 350}, {2600, 350, 200, 350}},
      {"a screen narrower than the column", {0, 0, 100, 100}, {0, 0, 150, 900},
       {0, 0, 200, 350}, {0, 350, 200, 350}},
  };
  for (const TCase& c : cases) {
    const TToolWindowFrames frames = ToolWindowsBeside(c.main, c.screen, tool, tool);
    EXPECT_EQ(frames.Inspector, c.inspector) << c.what;
    EXPECT_EQ(frames.List, c.list) << c.what;
  }
}

QRect Frame(const QWidget& window) { return window.frameGeometry(); }

TEST(ToolWindowPlaces, AFirstStartLeavesThePictureFreeAndTheNextStartKeepsThePlaces) {
  std::string saved;
  QRect inspectorAt, listAt;
  {
    TMainWindowWorld w;
    w.Start(w.TwoMapPage());
    const TAInsp& inspector = w.Window->InspectorWindow();
    const TAList& list = *w.Window->findChild<TAList*>();
    ASSERT_TRUE(inspector.isVisible());
    ASSERT_TRUE(list.isVisible());
    inspectorAt = Frame(inspector);
    listAt = Frame(list);

    // The picture of the first map, as far as the page shows it.
    const TImagesPage& page = w.Window->ImagesPage();
    const QRect shown(page.ScrollBox().viewport()->mapToGlobal(QPoint(0, 0)),
                      page.ScrollBox().viewport()->size());
    const QRect picture =
        QRect(page.Box().mapToGlobal(QPoint(1000, 1000)), QSize(300, 200)).intersected(shown);
    ASSERT_FALSE(picture.isEmpty());
    EXPECT_FALSE(inspectorAt.intersects(picture)) << inspectorAt.x() << ',' << inspectorAt.y();
    EXPECT_FALSE(listAt.intersects(picture)) << listAt.x() << ',' << listAt.y();
    EXPECT_FALSE(inspectorAt.intersects(listAt));

    // Beside the main window where the screen has room, else at the screen's right edge.
    const QRect screen = w.Window->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(inspectorAt) && screen.contains(listAt));
    for (const QRect& at : {inspectorAt, listAt})
      EXPECT_TRUE(at.left() == Frame(*w.Window).right() + 1 || at.right() == screen.right());
    EXPECT_EQ(inspectorAt.top(), Frame(*w.Window).top());
    EXPECT_EQ(listAt.top(), inspectorAt.bottom() + 1);

    w.Window->StopApplication();
    saved = TScratchFolder::Read(w.IniPath);
  }
  TMainWindowWorld w;
  w.Folder.Write("Zonemap.ini", saved);
  w.Start();
  EXPECT_EQ(Frame(w.Window->InspectorWindow()), inspectorAt);
  EXPECT_EQ(Frame(*w.Window->findChild<TAList*>()), listAt);
}

TEST(ToolWindowPlaces, AStoredPlaceWinsAndOnlyTheOtherWindowIsPlaced) {
  TMainWindowWorld w;
  w.Folder.Write("Zonemap.ini",
                 "[Main]\r\nHelpLang=1\r\n"
                 "[List]\r\nView=1\r\nTop=20\r\nLeft=30\r\nWidth=210\r\nHeight=300\r\n");
  w.Start();
  const TAList& list = *w.Window->findChild<TAList*>();
  EXPECT_EQ(list.pos(), QPoint(30, 20));
  EXPECT_EQ(list.size(), QSize(210, 300));
  // The inspector has no stored place: it goes to the right, off the picture.
  EXPECT_GT(w.Window->InspectorWindow().x(), 300);
  EXPECT_EQ(w.Window->InspectorWindow().y(), w.Window->frameGeometry().top());
}

}  // namespace
}  // namespace zonemap

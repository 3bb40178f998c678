/*
 * Drives the drawing page of the main window with simulated mouse and key events, then checks the
 * model, the status bar, the popups and the painted pixels that result. Each test builds its own
 * TMainWindowWorld and starts it on a page or on an empty document; after loading the last map is
 * current, so tests that need "first" pick tab 0. Settle() stands between an action and the checks
 * that depend on its painting or scrolling. Points on the surface are given in map pixels and go
 * through SurfacePoint, while points on the rulers and the viewport are plain widget pixels. The
 * tool and the visibility of lines are read from the global State(), so they are set before the
 * mouse is used.
 */
#include <gtest/gtest.h>

#include <QScrollArea>
#include <QScrollBar>
#include <QFrame>
#include <QTabBar>
#include <QContextMenuEvent>
#include <QTreeWidget>

#include "MainWindowWorld.h"
#include "PixelTools.h"
#include "model/Lines.h"
#include "model/PolyArea.h"
#include "objectlist/ListForm.h"
#include "platform/QtTreeMirror.h"
#include "model/Ruler.h"
#include "platform/PaintedSurface.h"
#include "platform/PngWriter.h"
#include "platform/SurfaceWidget.h"
#include "shell/AdvStatusBar.h"
#include "shell/ImagesPage.h"

namespace zonemap {
namespace {

using test::TMainWindowWorld;

// The surface has a border of TMap::Margin pixels on every side of the picture, so a map point
// lies that much further right and down on the widget.
QPoint SurfacePoint(int mapX, int mapY) { return {mapX + TMap::Margin, mapY + TMap::Margin}; }

// Goes from "second" to "first", back and forth again: the scroll position set on "first" has to
// survive the visit to the other map, while "second", which is not scrolled, has to come back at
// its start.
TEST(ImagesPage, PickingATabActivatesItsMapAndBringsBackItsView) {
  TMainWindowWorld w;
  w.Start(w.TwoMapPage());
  TImagesPage& page = w.Window->ImagesPage();
  QTabBar& tabs = page.TabSet();
  QScrollBar& horz = *page.ScrollBox().horizontalScrollBar();
  QScrollBar& vert = *page.ScrollBox().verticalScrollBar();
  ASSERT_EQ(w.Window->CurrentMap()->Name(), "second");
  EXPECT_EQ(tabs.currentIndex(), 1);

  // Setting the index from code emits the same change signal as a click on the tab.
  tabs.setCurrentIndex(0);
  w.Settle();
  // Kept as a reference, so that the comparison of addresses further down proves that the same map
  // object comes back, not just one of the same name.
  TMap& first = *w.Window->CurrentMap();
  ASSERT_EQ(first.Name(), "first");
  EXPECT_EQ(page.Box().Width(), 300 + 2 * TMap::Margin);
  EXPECT_EQ(page.Box().Height(), 200 + 2 * TMap::Margin);
  // A map starts with the picture's top-left corner at the view's.
  EXPECT_EQ(horz.value(), TMap::Margin);
  EXPECT_EQ(vert.value(), TMap::Margin);

  // The user scrolls; the rulers follow once the surface is painted.
  horz.setValue(1200);
  vert.setValue(1100);
  w.Settle();
  // The rulers count from the picture's corner, the scroll bars from the surface's. With a margin
  // of 1000, the bar values 1200 and 1100 give 200 and 100 here; another margin would need other
  // numbers.
  EXPECT_EQ(first.HorzRuler().Scroll(), 200);
  EXPECT_EQ(first.VertRuler().Scroll(), 100);

  tabs.setCurrentIndex(1);
  w.Settle();
  EXPECT_EQ(w.Window->CurrentMap()->Name(), "second");
  EXPECT_EQ(page.Box().Width(), 500 + 2 * TMap::Margin);
  // Both maps share one pair of scroll bars, so the values left by "first" must have been
  // replaced.
  EXPECT_EQ(horz.value(), TMap::Margin);
  EXPECT_EQ(vert.value(), TMap::Margin);

  tabs.setCurrentIndex(0);
  w.Settle();
  EXPECT_EQ(w.Window->CurrentMap(), &first);
  EXPECT_EQ(horz.value(), 1200);
  EXPECT_EQ(vert.value(), 1100);
}

// A PNG is drawn with its transparency over white; a map whose picture cannot be shown
// is a white box, and the status bar says why while that map is shown.
TEST(ImagesPage, PngPicturesShowOverWhiteAndAPictureThatIsNotThereIsNamed) {
  TMainWindowWorld w;
  TPicture half = TPicture::MakeIndexed(40, 30, {{255, 0, 0}});
  half.SetPaletteAlpha({128});
  // The picture has to be on disk before Start loads the page that names it. pics/gone.webp is not
  // written at all, which makes "gone" the map without a picture.
  SaveBitmapAsPng(half, w.Folder.File("half.png"));
  w.Start(w.WritePage("png.html",
                      "<HTML>\n<BODY>\n"
                      "<IMG SRC=\"half.png\" USEMAP=\"#half\" WIDTH=40 HEIGHT=30>\n"
                      "<MAP NAME=\"half\"></MAP>\n"
                      "<IMG SRC=\"pics/gone.webp\" USEMAP=\"#gone\" WIDTH=50 HEIGHT=20>\n"
                      "<MAP NAME=\"gone\"></MAP>\n"
                      "</BODY>\n</HTML>\n"));
  TImagesPage& page = w.Window->ImagesPage();
  TAdvStatusBar& bar = w.Window->AdvStatusBar();
  ASSERT_EQ(w.Window->CurrentMap()->Name(), "gone");
  EXPECT_EQ(bar.PanelText(PictureStatusPanel), "Picture pics/gone.webp: not found");
  w.Settle();
  // The view starts at the picture's corner, so viewport point (5, 5) is picture point (5, 5),
  // well inside the 50 by 20 box.
  EXPECT_EQ(test::Rgb(page.ScrollBox().viewport()->grab().toImage(), 5, 5), 0xFFFFFFu);

  page.TabSet().setCurrentIndex(0);
  w.Settle();
  ASSERT_EQ(w.Window->CurrentMap()->Name(), "half");
  EXPECT_EQ(bar.PanelText(PictureStatusPanel), "");
  // Red with alpha 128 over white: red stays 255, green and blue become 255 * (255 - 128) / 255 =
  // 127, which is 7F.
  EXPECT_EQ(test::Rgb(page.ScrollBox().viewport()->grab().toImage(), 5, 5), 0xFF7F7Fu);
}

// A new area goes in at index 0, in front of the three loaded ones, so AreaAt(0) is the shape
// drawn last.
TEST(ImagesPage, SurfaceEventsGoToTheCurrentMapsEditing) {
  TMainWindowWorld w;
  w.Start(w.TwoMapPage());
  w.Window->ImagesPage().TabSet().setCurrentIndex(0);
  w.Settle();
  TSurfaceWidget& box = w.Window->ImagesPage().Box();
  TLayer& layer = *w.Window->CurrentMap()->LayerAt(0);
  // The tools are numbered 1 arrow, 2 rectangle, 3 circle and 4 polygon. The tool has to be chosen
  // before the press that begins the shape.
  State().SetTool(2);  // rectangle

  QTest::mouseMove(&box, SurfacePoint(100, 150));
  // The panel shows map coordinates: the margin that SurfacePoint added is taken off again.
  EXPECT_EQ(w.Window->AdvStatusBar().PanelText(0), "( 100 , 150 )");
  QTest::mousePress(&box, Qt::LeftButton, {}, SurfacePoint(100, 150));
  QTest::mouseMove(&box, SurfacePoint(140, 180));
  QTest::mouseRelease(&box, Qt::LeftButton, {}, SurfacePoint(140, 180));
  ASSERT_EQ(layer.ChildCount(), 4);
  EXPECT_EQ(layer.AreaAt(0)->Shape(), "RECT");
  EXPECT_EQ(layer.AreaAt(0)->Bounds(), (TRect{100, 150, 140, 180}));
  EXPECT_TRUE(w.Doc().Modified());

  // A polygon is closed by the double click.
  State().SetTool(4);
  QTest::mouseClick(&box, Qt::LeftButton, {}, SurfacePoint(20, 100));
  QTest::mouseMove(&box, SurfacePoint(60, 100));
  QTest::mouseClick(&box, Qt::LeftButton, {}, SurfacePoint(60, 100));
  QTest::mouseMove(&box, SurfacePoint(40, 140));
  // The platform's order: press, release, the double click, release.
  QTest::mouseClick(&box, Qt::LeftButton, {}, SurfacePoint(40, 140));
  QTest::mouseDClick(&box, Qt::LeftButton, {}, SurfacePoint(40, 140));
  QTest::mouseRelease(&box, Qt::LeftButton, {}, SurfacePoint(40, 140));
  w.Settle();
  ASSERT_EQ(layer.ChildCount(), 5);
  EXPECT_EQ(layer.AreaAt(0)->Shape(), "POLY");
  EXPECT_EQ(w.Window->CurrentMap()->DragMode, TMap::ModeIdle);
  // Three places were clicked, and the double click on the third one closes the polygon without
  // leaving a repeated vertex.
  EXPECT_EQ(layer.AreaAt(0)->Points().Count(), 3);
}

// Repeats the strokes that draw a rectangle, this time between BeginWait and EndWait, and expects
// no area, no drag and no popup from them.
TEST(ImagesPage, WhileBusyTheSurfaceIgnoresTheMouse) {
  TMainWindowWorld w;
  w.Start(w.TwoMapPage());
  w.Window->ImagesPage().TabSet().setCurrentIndex(0);
  w.Settle();
  TSurfaceWidget& box = w.Window->ImagesPage().Box();
  TLayer& layer = *w.Window->CurrentMap()->LayerAt(0);
  State().SetTool(2);

  w.Doc().BeginWait();
  QTest::mouseMove(&box, SurfacePoint(100, 150));
  QTest::mousePress(&box, Qt::LeftButton, {}, SurfacePoint(100, 150));
  QTest::mouseMove(&box, SurfacePoint(140, 180));
  QTest::mouseRelease(&box, Qt::LeftButton, {}, SurfacePoint(140, 180));
  QTest::mouseClick(&box, Qt::RightButton, {}, SurfacePoint(140, 180));
  EXPECT_EQ(layer.ChildCount(), 3);
  EXPECT_EQ(w.Window->CurrentMap()->DragMode, TMap::ModeIdle);
  // The mouse was not moved over the surface before the wait, so an empty panel shows that the
  // moves during it were dropped as well.
  EXPECT_EQ(w.Window->AdvStatusBar().PanelText(0), "");
  EXPECT_EQ(w.Window->AdvStatusBar().PanelText(1), "Wait please ...");
  EXPECT_EQ(box.cursor().shape(), Qt::WaitCursor);
  EXPECT_FALSE(w.Window->MainPopup().isVisible());
  w.Doc().EndWait();
  EXPECT_EQ(w.Window->AdvStatusBar().PanelText(1), "");
}

TEST(ImagesPage, RightReleaseOnTheSurfaceShowsTheMainPopupUnlessALineWasDragged) {
  TMainWindowWorld w;
  w.Start(w.TwoMapPage());
  w.Window->ImagesPage().TabSet().setCurrentIndex(0);
  w.Settle();
  TSurfaceWidget& box = w.Window->ImagesPage().Box();
  TMap& map = *w.Window->CurrentMap();

  QTest::mouseClick(&box, Qt::RightButton, {}, SurfacePoint(250, 150));
  EXPECT_TRUE(w.Window->MainPopup().isVisible());
  // The popup must be closed here, or it would still be visible when the test asks below whether
  // the drag opened it.
  w.CloseMenus();

  // A guideline picked with the arrow and let go with the right button is dropped, and
  // that release is no click for the menu.
  State().SetTool(1);
  State().SetGuidesVisible(true);
  // The line is placed at exactly the x that is pressed next, so that the arrow tool picks it up;
  // the move to 270 then shows in the line's position.
  map.GuideV().AddLine(250);
  QTest::mousePress(&box, Qt::LeftButton, {}, SurfacePoint(250, 150));
  ASSERT_EQ(map.DragMode, TMap::ModeLine);
  QTest::mouseMove(&box, SurfacePoint(270, 150));
  QTest::mouseRelease(&box, Qt::RightButton, {}, SurfacePoint(270, 150));
  EXPECT_EQ(map.DragMode, TMap::ModeIdle);
  EXPECT_FALSE(w.Window->MainPopup().isVisible());
  EXPECT_EQ(map.GuideV().LinesText(), "270");
  // The left press is still open, so its release leaves no button held down at the end.
  QTest::mouseRelease(&box, Qt::LeftButton, {}, SurfacePoint(270, 150));
}

TEST(ImagesPage, TheEmptyPageTellsHowToMakeAMapAndOffersThePopup) {
  TMainWindowWorld w;
  w.Start();
  QWidget& background = *w.Window->ImagesPage().ScrollBox().viewport();
  // The answer has to be queued before the click, since the message box takes it as soon as it is
  // shown.
  w.Ui.Answer(TMsgResult::OK);
  QTest::mouseClick(&background, Qt::LeftButton, {}, QPoint(40, 40));
  ASSERT_EQ(w.Ui.Shown.size(), 1u);
  EXPECT_EQ(w.Ui.Shown[0].Text,
            "You should create client-side image map\r\nusing menu command File/New Map");
  QTest::mouseClick(&background, Qt::RightButton, {}, QPoint(40, 40));
  EXPECT_TRUE(w.Window->MainPopup().isVisible());
}

TEST(ImagesPage, RulersShowTheCurrentMapsScale) {
  TMainWindowWorld w;
  w.Start(w.TwoMapPage());
  w.Window->ImagesPage().TabSet().setCurrentIndex(0);
  w.Settle();
  TPaintedSurface& top = w.Window->ImagesPage().RulHBox();
  const QImage strip = top.grab().toImage();
  ASSERT_EQ(strip.height(), 20);
  // Halfway between the ticks at 121 and 131, so this pixel gives the plain colour that the others
  // are compared with.
  const QRgb background = strip.pixel(126, 19);
  // The tick of 100 (10 pixels long) at strip x 21 + 100, none between the ticks. Only
  // the ticks are looked at, below the numbers, whose glyphs depend on the font.
  EXPECT_NE(strip.pixel(121, 19), background);
  EXPECT_NE(strip.pixel(121, 11), background);
  for (int x = 122; x < 131; ++x) EXPECT_EQ(strip.pixel(x, 17), background) << x;
  // The tick of 110 is 4 pixels long.
  EXPECT_NE(strip.pixel(131, 17), background);
  // The strip has rows 0 to 19, so a tick of 4 pixels at its lower edge covers rows 16 to 19: row
  // 17 is in it, and row 14 is above it, where a tick of 10 pixels would still show.
  EXPECT_EQ(strip.pixel(131, 14), background);
}

// The Object List deletes any area, not only the selected one; the picture follows.
TEST(ImagesPage, AnAreaDeletedFromTheObjectListLeavesThePicture) {
  TMainWindowWorld w;
  w.Start(w.TwoMapPage());
  w.Window->ImagesPage().TabSet().setCurrentIndex(0);
  w.Settle();
  TArea& circle = w.AreaNamed("C");
  ASSERT_FALSE(circle.Active());
  QWidget& box = w.Window->ImagesPage().Box();
  const QPoint outline = SurfacePoint(170, 100);
  const QPoint inside = SurfacePoint(150, 180);  // on the picture, under no area
  QImage before = box.grab().toImage();
  // Guards the test itself: if the outline were not painted at this point, the comparison at the
  // end would hold even without a deletion.
  ASSERT_NE(before.pixel(outline), before.pixel(inside));

  QTreeWidget& tree = w.Window->ObjectTree();
  QTreeWidgetItem* item = w.Window->ObjectList()->Mirror().ItemOf(circle.TreeItem());
  // visualItemRect answers in viewport coordinates, so an item outside the view has to be scrolled
  // in first or the click would miss it.
  tree.scrollToItem(item);
  const QPoint at = tree.visualItemRect(item).center();
  QTest::mouseClick(tree.viewport(), Qt::RightButton, {}, at);
  // The simulated right click sends only press and release. The context menu event that a real
  // platform adds is therefore sent by hand.
  QContextMenuEvent menu(QContextMenuEvent::Mouse, at, tree.viewport()->mapToGlobal(at));
  QApplication::sendEvent(tree.viewport(), &menu);
  auto* del = w.Window->ObjectList()->findChild<QAction*>(QStringLiteral("Delete1"));
  ASSERT_NE(del, nullptr);
  // The caption names the kind of node to be deleted, so this also shows that the menu was opened
  // for an area.
  ASSERT_EQ(del->text(), QStringLiteral("&Delete Area"));
  del->trigger();
  w.CloseMenus();
  w.Settle();

  EXPECT_EQ(w.Doc().ChildAt(0)->ChildAt(0)->ChildCount(), 2);
  const QImage after = box.grab().toImage();
  EXPECT_EQ(after.pixel(outline), after.pixel(inside));
}

// Sums over the layers of the map, so that an area that ends up in another layer is counted too.
int AreaCount(const TMap& map) {
  int n = 0;
  for (int i = 0; i < map.ChildCount(); ++i) n += map.LayerAt(i)->ChildCount();
  return n;
}

// A press and a release at the same point, without a move between them; the polygon steps place
// one vertex with each call.
void ClickAt(QWidget& box, int x, int y) {
  QTest::mousePress(&box, Qt::LeftButton, {}, SurfacePoint(x, y));
  QTest::mouseRelease(&box, Qt::LeftButton, {}, SurfacePoint(x, y));
}

// Escape abandons the shape being drawn; another tool finishes an open polygon.
TEST(ImagesPage, EscapeCancelsDrawingAndAnotherToolEndsAPolygon) {
  TMainWindowWorld w;
  w.Start(w.TwoMapPage());
  w.Window->ImagesPage().TabSet().setCurrentIndex(0);
  w.Settle();
  TMap& map = *w.Window->CurrentMap();
  QWidget& box = w.Window->ImagesPage().Box();
  const int areas = AreaCount(map);

  for (const char* tool : {"RectItem", "CircItem"}) {
    SCOPED_TRACE(tool);
    w.Item(tool).trigger();
    QTest::mousePress(&box, Qt::LeftButton, {}, SurfacePoint(100, 100));
    QTest::mouseMove(&box, SurfacePoint(130, 120));
    ASSERT_NE(map.DragMode, TMap::ModeIdle);
    // Both shapes are drawn in one drag, so Escape arrives while the button is still down. The
    // release that follows must not create the area after all.
    QTest::keyClick(&box, Qt::Key_Escape);
    EXPECT_EQ(map.DragMode, TMap::ModeIdle);
    QTest::mouseRelease(&box, Qt::LeftButton, {}, SurfacePoint(130, 120));
    EXPECT_EQ(AreaCount(map), areas);
    // No rubber shape left behind: a full repaint changes nothing where it was.
    const QRect around(SurfacePoint(50, 50), SurfacePoint(150, 150));
    // The copied square reaches 50 pixels to each side of the press point, more than the drag's
    // length of about 36, so remains of either shape would lie inside it.
    const QImage after = box.grab().toImage().copy(around);
    map.Redraw();
    EXPECT_EQ(after, box.grab().toImage().copy(around));
  }

  w.Item("PolyItem").trigger();
  ClickAt(box, 20, 120);
  ClickAt(box, 80, 120);
  ClickAt(box, 80, 180);
  ASSERT_EQ(map.DragMode, TMap::ModePolygon);
  // A polygon counts as an area of its layer while it is still being drawn, so Escape has to take
  // it out again.
  ASSERT_EQ(AreaCount(map), areas + 1);
  QTest::keyClick(&box, Qt::Key_Escape);
  EXPECT_EQ(map.DragMode, TMap::ModeIdle);
  EXPECT_EQ(AreaCount(map), areas);

  // The Arrow chosen while a polygon is open closes it; its clicks add no vertex.
  ClickAt(box, 20, 120);
  ClickAt(box, 80, 120);
  ClickAt(box, 80, 180);
  w.Item("ArrowItem").trigger();
  EXPECT_EQ(map.DragMode, TMap::ModeIdle);
  ASSERT_EQ(AreaCount(map), areas + 1);
  auto* poly = dynamic_cast<TPolyArea*>(map.ActiveLayer()->AreaAt(0));
  ASSERT_NE(poly, nullptr);
  EXPECT_FALSE(poly->Open());
  const std::string coords = poly->CoordsText();
  ClickAt(box, 250, 150);
  // If the polygon were still open, the click at (250, 150) would have given it a fourth vertex
  // and changed this text.
  EXPECT_EQ(poly->CoordsText(), coords);
}

// The ruler gives the direction of the line, left for vertical and top for horizontal, and the
// button gives its kind, left for a guideline and right for a cutline.
TEST(ImagesPage, LinesArePulledOutOfTheRulers) {
  TMainWindowWorld w;
  w.Start(w.TwoMapPage());
  w.Window->ImagesPage().TabSet().setCurrentIndex(0);
  w.Settle();
  TMap& map = *w.Window->CurrentMap();
  TPaintedSurface& left = w.Window->ImagesPage().RulVBox();
  TPaintedSurface& top = w.Window->ImagesPage().RulHBox();
  // Both kinds are hidden first, so that the checks below prove that pulling out a line makes its
  // kind visible.
  State().SetGuidesVisible(false);
  State().SetCutlinesVisible(false);

  // The left button on the left ruler: a vertical guideline.
  QTest::mousePress(&left, Qt::LeftButton, {}, QPoint(5, 100));
  QTest::mouseMove(&left, QPoint(121, 100));
  QTest::mouseRelease(&left, Qt::LeftButton, {}, QPoint(121, 100));
  // The map begins 21 pixels from the ruler's edge, so the release at 121 puts the line at 121 -
  // 21 = 100. The cutline below follows the same sum: 71 - 21 = 50.
  EXPECT_EQ(map.GuideV().LinesText(), "100");
  EXPECT_TRUE(State().GuidesVisible);
  EXPECT_FALSE(w.Window->LinesPopup().isVisible());

  // The right button on the top ruler: a horizontal cutline, and no popup.
  QTest::mousePress(&top, Qt::RightButton, {}, QPoint(200, 5));
  QTest::mouseMove(&top, QPoint(200, 71));
  QTest::mouseRelease(&top, Qt::RightButton, {}, QPoint(200, 71));
  EXPECT_EQ(map.CutH().LinesText(), "50");
  EXPECT_TRUE(State().CutlinesVisible);
  EXPECT_FALSE(w.Window->LinesPopup().isVisible());
  // Pulling out lines does not count as a change to the document.
  EXPECT_FALSE(w.Doc().Modified());

  // A right click on a ruler pulls nothing and pops up the lines menu.
  QTest::mouseClick(&top, Qt::RightButton, {}, QPoint(300, 5));
  EXPECT_EQ(map.CutH().LinesText(), "50");
  EXPECT_TRUE(w.Window->LinesPopup().isVisible());
  w.CloseMenus();

  // The menu was closed just above, so if it is visible now, this click on PanelConer opened it.
  QTest::mouseClick(&w.Window->ImagesPage().PanelConer(), Qt::RightButton, {}, QPoint(10, 10));
  EXPECT_TRUE(w.Window->LinesPopup().isVisible());
}

}  // namespace
}  // namespace zonemap

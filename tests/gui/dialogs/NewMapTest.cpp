/*
 * Tests the New Map dialog through the main window's own commands. A test writes its pages and
 * pictures into the world's scratch folder, starts the window on a page, and lets RunNewMap open
 * the dialog and pass it to a lambda. The lambda has to close the dialog, since the command does
 * not return before that. Afterwards the test checks the maps in the document and the HTML text. A
 * typed source counts only once it has been taken over, which LoadedSource shows, and the page in
 * front when OK is pressed decides whether the map comes from that source or from an image of the
 * document.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <filesystem>
#include <functional>
#include <string>

#include "ModalDriver.h"
#include "PixelTools.h"
#include "dialogs/NewMap.h"
#include "platform/PngWriter.h"
#include "platform/WebPWriter.h"
#include "document/Sync.h"
#include "help/Help.h"
#include "help/HelpViewer.h"
#include "shell/MainWindowWorld.h"

namespace zonemap {
namespace {

using test::TMainWindowWorld;
using test::WhenModal;

// Runs the New Map command (a menu item, or null for the tool-bar button) and lets act
// work on the dialog while it is modal; false when the dialog never opened.
bool RunNewMap(TMainWindowWorld& w, const std::function<void(TANewMap&)>& act,
               const char* item = "NewMapItem") {
  bool opened = false;
  // Has to be set up before the command runs, because the command blocks while the dialog is
  // modal. For the same reason the lambda may hold references to locals: it runs before this
  // function returns.
  WhenModal<TANewMap>([&](TANewMap& dialog) {
    opened = true;
    act(dialog);
  });
  if (item)
    w.Item(item).trigger();
  else
    QTest::mouseClick(&w.Button("NewMapButton"), Qt::LeftButton);
  return opened;
}

// Counts the windows of a class that are shown while it lives, and closes each one as
// soon as its event loop runs.
template <class TWindow>
class TShowSpy final : public QObject {
public:
  // Installed on the application object, the filter also sees events meant for other objects, so
  // the window need not be known beforehand or even exist yet.
  TShowSpy() { QCoreApplication::instance()->installEventFilter(this); }
  ~TShowSpy() override { QCoreApplication::instance()->removeEventFilter(this); }

  int Count = 0;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The cast gives null for objects of other classes, so only a Show event of a TWindow is
    // counted.
    auto* window = event->type() == QEvent::Show ? qobject_cast<TWindow*>(watched) : nullptr;
    if (window) {
      ++Count;
      // Queued, because the Show event arrives before a modal window's loop is running. The close
      // is carried out once that loop handles its events, which ends it.
      QMetaObject::invokeMethod(window, &QWidget::close, Qt::QueuedConnection);
    }
    // False lets the event go on to its receiver; the spy only watches.
    return false;
  }
};

// Replaces the field's text as the user does.
void Type(QLineEdit& edit, const std::string& text) {
  edit.selectAll();
  // The Delete key is needed for an empty text: keyClicks would then send nothing and the old text
  // would stay in the field.
  QTest::keyClick(&edit, Qt::Key_Delete);
  QTest::keyClicks(&edit, QString::fromStdString(text));
}

void Enter(QLineEdit& edit) { QTest::keyClick(&edit, Qt::Key_Return); }

// A GIF of one colour, w by h.
std::string WriteSolidGif(const std::string& path, int w, int h, TRgb colour) {
  // The pixels stay at palette entry 0, which is the wanted colour. White is only the second entry
  // and does not appear in the picture.
  SaveBitmapAsGif(TPicture::MakeIndexed(w, h, {colour, {255, 255, 255}}), path);
  return path;
}

TEST(NewMapDialog, PictureFileBecomesAMapOfTheTypedSize) {
  TMainWindowWorld w;
  const std::string page = w.EmptyPage("page.html");
  const std::string logo = w.WriteGif("logo.gif", 40, 30);
  w.Start(page);
  // Cleared so that the flag checked at the end can only come from making the map.
  w.Doc().SetModified(false);
  ASSERT_TRUE(w.Button("NewMapButton").isEnabled());

  TANewMap* shown = nullptr;
  EXPECT_TRUE(RunNewMap(
      w,
      [&](TANewMap& d) {
        shown = &d;
        EXPECT_EQ(d.windowTitle(), "New Map");
        EXPECT_EQ(d.PageControl().currentWidget(), &d.TabImage());
        EXPECT_EQ(d.SourceEdit().text(), "");
        EXPECT_EQ(d.WidthEdit().text(), "0");
        EXPECT_EQ(d.HeightEdit().text(), "0");
        EXPECT_TRUE(d.OkButton().isEnabled());
        EXPECT_TRUE(d.OkButton().isDefault());

        Type(d.SourceEdit(), logo);
        Enter(d.SourceEdit());
        // Enter takes the name over and leaves the dialog open.
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.LoadedSource(), logo);
        EXPECT_EQ(d.WidthEdit().text(), "40");
        EXPECT_EQ(d.HeightEdit().text(), "30");
        EXPECT_EQ(d.Image().size(), QSize(40, 30));

        // Typed after Enter, because taking the source over fills in 40 and 30 and would overwrite
        // an earlier size.
        Type(d.WidthEdit(), "120");
        Type(d.HeightEdit(), "90");
        QTest::mouseClick(&d.OkButton(), Qt::LeftButton);
      },
      nullptr));
  // The tool-bar button shows the same dialog object that the window hands out, not a new one for
  // each use.
  EXPECT_EQ(shown, &w.Window->NewMapDialog());

  ASSERT_EQ(w.Doc().ChildCount(), 1);
  // The map is named after its picture file without folder and extension: logo.gif gives "logo".
  TMap& map = w.MapNamed("logo");
  EXPECT_EQ(w.Window->CurrentMap(), &map);
  EXPECT_EQ(map.ImageSrc(), logo);
  EXPECT_EQ(map.Width(), 120);
  EXPECT_EQ(map.Height(), 90);
  // A new map starts with one layer, which is also the active one.
  ASSERT_EQ(map.ChildCount(), 1);
  EXPECT_EQ(map.ActiveLayer(), map.LayerAt(0));
  EXPECT_TRUE(w.Doc().Modified());
  // The tags go in with the picture's size; the next synchronisation writes the map's.
  EXPECT_EQ(w.Doc().Html.Text,
            "<HTML>\n<BODY>\n<IMG SRC=\"logo.gif\" USEMAP=\"#logo\" WIDTH=40 HEIGHT=30 BORDER=\"0\">\n\n"
            "<MAP NAME=\"logo\">\n</MAP>\n</BODY>\n</HTML>\n");
  SyncToSource(w.Doc());
  EXPECT_EQ(w.Doc().Html.Text,
            "<HTML>\n<BODY>\n<IMG SRC=\"logo.gif\" USEMAP=\"#logo\" WIDTH=120 HEIGHT=90 BORDER=\"0\">\n\n"
            "<MAP NAME=\"logo\">\n</MAP>\n</BODY>\n</HTML>\n");
}

TEST(NewMapDialog, SizeIsFilledInOnlyFromAPictureThatWasPreviewed) {
  TMainWindowWorld w;
  const std::string logo = w.WriteGif("logo.gif", 40, 30);
  const std::string missing = w.Folder.File("missing.gif");
  w.Start(w.EmptyPage("page.html"));

  EXPECT_TRUE(RunNewMap(w, [&](TANewMap& d) {
    // Without the preview nothing is loaded, so the size stays as it was.
    d.Preview().setChecked(false);
    // Enter takes the name over even with the preview off; only the loading, and with it the size,
    // is left out.
    Type(d.SourceEdit(), logo);
    Enter(d.SourceEdit());
    EXPECT_EQ(d.LoadedSource(), logo);
    EXPECT_EQ(d.WidthEdit().text(), "0");
    EXPECT_EQ(d.HeightEdit().text(), "0");
    EXPECT_TRUE(d.Image().pixmap().isNull());

    // "Reset Size" turns the preview on, which loads the picture.
    QTest::mouseClick(&d.ResetButton(), Qt::LeftButton);
    EXPECT_TRUE(d.Preview().isChecked());
    EXPECT_EQ(d.WidthEdit().text(), "40");
    EXPECT_EQ(d.HeightEdit().text(), "30");
    EXPECT_EQ(d.Image().pixmap().size(), QSize(40, 30));

    // A file that cannot be read previews nothing and fills nothing in.
    Type(d.WidthEdit(), "7");
    Type(d.SourceEdit(), missing);
    Enter(d.SourceEdit());
    EXPECT_EQ(d.LoadedSource(), missing);
    // The 7 was typed and the 30 is left from logo.gif. Both stay, since an unreadable file has no
    // size to offer.
    EXPECT_EQ(d.WidthEdit().text(), "7");
    EXPECT_EQ(d.HeightEdit().text(), "30");
    EXPECT_TRUE(d.Image().pixmap().isNull());
    // Clicking the preview off and on again reloads nothing new.
    QTest::mouseClick(&d.Preview(), Qt::LeftButton);
    QTest::mouseClick(&d.Preview(), Qt::LeftButton);
    EXPECT_TRUE(d.Image().pixmap().isNull());
    Type(d.WidthEdit(), "70");
    Type(d.HeightEdit(), "50");
    QTest::mouseClick(&d.OkButton(), Qt::LeftButton);
  }));
  // The map is made all the same, for that name and with the typed size.
  TMap& map = w.MapNamed("missing");
  EXPECT_EQ(map.ImageSrc(), missing);
  EXPECT_TRUE(map.Picture().Empty());
  EXPECT_EQ(map.Width(), 70);
  EXPECT_EQ(map.Height(), 50);
}

TEST(NewMapDialog, LeavingTheSourceFieldTakesTheNameOver) {
  TMainWindowWorld w;
  const std::string logo = w.WriteGif("logo.gif", 40, 30);
  w.Start(w.EmptyPage("page.html"));
  EXPECT_TRUE(RunNewMap(w, [&](TANewMap& d) {
    // Tab raises a focus-out only if the field really has the focus, so the window is activated
    // and the focus set before typing.
    d.activateWindow();
    d.SourceEdit().setFocus();
    Type(d.SourceEdit(), logo);
    // Typing alone takes nothing over; it needs Enter, leaving the field or the Open button.
    EXPECT_EQ(d.LoadedSource(), "");
    QTest::keyClick(&d.SourceEdit(), Qt::Key_Tab);
    EXPECT_EQ(d.LoadedSource(), logo);
    EXPECT_EQ(d.WidthEdit().text(), "40");
    d.reject();
  }));
  EXPECT_EQ(w.Doc().ChildCount(), 0);
}

TEST(NewMapDialog, MapIsMadeForTheSourceLastTakenOverNotForTheTypedText) {
  TMainWindowWorld w;
  const std::string logo = w.WriteGif("logo.gif", 40, 30);
  w.Start(w.EmptyPage("page.html"));
  EXPECT_TRUE(RunNewMap(w, [&](TANewMap& d) {
    Type(d.SourceEdit(), logo);
    Enter(d.SourceEdit());
    // The field now reads "logo.gifx" while the source taken over is still logo.gif, so the two
    // can be told apart.
    QTest::keyClicks(&d.SourceEdit(), QStringLiteral("x"));
    // The access key presses OK without leaving the field.
    QTest::keyClick(&d, Qt::Key_O, Qt::AltModifier);
    // Qt turns a button's shortcut into an animated click, so the dialog closes a moment later and
    // the test has to wait for it, for 2 seconds at most.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !d.isVisible(); }, 2000));
  }));
  EXPECT_EQ(w.MapNamed("logo").ImageSrc(), logo);
}

TEST(NewMapDialog, SizeThatIsNoIntegerKeepsTheDialogOpenOnThatField) {
  // One wrong input: the two texts, the whole message expected, and which of the two fields gets
  // the focus.
  struct TCase {
    const char* Width;
    const char* Height;
    const char* Message;
    bool FocusOnWidth;
  };
  const TCase cases[] = {
      {"abc", "30", "'abc' is not a valid integer value.", true},
      {"", "30", "'' is not a valid integer value.", true},
      {"40", "3 0", "'3 0' is not a valid integer value.", false},
      {"4x", "y", "'4x' is not a valid integer value.", true},  // the width is checked first
  };
  for (const TCase& c : cases) {
    // A new world for each case, so that the count of messages and the document start from
    // nothing.
    TMainWindowWorld w;
    const std::string logo = w.WriteGif("logo.gif", 40, 30);
    w.Start(w.EmptyPage("page.html"));
    w.Doc().SetModified(false);
    w.Ui.Answer(TMsgResult::OK);
    EXPECT_TRUE(RunNewMap(w, [&](TANewMap& d) {
      Type(d.SourceEdit(), logo);
      Enter(d.SourceEdit());
      // Follows Enter, which fills in 40 and 30; the other way round the wrong text would be
      // replaced before OK could see it.
      Type(d.WidthEdit(), c.Width);
      Type(d.HeightEdit(), c.Height);
      QTest::mouseClick(&d.OkButton(), Qt::LeftButton);
      EXPECT_TRUE(d.isVisible()) << c.Message;
      EXPECT_TRUE(d.OkButton().isEnabled()) << c.Message;
      EXPECT_EQ(d.focusWidget(), c.FocusOnWidth ? &d.WidthEdit() : &d.HeightEdit()) << c.Message;
      QTest::mouseClick(&d.CancelButton(), Qt::LeftButton);
    }));
    // Exactly one message, even for "4x" with "y", where both fields are wrong: the check stops at
    // the first.
    ASSERT_EQ(w.Ui.Shown.size(), 1u) << c.Message;
    EXPECT_EQ(w.Ui.Shown[0].Text, c.Message);
    EXPECT_EQ(w.Ui.Shown[0].Kind, TMsgKind::Error);
    EXPECT_EQ(w.Doc().ChildCount(), 0) << c.Message;
    EXPECT_FALSE(w.Doc().Modified()) << c.Message;
  }
}

TEST(NewMapDialog, OpenButtonPicksAPictureAndRemembersItsFolder) {
  TMainWindowWorld w;
  std::filesystem::create_directories(w.Folder.Path / "pics");
  const std::string picked = w.WriteGif("pics/p.gif", 25, 15);
  w.Start(w.EmptyPage("page.html"));
  State().ImgDir = "/somewhere/";
  std::vector<std::string> folders;
  std::optional<std::string> answer;
  TANewMap& dialog = w.Window->NewMapDialog();
  // Takes the place of the file dialog. The answer is captured by reference, so the test can go
  // from cancelled to a picked file between two clicks.
  dialog.PictureDialog = [&](const std::string& folder) {
    folders.push_back(folder);
    return answer;
  };

  EXPECT_TRUE(RunNewMap(w, [&](TANewMap& d) {
    // Cancelled: nothing changes.
    QTest::mouseClick(&d.OpenButton(), Qt::LeftButton);
    EXPECT_EQ(d.SourceEdit().text(), "");
    EXPECT_EQ(State().ImgDir, "/somewhere/");

    answer = picked;
    QTest::mouseClick(&d.OpenButton(), Qt::LeftButton);
    EXPECT_EQ(d.SourceEdit().text().toStdString(), picked);
    EXPECT_EQ(d.LoadedSource(), picked);
    EXPECT_EQ(d.WidthEdit().text(), "25");
    EXPECT_EQ(d.HeightEdit().text(), "15");
    QTest::mouseClick(&d.OkButton(), Qt::LeftButton);
  }));
  // The second click still starts in the old folder, because the cancelled first one did not
  // change it.
  EXPECT_EQ(folders, (std::vector<std::string>{"/somewhere/", "/somewhere/"}));
  // A pick stores the folder of the picked file, with a slash at the end.
  EXPECT_EQ(State().ImgDir, w.Folder.File("pics/"));
  EXPECT_EQ(w.MapNamed("p").Width(), 25);
}

// A page with two images without a map and one with a map.
std::string FreeImagesPage(TMainWindowWorld& w) {
  std::filesystem::create_directories(w.Folder.Path / "pics");
  WriteSolidGif(w.Folder.File("pics/a.gif"), 30, 20, {0, 0, 0});
  w.WriteGif("b.gif", 10, 10);
  // Only a.gif and c.gif are free, as b.gif names a map with USEMAP. The tag of c.gif is written
  // in lower case with single quotes, and no file of that name is created, so it also serves as
  // the picture that cannot be loaded.
  return w.WritePage("free.html",
                     "<HTML>\n<BODY>\n"
                     "<IMG SRC=\"pics/a.gif\" WIDTH=30 HEIGHT=20 ALT=\"first\">\n"
                     "<IMG SRC=\"b.gif\" USEMAP=\"#b\">\n"
                     "<MAP NAME=\"b\">\n</MAP>\n"
                     "<img src='c.gif' border=0>\n"
                     "</BODY>\n</HTML>\n");
}

std::vector<std::string> GridTexts(const QTableWidget& grid) {
  std::vector<std::string> texts;
  for (int row = 0; row < grid.rowCount(); ++row)
    texts.push_back(grid.item(row, 0) ? grid.item(row, 0)->text().toStdString() : "<none>");
  return texts;
}

// PNG and WebP pictures of the page are listed and previewed like the others, and one
// becomes a map of its own size.
TEST(NewMapDialog, LookInDocumentListsAndPreviewsPngAndWebPPictures) {
  TMainWindowWorld w;
  TPicture rgb = TPicture::MakeRgb(12, 8);
  for (std::uint8_t& byte : rgb.Pixels()) byte = 200;
  SaveBitmapAsPng(TPicture::MakeIndexed(30, 20, {{0, 0, 255}}), w.Folder.File("p.png"));
  SaveBitmapAsWebP(rgb, w.Folder.File("w.webp"));
  w.Start(w.WritePage("free.html", "<HTML>\n<BODY>\n<IMG SRC=\"p.png\">\n<IMG SRC=\"w.webp\">\n"
                                   "</BODY>\n</HTML>\n"));
  EXPECT_TRUE(RunNewMap(w, [&](TANewMap& d) {
    EXPECT_EQ(GridTexts(d.Grid()), (std::vector<std::string>{"p.png", "w.webp"}));
    // OK works on the page in front, so this choice is what makes the map come from the list
    // instead of the source field.
    d.PageControl().setCurrentWidget(&d.TabHtml());
    // The first row is current as soon as the page shows, so its 30 x 20 picture appears without a
    // click.
    EXPECT_EQ(d.ImageLook().pixmap().size(), QSize(30, 20));
    EXPECT_EQ(test::Rgb(d.ImageLook().grab().toImage(), 5, 5), 0x0000FFu);
    d.Grid().setCurrentCell(1, 0);
    EXPECT_EQ(d.ImageLook().pixmap().size(), QSize(12, 8));
    QTest::mouseClick(&d.OkButton(), Qt::LeftButton);
  }));
  TMap& map = w.MapNamed("w");
  EXPECT_EQ(map.Picture().Width(), 12);
  // The map's picture was read from the file as WebP, not merely given the right size.
  EXPECT_EQ(map.PictureLoad().Type, TPictureFileType::WebP);
}

TEST(NewMapDialog, LookInDocumentTurnsAnImageOfThePageIntoAMap) {
  TMainWindowWorld w;
  w.Start(FreeImagesPage(w));
  w.Doc().SetModified(false);
  const std::string before = w.Doc().Html.Text;

  EXPECT_TRUE(RunNewMap(w, [&](TANewMap& d) {
    // SRC as written, in the order of the page; each row knows its tag.
    EXPECT_EQ(GridTexts(d.Grid()), (std::vector<std::string>{"pics/a.gif", "c.gif"}));
    ASSERT_EQ(d.ImgRows().size(), 2u);
    // A row keeps the range of its tag in the page's text. OK needs it to change the right tag, as
    // the SRC alone could occur twice.
    EXPECT_EQ(w.Doc().Html.RangeText(d.ImgRows()[0].Range),
              "<IMG SRC=\"pics/a.gif\" WIDTH=30 HEIGHT=20 ALT=\"first\">");
    EXPECT_EQ(w.Doc().Html.RangeText(d.ImgRows()[1].Range), "<img src='c.gif' border=0>");
    EXPECT_EQ(d.Grid().rowHeight(0), TANewMap::GridRowHeight);
    EXPECT_EQ(d.Grid().columnWidth(0), d.Grid().width() - 4);

    d.PageControl().setCurrentWidget(&d.TabHtml());
    EXPECT_EQ(d.Grid().currentRow(), 0);
    // The preview finds the file relative to the page's folder.
    EXPECT_EQ(d.ImageLook().pixmap().size(), QSize(30, 20));
    // a.gif is solid black, so 0 is the colour of the picture itself.
    EXPECT_EQ(test::Rgb(d.ImageLook().grab().toImage(), 5, 5), 0u);
    d.Grid().setCurrentCell(1, 0);
    // There is no c.gif in the folder, so its row is listed but has nothing to preview.
    EXPECT_TRUE(d.ImageLook().pixmap().isNull());
    // Without the preview nothing shows.
    QTest::mouseClick(&d.PreviewLook(), Qt::LeftButton);
    d.Grid().setCurrentCell(0, 0);
    EXPECT_TRUE(d.ImageLook().pixmap().isNull());
    QTest::mouseClick(&d.PreviewLook(), Qt::LeftButton);
    EXPECT_EQ(d.ImageLook().pixmap().size(), QSize(30, 20));
    // Size fields are not read on this page.
    Type(d.WidthEdit(), "abc");
    QTest::mouseClick(&d.OkButton(), Qt::LeftButton);
  }));

  TMap& map = w.MapNamed("a");
  EXPECT_EQ(map.ImageSrc(), w.Folder.File("pics/a.gif"));
  EXPECT_EQ(map.Width(), 30);
  EXPECT_EQ(map.Height(), 20);
  EXPECT_EQ(map.ChildCount(), 1);
  EXPECT_TRUE(w.Doc().Modified());
  std::string expected = before;
  const std::string tag = "<IMG SRC=\"pics/a.gif\" WIDTH=30 HEIGHT=20 ALT=\"first\">";
  // The expected page is the old text with two changes: USEMAP goes in right after SRC, and the
  // empty MAP goes before </BODY>. Everything else has to stay as it was, character for character.
  expected.replace(expected.find(tag), tag.size(),
                   "<IMG SRC=\"pics/a.gif\" USEMAP=\"#a\" WIDTH=30 HEIGHT=20 ALT=\"first\">");
  expected.insert(expected.find("</BODY>"), "<MAP NAME=\"a\">\n</MAP>\n");
  EXPECT_EQ(w.Doc().Html.Text, expected);

  // Shown again, the list holds only what is still free; a double click is OK.
  EXPECT_TRUE(RunNewMap(w, [&](TANewMap& d) {
    EXPECT_EQ(GridTexts(d.Grid()), std::vector<std::string>{"c.gif"});
    // visualItemRect is in the viewport's coordinates, so the mouse events have to go to the
    // viewport and not to the grid.
    const QRect cell = d.Grid().visualItemRect(d.Grid().item(0, 0));
    QTest::mouseClick(d.Grid().viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(d.Grid().viewport(), Qt::LeftButton, {}, cell.center());
  }, "EditNewMapItem"));
  TMap& c = w.MapNamed("c");
  EXPECT_EQ(c.ImageSrc(), w.Folder.File("c.gif"));
  // The tag gives no size and the file cannot be read, which leaves 0.
  EXPECT_EQ(c.Width(), 0);
  // The tag is written anew with double quotes and the zero size, while the page's own attribute
  // name "border" keeps its lower case.
  EXPECT_NE(w.Doc().Html.Text.find("<IMG SRC=\"c.gif\" USEMAP=\"#c\" WIDTH=0 HEIGHT=0 border=\"0\">"),
            std::string::npos)
      << w.Doc().Html.Text;
}

TEST(NewMapDialog, PageWithoutFreeImagesListsOneEmptyRowAndOkMakesNothing) {
  TMainWindowWorld w;
  w.Start(w.TwoMapPage());
  w.Doc().SetModified(false);
  const std::string before = w.Doc().Html.Text;
  EXPECT_TRUE(RunNewMap(w, [&](TANewMap& d) {
    // With no free image the grid still has one row, with an empty text. Its range is NoRange,
    // which tells OK that there is no tag to work on; the dialog closes all the same.
    EXPECT_EQ(GridTexts(d.Grid()), std::vector<std::string>{""});
    ASSERT_EQ(d.ImgRows().size(), 1u);
    EXPECT_EQ(d.ImgRows()[0].Range, NoRange);
    d.PageControl().setCurrentWidget(&d.TabHtml());
    EXPECT_TRUE(d.ImageLook().pixmap().isNull());
    QTest::mouseClick(&d.OkButton(), Qt::LeftButton);
    EXPECT_FALSE(d.isVisible());
  }, "PopNewMapItem"));
  EXPECT_EQ(w.Doc().ChildCount(), 2);
  EXPECT_EQ(w.Doc().Html.Text, before);
  // Nothing was made, so there is nothing to save.
  EXPECT_FALSE(w.Doc().Modified());
}

TEST(NewMapDialog, ShowingAgainResetsTheFieldsButKeepsTheSwitches) {
  TMainWindowWorld w;
  const std::string logo = w.WriteGif("logo.gif", 40, 30);
  w.Start(w.EmptyPage("page.html"));
  TANewMap& dialog = w.Window->NewMapDialog();
  EXPECT_TRUE(RunNewMap(w, [&](TANewMap& d) {
    Type(d.SourceEdit(), logo);
    Enter(d.SourceEdit());
    // Three of the four switches are clicked. PreviewLook is left alone, which is why it is still
    // on when the dialog is shown again.
    QTest::mouseClick(&d.Stretch(), Qt::LeftButton);
    QTest::mouseClick(&d.Preview(), Qt::LeftButton);
    QTest::mouseClick(&d.StretchLook(), Qt::LeftButton);
    QTest::mouseClick(&d.CancelButton(), Qt::LeftButton);
  }));
  EXPECT_EQ(w.Doc().ChildCount(), 0);
  // The rows are dropped once the dialog is closed, so their ranges do not outlast the text they
  // were taken from.
  EXPECT_TRUE(dialog.ImgRows().empty());

  EXPECT_TRUE(RunNewMap(w, [&](TANewMap& d) {
    // The same object comes back, so old contents would still be there if showing it did not reset
    // the fields.
    EXPECT_EQ(&d, &dialog);
    EXPECT_EQ(d.SourceEdit().text(), "");
    EXPECT_EQ(d.LoadedSource(), "");
    EXPECT_EQ(d.WidthEdit().text(), "0");
    EXPECT_EQ(d.HeightEdit().text(), "0");
    EXPECT_TRUE(d.Image().pixmap().isNull());
    EXPECT_FALSE(d.Preview().isChecked());
    EXPECT_TRUE(d.Stretch().isChecked());
    EXPECT_TRUE(d.PreviewLook().isChecked());
    EXPECT_TRUE(d.StretchLook().isChecked());
    QTest::keyClick(&d, Qt::Key_Escape);
  }));
  EXPECT_EQ(w.Doc().ChildCount(), 0);
}

TEST(NewMapDialog, StretchFitsThePictureIntoItsBox) {
  TMainWindowWorld w;
  const std::string dark = WriteSolidGif(w.Folder.File("dark.gif"), 40, 30, {0, 0, 128});
  w.Start(w.EmptyPage("page.html"));
  EXPECT_TRUE(RunNewMap(w, [&](TANewMap& d) {
    Type(d.SourceEdit(), dark);
    Enter(d.SourceEdit());
    QImage shown = d.Image().grab().toImage();
    EXPECT_EQ(shown.size(), QSize(40, 30));
    // 40 * 30 = 1200, so every pixel of the image shows the picture's colour.
    EXPECT_EQ(test::CountOf(shown, 0x000080), 40 * 30);

    QTest::mouseClick(&d.Stretch(), Qt::LeftButton);
    const QSize fitted = d.ScrollBox().size() - QSize(4, 4);
    // Makes sure that the box is wider than the picture; otherwise stretching would not show here.
    EXPECT_GT(fitted.width(), 40);
    EXPECT_EQ(d.Image().size(), fitted);
    shown = d.Image().grab().toImage();
    // The dark colour covers the whole fitted area, with no margin left to keep the proportions of
    // 40 to 30.
    EXPECT_EQ(test::CountOf(shown, 0x000080), fitted.width() * fitted.height());

    QTest::mouseClick(&d.Stretch(), Qt::LeftButton);
    EXPECT_EQ(d.Image().size(), QSize(40, 30));
    d.reject();
  }));
}

TEST(NewMapDialog, HelpButtonOpensItsTopic) {
  TMainWindowWorld w;
  w.Start();
  EXPECT_TRUE(RunNewMap(w, [&](TANewMap& d) {
    QTest::mouseClick(&d.HelpButton(), Qt::LeftButton);
    // Help opens beside the modal dialog and does not end it, so the test has to close the dialog
    // itself.
    EXPECT_TRUE(d.isVisible());
    d.reject();
  }));
  TAHelp* help = ApplicationHelp();
  // ASSERT instead of EXPECT, since the pointer is used right after and the test must stop if it
  // is null.
  ASSERT_NE(help, nullptr);
  ASSERT_NE(help->CurrentPage(), nullptr);
  EXPECT_EQ(help->CurrentPage()->Number, 37);
  // The help window stays open after the dialog is gone, so it is closed here and not left for the
  // next test.
  help->close();
}

TEST(NewMapDialog, EveryNewMapCommandOpensTheDialogButNotWhileBusy) {
  TMainWindowWorld w;
  w.Start();
  for (const char* item : {"NewMapItem", "EditNewMapItem", "PopNewMapItem"}) {
    EXPECT_TRUE(w.Item(item).isEnabled()) << item;
    EXPECT_TRUE(RunNewMap(w, [](TANewMap& d) { d.reject(); }, item)) << item;
  }
  EXPECT_TRUE(w.Button("NewMapButton").isEnabled());

  // While busy neither opens it. Were it shown all the same, the spy closes it as soon
  // as its loop runs, so that the test fails instead of blocking.
  TShowSpy<TANewMap> shown;
  // Makes the document busy. EndWait below has to match it, so that the window is not taken down
  // in the busy state.
  w.Doc().BeginWait();
  w.Item("NewMapItem").trigger();
  QTest::mouseClick(&w.Button("NewMapButton"), Qt::LeftButton);
  // Qt delivers the Show event inside the call that shows a window, so the count is already final
  // here, without running a loop.
  EXPECT_EQ(shown.Count, 0);
  w.Doc().EndWait();
}

}  // namespace
}  // namespace zonemap

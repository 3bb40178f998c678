// The settings the main window writes at its end and reads at its start: the tool
// windows' visibility through the real ends of the program (File › Exit, the close box,
// SIGTERM), and window places from a hostile settings file.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <climits>
#include <csignal>
#include <functional>
#include <string>

#include "MainWindowWorld.h"
#include "inspector/Inspect.h"
#include "objectlist/ListForm.h"

namespace zonemap {
namespace {

using test::TMainWindowWorld;

std::string Section(const std::string& ini, const std::string& name) {
  const std::size_t start = ini.find("[" + name + "]");
  if (start == std::string::npos) return {};
  const std::size_t end = ini.find("\n[", start + 1);
  return ini.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// Runs the application's loop as the program does, with end doing what ends it; a loop
// that does not end by itself is ended after a while, and that fails the test.
void RunUntilEnd(const std::function<void()>& end) {
  bool timedOut = false;
  QTimer::singleShot(0, end);
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [&] {
    timedOut = true;
    QCoreApplication::exit(1);
  });
  guard.start(5000);
  QApplication::exec();
  EXPECT_FALSE(timedOut) << "the program did not end";
}

// Shown at exit is shown at the next start, whichever way the program ends.
TEST(MainWindowSettings, ToolWindowsShownAtExitAreShownAtTheNextStart) {
  enum class TEnd { ExitItem, CloseBox, Term };
  for (const TEnd end : {TEnd::ExitItem, TEnd::CloseBox, TEnd::Term}) {
    SCOPED_TRACE(static_cast<int>(end));
    TMainWindowWorld w;
    w.Start(w.TwoMapPage());
    ASSERT_TRUE(w.Window->InspectorWindow().isVisible());
    ASSERT_TRUE(w.Window->ObjectList()->isVisible());
    // A change that is not saved: no end but File › Exit's question may write it.
    w.Doc().SetModified(true);
    if (end != TEnd::Term) w.Ui.Answer(TMsgResult::No);
    const std::string page = TScratchFolder::Read(w.Folder.File("two.html"));

    RunUntilEnd([&] {
      switch (end) {
        case TEnd::ExitItem: w.Item("ExitItem").trigger(); break;
        case TEnd::CloseBox: w.Window->close(); break;
        case TEnd::Term: std::raise(SIGTERM); break;
      }
    });
    w.Window->StopApplication();

    const std::string ini = TScratchFolder::Read(w.IniPath);
    EXPECT_NE(Section(ini, "List").find("View=1"), std::string::npos) << ini;
    EXPECT_NE(Section(ini, "Insp").find("View=1"), std::string::npos) << ini;
    EXPECT_NE(Section(ini, "View").find("Insp=1"), std::string::npos) << ini;
    // SIGTERM asks nothing and saves no document; the others asked once.
    EXPECT_EQ(w.Ui.Shown.size(), end == TEnd::Term ? 0u : 1u);
    EXPECT_EQ(TScratchFolder::Read(w.Folder.File("two.html")), page);
  }
}

// The user's close box on a tool window still switches it off for the next start.
TEST(MainWindowSettings, TheToolWindowsCloseBoxIsRemembered) {
  TMainWindowWorld w;
  w.Start();
  w.Window->ObjectList()->close();
  w.Window->InspectorWindow().close();
  RunUntilEnd([&] { w.Item("ExitItem").trigger(); });
  w.Window->StopApplication();
  const std::string ini = TScratchFolder::Read(w.IniPath);
  EXPECT_NE(Section(ini, "List").find("View=0"), std::string::npos) << ini;
  EXPECT_NE(Section(ini, "Insp").find("View=0"), std::string::npos) << ini;
}

// Places from a hostile file: never larger than the screen, always partly on it.
TEST(MainWindowSettings, StoredPlacesAreHeldToTheScreen) {
  const QRect screen = QGuiApplication::primaryScreen()->availableVirtualGeometry();
  struct TCase {
    const char* Values;
  } const cases[] = {
      {"Top=0\r\nLeft=0\r\nWidth=2147483647\r\nHeight=2147483647\r\n"},
      {"Top=-2147483648\r\nLeft=-2147483648\r\nWidth=300\r\nHeight=300\r\n"},
      {"Top=2147483647\r\nLeft=2147483647\r\nWidth=-5\r\nHeight=99999999999\r\n"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Values);
    TMainWindowWorld w;
    // Appended piece by piece: GCC 12 takes the chain of operator+ for an overrun of the
    // short string's buffer (its -Warray-bounds false positive).
    std::string ini = "[Main]\r\nHelpLang=1\r\n[Window]\r\n";
    ini += c.Values;
    ini += "[List]\r\nView=1\r\n";
    ini += c.Values;
    ini += "[Insp]\r\nView=1\r\n";
    ini += c.Values;
    w.Folder.Write("Zonemap.ini", ini);
    w.Start();
    for (QWidget* window :
         {static_cast<QWidget*>(w.Window.get()), static_cast<QWidget*>(w.Window->ObjectList()),
          static_cast<QWidget*>(&w.Window->InspectorWindow())}) {
      SCOPED_TRACE(window->metaObject()->className());
      EXPECT_LE(window->width(), std::max(screen.width(), window->minimumWidth()));
      EXPECT_LE(window->height(), std::max(screen.height(), window->minimumHeight()));
      EXPECT_TRUE(window->frameGeometry().intersects(screen)) << window->frameGeometry().x()
                                                               << "," << window->frameGeometry().y();
    }
  }
}

}  // namespace
}  // namespace zonemap

#pragma once
// A main window for the tests: its settings file in a scratch folder (ZONEMAP_INI), its
// message boxes answered from a script, its file dialogs replaced by fixed answers, and
// pages with GIF pictures written on demand. The settings file names a help language,
// so that the start asks for none; a test that wants the question writes its own file
// and answers it in AnswerHelpLang.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../../core/fakes/ScratchFolder.h"
#include "../../core/fakes/ScriptedMessageUi.h"
#include "dialogs/HelpLang.h"
#include "document/Doc.h"
#include "model/Area.h"
#include "model/Layer.h"
#include "model/Map.h"
#include "platform/GifWriter.h"
#include "platform/Picture.h"
#include "platform/Platform.h"
#include "shell/State.h"
#include "shell/ZonMain.h"

namespace zonemap::test {

// Runs run (which opens a modal window and blocks in it) and lets act work on the
// first modal TWindow while it is open; a window act left open is cancelled. Unlike
// WhenModal nothing waits on once run returns, so a window that never opens leaves
// nothing behind. True when it opened.
template <class TWindow>
bool RunModal(const std::function<void()>& run, const std::function<void(TWindow&)>& act) {
  bool opened = false;
  QTimer timer;
  timer.setInterval(5);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    auto* window = qobject_cast<TWindow*>(QApplication::activeModalWidget());
    if (opened || !window || !window->isVisible()) return;
    opened = true;
    act(*window);
    if (window->isVisible()) window->reject();
  });
  timer.start();
  run();
  return opened;
}

// The class names of the modal windows run opened, each closed at once.
inline std::vector<std::string> ModalsDuring(const std::function<void()>& run) {
  std::vector<std::string> shown;
  QTimer timer;
  timer.setInterval(5);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    QWidget* window = QApplication::activeModalWidget();
    if (!window || !window->isVisible()) return;
    shown.emplace_back(window->metaObject()->className());
    window->close();
  });
  timer.start();
  run();
  return shown;
}

class TMainWindowWorld {
public:
  TMainWindowWorld() {
    IniPath = Folder.Write("Zonemap.ini", "[Main]\r\nHelpLang=1\r\n");
    ::setenv("ZONEMAP_INI", IniPath.c_str(), 1);
    Window = std::make_unique<TA>();
    Messages = std::make_unique<TPlatformScope>(&Ui);
    Window->OpenDialog = [this](const std::string& folder) {
      DialogFolders.push_back(folder);
      return NextOpen;
    };
    Window->SaveDialog = [this](const std::string& folder) {
      DialogFolders.push_back(folder);
      return NextSave;
    };
  }

  ~TMainWindowWorld() {
    // The settings are written while the scripted boxes still answer.
    Window->StopApplication();
    CloseMenus();
    Messages.reset();
    Window.reset();
    ::unsetenv("ZONEMAP_INI");
  }

  TMainWindowWorld(const TMainWindowWorld&) = delete;
  TMainWindowWorld& operator=(const TMainWindowWorld&) = delete;

  void Start(const std::string& file = {}) {
    // The help-language question at the end of the start: answered by AnswerHelpLang,
    // a failure for a test that did not ask for it. Either way it cannot block.
    QTimer guard;
    guard.setInterval(5);
    QObject::connect(&guard, &QTimer::timeout, [this] {
      auto* dialog = qobject_cast<TAHelpLang*>(QApplication::activeModalWidget());
      if (!dialog || !dialog->isVisible() || HelpLangShown) return;
      HelpLangShown = true;
      if (AnswerHelpLang)
        AnswerHelpLang(*dialog);
      else
        ADD_FAILURE() << "the help-language dialog showed at start";
      if (dialog->isVisible()) dialog->reject();
    });
    guard.start();
    Window->StartApplication(file);
    guard.stop();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
    Settle();
  }

  static void Settle() {
    for (int i = 0; i < 3; ++i) {
      QApplication::processEvents();
      QApplication::sendPostedEvents();
    }
  }

  TDoc& Doc() const { return *Window->Document(); }

  QAction& Item(const char* name) const {
    auto* item = Window->findChild<QAction*>(QLatin1String(name));
    if (!item) throw std::runtime_error(std::string("no item ") + name);
    return *item;
  }
  QToolButton& Button(const char* name) const {
    auto* button = Window->findChild<QToolButton*>(QLatin1String(name));
    if (!button) throw std::runtime_error(std::string("no button ") + name);
    return *button;
  }

  // A GIF of w by h pixels in the scratch folder; its path.
  std::string WriteGif(const std::string& name, int w, int h) const {
    TPicture picture = TPicture::MakeIndexed(w, h, {{255, 255, 255}, {0, 0, 0}});
    const std::string path = Folder.File(name);
    SaveBitmapAsGif(picture, path);
    return path;
  }
  std::string WritePage(const std::string& name, const std::string& text) const {
    return Folder.Write(name, text);
  }

  // A page with the maps "first" (300 by 200, a rectangle, a circle and a polygon) and
  // "second" (500 by 400, one rectangle).
  std::string TwoMapPage(const std::string& name = "two.html") const {
    WriteGif("a.gif", 300, 200);
    WriteGif("b.gif", 500, 400);
    return WritePage(name,
                     "<HTML>\n<BODY>\n"
                     "<IMG SRC=\"a.gif\" USEMAP=\"#first\" WIDTH=300 HEIGHT=200>\n"
                     "<MAP NAME=\"first\">\n"
                     "<AREA SHAPE=\"RECT\" COORDS=\"10,10,60,40\" HREF=\"#r\" ID=\"R\">\n"
                     "<AREA SHAPE=\"CIRCLE\" COORDS=\"150,100,20\" HREF=\"#c\" ID=\"C\">\n"
                     "<AREA SHAPE=\"POLY\" COORDS=\"200,20,280,20,240,90\" HREF=\"#p\" ID=\"P\">\n"
                     "</MAP>\n"
                     "<IMG SRC=\"b.gif\" USEMAP=\"#second\" WIDTH=500 HEIGHT=400>\n"
                     "<MAP NAME=\"second\">\n"
                     "<AREA SHAPE=\"RECT\" COORDS=\"100,100,200,150\" HREF=\"#s\" ID=\"S\">\n"
                     "</MAP>\n"
                     "</BODY>\n</HTML>\n");
  }

  std::string EmptyPage(const std::string& name) const {
    return WritePage(name, "<HTML>\n<BODY>\n</BODY>\n</HTML>\n");
  }

  TMap& MapNamed(const std::string& name) const {
    for (int i = 0; i < Doc().ChildCount(); ++i)
      if (Doc().ChildAt(i)->Name() == name) return static_cast<TMap&>(*Doc().ChildAt(i));
    throw std::runtime_error("no map " + name);
  }
  TArea& AreaNamed(const std::string& name) const {
    for (int i = 0; i < Doc().ChildCount(); ++i) {
      const TMap& map = static_cast<const TMap&>(*Doc().ChildAt(i));
      for (int j = 0; j < map.ChildCount(); ++j) {
        const TLayer& layer = *map.LayerAt(j);
        for (int k = 0; k < layer.ChildCount(); ++k)
          if (layer.AreaAt(k)->Name() == name) return *layer.AreaAt(k);
      }
    }
    throw std::runtime_error("no area " + name);
  }

  // Popup menus grab the mouse; a test that opened one closes it before going on.
  void CloseMenus() const {
    for (QMenu* menu : Window->findChildren<QMenu*>())
      if (menu->isVisible()) menu->hide();
    Settle();
  }

  TScratchFolder Folder;
  std::string IniPath;
  TScriptedMessageUi Ui;
  std::unique_ptr<TA> Window;
  std::unique_ptr<TPlatformScope> Messages;
  // What the file dialogs answer next, and the folders they were started in.
  std::optional<std::string> NextOpen;
  std::optional<std::string> NextSave;
  std::vector<std::string> DialogFolders;
  // Answers the help-language dialog of the start; whether it showed.
  std::function<void(TAHelpLang&)> AnswerHelpLang;
  bool HelpLangShown = false;
};

}  // namespace zonemap::test

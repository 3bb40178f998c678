#pragma once
// The HTML Source page in a stand-in for the main window's page control: a tab widget
// with an "Images" page and the source page, whose user picks run the page's "before"
// and "after" events. The document is made over the page's lines; the main window's
// hooks record what they are told and answer IsHtmlPage from the tab widget. Message
// boxes are answered from the script; the settings are those of a first start, with
// the tag-editing warning switched off unless a test wants it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextCursor>

#include <memory>
#include <string>

#include "../../core/fakes/RecordingMainHooks.h"
#include "../../core/fakes/ScriptedMessageUi.h"
#include "document/Doc.h"
#include "document/Import.h"
#include "platform/Platform.h"
#include "shell/State.h"
#include "source/SourcePage.h"
#include "source/UserPageChange.h"

namespace zonemap::test {

class TSourceWorld {
public:
  static constexpr int ImagesTab = 0;
  static constexpr int SourceTab = 1;

  TSourceWorld() {
    Settings.Get().Load();
    State().DSDirectly = true;
    State().InspVisible = true;
    State().ListVisible = false;
    Pages.resize(600, 400);
    Pages.addTab(Images, QStringLiteral("Images"));
    Pages.addTab(Page, QStringLiteral("HTML Source"));
    QObject::connect(&Pages, &QTabWidget::currentChanged, [this](int index) {
      Main.HtmlPage = Pages.widget(index) == Page;
    });
    Page->SetDocument(Doc.get());
    Switch.OnChanging = [this](int from, int) {
      return Page->PageChanging(Pages.widget(from) == Page);
    };
    Switch.OnChange = [this](int index) { Page->PageChanged(Pages.widget(index) == Page); };
    Pages.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&Pages));
  }

  ~TSourceWorld() {
    Page->FindDialog().close();
    Page->ReplaceDialog().close();
    // The document goes first, while its lines still answer.
    Doc.reset();
  }

  TSourceWorld(const TSourceWorld&) = delete;
  TSourceWorld& operator=(const TSourceWorld&) = delete;

  // The page becomes the document's, as opening a file makes it; not modified.
  void Open(const std::string& page) {
    ImportHtmlText(*Doc, page);
    Doc->SetModified(false);
    Main.Log.clear();
  }

  // A click on a tab, as the user makes it.
  void ClickTab(int index) {
    QTabBar* bar = Pages.tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
  }

  QPlainTextEdit& Editor() const { return Page->Editor(); }
  QString EditorText() const { return Page->EditorText(); }

  void PutCaret(int pos) {
    QTextCursor cursor = Editor().textCursor();
    cursor.setPosition(pos);
    Editor().setTextCursor(cursor);
  }

  TStateScope Settings{std::string()};
  TScriptedMessageUi Ui;
  TRecordingMainHooks Main;
  TPlatformScope Scope{&Ui, &Main};
  QTabWidget Pages;
  QWidget* Images = new QWidget;
  TSourcePage* Page = new TSourcePage;
  TUserPageChange Switch{Pages};
  std::unique_ptr<TDoc> Doc =
      std::make_unique<TDoc>(TDocViews{.Main = &Main, .SourceLines = Page});
};

}  // namespace zonemap::test

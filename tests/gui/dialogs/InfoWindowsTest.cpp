// The About and Links windows and the help-language dialog.

#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QObject>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <string>

#include "../../core/fakes/RecordingMainHooks.h"
#include "../../core/fakes/ScratchFolder.h"
#include "../ModalDriver.h"
#include "dialogs/About.h"
#include "dialogs/HelpLang.h"
#include "dialogs/LinkLabel.h"
#include "dialogs/Links.h"
#include "platform/Platform.h"
#include "platform/QtShell.h"
#include "shell/Product.h"
#include "shell/State.h"

namespace zonemap::test {

// Stands in for the desktop shell: takes what would be opened.
class TFakeShell : public QObject {
  Q_OBJECT

public:
  // Registers this object for the three schemes, so that QDesktopServices::openUrl calls Open
  // instead of starting a browser or mail program. The slot is looked up by its name as a string,
  // so Open has to remain a slot that takes one QUrl; a rename would still compile.
  TFakeShell() {
    for (const char* scheme : {"https", "http", "mailto"})
      QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "Open");
  }
  // The handlers are registered for the whole process and point at this object, so they have to go
  // before it does. The list of schemes must match the one in the constructor.
  ~TFakeShell() override {
    for (const char* scheme : {"https", "http", "mailto"})
      QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
  }

  QList<QUrl> Opened;

public slots:
  void Open(const QUrl& url) { Opened << url; }
};

namespace {

// One label with the three texts that belong to it. They are kept apart because they can differ: a
// mail label shows and copies the bare address but opens it with "mailto:" in front.
struct TLinkCase {
  const char* Name;
  // Takes both windows so that one table can hold labels of either; each lambda uses the one it
  // needs.
  std::function<TLinkLabel&(const TALinks&, const TAAbout&)> Label;
  std::string Shown;
  std::string Opened;
  std::string Clipped;
};

TEST(LinkLabels, OpenTheirAddressThroughTheShellAndPutItOnTheClipboard) {
  TALinks links;
  TAAbout about;
  const std::string mail(ContactAddress);
  const TLinkCase cases[] = {
      {"Download", [](auto& l, auto&) -> TLinkLabel& { return l.Download(); },
       std::string(DownloadAddress), std::string(DownloadAddress), std::string(DownloadAddress)},
      // The label names the site; the click goes to the page with the map.
      {"Ecology", [](auto& l, auto&) -> TLinkLabel& { return l.Ecology(); },
       std::string(ExampleSiteText), std::string(ExampleMapAddress),
       std::string(ExampleMapAddress)},
      {"mailto", [](auto& l, auto&) -> TLinkLabel& { return l.Mailto(); }, mail,
       "mailto:" + mail, mail},
      {"About mail", [](auto&, auto& a) -> TLinkLabel& { return a.MailLabel(); }, mail,
       "mailto:" + mail, mail},
      {"About credit 1", [](auto&, auto& a) -> TLinkLabel& { return a.CreditLabel(0); },
       std::string(Credits[0].Text), std::string(Credits[0].Address),
       std::string(Credits[0].Address)},
      {"About credit 2", [](auto&, auto& a) -> TLinkLabel& { return a.CreditLabel(1); },
       std::string(Credits[1].Text), std::string(Credits[1].Address),
       std::string(Credits[1].Address)},
  };
  for (const TLinkCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // A new shell for each case starts with an empty list, so a size of 1 counts this click alone.
    TFakeShell shell;
    // Overwrites what the case before left behind. The two mail cases copy the same address, so
    // without this the second would pass even if its click copied nothing.
    TQtShell::SetClipboardText("before");
    TLinkLabel& label = c.Label(links, about);
    EXPECT_EQ(label.text().toStdString(), c.Shown);
    QTest::mouseClick(&label, Qt::LeftButton);
    ASSERT_EQ(shell.Opened.size(), 1);
    EXPECT_EQ(shell.Opened[0].toString().toStdString(), c.Opened);
    EXPECT_EQ(TQtShell::ClipboardText(), c.Clipped);
  }
}

TEST(LinkLabels, TurnRedWhileHeldAndOpenNothingWhenReleasedElsewhere) {
  TFakeShell shell;
  TALinks links;
  TLinkLabel& label = links.Download();
  // Reads the palette anew at each call, so the same expression shows blue, then red, then blue
  // again.
  const auto colour = [&] { return label.palette().color(QPalette::WindowText); };
  EXPECT_EQ(colour(), QColor(Qt::blue));
  EXPECT_TRUE(label.font().bold());
  EXPECT_TRUE(label.font().underline());
  EXPECT_EQ(label.cursor().shape(), Qt::PointingHandCursor);
  QTest::mousePress(&label, Qt::LeftButton);
  EXPECT_EQ(colour(), QColor(Qt::red));
  // The point (-20, -20) lies outside the label, so the press ends without counting as a click:
  // the colour goes back and nothing is opened.
  QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(-20, -20));
  EXPECT_EQ(colour(), QColor(Qt::blue));
  EXPECT_TRUE(shell.Opened.isEmpty());
}

TEST(InfoWindows, CloseWithTheirButtons) {
  TALinks links;
  EXPECT_EQ(links.windowTitle(), "Links");
  // The click is arranged before Show, because the window is expected to be closed again by the
  // time Show returns.
  WhenModal<TALinks>([](TALinks& l) { QTest::mouseClick(&l.Ok(), Qt::LeftButton); });
  links.Show();
  EXPECT_FALSE(links.isVisible());

  TAAbout about;
  EXPECT_EQ(about.windowTitle(), "About Zonemap");
  WhenModal<TAAbout>([](TAAbout& a) { QTest::mouseClick(&a.OkButton(), Qt::LeftButton); });
  about.Show();
  EXPECT_FALSE(about.isVisible());
}

// The help-language dialog at start-up, on a settings file with the given text.
struct THelpLangWorld {
  TScratchFolder Folder;
  TRecordingMainHooks Main;
  TPlatformScope Scope{nullptr, &Main};
  // Created in the constructor body, since it needs the path of the file written to Folder. As the
  // last member it is destroyed first, while the folder and the hooks still exist.
  std::unique_ptr<TStateScope> Settings;

  explicit THelpLangWorld(const std::string& ini) {
    Settings = std::make_unique<TStateScope>(Folder.Write("Zonemap.ini", ini));
    Settings->Get().Load();
    Main.Log.clear();
  }
};

TEST(HelpLanguage, FirstStartAsksAndOkSetsTheLanguage) {
  struct TCase {
    bool Russian;
    int Lang;
    const char* File;
  };
  for (const TCase& c : {TCase{false, 1, "Zonemap.hlp"}, TCase{true, 2, "Zonemapr.hlp"}}) {
    SCOPED_TRACE(c.File);
    THelpLangWorld world("");
    TAHelpLang dialog;
    EXPECT_EQ(dialog.windowTitle(), "Selecting Help Language");
    WhenModal<TAHelpLang>([&](TAHelpLang& d) {
      // English is chosen beforehand, so the English case presses nothing but OK and still ends
      // with language 1.
      EXPECT_TRUE(d.English().isChecked());
      // On the button's indicator: the button is as wide as the dialog.
      if (c.Russian) QTest::mouseClick(&d.Russian(), Qt::LeftButton, {}, QPoint(6, 6));
      QTest::mouseClick(&d.Ok(), Qt::LeftButton);
    });
    // True means that the dialog was shown, not that a language was chosen: closing it with the
    // close box gives true as well.
    EXPECT_TRUE(dialog.ShowAtStart());
    EXPECT_EQ(State().HelpLang, c.Lang);
    EXPECT_EQ(world.Main.HelpFile, ProgramDir() + c.File);
    EXPECT_EQ(world.Main.Checked[TCheckItem::HelpRussian], c.Russian);
  }
}

TEST(HelpLanguage, TheCloseBoxChoosesNothing) {
  THelpLangWorld world("");
  TAHelpLang dialog;
  WhenModal<TAHelpLang>([](TAHelpLang& d) { d.close(); });
  EXPECT_TRUE(dialog.ShowAtStart());
  // The language stays at 0, the value for none chosen, and no help file is set.
  EXPECT_EQ(State().HelpLang, 0);
  EXPECT_EQ(world.Main.HelpFile, "");
}

TEST(HelpLanguage, IsNotAskedOnceALanguageIsSet) {
  // 3 counts as a language already set, so nothing is asked, although no help file goes with it.
  for (const char* lang : {"1", "2", "3"}) {
    SCOPED_TRACE(lang);
    THelpLangWorld world(std::string("[Main]\r\nHelpLang=") + lang + "\r\n");
    TAHelpLang dialog;
    // Should the dialog come up after all, it is closed and noted, not left hanging.
    bool shown = false;
    QTimer guard;
    QObject::connect(&guard, &QTimer::timeout, [&] {
      if (auto* d = qobject_cast<TAHelpLang*>(QApplication::activeModalWidget())) {
        shown = true;
        d->close();
      }
    });
    // The timer needs a running event loop, which here only a modal dialog would start. If
    // ShowAtStart returns at once, the timer does not fire and shown stays false.
    guard.start(5);
    EXPECT_FALSE(dialog.ShowAtStart());
    EXPECT_FALSE(shown);
    EXPECT_EQ(State().HelpLang, std::stoi(lang));
    if (std::string(lang) == "3") {
      EXPECT_EQ(world.Main.HelpFile, "") << "no help file for 3";
    }
  }
}

}  // namespace
}  // namespace zonemap::test

#include "InfoWindowsTest.moc"

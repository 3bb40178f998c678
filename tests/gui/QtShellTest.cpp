/*
 * Checks how a target and a folder become a URL, what is passed on when a target is opened, and
 * that clipboard text comes back unchanged. Handlers for the mailto and file schemes collect the
 * URLs in an object, so no outside program is started.
 */
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QObject>
#include <QUrl>

#include <ostream>
#include <string>

#include "platform/QtShell.h"

namespace zonemap {
namespace {

struct TUrlCase {
  const char* Target;
  const char* Folder;
  const char* Url;
  friend void PrintTo(const TUrlCase& c, std::ostream* os) { *os << c.Target; }
};

class QtShellUrls : public ::testing::TestWithParam<TUrlCase> {};

TEST_P(QtShellUrls, AddressesStayAsTheyAreAndFilesBecomeFileUrls) {
  const TUrlCase& c = GetParam();
  EXPECT_EQ(TQtShell::UrlOf(c.Target, c.Folder).toString().toStdString(), c.Url);
}

// An absolute path ignores the folder, so /other/ has no effect, and a relative one is put behind
// it. In "a:b/c.html" the part before the colon counts as a scheme, so no file URL is made of it.
INSTANTIATE_TEST_SUITE_P(
    Targets, QtShellUrls,
    ::testing::Values(TUrlCase{"https://zonemap.example.org/download", "", "https://zonemap.example.org/download"},
                      TUrlCase{"mailto:maps@example.org", "", "mailto:maps@example.org"},
                      TUrlCase{"file:///site/a.html", "", "file:///site/a.html"},
                      TUrlCase{"/site/pages/index.html", "/other/", "file:///site/pages/index.html"},
                      TUrlCase{"index.html", "/site/pages/", "file:///site/pages/index.html"},
                      TUrlCase{"my page.html", "/site/", "file:///site/my page.html"},
                      TUrlCase{"a:b/c.html", "", "a:b/c.html"}));

}  // namespace

// Receives what the desktop would be handed.
class TUrlCatcher : public QObject {
  Q_OBJECT

public:
  QList<QUrl> Urls;

public slots:
  // Qt calls this by the name given to setUrlHandler, so it has to stay a slot taking one QUrl.
  void Open(const QUrl& url) { Urls << url; }
};

namespace {

TEST(QtShell, HandsTheTargetToTheDesktop) {
  TUrlCatcher catcher;
  QDesktopServices::setUrlHandler("mailto", &catcher, "Open");
  QDesktopServices::setUrlHandler("file", &catcher, "Open");
  EXPECT_TRUE(TQtShell::ShellOpen("mailto:maps@example.org"));
  EXPECT_TRUE(TQtShell::ShellOpen("cut/a1.html", "/site/"));
  EXPECT_FALSE(TQtShell::ShellOpen(""));
  // The handlers are global to the program, so they are removed before catcher goes and before the
  // ASSERT below can leave the test early.
  QDesktopServices::unsetUrlHandler("mailto");
  QDesktopServices::unsetUrlHandler("file");
  ASSERT_EQ(catcher.Urls.size(), 2);
  EXPECT_EQ(catcher.Urls[0], QUrl("mailto:maps@example.org"));
  EXPECT_EQ(catcher.Urls[1], QUrl::fromLocalFile("/site/cut/a1.html"));
}

TEST(QtShell, ClipboardKeepsTheText) {
  TQtShell::SetClipboardText("https://zonemap.example.org/ \xC3\xA9t\xC3\xA9");
  EXPECT_EQ(TQtShell::ClipboardText(), "https://zonemap.example.org/ \xC3\xA9t\xC3\xA9");
}

}  // namespace
}  // namespace zonemap

#include "QtShellTest.moc"

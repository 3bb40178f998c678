// The help pages of the source tree's help/ folder, as the program shows them: every
// topic opens its own written page in both languages, the links between pages lead to
// pages and places that exist, and the two languages have the same pages, places and
// index entries.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTextDocument>

#include <algorithm>
#include <string>
#include <string_view>

#include "help/HelpBrowser.h"
#include "help/HelpFolders.h"
#include "help/HelpPages.h"
#include "help/HelpTopics.h"
#include "help/HelpViewer.h"

namespace zonemap {
namespace {

QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The help/ folder beside tests/ in the source tree.
QString SourceHelpRoot() {
  return QDir::cleanPath(QFileInfo(QStringLiteral(__FILE__)).absolutePath() +
                         QStringLiteral("/../../../help"));
}

QString ReadPage(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

// The places a page can be linked to: its <a name="..."> anchors, in order.
QStringList Anchors(const QString& html) {
  static const QRegularExpression anchor(QStringLiteral("<a\\s+name=\"([^\"]+)\""));
  QStringList names;
  for (auto it = anchor.globalMatch(html); it.hasNext();) names << it.next().captured(1);
  return names;
}

const int Languages[] = {1, 2};

TEST(HelpPages, EveryTopicOpensItsOwnWrittenPageInBothLanguages) {
  ASSERT_TRUE(QFileInfo(SourceHelpRoot()).isDir()) << SourceHelpRoot().toStdString();
  TAHelp help(nullptr, QStringList{SourceHelpRoot()});
  for (int lang : Languages) {
    help.SetHelpLang(lang);
    ASSERT_EQ(help.Pages().Folder(), SourceHelpRoot() + QLatin1Char('/') + HelpLangFolder(lang));
    for (const THelpTopic& topic : HelpTopics()) {
      SCOPED_TRACE(testing::Message() << "language " << lang << ", topic " << topic.Number);
      help.ShowHelpTopic(topic.Number);
      EXPECT_EQ(help.CurrentPage(), &topic);
      EXPECT_TRUE(help.Pages().IsWritten(topic)) << "placeholder for " << topic.File;
      // The page's own title is the one the program names the topic by.
      EXPECT_EQ(help.Browser().documentTitle().toStdString(),
                std::string(lang == 2 ? topic.TitleRu : topic.Title));
      EXPECT_GT(help.Browser().toPlainText().size(), 300) << topic.File;
    }
    help.ShowContents();
    EXPECT_EQ(help.CurrentPage(), &HelpContentsPage());
    EXPECT_TRUE(help.Pages().IsWritten(HelpContentsPage()));
    help.ShowHelpOnHelp();
    EXPECT_EQ(help.CurrentPage(), &HelpOnHelpPage());
    EXPECT_TRUE(help.Pages().IsWritten(HelpOnHelpPage()));
  }
  help.close();
}

TEST(HelpPages, LinksLeadToPagesAndPlacesThatExist) {
  static const QRegularExpression link(QStringLiteral("(?:href|src)=\"([^\"]+)\""));
  for (int lang : Languages) {
    const QDir folder(SourceHelpRoot() + QLatin1Char('/') + HelpLangFolder(lang));
    for (const THelpTopic* page : THelpPages::AllPages()) {
      const QString html = ReadPage(folder.filePath(Utf8(page->File)));
      ASSERT_FALSE(html.isEmpty()) << folder.path().toStdString() << ' ' << page->File;
      for (auto it = link.globalMatch(html); it.hasNext();) {
        const QString target = it.next().captured(1);
        SCOPED_TRACE(testing::Message() << folder.path().toStdString() << '/' << page->File
                                        << " links to " << target.toStdString());
        if (target.contains(QLatin1Char(':'))) continue;  // a web or mail address
        const QString file = target.section(QLatin1Char('#'), 0, 0);
        const QString place = target.section(QLatin1Char('#'), 1);
        const QString targetPath = folder.filePath(file.isEmpty() ? Utf8(page->File) : file);
        EXPECT_TRUE(QFileInfo(targetPath).isFile());
        if (!place.isEmpty()) {
          EXPECT_TRUE(Anchors(ReadPage(targetPath)).contains(place));
        }
      }
    }
  }
}

TEST(HelpPages, BothLanguagesHaveTheSamePagesPlacesAndIndexEntries) {
  QSet<QString> known;
  for (const THelpTopic* page : THelpPages::AllPages()) known.insert(Utf8(page->File));
  const QDir english(SourceHelpRoot() + QStringLiteral("/en"));
  const QDir russian(SourceHelpRoot() + QStringLiteral("/ru"));
  for (const QDir& folder : {english, russian}) {
    const QStringList files = folder.entryList({QStringLiteral("*.html")}, QDir::Files);
    EXPECT_EQ(QSet<QString>(files.begin(), files.end()), known) << folder.path().toStdString();
  }

  const THelpPages englishPages(english.path(), 1);
  const THelpPages russianPages(russian.path(), 2);
  for (const THelpTopic* page : THelpPages::AllPages()) {
    SCOPED_TRACE(page->File);
    EXPECT_EQ(Anchors(ReadPage(english.filePath(Utf8(page->File)))).join(' ').toStdString(),
              Anchors(ReadPage(russian.filePath(Utf8(page->File)))).join(' ').toStdString());
    if (page == &HelpContentsPage()) continue;  // the contents is no index entry
    // The title and the page's own keywords.
    for (const THelpPages* pages : {&englishPages, &russianPages}) {
      int entries = 0;
      for (const THelpIndexEntry& entry : pages->Index()) entries += entry.Page == page;
      EXPECT_GE(entries, 4) << "language " << pages->HelpLang();
    }
  }
  // Russian index words find Russian pages.
  const auto layers = russianPages.FindKeyword(QStringLiteral("слои"));
  EXPECT_NE(std::find(layers.begin(), layers.end(), FindHelpTopic(htLayerSettings)), layers.end());
}

}  // namespace
}  // namespace zonemap

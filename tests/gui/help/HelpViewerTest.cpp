#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <set>
#include <string>
#include <vector>

#include "ModalDriver.h"
#include "help/Help.h"
#include "help/HelpBrowser.h"
#include "help/HelpFolders.h"
#include "help/HelpTopics.h"
#include "help/HelpViewer.h"
#include "platform/QtMessageUi.h"

namespace zonemap {
namespace {

using test::WhenModal;

// Every topic number the program opens: F1 in the main window (1) and in the inspector's
// Properties, Events and Data grids (33-35); the Help buttons of New Map (37), Options
// (38), Map Settings (39), Layer Settings (40), Guidelines and Cutlines Setup (41); the
// messages on editing a map's tags (42), double and single quotes (43, 44) and
// overwriting an attribute (45).
const std::vector<int> TopicsInUse{1, 33, 34, 35, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46};

QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Help roots in a temporary folder, with pages written into them.
class THelpTree {
public:
  QString Root(const QString& name) const { return Dir.filePath(name); }
  void Write(const QString& root, const QString& lang, const THelpTopic& page, const QString& html) {
    const QString folder = QDir(Root(root)).filePath(lang);
    QDir().mkpath(folder);
    QFile file(QDir(folder).filePath(Utf8(page.File)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(html.toUtf8());
  }
  void MakeFolder(const QString& root, const QString& lang) {
    QDir().mkpath(QDir(Root(root)).filePath(lang));
  }

  QTemporaryDir Dir;
};

const THelpTopic& Topic(int number) {
  const THelpTopic* topic = FindHelpTopic(number);
  EXPECT_TRUE(topic) << number;
  return topic ? *topic : HelpContentsPage();
}

int ShownTopic(TAHelp& help) {
  const THelpTopic* page = help.CurrentPage();
  return page ? page->Number : -1;
}

QString ShownText(TAHelp& help) { return help.Browser().toPlainText(); }

TEST(HelpTopics, EveryTopicInUseHasItsOwnPageAndTitles) {
  std::set<std::string_view> files;
  for (int number : TopicsInUse) {
    const THelpTopic* topic = FindHelpTopic(number);
    ASSERT_TRUE(topic) << "no page for topic " << number;
    EXPECT_EQ(topic->Number, number);
    EXPECT_TRUE(topic->File.ends_with(".html")) << topic->File;
    EXPECT_EQ(topic->File.find_first_of("/\\ "), std::string_view::npos) << topic->File;
    EXPECT_FALSE(topic->Title.empty()) << number;
    EXPECT_FALSE(topic->TitleRu.empty()) << number;
    EXPECT_EQ(FindHelpPage(topic->File), topic);
    files.insert(topic->File);
  }
  EXPECT_EQ(files.size(), TopicsInUse.size()) << "two topics share a page";
  EXPECT_EQ(HelpTopics().size(), TopicsInUse.size()) << "a topic nothing opens";
  for (const THelpTopic* own : {&HelpContentsPage(), &HelpOnHelpPage()}) {
    EXPECT_FALSE(files.count(own->File)) << own->File;
    EXPECT_EQ(FindHelpPage(own->File), own);
  }
  EXPECT_EQ(FindHelpTopic(0), nullptr);
  EXPECT_EQ(FindHelpTopic(36), nullptr);
}

TEST(HelpFolders, TheLanguagePicksTheFolderInTheFirstRootThatHasIt) {
  THelpTree tree;
  tree.MakeFolder("beside", "en");
  tree.MakeFolder("installed", "en");
  tree.MakeFolder("installed", "ru");
  const QStringList roots{tree.Root("missing"), tree.Root("beside"), tree.Root("installed")};
  struct TCase {
    int Lang;
    QString Expected;
  };
  for (const TCase& c : std::vector<TCase>{{0, tree.Root("beside") + "/en"},
                                           {1, tree.Root("beside") + "/en"},
                                           {2, tree.Root("installed") + "/ru"},
                                           {3, tree.Root("beside") + "/en"}})
    EXPECT_EQ(FindHelpFolder(roots, c.Lang), c.Expected) << c.Lang;

  // No root has the language: nothing is found, and pages are placed under the first root.
  const QStringList englishOnly{tree.Root("beside")};
  EXPECT_EQ(FindHelpFolder(englishOnly, 2), QString());
  EXPECT_EQ(HelpFolderOrDefault(englishOnly, 2), tree.Root("beside") + "/ru");
}

TEST(HelpFolders, TheHelpFileOfTheSettingsNamesTheLanguage) {
  struct TCase {
    std::string File;
    int Lang;
  };
  for (const TCase& c : std::vector<TCase>{{"/opt/zonemap/Zonemap.hlp", 1},
                                           {"/opt/zonemap/Zonemapr.hlp", 2},
                                           {"ZONEMAPR.HLP", 2},
                                           {"C:\\Zonemap\\Zonemapr.hlp", 2},
                                           {"/opt/zonemapr.hlp/Zonemap.hlp", 1},
                                           {"", 1}})
    EXPECT_EQ(HelpLangOfFile(c.File), c.Lang) << c.File;
}

TEST(HelpViewer, ATopicWithAPageShowsItAndOneWithoutSaysItIsNotWritten) {
  THelpTree tree;
  tree.Write("help", "en", Topic(htNewMap),
             "<html><head><title>Creating a map</title></head><body>"
             "<p>Pick the picture first.</p><p><a href=\"map-settings.html\">Settings</a></p>"
             "</body></html>");
  TAHelp help(nullptr, {tree.Root("help")});

  help.ShowHelpTopic(htNewMap);
  EXPECT_TRUE(help.isVisible());
  EXPECT_EQ(ShownTopic(help), htNewMap);
  EXPECT_TRUE(ShownText(help).contains("Pick the picture first.")) << ShownText(help).toStdString();
  // The contents name the page by its own title.
  auto* contents = help.findChild<QListWidget*>("ContentsList");
  ASSERT_TRUE(contents);
  ASSERT_TRUE(contents->currentItem());
  EXPECT_EQ(contents->currentItem()->text(), "Creating a map");

  // A link to a page not written yet opens its placeholder, and Back returns.
  help.Browser().setFocus();
  QTest::keyClick(&help.Browser(), Qt::Key_Tab);  // to the link
  QTest::keyClick(&help.Browser(), Qt::Key_Return);
  EXPECT_EQ(ShownTopic(help), htMapSettings);
  EXPECT_TRUE(ShownText(help).contains("Map Settings dialog"));
  EXPECT_TRUE(ShownText(help).contains("has not been written yet"));
  help.Browser().backward();
  EXPECT_EQ(ShownTopic(help), htNewMap);

  for (int number : TopicsInUse) {
    if (number == htNewMap) continue;
    help.ShowHelpTopic(number);
    EXPECT_EQ(ShownTopic(help), number);
    EXPECT_TRUE(ShownText(help).contains(Utf8(Topic(number).Title)))
        << number << ": " << ShownText(help).toStdString();
    EXPECT_TRUE(ShownText(help).contains("has not been written yet")) << number;
  }
}

TEST(HelpViewer, TheLanguageFolderServesThePagesAndALanguageChangeShowsThemAgain) {
  THelpTree tree;
  tree.Write("help", "en", Topic(htOptions),
             "<html><head><title>Options</title></head><body>English options</body></html>");
  tree.Write("help", "ru", Topic(htOptions),
             "<html><head><meta charset=\"utf-8\"><title>Настройки</title></head>"
             "<body>Русские настройки</body></html>");
  TAHelp help(nullptr, {tree.Root("help")});

  help.ShowHelpTopic(htOptions);
  EXPECT_TRUE(ShownText(help).contains("English options"));
  help.SetHelpFile("/opt/zonemap/Zonemapr.hlp");
  EXPECT_EQ(help.HelpLang(), 2);
  EXPECT_EQ(ShownTopic(help), htOptions);
  EXPECT_TRUE(ShownText(help).contains("Русские настройки")) << ShownText(help).toStdString();
  EXPECT_EQ(QFileInfo(help.Browser().source().toLocalFile()).absolutePath(),
            tree.Root("help") + "/ru");

  // A Russian page not written yet says so in Russian, with the Russian title.
  help.ShowHelpTopic(htLayerSettings);
  EXPECT_TRUE(ShownText(help).contains("Диалог Layer Settings"));
  EXPECT_TRUE(ShownText(help).contains("ещё не написана"));

  // "Not chosen yet" reads as English; a message may name its help file.
  help.SetHelpLang(0);
  EXPECT_EQ(help.HelpLang(), 1);
  EXPECT_TRUE(ShownText(help).contains("Layer Settings dialog"));
  help.ShowHelpTopic("Zonemapr.hlp", htOptions);
  EXPECT_TRUE(ShownText(help).contains("Русские настройки"));
}

TEST(HelpViewer, TheIndexAndTheSearchFindAPageByAWord) {
  THelpTree tree;
  tree.Write("help", "en", Topic(htLayerSettings),
             "<html><head><title>Layer looks</title>"
             "<meta content=\"zigzag outline; fill &amp; frame\" name=\"Keywords\"></head>"
             "<body><p>Areas of a layer are drawn with a frobnicated pen.</p></body></html>");
  TAHelp help(nullptr, {tree.Root("help")});

  // The page's own keywords replace those of the table; its title is an entry too.
  const auto byKeyword = [&](const QString& word) {
    std::vector<int> numbers;
    for (const THelpTopic* page : help.Pages().FindKeyword(word)) numbers.push_back(page->Number);
    return numbers;
  };
  EXPECT_EQ(byKeyword("zigzag"), std::vector<int>{htLayerSettings});
  EXPECT_EQ(byKeyword("FILL & FR"), std::vector<int>{htLayerSettings});
  EXPECT_EQ(byKeyword("looks"), std::vector<int>{htLayerSettings});
  EXPECT_EQ(byKeyword("editable layers"), std::vector<int>{});
  // Pages not written yet are in the index by their titles and the table's keywords.
  EXPECT_EQ(byKeyword("USEMAP"), std::vector<int>{htNewMap});

  help.ShowSearch();
  auto* tabs = help.findChild<QTabWidget*>("Tabs");
  auto* edit = help.findChild<QLineEdit*>("IndexEdit");
  auto* indexTree = help.findChild<QTreeWidget*>("IndexTree");
  ASSERT_TRUE(tabs && edit && indexTree);
  EXPECT_EQ(tabs->currentIndex(), 1);
  QTest::keyClicks(edit, "zigz");
  ASSERT_TRUE(indexTree->currentItem());
  EXPECT_EQ(indexTree->currentItem()->text(0), "zigzag outline");
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(ShownTopic(help), htLayerSettings);

  // A keyword of several pages lists them under it.
  edit->setText("attribute values");
  QTreeWidgetItem* shared = indexTree->currentItem();
  ASSERT_TRUE(shared);
  EXPECT_EQ(shared->childCount(), 3);

  // The search looks into the pages' text and wants every word.
  const auto bySearch = [&](const QString& words) {
    std::vector<int> numbers;
    for (const THelpTopic* page : help.Pages().Search(words)) numbers.push_back(page->Number);
    return numbers;
  };
  EXPECT_EQ(bySearch("FROBNICATED areas"), std::vector<int>{htLayerSettings});
  EXPECT_EQ(bySearch("frobnicated zebra"), std::vector<int>{});
  EXPECT_EQ(bySearch("quotes"), (std::vector<int>{htDoubleQuotes, htSingleQuotes}));
  EXPECT_EQ(bySearch("  "), std::vector<int>{});

  help.ShowFullTextSearch("frobnicated");
  EXPECT_EQ(tabs->currentIndex(), 2);
  auto* results = help.findChild<QListWidget*>("SearchResults");
  ASSERT_TRUE(results);
  ASSERT_EQ(results->count(), 1);
  EXPECT_EQ(results->item(0)->text(), "Layer looks");
  help.ShowHelpTopic(htMainWindow);
  emit results->itemActivated(results->item(0));
  EXPECT_EQ(ShownTopic(help), htLayerSettings);

  // Words of other scripts are words too.
  help.SetHelpLang(2);
  EXPECT_EQ(bySearch("кавычки"), (std::vector<int>{htDoubleQuotes, htSingleQuotes}));
}

TEST(HelpViewer, ContentsHelpOnHelpAndUnknownTopicsShowTheViewersOwnPages) {
  THelpTree tree;
  TAHelp help(nullptr, {tree.Root("help")});

  help.ShowHelpOnHelp();
  EXPECT_EQ(help.CurrentPage(), &HelpOnHelpPage());
  EXPECT_TRUE(ShownText(help).contains("Index"));

  help.ShowContents();
  EXPECT_EQ(help.CurrentPage(), &HelpContentsPage());
  for (int number : TopicsInUse)
    EXPECT_TRUE(ShownText(help).contains(Utf8(Topic(number).Title))) << number;
  EXPECT_TRUE(ShownText(help).contains("Using Help"));

  help.ShowHelpTopic(htTagEditing);
  help.ShowHelpTopic(99);
  EXPECT_EQ(help.CurrentPage(), &HelpContentsPage());
}

TEST(HelpViewer, AMessagesHelpButtonOpensItsTopicAndLeavesTheMessageOpen) {
  THelpTree tree;
  TAHelp help(nullptr, {tree.Root("help")});
  SetApplicationHelp(&help);
  TQtMessageUi ui;
  ui.OnHelp = [](const std::string& helpFile, int topic) { ShowHelpTopic(helpFile, topic); };

  bool stillOpen = false;
  QWidget* helpParent = nullptr;
  WhenModal<QMessageBox>([&](QMessageBox& box) {
    for (QAbstractButton* button : box.buttons())
      if (box.buttonRole(button) == QMessageBox::HelpRole) button->click();
    stillOpen = box.isVisible();
    // The modal box would block the help window: it is a window of the box meanwhile.
    helpParent = help.parentWidget();
    for (QAbstractButton* button : box.buttons())
      if (box.buttonRole(button) == QMessageBox::AcceptRole) button->click();
  });
  TMessageRequest request;
  request.Text = "Do not edit tags <IMG> and <MAP> appropriating to the map";
  request.Buttons = mbOK | mbHelp;
  request.HelpTopic = htTagEditing;
  EXPECT_EQ(ui.Show(request), TMsgResult::OK);
  EXPECT_TRUE(stillOpen);
  EXPECT_NE(helpParent, nullptr);
  EXPECT_EQ(ShownTopic(help), htTagEditing);
  // The box is gone; the help window outlives it and is its own window again.
  EXPECT_EQ(help.parentWidget(), nullptr);
  EXPECT_TRUE(help.isVisible());
  SetApplicationHelp(nullptr);
}

TEST(HelpViewer, ADialogDestroyedWhileTheHelpWindowIsItsWindowLeavesTheHelpAlone) {
  THelpTree tree;
  QWidget owner;
  QPointer<TAHelp> help = new TAHelp(&owner, {tree.Root("help")});
  auto* dialog = new QDialog;
  WhenModal<QDialog>([&](QDialog& shown) {
    help->ShowHelpTopic(htNewMap);
    EXPECT_EQ(help->parentWidget(), &shown);
    delete &shown;  // leaves exec() as closing would, without a reply first
  });
  const QPointer<QDialog> guard(dialog);
  dialog->exec();
  ASSERT_FALSE(guard);
  ASSERT_TRUE(help);
  EXPECT_EQ(help->parentWidget(), &owner);
  EXPECT_TRUE(help->isVisible());
  EXPECT_EQ(ShownTopic(*help), htNewMap);
}

TEST(HelpViewer, F1OpensTheTopicOfTheWidgetWithTheFocus) {
  THelpTree tree;
  TAHelp help(nullptr, {tree.Root("help")});
  SetApplicationHelp(&help);
  QWidget window;
  auto* grid = new QLineEdit(&window);
  InstallHelpKey(grid, htInspectorEvents);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  grid->setFocus();
  QTest::keyClick(grid, Qt::Key_F1);
  EXPECT_EQ(ShownTopic(help), htInspectorEvents);
  SetApplicationHelp(nullptr);
}

}  // namespace
}  // namespace zonemap

#pragma once
// TAHelp: the help window. Non-modal; on the left a Contents list, a keyword Index and a
// full-text Search, on the right the page. It opens on a topic number (F1, the Help
// buttons of dialogs and messages), on the contents, on the index ("Search for Help
// On...") and on the page about itself ("How to Use Help"). The help language picks the
// language folder of the pages (HelpFolders.h).
//
// A modal dialog or message blocks every other window, and its Help button must still
// give a help window that can be scrolled and clicked: while one is open the help window
// becomes a window of it, and goes back to its owner when it closes.

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <string>

#include "help/HelpFolders.h"
#include "help/HelpPages.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace zonemap {

class THelpBrowser;

class TAHelp final : public QWidget {
  Q_OBJECT

public:
  // owner: the window the help window belongs to when no modal window is open (null: a
  // window of its own); roots: where the language folders are looked for.
  explicit TAHelp(QWidget* owner = nullptr, QStringList roots = DefaultHelpRoots());
  ~TAHelp() override;

  // 1 English, 2 Russian, anything else English. A page on show is shown again in the
  // new language.
  void SetHelpLang(int helpLang);
  // The help file the settings name ("Zonemap.hlp", "Zonemapr.hlp") picks the language.
  void SetHelpFile(const std::string& helpFile);
  int HelpLang() const { return Pages_->HelpLang(); }

  // A topic number of HelpTopics(); 0 or an unknown number shows the contents.
  void ShowHelpTopic(int topic);
  // The same with a help file (empty: the one in use), as a message's Help button asks.
  void ShowHelpTopic(const std::string& helpFile, int topic);
  void ShowContents();
  // The keyword index, ready for typing.
  void ShowSearch();
  // The full-text search, run at once for words that are not empty.
  void ShowFullTextSearch(const QString& words = {});
  void ShowHelpOnHelp();

  const THelpPages& Pages() const { return *Pages_; }
  // The known page on show, or null.
  const THelpTopic* CurrentPage() const;
  THelpBrowser& Browser() { return *Browser_; }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void ShowPage(const THelpTopic& page);
  void Present();
  void FollowModal();
  void MoveTo(QWidget* parent);

  void FillContents();
  void FillIndex();
  void IndexEditChanged(const QString& text);
  void IndexOpen(QTreeWidgetItem* item);
  void IndexEditReturn();
  void SearchRun();
  void PageItemOpen(const QString& file);
  void BrowserSourceChanged(const QUrl& source);

  QPointer<QWidget> Owner_;
  QStringList Roots_;
  std::unique_ptr<THelpPages> Pages_;

  QToolButton* BackButton_;
  QToolButton* ForwardButton_;
  QToolButton* ContentsButton_;
  QTabWidget* Tabs_;
  QListWidget* ContentsList_;
  QLineEdit* IndexEdit_;
  QTreeWidget* IndexTree_;
  QLineEdit* SearchEdit_;
  QListWidget* SearchResults_;
  QLabel* SearchStatus_;
  THelpBrowser* Browser_;
};

}  // namespace zonemap

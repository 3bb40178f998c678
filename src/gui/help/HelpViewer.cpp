/*
 * Builds a window with three ways to a page on the left and the browser on the right, and keeps
 * the two sides in step. Items that stand for a page carry its file name; opening one turns the
 * name back into a topic and gives its URL to the browser, whose sourceChanged signal then marks
 * the row in the contents list. A language change replaces the page set and refills the lists. The
 * public Show calls choose tab and page and then call Present, which first moves the window under
 * an active modal window; an event filter moves it back when that window hides.
 */
#include "help/HelpViewer.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <utility>

#include "help/HelpBrowser.h"
#include "help/HelpTopics.h"

namespace zonemap {

namespace {

// Used by list and tree items alike. An index item without this data is a keyword that several
// pages share.
constexpr int FileRole = Qt::UserRole;

// A string_view need not end in a null character, so the length is passed along.
QString FileOf(const THelpTopic& page) {
  return QString::fromUtf8(page.File.data(), static_cast<qsizetype>(page.File.size()));
}

QListWidgetItem* PageItem(const THelpPages& pages, const THelpTopic& page) {
  auto* item = new QListWidgetItem(pages.Title(page));
  item->setData(FileRole, FileOf(page));
  return item;
}

}  // namespace

// Leaves the browser without a page; the Show calls load the first one. The widgets and
// connections come before the page set, because filling the lists already uses the browser and the
// index field.
TAHelp::TAHelp(QWidget* owner, QStringList roots)
    : QWidget(owner, Qt::Window), Owner_(owner), Roots_(std::move(roots)) {
  setWindowTitle(QStringLiteral("Zonemap Help"));
  resize(780, 560);

  BackButton_ = new QToolButton;
  BackButton_->setText(QStringLiteral("&Back"));
  BackButton_->setShortcut(QKeySequence::Back);
  BackButton_->setEnabled(false);
  ForwardButton_ = new QToolButton;
  ForwardButton_->setText(QStringLiteral("&Forward"));
  ForwardButton_->setShortcut(QKeySequence::Forward);
  ForwardButton_->setEnabled(false);
  ContentsButton_ = new QToolButton;
  ContentsButton_->setText(QStringLiteral("&Contents"));
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(ContentsButton_);
  buttons->addWidget(BackButton_);
  buttons->addWidget(ForwardButton_);
  buttons->addStretch();

  ContentsList_ = new QListWidget;
  ContentsList_->setObjectName(QStringLiteral("ContentsList"));

  IndexEdit_ = new QLineEdit;
  IndexEdit_->setObjectName(QStringLiteral("IndexEdit"));
  IndexEdit_->setPlaceholderText(QStringLiteral("Type the first letters of a keyword"));
  IndexTree_ = new QTreeWidget;
  IndexTree_->setObjectName(QStringLiteral("IndexTree"));
  IndexTree_->setHeaderHidden(true);
  IndexTree_->setRootIsDecorated(true);
  auto* indexDisplay = new QPushButton(QStringLiteral("&Display"));
  auto* indexPage = new QWidget;
  auto* indexLayout = new QVBoxLayout(indexPage);
  indexLayout->addWidget(IndexEdit_);
  indexLayout->addWidget(IndexTree_);
  indexLayout->addWidget(indexDisplay, 0, Qt::AlignRight);

  SearchEdit_ = new QLineEdit;
  SearchEdit_->setObjectName(QStringLiteral("SearchEdit"));
  SearchEdit_->setPlaceholderText(QStringLiteral("Words to find"));
  auto* searchFind = new QPushButton(QStringLiteral("&Find"));
  SearchResults_ = new QListWidget;
  SearchResults_->setObjectName(QStringLiteral("SearchResults"));
  SearchStatus_ = new QLabel;
  SearchStatus_->setObjectName(QStringLiteral("SearchStatus"));
  auto* searchRow = new QHBoxLayout;
  searchRow->addWidget(SearchEdit_);
  searchRow->addWidget(searchFind);
  auto* searchPage = new QWidget;
  auto* searchLayout = new QVBoxLayout(searchPage);
  searchLayout->addLayout(searchRow);
  searchLayout->addWidget(SearchResults_);
  searchLayout->addWidget(SearchStatus_);

  Tabs_ = new QTabWidget;
  Tabs_->setObjectName(QStringLiteral("Tabs"));
  Tabs_->addTab(ContentsList_, QStringLiteral("Contents"));
  Tabs_->addTab(indexPage, QStringLiteral("Index"));
  Tabs_->addTab(searchPage, QStringLiteral("Search"));

  Browser_ = new THelpBrowser;
  Browser_->setObjectName(QStringLiteral("Browser"));

  auto* splitter = new QSplitter;
  splitter->addWidget(Tabs_);
  splitter->addWidget(Browser_);
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({240, 540});

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(splitter, 1);

  connect(BackButton_, &QToolButton::clicked, Browser_, &QTextBrowser::backward);
  connect(ForwardButton_, &QToolButton::clicked, Browser_, &QTextBrowser::forward);
  connect(ContentsButton_, &QToolButton::clicked, this, &TAHelp::ShowContents);
  // The browser alone decides when there is a way back or forward; both buttons start disabled
  // because its history is empty.
  connect(Browser_, &QTextBrowser::backwardAvailable, BackButton_, &QWidget::setEnabled);
  connect(Browser_, &QTextBrowser::forwardAvailable, ForwardButton_, &QWidget::setEnabled);
  connect(Browser_, &QTextBrowser::sourceChanged, this, &TAHelp::BrowserSourceChanged);

  // One user action can send both itemClicked and itemActivated. The second call does no harm,
  // since ShowPage ignores a page that is already on show.
  const auto openListItem = [this](QListWidgetItem* item) {
    if (item) PageItemOpen(item->data(FileRole).toString());
  };
  connect(ContentsList_, &QListWidget::itemClicked, this, openListItem);
  connect(ContentsList_, &QListWidget::itemActivated, this, openListItem);
  connect(SearchResults_, &QListWidget::itemClicked, this, openListItem);
  connect(SearchResults_, &QListWidget::itemActivated, this, openListItem);

  connect(IndexEdit_, &QLineEdit::textChanged, this, &TAHelp::IndexEditChanged);
  connect(IndexEdit_, &QLineEdit::returnPressed, this, &TAHelp::IndexEditReturn);
  connect(IndexTree_, &QTreeWidget::itemActivated, this,
          [this](QTreeWidgetItem* item) { IndexOpen(item); });
  connect(indexDisplay, &QPushButton::clicked, this, [this] { IndexOpen(IndexTree_->currentItem()); });

  connect(SearchEdit_, &QLineEdit::returnPressed, this, &TAHelp::SearchRun);
  connect(searchFind, &QPushButton::clicked, this, &TAHelp::SearchRun);

  // SetHelpLang and HelpLang read Pages_ without a null check, so a page set must exist from here
  // on. The browser needs it before FillContents, which asks the browser for the page at its
  // source.
  Pages_ = std::make_unique<THelpPages>(HelpFolderOrDefault(Roots_, 1), 1);
  Browser_->SetPages(Pages_.get());
  FillContents();
  FillIndex();
}

TAHelp::~TAHelp() = default;

void TAHelp::SetHelpLang(int helpLang) {
  const int lang = HelpLangOrDefault(helpLang);
  if (lang == Pages_->HelpLang()) return;
  // Points into the static topic table, not into the page set, so it outlives the replacement
  // below.
  const THelpTopic* shown = CurrentPage();
  Pages_ = std::make_unique<THelpPages>(HelpFolderOrDefault(Roots_, lang), lang);
  // Must follow the assignment directly: that destroyed the old page set, to which the browser had
  // been given a plain pointer.
  Browser_->SetPages(Pages_.get());
  FillContents();
  FillIndex();
  // Finds the same words again in the new language's pages; otherwise the results would keep the
  // old titles and hits.
  if (!SearchEdit_->text().trimmed().isEmpty()) SearchRun();
  if (shown) {
    // The old language's pages are not the way back from the new one.
    Browser_->setSource(Browser_->PageUrl(*shown));
    // Comes after setSource, which itself adds to the history.
    Browser_->clearHistory();
  }
}

void TAHelp::SetHelpFile(const std::string& helpFile) { SetHelpLang(HelpLangOfFile(helpFile)); }

void TAHelp::ShowHelpTopic(int topic) {
  const THelpTopic* page = FindHelpTopic(topic);
  if (!page) {
    ShowContents();
    return;
  }
  ShowPage(*page);
  Present();
}

void TAHelp::ShowHelpTopic(const std::string& helpFile, int topic) {
  if (!helpFile.empty()) SetHelpFile(helpFile);
  ShowHelpTopic(topic);
}

void TAHelp::ShowContents() {
  Tabs_->setCurrentWidget(ContentsList_);
  ShowPage(HelpContentsPage());
  Present();
  ContentsList_->setFocus();
}

void TAHelp::ShowSearch() {
  // The tab numbers here and in ShowFullTextSearch follow the order of the addTab calls in the
  // constructor: 0 contents, 1 index, 2 search.
  Tabs_->setCurrentIndex(1);
  // A page being read stays; only a browser without a known page gets the contents.
  if (!CurrentPage()) ShowPage(HelpContentsPage());
  Present();
  IndexEdit_->setFocus();
  IndexEdit_->selectAll();
}

void TAHelp::ShowFullTextSearch(const QString& words) {
  Tabs_->setCurrentIndex(2);
  if (!CurrentPage()) ShowPage(HelpContentsPage());
  // Blank words leave the previous words and their results in place.
  if (!words.trimmed().isEmpty()) {
    SearchEdit_->setText(words);
    SearchRun();
  }
  Present();
  SearchEdit_->setFocus();
  SearchEdit_->selectAll();
}

void TAHelp::ShowHelpOnHelp() {
  ShowPage(HelpOnHelpPage());
  Present();
}

const THelpTopic* TAHelp::CurrentPage() const { return Browser_->CurrentPage(); }

// Asking for the page already on show does nothing, so the reader keeps the place in it.
void TAHelp::ShowPage(const THelpTopic& page) {
  const QUrl url = Browser_->PageUrl(page);
  if (Browser_->source() == url) return;
  Browser_->setSource(url);
}

void TAHelp::PageItemOpen(const QString& file) {
  if (const THelpTopic* page = FindHelpPage(file.toStdString())) ShowPage(*page);
}

// FollowModal comes first because a change of parent hides the window. So wasShown is false after
// a move, and show() alone brings the window up; raise() is for one that stayed visible behind
// others.
void TAHelp::Present() {
  FollowModal();
  const bool wasShown = isVisible();
  // show() alone would leave a minimized window minimized.
  if (isMinimized()) showNormal();
  show();
  // A window shown anew, or the active one, is on top already.
  if (wasShown && !isActiveWindow()) raise();
  activateWindow();
}

void TAHelp::FollowModal() {
  QWidget* modal = QApplication::activeModalWidget();
  if (modal == this || (modal && isAncestorOf(modal))) modal = nullptr;
  // Owner_ becomes null by itself when the owner is destroyed; the help window then has no parent.
  MoveTo(modal ? modal : Owner_.data());
}

// Changes the parent but keeps the help a window of its own. setParent hides it, so callers must
// show it again. The event filter sits only on a modal parent, never on the owner, and is taken
// off when that parent is left.
void TAHelp::MoveTo(QWidget* parent) {
  QWidget* old = parentWidget();
  if (old == parent) return;
  if (old && old != Owner_) old->removeEventFilter(this);
  const bool shown = isVisible();
  // Read before setParent, which may lose the position on the screen.
  const QRect place = geometry();
  setParent(parent, windowFlags() | Qt::Window);
  if (shown) setGeometry(place);
  if (parent && parent != Owner_) parent->installEventFilter(this);
}

bool TAHelp::eventFilter(QObject* watched, QEvent* event) {
  // Reacts only to the modal window that is the parent at this moment. The event itself is passed
  // on in each case.
  if (event->type() == QEvent::Hide && watched == parentWidget() && watched != Owner_) {
    // The modal window closes and may be destroyed with its children next: leave it
    // now, and follow a modal window still open under it once it is the active one.
    const bool shown = isVisible();
    // The visible state had to be read before this call, which hides the window.
    MoveTo(Owner_.data());
    if (shown) {
      show();
      // Runs when control is back in the event loop. With a message open over a dialog, closing
      // the message moves the help to its owner first and then, from here, to the dialog. The
      // reader may have closed the help in between, hence the check.
      QTimer::singleShot(0, this, [this] {
        if (!isVisible()) return;
        FollowModal();
        show();
      });
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TAHelp::FillContents() {
  ContentsList_->clear();
  for (const THelpTopic* page : THelpPages::AllPages())
    if (page != &HelpContentsPage()) ContentsList_->addItem(PageItem(*Pages_, *page));
  // Clearing the list lost the marked row, so the page on show is marked again.
  BrowserSourceChanged(Browser_->source());
}

// Joins neighbouring entries with the same keyword, which works only because Index() is sorted
// without regard to case, as the comparison here is. If "quotes" stands at i and i + 1 for two
// pages, end becomes i + 2 and the keyword gets two children; a keyword of one page carries the
// file name itself.
void TAHelp::FillIndex() {
  IndexTree_->clear();
  const auto& index = Pages_->Index();
  for (std::size_t i = 0; i < index.size();) {
    std::size_t end = i + 1;
    while (end < index.size() && index[end].Keyword.compare(index[i].Keyword, Qt::CaseInsensitive) == 0)
      ++end;
    auto* keyword = new QTreeWidgetItem(IndexTree_, {index[i].Keyword});
    if (end - i == 1) {
      keyword->setData(0, FileRole, FileOf(*index[i].Page));
    } else {
      // One keyword of several pages: the pages, by their titles, under it.
      for (std::size_t j = i; j < end; ++j) {
        auto* page = new QTreeWidgetItem(keyword, {Pages_->Title(*index[j].Page)});
        page->setData(0, FileRole, FileOf(*index[j].Page));
      }
    }
    i = end;
  }
  // The new items are all visible, so the text already typed must filter them again.
  IndexEditChanged(IndexEdit_->text());
}

// Hides the keywords that do not contain the text and makes the first match current: "tag" keeps
// both "IMG tag" and "MAP tag". Every keyword contains the empty text, so an empty field shows
// them all. Without a match the current item stays what it was.
void TAHelp::IndexEditChanged(const QString& text) {
  const QString wanted = text.simplified();
  QTreeWidgetItem* first = nullptr;
  for (int i = 0; i < IndexTree_->topLevelItemCount(); ++i) {
    QTreeWidgetItem* item = IndexTree_->topLevelItem(i);
    const bool match = item->text(0).contains(wanted, Qt::CaseInsensitive);
    item->setHidden(!match);
    if (match && !first) first = item;
  }
  if (first) IndexTree_->setCurrentItem(first);
}

void TAHelp::IndexEditReturn() {
  QTreeWidgetItem* item = IndexTree_->currentItem();
  // The current item may be one that the filter has hidden, and that one is not opened.
  if (item && !item->isHidden()) IndexOpen(item);
}

void TAHelp::IndexOpen(QTreeWidgetItem* item) {
  if (!item) return;
  const QString file = item->data(0, FileRole).toString();
  // A keyword of several pages opens none by itself. It unfolds and its first page becomes
  // current, so that Enter or Display once more opens that page.
  if (file.isEmpty()) {
    item->setExpanded(true);
    if (item->childCount() > 0) IndexTree_->setCurrentItem(item->child(0));
    return;
  }
  PageItemOpen(file);
}

void TAHelp::SearchRun() {
  SearchResults_->clear();
  const QString words = SearchEdit_->text();
  if (words.trimmed().isEmpty()) {
    SearchStatus_->clear();
    return;
  }
  const auto found = Pages_->Search(words);
  for (const THelpTopic* page : found) SearchResults_->addItem(PageItem(*Pages_, *page));
  SearchStatus_->setText(found.empty() ? QStringLiteral("No topics found")
                         : found.size() == 1
                             ? QStringLiteral("1 topic found")
                             : QStringLiteral("%1 topics found").arg(found.size()));
}

// The contents page has no row, and an unknown page gives an empty name that no row has; both end
// with nothing selected. Setting the row does not open the page again, because only clicks and
// activation are connected to that.
void TAHelp::BrowserSourceChanged(const QUrl& source) {
  // The browser reports the new source before source() gives it.
  const THelpTopic* page = Browser_->PageAt(source);
  const QString file = page ? FileOf(*page) : QString();
  for (int i = 0; i < ContentsList_->count(); ++i)
    if (ContentsList_->item(i)->data(FileRole).toString() == file) {
      ContentsList_->setCurrentRow(i);
      return;
    }
  ContentsList_->clearSelection();
}

}  // namespace zonemap

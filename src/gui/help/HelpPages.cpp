/*
 * Loads all help pages of one language into memory and answers lookups by page, keyword and text.
 * The constructor does the whole work: ReadPage takes each page from its file or generates a
 * substitute, then the keyword index is built and sorted. After that the object is a snapshot, and
 * a file changed on disk shows only in a new THelpPages. Pages are identified by the address of
 * their THelpTopic, so lookups need the table's own objects and not copies.
 */
#include "help/HelpPages.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <algorithm>
#include <utility>

#include "help/HelpFolders.h"

namespace zonemap {

namespace {

// No help page is anywhere near this; a larger file is not a page.
constexpr qint64 MaxPageSize = 4 * 1024 * 1024;

// A string_view need not end in a null character, so the length is passed along.
QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The number goes through HelpLangOrDefault, so 0 or an unknown language counts as English here
// too.
bool IsRussian(int helpLang) { return HelpLangOrDefault(helpLang) == 2; }

QString TableTitle(const THelpTopic& page, int helpLang) {
  return Utf8(IsRussian(helpLang) ? page.TitleRu : page.Title);
}

// The title must come as plain text, since it is escaped here, while the body goes in as finished
// HTML. The two-argument arg() fills both places in one pass, so a "%2" inside a title stays as it
// is.
QString PageHtml(const QString& title, const QString& body) {
  return QStringLiteral(
             "<html><head><meta charset=\"utf-8\"><title>%1</title></head>"
             "<body><h1>%1</h1>%2</body></html>")
      .arg(title.toHtmlEscaped(), body);
}

// The substitute is a full page with a title, so an unwritten topic can be opened, linked and
// indexed like the others.
QString NotWrittenHtml(const QString& title, int helpLang) {
  return PageHtml(title, IsRussian(helpLang)
                             ? QStringLiteral("<p>Страница этого раздела ещё не написана.</p>")
                             : QStringLiteral("<p>The page for this topic has not been written yet.</p>"));
}

// Both texts quote the tab, button and menu names in English, so a renamed label has to be changed
// in each of them.
QString HelpOnHelpBody(int helpLang) {
  if (IsRussian(helpLang))
    return QStringLiteral(
        "<p>Окно справки показывает справа одну страницу, а слева — три способа найти "
        "нужную страницу.</p>"
        "<h2>Содержание</h2>"
        "<p>На вкладке <b>Contents</b> перечислены все разделы справки. Щёлкните раздел, "
        "чтобы открыть его страницу.</p>"
        "<h2>Указатель</h2>"
        "<p>На вкладке <b>Index</b> перечислены ключевые слова. Начните вводить слово: в "
        "списке останутся только ключевые слова, содержащие введённый текст. Дважды "
        "щёлкните ключевое слово или нажмите Enter, чтобы открыть его страницу; ключевое "
        "слово, относящееся к нескольким страницам, раскрывается в список их названий.</p>"
        "<h2>Поиск</h2>"
        "<p>Вкладка <b>Search</b> ищет слова в тексте всех страниц. Введите одно или "
        "несколько слов и нажмите <b>Find</b>: в списке появятся страницы, содержащие все "
        "эти слова.</p>"
        "<h2>Переходы между страницами</h2>"
        "<p>Подчёркнутые слова — ссылки на другие страницы. Кнопки <b>Back</b> и "
        "<b>Forward</b> (или Alt+Стрелка влево и Alt+Стрелка вправо) возвращают к уже "
        "просмотренным страницам.</p>"
        "<h2>Справка из программы</h2>"
        "<p>Нажмите F1 в главном окне или в таблице инспектора областей либо кнопку "
        "<b>Help</b> в диалоге или сообщении, чтобы открыть страницу о нём. Меню Help "
        "открывает содержание (<b>Contents</b>), указатель (<b>Search for Help On...</b>) "
        "и эту страницу (<b>How to Use Help</b>). Пункт <b>Help Language</b> выбирает язык "
        "справки: английский или русский.</p>");
  return QStringLiteral(
      "<p>The help window shows one page at a time on the right and three ways of finding "
      "a page on the left.</p>"
      "<h2>Contents</h2>"
      "<p>The <b>Contents</b> tab lists every topic of the help. Click a topic to show its "
      "page.</p>"
      "<h2>Index</h2>"
      "<p>The <b>Index</b> tab lists keywords. Start typing a word: the list keeps only the "
      "keywords that contain what you typed. Double-click a keyword, or press Enter, to "
      "show its page; a keyword that belongs to several pages opens into their titles.</p>"
      "<h2>Search</h2>"
      "<p>The <b>Search</b> tab looks for words in the text of every page. Type one or more "
      "words and press <b>Find</b>: the list shows the pages that contain all of them.</p>"
      "<h2>Moving between pages</h2>"
      "<p>Underlined words are links to other pages. <b>Back</b> and <b>Forward</b> (or "
      "Alt+Left and Alt+Right) go through the pages you have seen.</p>"
      "<h2>Help from the program</h2>"
      "<p>Press F1 in the main window or in a grid of the Area Inspector, or the "
      "<b>Help</b> button of a dialog or a message, to show the page about it. The Help "
      "menu opens the contents (<b>Contents</b>), the index (<b>Search for Help On...</b>) "
      "and this page (<b>How to Use Help</b>). <b>Help Language</b> chooses whether the "
      "help is shown in English or in Russian.</p>");
}

// The result alone cannot tell a missing file from an empty one, so found reports it: an empty
// file that opens counts as written.
QString ReadPageFile(const QString& path, bool& found) {
  found = false;
  QFile file(path);
  // The size is checked before opening, and an oversized file is treated like a missing one, so
  // its topic gets a generated page.
  if (file.size() > MaxPageSize || !file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.read(MaxPageSize);
  found = true;
  // The encoding is taken from the bytes themselves; when that gives no usable decoder, the page
  // is read as UTF-8.
  QStringDecoder decoder = QStringDecoder::decoderForHtml(bytes);
  if (!decoder.isValid()) decoder = QStringDecoder(QStringDecoder::Utf8);
  return decoder.decode(bytes);
}

// The entries of a <meta name="keywords" content="..."> tag, in either attribute order.
QStringList MetaKeywords(const QString& html) {
  static const QRegularExpression metaTag(QStringLiteral("<meta\\b[^>]*>"),
                                          QRegularExpression::CaseInsensitiveOption);
  // A value may stand in double quotes, in single quotes or bare, and each form has its own
  // capture group.
  static const QRegularExpression attribute(
      QStringLiteral("([\\w-]+)\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s\"'>]+))"));
  static const QRegularExpression separators(QStringLiteral("[;,]"));
  QStringList keywords;
  for (auto tags = metaTag.globalMatch(html); tags.hasNext();) {
    const QString tag = tags.next().captured(0);
    QString name;
    QString content;
    for (auto attrs = attribute.globalMatch(tag); attrs.hasNext();) {
      const auto match = attrs.next();
      // Only one of the three groups can have matched and the others are empty, so joining them
      // gives the value whichever form was used.
      const QString value = match.captured(2) + match.captured(3) + match.captured(4);
      if (match.captured(1).compare(QLatin1String("name"), Qt::CaseInsensitive) == 0) name = value;
      if (match.captured(1).compare(QLatin1String("content"), Qt::CaseInsensitive) == 0)
        content = value;
    }
    // The test waits until all attributes are read, because the content may stand before the name.
    if (name.compare(QLatin1String("keywords"), Qt::CaseInsensitive) != 0) continue;
    // Entities first: "&amp;" holds the separator ";".
    content = QTextDocumentFragment::fromHtml(content).toPlainText();
    // Content of "map; cut  part,,circle" gives "map", "cut part" and "circle": inner runs of
    // spaces shrink to one and empty entries are dropped.
    for (const QString& part : content.split(separators))
      if (!part.simplified().isEmpty()) keywords << part.simplified();
  }
  return keywords;
}

// The table separates keywords with semicolons only, so a keyword from it may contain a comma,
// unlike one from a page file.
QStringList TableKeywords(const THelpTopic& topic) {
  QStringList keywords;
  for (const QString& part : Utf8(topic.Keywords).split(QLatin1Char(';')))
    if (!part.trimmed().isEmpty()) keywords << part.trimmed();
  return keywords;
}

}  // namespace

// The contents page comes first and the page on using the help last. This order also sets the
// order of the contents list and of search results.
std::vector<const THelpTopic*> THelpPages::AllPages() {
  std::vector<const THelpTopic*> pages{&HelpContentsPage()};
  for (const THelpTopic& topic : HelpTopics()) pages.push_back(&topic);
  pages.push_back(&HelpOnHelpPage());
  return pages;
}

THelpPages::THelpPages(QString folder, int helpLang)
    : Folder_(std::move(folder)), HelpLang_(HelpLangOrDefault(helpLang)) {
  // Each of these pages must be stored before the contents page is made, or PageOf would give an
  // empty title for its link.
  for (const THelpTopic& topic : HelpTopics()) ReadPage(topic);
  ReadPage(HelpOnHelpPage());
  // The contents page names the others by their titles, so it comes last.
  ReadPage(HelpContentsPage());

  for (const THelpTopic* page : AllPages()) {
    if (page == &HelpContentsPage()) continue;
    const TPage& p = PageOf(*page);
    // The title is itself an index entry, and a keyword that differs from it only in case is
    // skipped. A page titled "Circle" with the keywords "circle" and "radius" gets the two entries
    // "Circle" and "radius".
    Index_.push_back({p.Title, page});
    for (const QString& keyword : p.Keywords)
      if (keyword.compare(p.Title, Qt::CaseInsensitive) != 0) Index_.push_back({keyword, page});
  }
  // The sort is stable, so pages under one keyword keep the contents order.
  std::stable_sort(Index_.begin(), Index_.end(), [](const THelpIndexEntry& a, const THelpIndexEntry& b) {
    // The comparison ignores case, so "area" and "Area" count as equal and end up side by side.
    return a.Keyword.compare(b.Keyword, Qt::CaseInsensitive) < 0;
  });
}

// A written file wins over anything generated, even for the two special pages. Without a file, the
// page on using the help gets its built-in text, the contents page a list of links, and any other
// topic the notice that it is not written.
void THelpPages::ReadPage(const THelpTopic& topic) {
  TPage page;
  page.Html = ReadPageFile(PagePath(topic), page.Written);
  if (page.Written) {
    page.Keywords = MetaKeywords(page.Html);
  } else if (&topic == &HelpOnHelpPage()) {
    page.Html = PageHtml(TableTitle(topic, HelpLang_), HelpOnHelpBody(HelpLang_));
  } else if (&topic == &HelpContentsPage()) {
    QString list;
    for (const THelpTopic* other : AllPages())
      if (other != &topic)
        list += QStringLiteral("<li><a href=\"%1\">%2</a></li>")
                    .arg(Utf8(other->File).toHtmlEscaped(), PageOf(*other).Title.toHtmlEscaped());
    page.Html = PageHtml(TableTitle(topic, HelpLang_), QStringLiteral("<ul>%1</ul>").arg(list));
  } else {
    page.Html = NotWrittenHtml(TableTitle(topic, HelpLang_), HelpLang_);
  }
  // The table's keywords stand in for missing ones in English only. A Russian page without its own
  // keywords is indexed by its title alone.
  if (page.Keywords.isEmpty() && !IsRussian(HelpLang_)) page.Keywords = TableKeywords(topic);

  QTextDocument document;
  document.setHtml(page.Html);
  // The title is read back from the HTML, so a written page may name itself differently from the
  // table. The table's title is used only when the page has none.
  page.Title = document.metaInformation(QTextDocument::DocumentTitle).simplified();
  if (page.Title.isEmpty()) page.Title = TableTitle(topic, HelpLang_);
  // Putting the title in front lets Search find a page by words that occur only there, or by one
  // word from the title and one from the body.
  page.Text = page.Title + QLatin1Char('\n') + document.toPlainText();
  Pages_[&topic] = std::move(page);
}

// A topic that was never read yields a shared empty page, so the accessors below return empty
// values and "not written" for it.
const THelpPages::TPage& THelpPages::PageOf(const THelpTopic& page) const {
  static const TPage none;
  const auto it = Pages_.find(&page);
  return it == Pages_.end() ? none : it->second;
}

QString THelpPages::PagePath(const THelpTopic& page) const {
  return QDir(Folder_).filePath(Utf8(page.File));
}

bool THelpPages::IsWritten(const THelpTopic& page) const { return PageOf(page).Written; }

QString THelpPages::Html(const THelpTopic& page) const { return PageOf(page).Html; }

QString THelpPages::Title(const THelpTopic& page) const { return PageOf(page).Title; }

// Matches any part of a keyword, ignoring case, and lists a page once even if several of its
// entries match. The pages come in index order. An empty text is contained in every keyword, so it
// returns all indexed pages.
std::vector<const THelpTopic*> THelpPages::FindKeyword(const QString& text) const {
  std::vector<const THelpTopic*> found;
  const QString wanted = text.simplified();
  for (const THelpIndexEntry& entry : Index_)
    if (entry.Keyword.contains(wanted, Qt::CaseInsensitive) &&
        std::find(found.begin(), found.end(), entry.Page) == found.end())
      found.push_back(entry.Page);
  return found;
}

// The input is cut at everything that is not a letter, digit or underscore, so "cut-part, map"
// asks for "cut", "part" and "map". Input of punctuation alone leaves no words and finds nothing.
std::vector<const THelpTopic*> THelpPages::Search(const QString& words) const {
  static const QRegularExpression nonWord(QStringLiteral("[^\\w]+"),
                                          QRegularExpression::UseUnicodePropertiesOption);
  const QStringList wanted = words.split(nonWord, Qt::SkipEmptyParts);
  std::vector<const THelpTopic*> found;
  if (wanted.isEmpty()) return found;
  for (const THelpTopic* page : AllPages()) {
    // The contents page is left out because it repeats the titles of the other pages and would
    // match along with them.
    if (page == &HelpContentsPage()) continue;
    const QString& text = PageOf(*page).Text;
    // Every word must occur, in any order and also inside longer words, so "area" finds a page
    // that only says "areas".
    if (std::all_of(wanted.begin(), wanted.end(),
                    [&text](const QString& word) { return text.contains(word, Qt::CaseInsensitive); }))
      found.push_back(page);
  }
  return found;
}

}  // namespace zonemap

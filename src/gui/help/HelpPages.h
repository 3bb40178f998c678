#pragma once
// THelpPages: the help pages of one language folder, read once, with the index and the
// full-text search over them. A page whose file is not there yet is generated: it names
// the topic and says that its page is not written yet, so every topic opens something.
// The contents page and the page on using help are generated too unless the folder has
// its own.
//
// Page files are HTML in UTF-8 (or in the charset their meta tag names). A page's title
// is its <title>; its index entries are its title and the keywords of its
// <meta name="keywords" content="one; two"> tag, else (English only, the table is) those
// of the topic table.

#include <QString>
#include <QStringList>

#include <map>
#include <vector>

#include "help/HelpTopics.h"

namespace zonemap {

struct THelpIndexEntry {
  QString Keyword;
  const THelpTopic* Page;
};

class THelpPages {
public:
  THelpPages(QString folder, int helpLang);

  const QString& Folder() const { return Folder_; }
  int HelpLang() const { return HelpLang_; }

  // Every page the viewer shows: the contents page, the topics, the page on using help.
  static std::vector<const THelpTopic*> AllPages();

  QString PagePath(const THelpTopic& page) const;
  bool IsWritten(const THelpTopic& page) const;
  QString Html(const THelpTopic& page) const;
  QString Title(const THelpTopic& page) const;

  // Keyword and page pairs, sorted by keyword without regard to case, then by contents
  // order.
  const std::vector<THelpIndexEntry>& Index() const { return Index_; }
  // The pages with an index entry that contains text (no regard to case), each once.
  std::vector<const THelpTopic*> FindKeyword(const QString& text) const;
  // The pages whose title or text contain every word of words (no regard to case), in
  // contents order; none for no words.
  std::vector<const THelpTopic*> Search(const QString& words) const;

private:
  struct TPage {
    bool Written = false;
    QString Html;
    QString Title;
    QString Text;  // the title and the body as plain text, for the search
    QStringList Keywords;
  };
  const TPage& PageOf(const THelpTopic& page) const;
  void ReadPage(const THelpTopic& topic);

  QString Folder_;
  int HelpLang_;
  std::map<const THelpTopic*, TPage> Pages_;
  std::vector<THelpIndexEntry> Index_;
};

}  // namespace zonemap

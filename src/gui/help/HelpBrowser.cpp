/*
 * Serves the known help pages from THelpPages and leaves other resources to QTextBrowser.
 */
#include "help/HelpBrowser.h"

#include <QDir>
#include <QFileInfo>
#include <QTextDocument>

#include "help/HelpPages.h"
#include "help/HelpTopics.h"

namespace zonemap {

THelpBrowser::THelpBrowser(QWidget* parent) : QTextBrowser(parent) {
  // Web and mail addresses in a page go to the desktop; pages open here.
  setOpenExternalLinks(true);
}

QUrl THelpBrowser::PageUrl(const THelpTopic& page) const {
  return Pages_ ? QUrl::fromLocalFile(Pages_->PagePath(page)) : QUrl();
}

const THelpTopic* THelpBrowser::CurrentPage() const { return PageAt(source()); }

const THelpTopic* THelpBrowser::PageAt(const QUrl& url) const {
  if (!Pages_ || !url.isLocalFile()) return nullptr;
  // The folder has to match as well as the file name, so a page of the other language's folder is
  // not taken for one of these. Cleaning comes first: "/help/en/x/../a.html" counts as
  // "/help/en/a.html".
  const QFileInfo file(QDir::cleanPath(url.toLocalFile()));
  if (QDir::cleanPath(file.absolutePath()) != Pages_->Folder()) return nullptr;
  return FindHelpPage(file.fileName().toStdString());
}

QVariant THelpBrowser::loadResource(int type, const QUrl& name) {
  // Pictures and unknown pages fall through to the base class.
  if (type == QTextDocument::HtmlResource)
    if (const THelpTopic* page = PageAt(name)) return Pages_->Html(*page);
  return QTextBrowser::loadResource(type, name);
}

}  // namespace zonemap

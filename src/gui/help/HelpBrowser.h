#pragma once
// THelpBrowser: the text browser of the help window. Pages are addressed by their file
// URLs in the language folder, so links between pages, pictures beside them and the
// browser's own history work as for any file; a page the viewer knows is served from
// its THelpPages, which makes a page not written yet (or the generated contents) open
// like a written one.

#include <QTextBrowser>

namespace zonemap {

class THelpPages;
struct THelpTopic;

class THelpBrowser final : public QTextBrowser {
public:
  explicit THelpBrowser(QWidget* parent = nullptr);

  // The pages served; not owned, null serves files only.
  void SetPages(const THelpPages* pages) { Pages_ = pages; }

  QUrl PageUrl(const THelpTopic& page) const;
  // The known page shown, or null.
  const THelpTopic* CurrentPage() const;
  // The known page at a URL, or null.
  const THelpTopic* PageAt(const QUrl& url) const;

  QVariant loadResource(int type, const QUrl& name) override;

private:
  const THelpPages* Pages_ = nullptr;
};

}  // namespace zonemap

#pragma once
// TFileDrops: files dropped on the main window. An HTML page or a .zon project opens as
// File › Open opens it (the question to save the document first included); a picture
// dropped on the "Images" page starts New Map with that picture chosen. The HTML Source
// editor takes dropped text as its own, but a dropped file is never pasted into the
// page as its file:// address: it is opened as on the rest of the window.

#include <QObject>

#include <functional>
#include <string>

class QDropEvent;
class QWidget;

namespace zonemap {

class TFileDrops final : public QObject {
  Q_OBJECT

public:
  struct THooks {
    std::function<bool()> Busy;
    std::function<bool()> IsHtmlPage;
    // Opens a page or project; starts New Map with a picture.
    std::function<void(const std::string& file)> Open;
    std::function<void(const std::string& file)> NewMap;
  };

  // Watches window and the HTML Source editor's viewport.
  TFileDrops(QWidget& window, QWidget& editorViewport, THooks hooks);

  // A picture file by its extension (GIF, JPEG, PNG, WebP).
  static bool IsPictureFile(const std::string& file);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  // The local file a drag carries, or empty.
  static std::string DraggedFile(const QDropEvent& event);
  // Whether a drop of file here does anything.
  bool Takes(const std::string& file) const;

  THooks Hooks_;
};

}  // namespace zonemap

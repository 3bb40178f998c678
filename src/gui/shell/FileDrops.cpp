/*
 * Filters the drag events of the window and the editor's viewport, so that a dropped local file
 * opens or, if it is a picture, makes a new map. DraggedFile names the file and Takes decides
 * whether it is welcome; both run on enter, move and drop alike, and only a drop schedules the
 * hook call.
 */
#include "shell/FileDrops.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <utility>

#include "platform/QtText.h"

namespace zonemap {

TFileDrops::TFileDrops(QWidget& window, QWidget& editorViewport, THooks hooks)
    : QObject(&window), Hooks_(std::move(hooks)) {
  window.setAcceptDrops(true);
  window.installEventFilter(this);
  // The viewport gets drag events of its own, which a filter on the window alone would not see.
  editorViewport.installEventFilter(this);
}

bool TFileDrops::IsPictureFile(const std::string& file) {
  // Only the last suffix counts, in either case: plan.old.PNG is a picture.
  const QString suffix = QFileInfo(FileNameToQString(file)).suffix().toLower();
  return suffix == QLatin1String("gif") || suffix == QLatin1String("jpg") ||
         suffix == QLatin1String("jpeg") || suffix == QLatin1String("png") ||
         suffix == QLatin1String("webp");
}

std::string TFileDrops::DraggedFile(const QDropEvent& event) {
  const QMimeData* data = event.mimeData();
  if (!data || !data->hasUrls()) return {};
  // The first local file wins; further files in the same drag are ignored.
  for (const QUrl& url : data->urls())
    if (url.isLocalFile()) return FileNameFromQString(url.toLocalFile());
  return {};
}

bool TFileDrops::Takes(const std::string& file) const {
  if (file.empty() || Hooks_.Busy()) return false;
  // A picture makes a map only where the maps are.
  return !IsPictureFile(file) || !Hooks_.IsHtmlPage();
}

bool TFileDrops::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
    return QObject::eventFilter(watched, event);
  // Qt's enter and move events derive from QDropEvent, so one cast serves all three types.
  auto& drop = static_cast<QDropEvent&>(*event);
  const std::string file = DraggedFile(drop);
  if (file.empty()) {
    // Text dragged into the editor stays the editor's.
    if (drop.mimeData() && drop.mimeData()->hasUrls()) {
      drop.ignore();
      return true;
    }
    return QObject::eventFilter(watched, event);
  }
  if (!Takes(file)) {
    drop.ignore();
    return true;
  }
  // A copy is reported even if a move was proposed, so the source has no reason to remove its
  // file.
  drop.setDropAction(Qt::CopyAction);
  drop.accept();
  if (type == QEvent::Drop) {
    // The dragging program waits for the drop to end; the file opens after it.
    const bool picture = IsPictureFile(file);
    // Busy is asked again because the state may have changed since the drop; with this as context
    // the call is dropped if the object goes first.
    QTimer::singleShot(0, this, [this, file, picture] {
      if (Hooks_.Busy()) return;
      if (picture)
        Hooks_.NewMap(file);
      else
        Hooks_.Open(file);
    });
  }
  return true;
}

}  // namespace zonemap

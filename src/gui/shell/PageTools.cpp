/*
 * Adds the SVG export, the browser preview and the page check to menus it is handed, and carries
 * the commands out. The constructor finds the place of the new items and connects them; the
 * enabled state of the export is brought up to date just before the File menu opens. Export and
 * preview do nothing while the document is busy, and a failed write ends in an error message. The
 * preview writes a numbered copy into a temporary folder that is made on first use and kept as
 * long as this object.
 */
#include "shell/PageTools.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QTemporaryDir>

#include "dialogs/CheckPage.h"
#include "document/Doc.h"
#include "document/DocFiles.h"
#include "document/SavedPage.h"
#include "document/SvgExport.h"
#include "model/Map.h"
#include "platform/FileError.h"
#include "platform/MessageUi.h"
#include "platform/Platform.h"
#include "platform/QtDesktopShell.h"
#include "platform/QtText.h"
#include "platform/SafeFile.h"
#include "shell/State.h"
#include "shell/Utils.h"
#include "shell/ZonMain.h"

namespace zonemap {

TPageTools::TPageTools(TA& window, QMenu& file, QAction& after, QMenu& area)
    : QObject(&window), Window_(window), DesktopShell_(std::make_unique<TQtDesktopShell>()) {
  Shell_ = DesktopShell_.get();
  Check_ = new TACheck(window);

  // After "&Cut Map": the page as others get it.
  const QList<QAction*> items = file.actions();
  const int at = static_cast<int>(items.indexOf(&after));
  // The item that follows "after", or null if "after" is the last one or not in the menu; Qt then
  // appends. Both insertions below use it, so Export comes first and Preview behind it.
  QAction* before = at >= 0 && at + 1 < items.size() ? items[at + 1] : nullptr;
  auto* exportMenu = new QMenu(QStringLiteral("&Export"), &file);
  exportMenu->setObjectName(QStringLiteral("ExportMenu"));
  file.insertMenu(before, exportMenu);
  ExportSvgItem_ = exportMenu->addAction(QStringLiteral("Responsive &SVG Map..."));
  ExportSvgItem_->setObjectName(QStringLiteral("ExportSvgItem"));
  ExportSvgItem_->setStatusTip(QStringLiteral("Writes the current map as a picture that scales with the page"));
  PreviewItem_ = new QAction(QStringLiteral("Pre&view in Browser"), &file);
  PreviewItem_->setObjectName(QStringLiteral("PreviewItem"));
  PreviewItem_->setStatusTip(QStringLiteral("Shows the page with its unsaved changes in the browser"));
  PreviewItem_->setShortcut(QKeySequence(Qt::Key_F9));
  file.insertAction(before, PreviewItem_);

  area.addSeparator();
  CheckPageItem_ = area.addAction(QStringLiteral("Check &Page"));
  CheckPageItem_->setObjectName(QStringLiteral("CheckPageItem"));
  CheckPageItem_->setStatusTip(QStringLiteral("Lists the faults of the page's image maps"));
  CheckPageItem_->setShortcut(QKeySequence(Qt::Key_F7));

  // The shortcuts work wherever the main window has the focus.
  for (QAction* item : {PreviewItem_, CheckPageItem_}) window.addAction(item);
  connect(ExportSvgItem_, &QAction::triggered, this, &TPageTools::ExportSvgClick);
  connect(PreviewItem_, &QAction::triggered, this, &TPageTools::PreviewClick);
  connect(CheckPageItem_, &QAction::triggered, this, &TPageTools::CheckPageClick);
  connect(&file, &QMenu::aboutToShow, this, &TPageTools::UpdateItems);

  // The default chooser, in a field that can be replaced. No value means cancelled.
  SvgDialog = [this](const std::string& folder, const std::string& name) -> std::optional<std::string> {
    const QString chosen = QFileDialog::getSaveFileName(
        &Window_, QStringLiteral("Export Responsive SVG Map"),
        FileNameToQString(folder + name), QStringLiteral("SVG pictures (*.svg);;All files (*)"));
    if (chosen.isEmpty()) return std::nullopt;
    std::string file = FileNameFromQString(chosen);
    // The search for a dot starts behind the last slash, so a dot in a folder name does not count:
    // "/maps.v2/europe" becomes "/maps.v2/europe.svg". Without a slash, rfind gives npos, and npos
    // + 1 is 0, the start of the name.
    if (file.find('.', file.rfind('/') + 1) == std::string::npos) file += ".svg";
    return file;
  };
}

// Defined here, where the types held by the unique pointers are complete; the header only declares
// them.
TPageTools::~TPageTools() = default;

void TPageTools::SetShell(TShell* shell) { Shell_ = shell ? shell : DesktopShell_.get(); }

std::string TPageTools::PreviewFolder() const {
  return Previews_ ? FileNameFromQString(Previews_->path()) + "/" : std::string();
}

void TPageTools::UpdateItems() { ExportSvgItem_->setEnabled(Window_.CurrentMap() != nullptr); }

void TPageTools::CheckPageClick() { Check_->CheckAndShow(); }

void TPageTools::ExportSvgClick() {
  TDoc* doc = Window_.Document();
  TMap* map = Window_.CurrentMap();
  if (!doc || doc->Busy() || !map) return;
  const std::optional<std::string> chosen = SvgDialog(State().HtmlDir, map->Name() + ".svg");
  if (!chosen || chosen->empty()) return;
  try {
    ExportMapSvg(*map, *chosen);
  } catch (const EFileError& error) {
    ShowFileError(error);
  }
}

void TPageTools::PreviewClick() {
  TDoc* doc = Window_.Document();
  if (!doc || doc->Busy()) return;
  const std::string page = PageWithBase(SavedPageText(*doc), State().HtmlDir);
  // QTemporaryDir removes its folder when it is destroyed, so it is a member: a local one would
  // take the page away while the browser still loads it.
  if (!Previews_) Previews_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/zonemap-preview-XXXXXX"));
  std::string stem = doc->FileName() == NoName ? std::string("untitled") : FileStem(doc->FileName());
  // The counter gives a new name to each preview, so an earlier one is not overwritten: an unnamed
  // document gives untitled-preview-1.html, then untitled-preview-2.html.
  const std::string file = PreviewFolder() + stem + "-preview-" + std::to_string(++PreviewCount_) + ".html";
  try {
    // A folder that could not be made is reported the same way as a failed write.
    if (!Previews_->isValid()) throw EFileError(file, "no temporary folder");
    WriteFileSafely(file, page);
  } catch (const EFileError& error) {
    ShowFileError(error);
    return;
  }
  if (!Shell_->Open(file)) {
    TMessageRequest request;
    request.Text = "No browser could be started for the page \"" + file + "\"";
    request.Kind = TMsgKind::Error;
    request.Buttons = mbOK;
    Platform().Messages->Show(request);
  }
}

}  // namespace zonemap

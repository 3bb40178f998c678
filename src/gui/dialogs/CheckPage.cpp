/*
 * Runs the page checker over the text SavedPageText gives for the document and leads each finding
 * back to a place the user can work on. CheckAndShow keeps the findings in Findings_ and stores in
 * each row the index of its finding, which is how ListDoubleClick gets from a row to its data. It
 * then looks up the map by the block's name and the area by its count within the block, and falls
 * back to the line in the page source. Either way may first have to change the main window's page,
 * and the jump is dropped when that change does not go through.
 */
#include "dialogs/CheckPage.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "document/Doc.h"
#include "document/SavedPage.h"
#include "help/Help.h"
#include "model/Area.h"
#include "model/Layer.h"
#include "model/Map.h"
#include "platform/QtText.h"
#include "shell/ImagesPage.h"
#include "shell/State.h"
#include "shell/ZonMain.h"
#include "source/SourcePage.h"
#include "source/UserPageChange.h"
#include "text/TextHelpers.h"

namespace zonemap {

namespace {

// Gives the first map whose name matches under SameText, or null.
TMap* MapNamed(const TDoc& doc, const std::string& name) {
  // The cast relies on a document having only maps as children.
  for (int i = 0; i < doc.ChildCount(); ++i)
    if (SameText(doc.ChildAt(i)->Name(), name)) return static_cast<TMap*>(doc.ChildAt(i));
  return nullptr;
}

// The index-th area the map writes into its block: those of the exportable layers.
TArea* ExportedArea(const TMap& map, int index) {
  // The index counts on through the exportable layers and passes over the others. With layers of
  // 3, 2 and 4 areas, the second not exportable, index 4 becomes 1 after the first layer and gives
  // the second area of the third. An index past the end gives null.
  for (int l = 0; l < map.ChildCount(); ++l) {
    const TLayer& layer = *map.LayerAt(l);
    if (!layer.Exportable()) continue;
    if (index < layer.ChildCount()) return layer.AreaAt(index);
    index -= layer.ChildCount();
  }
  return nullptr;
}

}  // namespace

TACheck::TACheck(TA& window) : QDialog(&window), Window_(window) {
  setObjectName(QStringLiteral("CheckPageForm"));
  setWindowTitle(QStringLiteral("Check Page"));
  // The main window stays usable while the list is open, so the document may have changed since
  // the check; maps and areas are therefore looked up at the double click and not kept as
  // pointers.
  setModal(false);
  resize(640, 300);

  List_ = new QTreeWidget(this);
  List_->setObjectName(QStringLiteral("FindingList"));
  List_->setHeaderLabels({QStringLiteral("Line"), QStringLiteral("Severity"), QStringLiteral("Code"),
                          QStringLiteral("Finding")});
  List_->setRootIsDecorated(false);
  List_->setUniformRowHeights(true);
  List_->setAllColumnsShowFocus(true);
  List_->header()->setStretchLastSection(true);
  connect(List_, &QTreeWidget::itemDoubleClicked, this,
          [this](QTreeWidgetItem* item) { ListDoubleClick(item); });
  // Enter on a row does what a double click does.
  connect(List_, &QTreeWidget::itemActivated, this,
          [this](QTreeWidgetItem* item) { ListDoubleClick(item); });

  Summary_ = new QLabel(this);
  Summary_->setObjectName(QStringLiteral("Summary"));

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* again = buttons->addButton(QStringLiteral("Check &Again"), QDialogButtonBox::ActionRole);
  again->setObjectName(QStringLiteral("CheckAgain"));
  QPushButton* close = buttons->addButton(QStringLiteral("&Close"), QDialogButtonBox::RejectRole);
  close->setObjectName(QStringLiteral("Close"));
  QPushButton* help = buttons->addButton(QStringLiteral("&Help"), QDialogButtonBox::HelpRole);
  help->setObjectName(QStringLiteral("Help"));
  connect(again, &QPushButton::clicked, this, [this] { CheckAndShow(); });
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  connect(help, &QPushButton::clicked, this, [] { ShowHelpTopic(HelpTopic); });
  InstallHelpKey(this, HelpTopic);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(List_, 1);
  layout->addWidget(Summary_);
  layout->addWidget(buttons);
}

void TACheck::CheckAndShow() {
  TDoc* doc = Window_.Document();
  // Leaves before anything is touched: the former list stays, and a closed window stays closed.
  if (!doc || doc->Busy()) return;
  Findings_ = CheckPageText(SavedPageText(*doc), FilesBeside(State().HtmlDir));

  List_->clear();
  int errors = 0;
  for (std::size_t i = 0; i < Findings_.size(); ++i) {
    const TPageFinding& finding = Findings_[i];
    const bool error = CheckCodeSeverity(finding.Code) == TCheckSeverity::Error;
    errors += error ? 1 : 0;
    auto* item = new QTreeWidgetItem(
        List_, {QString::number(finding.Line), error ? QStringLiteral("error") : QStringLiteral("warning"),
                ToQString(CheckCodeName(finding.Code)), ToQString(finding.Text)});
    // Holds as long as the list and Findings_ are replaced together, as they are here.
    item->setData(0, Qt::UserRole, static_cast<int>(i));
  }
  // The fourth column, the text, is left out because it stretches over the rest of the width.
  for (int c = 0; c < 3; ++c) List_->resizeColumnToContents(c);
  // Whatever is not an error counts as a warning: 5 findings with 2 errors give 3 warnings.
  const int warnings = static_cast<int>(Findings_.size()) - errors;
  Summary_->setText(Findings_.empty()
                        ? QStringLiteral("No faults found.")
                        : QStringLiteral("%1 error(s), %2 warning(s). Double-click a finding to select its area.")
                              .arg(errors)
                              .arg(warnings));
  // The window may be open already behind another one, where show alone would change nothing.
  show();
  raise();
  activateWindow();
}

void TACheck::ListDoubleClick(QTreeWidgetItem* item) {
  TDoc* doc = Window_.Document();
  if (!item || !doc || doc->Busy()) return;
  const int index = item->data(0, Qt::UserRole).toInt();
  if (index < 0 || index >= static_cast<int>(Findings_.size())) return;
  const TPageFinding& finding = Findings_[static_cast<std::size_t>(index)];
  // A block after the first of its name belongs to no map of the document.
  TMap* map = finding.FirstBlock ? MapNamed(*doc, finding.MapName) : nullptr;
  if (!map) {
    ShowSourceLine(finding.Line);
    return;
  }
  // The map and its area are shown on the "Images" page.
  if (Window_.IsHtmlPage() && !Window_.PageChange().Pick(Window_.Page().indexOf(&Window_.ImagesPage())))
    return;
  // A negative index, or one past the exported areas, gives no area; the map itself is then made
  // active.
  TArea* area = finding.AreaIndex >= 0 ? ExportedArea(*map, finding.AreaIndex) : nullptr;
  if (!area) {
    map->SetActive(true);
  } else if (area->Layer().Editable()) {
    area->SetActive(true);
  } else {
    // An area of a locked layer is not selected; its layer is, as the Object List does.
    area->Layer().SetActive(true);
  }
}

void TACheck::ShowSourceLine(int line) {
  // Leaving the "Images" page writes the maps' tags into the editor: it then holds the
  // page that was checked, line for line.
  if (!Window_.IsHtmlPage() && !Window_.PageChange().Pick(Window_.Page().indexOf(&Window_.SourcePage())))
    return;
  QPlainTextEdit& editor = Window_.SourcePage().Editor();
  const QTextBlock block = editor.document()->findBlockByNumber(line - 1);
  if (!block.isValid()) return;
  // The cursor is set first, because centerCursor scrolls to where it stands.
  editor.setTextCursor(QTextCursor(block));
  editor.centerCursor();
  editor.setFocus();
}

}  // namespace zonemap

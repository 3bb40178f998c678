/*
 * Edits two lists of line positions, horizontal and vertical, directly in the map while the dialog
 * is open. ShowFor picks the map's cutlines or guidelines by IsCut_, copies both lists into the
 * backups and runs the dialog; the button handlers change a list and then fill its grid again from
 * it. OK stores the look and the checks, Cancel copies the backups over the lists, and the close
 * box keeps the changed lines but stores no settings. All three end in done, which lets go of the
 * map. Quiet_ is set while the code itself moves a grid's current row, so that the edit field is
 * not overwritten.
 */
#include "dialogs/LinesSetup.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "dialogs/DialogButtons.h"
#include "dialogs/DialogFrame.h"
#include "dialogs/LookCombo.h"
#include "dialogs/LookExample.h"
#include "document/DocLink.h"
#include "document/EditLog.h"
#include "help/Help.h"
#include "help/HelpTopics.h"
#include "model/Lines.h"
#include "model/Map.h"
#include "platform/QtText.h"
#include "shell/State.h"
#include "shell/Utils.h"

namespace zonemap {

TALinesSetup::TALinesSetup(bool isCut, const QString& caption, int clientWidth,
                           int clientHeight, QWidget* parent)
    : QDialog(parent), IsCut_(isCut) {
  setWindowTitle(caption);
  FixDialogFrame(*this, clientWidth, clientHeight, true);

  PageControl_ = new QTabWidget(this);
  PageControl_->setObjectName(QStringLiteral("PageControl"));
  BuildLinesPage(Horz_, "H", QStringLiteral("Horizontal"));
  BuildLinesPage(Vert_, "V", QStringLiteral("Vertical"));
  BuildSettingsPage();
  // Goes by tab index, so the pages have to be built in this order: 0 is "Horizontal" and 1 is
  // "Vertical". "Settings" has no line buttons to update.
  connect(PageControl_, &QTabWidget::currentChanged, this, [this](int index) {
    if (index == 0) EnableButtons(Horz_);
    if (index == 1) EnableButtons(Vert_);
  });

  // Neither button closes the dialog by itself; their handlers do.
  const TDialogButtons buttons = MakeDialogButtons(*this, htLinesSetup);
  OkButton_ = buttons.Ok;
  CancelButton_ = buttons.Cancel;
  HelpButton_ = buttons.Help;
  connect(OkButton_, &QPushButton::clicked, this, &TALinesSetup::OkButtonClick);
  connect(CancelButton_, &QPushButton::clicked, this, &TALinesSetup::CancelButtonClick);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(PageControl_, 1);
  layout->addLayout(buttons.Row);

  CentreOnScreen(*this);
}

TALinesSetup::~TALinesSetup() = default;

void TALinesSetup::BuildLinesPage(TLinesPage& page, const char* suffix, const QString& caption) {
  const QString s = QString::fromLatin1(suffix);
  page.Page = new QWidget;
  page.Page->setObjectName(caption);
  page.Edit = new QLineEdit(page.Page);
  page.Edit->setObjectName(QStringLiteral("Edit") + s);
  // There is one row even without lines; ShowLines keeps it that way.
  page.Grid = new QTableWidget(1, 1, page.Page);
  page.Grid->setObjectName(QStringLiteral("Grid") + s);
  page.Grid->horizontalHeader()->hide();
  page.Grid->verticalHeader()->hide();
  page.Grid->horizontalHeader()->setStretchLastSection(true);
  page.Grid->verticalHeader()->setMinimumSectionSize(15);
  page.Grid->verticalHeader()->setDefaultSectionSize(15);
  page.Grid->setShowGrid(false);
  page.Grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  page.Grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  page.Grid->setSelectionMode(QAbstractItemView::SingleSelection);
  page.Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  page.Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Tab then leaves the grid for the next control instead of walking through the rows.
  page.Grid->setTabKeyNavigation(false);

  const auto button = [&](const char* name, const char* text) {
    auto* b = new QPushButton(QString::fromLatin1(text), page.Page);
    // "Add" with the suffix "H" gives "AddHButton".
    b->setObjectName(QString::fromLatin1(name) + s + QStringLiteral("Button"));
    return b;
  };
  page.AddButton = button("Add", "&Add");
  page.MoveButton = button("Move", "&Move");
  page.DeleteButton = button("Delete", "&Delete");
  page.ClearButton = button("Clear", "&Clear");

  auto* grid = new QGridLayout(page.Page);
  grid->addWidget(page.Edit, 0, 0);
  grid->addWidget(page.Grid, 1, 0, 5, 1);
  grid->addWidget(page.AddButton, 0, 1);
  grid->addWidget(page.MoveButton, 1, 1);
  grid->addWidget(page.DeleteButton, 2, 1);
  grid->addWidget(page.ClearButton, 3, 1);
  // The grid spans rows 1 to 5 beside the buttons; the empty row 5 takes the spare height, so that
  // the buttons stay together at the top.
  grid->setRowStretch(5, 1);
  PageControl_->addTab(page.Page, caption);

  // The handlers below keep this pointer, so the page has to live as long as the dialog, as Horz_
  // and Vert_ do.
  TLinesPage* p = &page;
  connect(page.Edit, &QLineEdit::textChanged, this, [this, p] { EnableButtons(*p); });
  connect(page.Grid, &QTableWidget::currentCellChanged, this,
          [this, p](int row) { if (!Quiet_) RowSelected(*p, row); });
  // A click on the row that is current already changes no current cell, so it needs its own signal
  // to bring the position back into the edit. Quiet_ need not be asked, since a click comes from
  // the user.
  connect(page.Grid, &QTableWidget::cellClicked, this,
          [this, p](int row) { RowSelected(*p, row); });
  connect(page.AddButton, &QPushButton::clicked, this, [this, p] { AddClick(*p); });
  connect(page.MoveButton, &QPushButton::clicked, this, [this, p] { MoveClick(*p); });
  connect(page.DeleteButton, &QPushButton::clicked, this, [this, p] { DeleteClick(*p); });
  connect(page.ClearButton, &QPushButton::clicked, this, [this, p] { ClearClick(*p); });
}

void TALinesSetup::BuildSettingsPage() {
  Settings_ = new QWidget;
  Settings_->setObjectName(QStringLiteral("Settings"));
  LineExample_ = new TLookExample(TLookExample::TKind::Outline, 113, 33, Settings_);
  LineExample_->setObjectName(QStringLiteral("LineExample"));
  LineColor_ = TLookCombo::Colors(Settings_);
  LineColor_->setObjectName(QStringLiteral("LineColor"));
  LineStyle_ = TLookCombo::PenStyles(Settings_);
  LineStyle_->setObjectName(QStringLiteral("LineStyle"));
  LineExample_->Follow(*LineColor_, *LineStyle_);

  auto* look = new QGridLayout;
  look->addWidget(new QLabel(QStringLiteral("Example"), Settings_), 0, 0);
  look->addWidget(LineExample_, 0, 1);
  look->addWidget(new QLabel(QStringLiteral("Color"), Settings_), 1, 0);
  look->addWidget(LineColor_, 1, 1);
  look->addWidget(new QLabel(QStringLiteral("Style"), Settings_), 2, 0);
  look->addWidget(LineStyle_, 2, 1);
  // Left empty here; the derived dialogs put their check boxes in from their own constructors.
  SettingsChecks_ = new QVBoxLayout;
  auto* layout = new QVBoxLayout(Settings_);
  layout->addLayout(look);
  layout->addLayout(SettingsChecks_);
  layout->addStretch(1);
  PageControl_->addTab(Settings_, QStringLiteral("Settings"));
}

// Runs the dialog on one map, which has to outlive the call. False does not mean that the lines
// are unchanged, because the close box gives false as well.
bool TALinesSetup::ShowFor(TMap& map) {
  TargetMap_ = &map;
  Horz_.Lines = IsCut_ ? &map.CutH() : &map.GuideH();
  Vert_.Lines = IsCut_ ? &map.CutV() : &map.GuideV();
  // The handlers work on the map's own lists, so the copies must be taken before exec for Cancel
  // to have something to restore.
  BackupH_.Assign(*Horz_.Lines);
  BackupV_.Assign(*Vert_.Lines);

  for (TLinesPage* page : {&Horz_, &Vert_}) {
    ShowLines(*page);
    // Removes text left from an earlier run; ShowLines does not touch the edit.
    page->Edit->clear();
  }
  const TState& state = State();
  LineColor_->SetName(ColorToName(IsCut_ ? state.CutlineColor : state.GuideColor, "Blue"));
  LineStyle_->SetName(PenStyleToName(IsCut_ ? state.CutlineStyle : state.GuideStyle, "Solid"));
  // Called at each opening and not from the constructor, where the derived class's override could
  // not be reached yet.
  LoadChecks();
  // Clearing an edit that was empty already sends no textChanged, so the buttons are set here for
  // the new lists.
  EnableButtons(Horz_);
  EnableButtons(Vert_);

  // What the dialog does to the lines until it closes is one step; a cancel leaves none.
  TEditStep step(map.Doc().EditLog(), IsCut_ ? "Cutlines Setup" : "Guidelines Setup", map,
                 TEditScope::Own);
  return exec() == QDialog::Accepted;
}

// The way out for OK, Cancel and the close box alike.
void TALinesSetup::done(int result) {
  QDialog::done(result);
  TMap* map = TargetMap_;
  // With the pointers null, a button handler that still runs finds no list and returns. The map is
  // kept in a local for the redraw, which comes last so that it shows restored lines after a
  // cancel and the new look after OK.
  TargetMap_ = nullptr;
  Horz_.Lines = nullptr;
  Vert_.Lines = nullptr;
  if (map) map->Redraw();
}

void TALinesSetup::keyPressEvent(QKeyEvent* event) {
  // Escape is the "&Cancel" button, which brings the lines back; only the close box
  // leaves them as they are.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    CancelButton_->click();
    return;
  }
  QDialog::keyPressEvent(event);
}

void TALinesSetup::ShowLines(TLinesPage& page) {
  const int count = page.Lines ? page.Lines->Count() : 0;
  // Read before the row count changes, as removing rows can move the current one.
  const int row = page.Grid->currentRow();
  // Changing the rows moves the current cell, and RowSelected would then replace the typed text
  // and take the focus.
  Quiet_ = true;
  page.Grid->setRowCount(std::max(count, 1));
  // Without lines the one row gets an empty item, so that code asking for the item of row 0 finds
  // one.
  if (count == 0) page.Grid->setItem(0, 0, new QTableWidgetItem);
  for (int i = 0; i < count; ++i)
    page.Grid->setItem(i, 0, new QTableWidgetItem(QString::number(page.Lines->Position(i))));
  // Keeps the selection at the same height: after deleting the last of 5 lines, row 4 becomes 3.
  // No current row (-1) becomes row 0, and since there is at least one row the upper bound is
  // never below 0.
  page.Grid->setCurrentCell(std::clamp(row, 0, page.Grid->rowCount() - 1), 0);
  Quiet_ = false;
}

// Selects a row without copying its position into the edit, so what the user typed stays.
void TALinesSetup::SelectRow(TLinesPage& page, int row) {
  if (row < 0 || row >= page.Grid->rowCount()) return;
  Quiet_ = true;
  page.Grid->setCurrentCell(row, 0);
  page.Grid->scrollToItem(page.Grid->item(row, 0));
  Quiet_ = false;
}

// Looks only at whether there are lines and text; whether the text is a number is found out at the
// click. With lines and an empty edit, Delete and Clear are on while Move and Add are off.
void TALinesSetup::EnableButtons(TLinesPage& page) {
  const bool lines = page.Lines && page.Lines->Count() > 0;
  const bool text = !page.Edit->text().isEmpty();
  page.DeleteButton->setEnabled(lines);
  page.ClearButton->setEnabled(lines);
  page.MoveButton->setEnabled(lines && text);
  page.AddButton->setEnabled(text);
}

bool TALinesSetup::Showing() const {
  return IsCut_ ? State().CutlinesVisible : State().GuidesVisible;
}

void TALinesSetup::RowSelected(TLinesPage& page, int row) {
  const QTableWidgetItem* cell = row >= 0 ? page.Grid->item(row, 0) : nullptr;
  // No row, or the empty row of an empty list, clears the edit. A changed text also updates the
  // buttons through textChanged.
  page.Edit->setText(cell ? cell->text() : QString());
  page.Edit->setFocus(Qt::OtherFocusReason);
}

void TALinesSetup::AddClick(TLinesPage& page) {
  if (!page.Lines) return;
  int position = 0;
  // Text that is no integer changes no line and stays in the edit to be corrected.
  if (CheckInteger(ToBytes(page.Edit->text()), position)) {
    // A position held already is not added twice; its row is selected all the same.
    page.Lines->AddItem(TLines::NewLine(position));
    ShowLines(page);
    // The row is searched for by position, because AddItem decides where a line goes and whether
    // it is taken.
    for (int i = 0; i < page.Lines->Count(); ++i)
      if (page.Lines->Position(i) == position) SelectRow(page, i);
    // A new line only has to be drawn in addition, and only when such lines show; moving or
    // deleting one also has to remove the old line, so those handlers redraw the map.
    if (Showing()) page.Lines->DrawAll();
  }
  page.Edit->setFocus(Qt::OtherFocusReason);
  EnableButtons(page);
  // Until the edit changes, so that one click adds one line.
  page.AddButton->setEnabled(false);
  page.MoveButton->setEnabled(false);
}

void TALinesSetup::MoveClick(TLinesPage& page) {
  if (!page.Lines) return;
  int position = 0;
  const int row = page.Grid->currentRow();
  // The row is checked against the list and not the grid, whose single row in an empty list stands
  // for no line.
  if (CheckInteger(ToBytes(page.Edit->text()), position) && row >= 0 &&
      row < page.Lines->Count()) {
    page.Lines->DeleteItem(row);
    // Onto a position held already, the two lines become one.
    page.Lines->AddItem(TLines::NewLine(position));
    ShowLines(page);
    // The moved line stays the selected one, so that a second move moves it again.
    for (int i = 0; i < page.Lines->Count(); ++i)
      if (page.Lines->Position(i) == position) SelectRow(page, i);
    if (TargetMap_) TargetMap_->Redraw();
  }
  page.Edit->setFocus(Qt::OtherFocusReason);
  // Move is not switched off as it is after Add, so the same line can be moved again at once.
  EnableButtons(page);
}

void TALinesSetup::DeleteClick(TLinesPage& page) {
  if (!page.Lines) return;
  const int row = page.Grid->currentRow();
  if (row < 0 || row >= page.Lines->Count()) return;
  // Grid rows follow the order of the list, so the row number is also the index of the line.
  page.Lines->DeleteItem(row);
  ShowLines(page);
  // While lines remain, the edit keeps its text, even when that is the position just deleted.
  if (page.Lines->Count() == 0) page.Edit->clear();
  page.Edit->setFocus(Qt::OtherFocusReason);
  if (TargetMap_) TargetMap_->Redraw();
  EnableButtons(page);
  // Has to follow EnableButtons, which turns both on again when text and lines are left.
  page.AddButton->setEnabled(false);
  page.MoveButton->setEnabled(false);
}

void TALinesSetup::ClearClick(TLinesPage& page) {
  if (!page.Lines) return;
  page.Lines->ClearItems();
  ShowLines(page);
  page.Edit->clear();
  page.Edit->setFocus(Qt::OtherFocusReason);
  if (TargetMap_) TargetMap_->Redraw();
  // Neither lines nor text are left, so all four buttons go off.
  EnableButtons(page);
}

void TALinesSetup::OkButtonClick() {
  TState& state = State();
  // Look and checks are read only here, so a cancel has none of them to take back.
  const TColor color = ColorFromName(LineColor_->Name(), 0xFF0000);
  const int style = PenStyleFromName(LineStyle_->Name(), 0);
  // The look is kept in State() and not in the map, with separate values for cutlines and
  // guidelines.
  if (IsCut_) {
    state.CutlineColor = color;
    state.CutlineStyle = style;
  } else {
    state.GuideColor = color;
    state.GuideStyle = style;
  }
  // The checks and the modified mark come before done: it redraws the map, which should see the
  // new settings, and it clears TargetMap_.
  TakeChecks();
  if (TargetMap_) TargetMap_->Doc().SetModified(true);
  done(QDialog::Accepted);
}

void TALinesSetup::CancelButtonClick() {
  // Both lists are put back whole, whichever tab is open, and before done clears the pointers to
  // them.
  if (Horz_.Lines) Horz_.Lines->Assign(BackupH_);
  if (Vert_.Lines) Vert_.Lines->Assign(BackupV_);
  done(QDialog::Rejected);
}

}  // namespace zonemap

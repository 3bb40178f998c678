/*
 * Builds the Find window or, with extra widgets, the Replace window, and turns its fields into a
 * TSearchOptions. It does no searching: a click runs the matching On... handler, and Options reads
 * the fields as they stand at that moment. The replace widgets stay null in a Find window, so code
 * that uses them outside the replace branch has to test them first.
 */
#include "source/SearchDialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zonemap {

namespace {

QPushButton* Button(QWidget* parent, const char* name, const char* caption) {
  auto* button = new QPushButton(QLatin1String(caption), parent);
  button->setObjectName(QLatin1String(name));
  // Push buttons in a QDialog are auto-default unless told otherwise, and one with the focus would
  // then take over Enter from Find Next.
  button->setAutoDefault(false);
  return button;
}

// A button's handler, when the page gave one.
void Run(const std::function<void()>& handler) {
  if (handler) handler();
}

}  // namespace

TASearchDialog::TASearchDialog(TKind kind, QWidget* parent) : QDialog(parent), Kind_(kind) {
  const bool replace = kind == TKind::Replace;
  setObjectName(replace ? QStringLiteral("ReplaceDialog") : QStringLiteral("FindDialog"));
  setWindowTitle(replace ? QStringLiteral("Replace") : QStringLiteral("Find"));
  setModal(false);

  FindEdit_ = new QLineEdit(this);
  FindEdit_->setObjectName(QStringLiteral("FindEdit"));
  auto* findLabel = new QLabel(QStringLiteral("Fi&nd what:"), this);
  findLabel->setBuddy(FindEdit_);
  WholeWordBox_ = new QCheckBox(QStringLiteral("Match &whole word only"), this);
  WholeWordBox_->setObjectName(QStringLiteral("WholeWordBox"));
  MatchCaseBox_ = new QCheckBox(QStringLiteral("Match &case"), this);
  MatchCaseBox_->setObjectName(QStringLiteral("MatchCaseBox"));
  FindNextButton_ = Button(this, "FindNextButton", "&Find Next");
  FindNextButton_->setDefault(true);
  CancelButton_ = Button(this, "CancelButton", "Cancel");

  auto* grid = new QGridLayout(this);
  grid->addWidget(findLabel, 0, 0);
  grid->addWidget(FindEdit_, 0, 1);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(FindNextButton_);
  // The next free grid row. Find puts the check boxes in rows 1 and 2, the stretch in 3 and spans
  // the buttons over 4 rows; Replace has one row more throughout.
  int row = 1;
  if (replace) {
    ReplaceEdit_ = new QLineEdit(this);
    ReplaceEdit_->setObjectName(QStringLiteral("ReplaceEdit"));
    auto* replaceLabel = new QLabel(QStringLiteral("Re&place with:"), this);
    replaceLabel->setBuddy(ReplaceEdit_);
    grid->addWidget(replaceLabel, row, 0);
    grid->addWidget(ReplaceEdit_, row, 1);
    ++row;
    ReplaceButton_ = Button(this, "ReplaceButton", "&Replace");
    ReplaceAllButton_ = Button(this, "ReplaceAllButton", "Replace &All");
    buttons->addWidget(ReplaceButton_);
    buttons->addWidget(ReplaceAllButton_);
    // The lambda reads OnReplace at the click, so the handler may be set or changed after
    // construction.
    connect(ReplaceButton_, &QPushButton::clicked, this, [this] { Run(OnReplace); });
    connect(ReplaceAllButton_, &QPushButton::clicked, this, [this] { Run(OnReplaceAll); });
  }
  buttons->addWidget(CancelButton_);
  buttons->addStretch(1);
  grid->addWidget(WholeWordBox_, row, 0, 1, 2);
  grid->addWidget(MatchCaseBox_, row + 1, 0, 1, 2);
  grid->setRowStretch(row + 2, 1);
  grid->addLayout(buttons, 0, 2, row + 3, 1);

  // Tab goes the way the eye reads: the fields, the check boxes, then the buttons.
  QWidget* order[] = {FindEdit_,       ReplaceEdit_,      WholeWordBox_, MatchCaseBox_,
                      FindNextButton_, ReplaceButton_,    ReplaceAllButton_, CancelButton_};
  QWidget* previous = nullptr;
  for (QWidget* widget : order) {
    // A missing widget is skipped without touching previous, so in a Find window FindEdit_ links
    // straight to WholeWordBox_.
    if (!widget) continue;
    if (previous) setTabOrder(previous, widget);
    previous = widget;
  }

  connect(FindNextButton_, &QPushButton::clicked, this, [this] { Run(OnFindNext); });
  // reject hides the window without clearing its fields, so the text is there at the next
  // ShowDialog.
  connect(CancelButton_, &QPushButton::clicked, this, &QDialog::reject);
  connect(FindEdit_, &QLineEdit::textChanged, this, &TASearchDialog::FindEditChange);
  // The field starts empty without a textChanged signal, so this first call is what disables the
  // buttons.
  FindEditChange();
}

void TASearchDialog::ShowDialog() {
  // show does nothing for a window already open; raise and activateWindow bring that one forward.
  show();
  raise();
  activateWindow();
  FindEdit_->setFocus();
  FindEdit_->selectAll();
}

TSearchOptions TASearchDialog::Options() const {
  TSearchOptions options;
  options.FindText = FindEdit_->text();
  // In a Find window ReplaceText keeps its default value.
  if (ReplaceEdit_) options.ReplaceText = ReplaceEdit_->text();
  options.MatchCase = MatchCaseBox_->isChecked();
  options.WholeWord = WholeWordBox_->isChecked();
  return options;
}

// Nothing to search for: nothing to press.
void TASearchDialog::FindEditChange() {
  // The text is not trimmed, so a single space counts as something to find.
  const bool any = !FindEdit_->text().isEmpty();
  FindNextButton_->setEnabled(any);
  if (ReplaceButton_) ReplaceButton_->setEnabled(any);
  if (ReplaceAllButton_) ReplaceAllButton_->setEnabled(any);
}

}  // namespace zonemap

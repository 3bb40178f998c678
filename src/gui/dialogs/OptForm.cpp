/*
 * Builds and runs the modal options dialog, which shows the application settings of State() on
 * three tab pages and writes them back when OK is pressed. The constructor creates the widgets
 * once; Show then refills them through FormActivate and runs the event loop. OkButtonClick works
 * through the fields in a fixed order and writes most values straight into State(), so a refused
 * number or attribute row stops it halfway. The image attributes take a detour: the grid edits the
 * private list WorkAttrs_, which replaces the stored one only after its own check.
 */
#include "dialogs/OptForm.h"

#include <QEvent>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "dialogs/AttrGrid.h"
#include "dialogs/DialogButtons.h"
#include "dialogs/DialogFrame.h"
#include "dialogs/LookCombo.h"
#include "dialogs/LookExample.h"
#include "document/DocLink.h"
#include "help/Help.h"
#include "help/HelpTopics.h"
#include "inspector/AttrRows.h"
#include "platform/QtFileDialogs.h"
#include "platform/QtText.h"
#include "shell/State.h"
#include "shell/Utils.h"

namespace zonemap {

namespace {

// The parent owns the edit, so the members that keep the result are plain pointers and are not
// deleted.
QLineEdit* NamedEdit(const char* name, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  return edit;
}

// Radio buttons with the same parent exclude each other by default, so the parent passed here also
// decides the group. An ampersand in text marks the shortcut letter, as in "&Centre".
QRadioButton* NamedRadio(const char* name, const char* text, QWidget* parent) {
  auto* radio = new QRadioButton(QString::fromLatin1(text), parent);
  radio->setObjectName(QString::fromLatin1(name));
  return radio;
}

// The folder of a file, ending with "/" as every folder of the settings does.
std::string FolderOf(const std::string& file) {
  // Everything through the last slash is kept: "/site/a.html" gives "/site/", while a bare
  // "a.html" gives an empty string.
  const std::size_t slash = file.rfind('/');
  return slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
}

}  // namespace

TAOpt::TAOpt(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("OptForm"));
  setWindowTitle(QStringLiteral("Options"));

  // The picker is a replaceable function, so OpenClick does not depend on a real file dialog. The
  // dialog lives only for the call, and both a cancelled dialog and an empty selection come back
  // as nullopt.
  HrefDlg = [this](const std::string& folder) -> std::optional<std::string> {
    QFileDialog dialog(this, QStringLiteral("Select Document"), FileNameToQString(folder));
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(TQtFileDialogs::NameFilters(HrefFilter));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
      return std::nullopt;
    return FileNameFromQString(dialog.selectedFiles().constFirst());
  };

  // The tab widget has to exist before the three Build calls, as each ends by adding its page to
  // it. The order of the calls is the order of the tabs.
  PageControl_ = new QTabWidget(this);
  PageControl_->setObjectName(QStringLiteral("PageControl"));
  BuildAreaPage();
  BuildLayerPage();
  BuildMapPage();

  const TDialogButtons buttons = MakeDialogButtons(*this, htOptions);
  OkButton_ = buttons.Ok;
  CancelButton_ = buttons.Cancel;
  HelpButton_ = buttons.Help;
  // OK goes to OkButtonClick, which may refuse and leave the dialog open; Cancel goes straight to
  // reject and skips the write-back.
  connect(OkButton_, &QPushButton::clicked, this, &TAOpt::OkButtonClick);
  connect(CancelButton_, &QPushButton::clicked, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(PageControl_, 1);
  layout->addLayout(buttons.Row);

  // After the pages exist: the frame is at least what they need.
  FixDialogFrame(*this, 432, 306, true);
  // The centre position depends on the size, so this follows the call that settles the frame.
  CentreOnScreen(*this);
}

TAOpt::~TAOpt() = default;

// The page starts without a parent; addTab at the end hands it to the tab widget, which then owns
// it and everything on it. The other two pages are built the same way.
void TAOpt::BuildAreaPage() {
  TabArea_ = new QWidget;
  TabArea_->setObjectName(QStringLiteral("TabArea"));

  auto* init = new QGroupBox(QStringLiteral("Init Area with"), TabArea_);
  HrefEdit_ = NamedEdit("HrefEdit", init);
  Open_ = new QToolButton(init);
  Open_->setObjectName(QStringLiteral("Open"));
  Open_->setText(QStringLiteral("..."));
  Open_->setAutoRaise(true);
  connect(Open_, &QToolButton::clicked, this, &TAOpt::OpenClick);
  TargetEdit_ = NamedEdit("TargetEdit", init);
  AltEdit_ = NamedEdit("AltEdit", init);
  auto* href = new QHBoxLayout;
  href->addWidget(HrefEdit_, 1);
  href->addWidget(Open_);
  auto* initForm = new QFormLayout(init);
  initForm->addRow(QStringLiteral("Href"), href);
  initForm->addRow(QStringLiteral("Target"), TargetEdit_);
  initForm->addRow(QStringLiteral("Alt"), AltEdit_);

  auto* note = new QLabel(
      QStringLiteral("To add an area to the map you may click, and the area will be "
                     "initialized with \nfollowing values :"),
      TabArea_);
  note->setObjectName(QStringLiteral("Note"));
  note->setWordWrap(true);

  auto* rect = new QGroupBox(QStringLiteral("Rectangle Area"), TabArea_);
  WidthEdit_ = NamedEdit("WidthEdit", rect);
  HeightEdit_ = NamedEdit("HeightEdit", rect);
  auto* rectForm = new QFormLayout(rect);
  rectForm->addRow(QStringLiteral("Width"), WidthEdit_);
  rectForm->addRow(QStringLiteral("Height"), HeightEdit_);

  auto* circle = new QGroupBox(QStringLiteral("Circle Area"), TabArea_);
  RadiusEdit_ = NamedEdit("RadiusEdit", circle);
  auto* circleForm = new QFormLayout(circle);
  circleForm->addRow(QStringLiteral("Radius"), RadiusEdit_);

  auto* mouse = new QGroupBox(QStringLiteral("Mouse Position"), TabArea_);
  // The pair is exclusive through its common parent, so OkButtonClick reads just CentreButton_ and
  // takes "not checked" to mean the corner.
  CentreButton_ = NamedRadio("CentreButton", "&Centre", mouse);
  LeftTopButton_ = NamedRadio("LeftTopButton", "&LeftTop", mouse);
  auto* mouseBox = new QVBoxLayout(mouse);
  mouseBox->addWidget(CentreButton_);
  mouseBox->addWidget(LeftTopButton_);

  auto* sizes = new QHBoxLayout;
  sizes->addWidget(rect);
  sizes->addWidget(circle);
  sizes->addWidget(mouse);
  auto* layout = new QVBoxLayout(TabArea_);
  layout->addWidget(init);
  layout->addWidget(note);
  layout->addLayout(sizes);
  layout->addStretch(1);
  PageControl_->addTab(TabArea_, QStringLiteral("Area Initialization"));
}

void TAOpt::BuildLayerPage() {
  TabLayer_ = new QWidget;
  TabLayer_->setObjectName(QStringLiteral("TabLayer"));

  // One recipe serves both groups. The reference parameters let it fill the member pointers
  // directly, and prefix forms the object names: "Line" gives LineExample, LineColor and
  // LineStyle. The kind sets the example and also picks the list of styles, pen styles for an
  // outline and brush styles for a fill.
  const auto group = [this](const QString& title, TLookExample*& example, TLookCombo*& color,
                            TLookCombo*& style, TLookExample::TKind kind, const char* prefix) {
    auto* box = new QGroupBox(title, TabLayer_);
    const QString p = QString::fromLatin1(prefix);
    example = new TLookExample(kind, 113, 33, box);
    example->setObjectName(p + QStringLiteral("Example"));
    color = TLookCombo::Colors(box);
    color->setObjectName(p + QStringLiteral("Color"));
    style = kind == TLookExample::TKind::Outline ? TLookCombo::PenStyles(box)
                                                 : TLookCombo::BrushStyles(box);
    style->setObjectName(p + QStringLiteral("Style"));
    // Both combos must exist before the example can be tied to them, so this cannot move up to
    // where the example is created.
    example->Follow(*color, *style);
    auto* form = new QFormLayout(box);
    form->addRow(QStringLiteral("Example"), example);
    form->addRow(QStringLiteral("Color"), color);
    form->addRow(QStringLiteral("Style"), style);
    return box;
  };
  auto* layout = new QHBoxLayout(TabLayer_);
  layout->addWidget(group(QStringLiteral("Outline"), LineExample_, LineColor_, LineStyle_,
                          TLookExample::TKind::Outline, "Line"));
  layout->addWidget(group(QStringLiteral("Fill"), FillExample_, FillColor_, FillStyle_,
                          TLookExample::TKind::Fill, "Fill"));
  PageControl_->addTab(TabLayer_, QStringLiteral("Layer Initialization"));
}

void TAOpt::BuildMapPage() {
  TabMap_ = new QWidget;
  TabMap_->setObjectName(QStringLiteral("TabMap"));

  ImgGrid_ = new TAttrGrid(TabMap_);
  ImgGrid_->setObjectName(QStringLiteral("ImgGrid"));
  // The grid gets the address of WorkAttrs_ once, so the list must be changed in place, as
  // FormActivate does with Assign.
  ImgGrid_->SetAttrs(&WorkAttrs_);

  auto* include = new QGroupBox(QStringLiteral("Include into the cut part"), TabMap_);
  RadioAll_ = NamedRadio("RadioAll", "All areas of the map", include);
  RadioPart_ = NamedRadio("RadioPart", "Partially contained areas", include);
  RadioFull_ = NamedRadio("RadioFull", "Fully contained areas", include);
  auto* includeBox = new QVBoxLayout(include);
  includeBox->addWidget(RadioAll_);
  includeBox->addWidget(RadioPart_);
  includeBox->addWidget(RadioFull_);

  auto* cross = new QGroupBox(QStringLiteral("Cross links"), TabMap_);
  SizeEdit_ = NamedEdit("SizeEdit", cross);
  // These two have another parent than the three cut choices above, so picking an Alt source
  // leaves the cut choice alone.
  RadioAltName_ = NamedRadio("RadioAltName", "Use destination file name as Alt", cross);
  RadioAlt_ = NamedRadio("RadioAlt", "Other Alt", cross);
  CrossAltEdit_ = NamedEdit("CrossAltEdit", cross);
  // A click into the other Alt means that one.
  CrossAltEdit_->installEventFilter(this);
  auto* crossBox = new QGridLayout(cross);
  crossBox->addWidget(new QLabel(QStringLiteral("Size"), cross), 0, 0);
  crossBox->addWidget(SizeEdit_, 0, 1);
  crossBox->addWidget(RadioAltName_, 1, 0, 1, 2);
  crossBox->addWidget(RadioAlt_, 2, 0);
  crossBox->addWidget(CrossAltEdit_, 2, 1);

  auto* grid = new QVBoxLayout;
  // Plain text: "<IMG>" is no tag here.
  auto* gridLabel = new QLabel(QStringLiteral("Attributes of <IMG> tag"), TabMap_);
  gridLabel->setTextFormat(Qt::PlainText);
  grid->addWidget(gridLabel);
  grid->addWidget(ImgGrid_, 1);
  auto* groups = new QVBoxLayout;
  groups->addWidget(include);
  groups->addWidget(cross);
  groups->addStretch(1);
  auto* layout = new QHBoxLayout(TabMap_);
  layout->addLayout(grid, 1);
  layout->addLayout(groups, 1);
  PageControl_->addTab(TabMap_, QStringLiteral("Map Initialization"));
}

// Doc_ is set just for the time the dialog runs, because OkButtonClick needs it to mark the
// document. Clearing it afterwards leaves no pointer to a document that may be gone by the next
// run.
bool TAOpt::Show(TDocLink& doc) {
  Doc_ = &doc;
  FormActivate();
  const bool ok = exec() == QDialog::Accepted;
  Doc_ = nullptr;
  return ok;
}

// Runs at each Show, since the widgets are reused and may still hold what was typed before an
// earlier Cancel.
void TAOpt::FormActivate() {
  const TState& state = State();
  HrefEdit_->setText(ToQString(state.DefHref));
  TargetEdit_->setText(ToQString(state.DefTarget));
  AltEdit_->setText(ToQString(state.DefAlt));
  WidthEdit_->setText(QString::number(state.DefWidth));
  HeightEdit_->setText(QString::number(state.DefHeight));
  RadiusEdit_->setText(QString::number(state.DefRadius));
  (state.NewAreaAtCorner ? LeftTopButton_ : CentreButton_)->setChecked(true);

  // The settings hold values and the combos hold names, so each look is translated here and back
  // again in OkButtonClick.
  LineColor_->SetName(ColorToName(state.LayerPenColor, "Blue"));
  LineStyle_->SetName(PenStyleToName(state.LayerPenStyle, "Solid"));
  FillColor_->SetName(ColorToName(state.LayerBrushColor, "Blue"));
  FillStyle_->SetName(BrushStyleToName(state.LayerBrushStyle, "DiagCross"));

  (state.CutType == "All"    ? RadioAll_
   : state.CutType == "Full" ? RadioFull_
                             : RadioPart_)
      ->setChecked(true);
  (state.CrossAltName ? RadioAltName_ : RadioAlt_)->setChecked(true);
  CrossAltEdit_->setText(ToQString(state.CrossAlt));
  SizeEdit_->setText(QString::number(state.CrossSize));

  ImgGrid_->SetColumnWidths();
  // The working copy is renewed before FillGrid, because the grid shows that copy and would
  // otherwise list the attributes of the previous run.
  WorkAttrs_.Assign(state.MapAttributes);
  ImgGrid_->FillGrid();
  ImgGrid_->SetCell({0, 1});
}

// The link is stored relative to HtmlDir. ImgDir takes the file's folder at once, without waiting
// for OK, so the next pick starts there; a cancelled pick changes neither the field nor the
// folder.
void TAOpt::OpenClick() {
  if (!HrefDlg) return;
  const std::optional<std::string> file = HrefDlg(State().ImgDir);
  if (!file) return;
  HrefEdit_->setText(ToQString(MakeRelativePath(*file, State().HtmlDir)));
  State().ImgDir = FolderOf(*file);
}

// The page is raised first, since a field on a hidden page cannot take the focus yet.
bool TAOpt::Refuse(QWidget& page, QWidget& field) {
  PageControl_->setCurrentWidget(&page);
  field.setFocus(Qt::OtherFocusReason);
  return false;
}

// Each return before accept() keeps the dialog open. Values stored up to that point stay in the
// settings, even if the user then presses Cancel, so the order of the steps decides what a refusal
// leaves behind.
void TAOpt::OkButtonClick() {
  TState& state = State();
  // OK from the keyboard leaves the focus in the grid; the cell being typed counts, as
  // when the grid loses the focus to a click on OK.
  if (ImgGrid_->Editor().hasFocus()) ImgGrid_->StoreCell();

  // These texts are not checked and go in first, so they are kept even when a number below is
  // refused.
  state.SetDefAlt(ToBytes(AltEdit_->text()));
  state.DefTarget = ToBytes(TargetEdit_->text());
  state.SetDefHref(ToBytes(HrefEdit_->text()));

  // Each number is taken over as soon as it passed, so a later failure keeps it.
  const std::pair<QLineEdit*, int*> sizes[] = {
      {WidthEdit_, &state.DefWidth}, {HeightEdit_, &state.DefHeight}, {RadiusEdit_, &state.DefRadius}};
  // Parsing goes into a local, so a refused text leaves its setting untouched. If Width passes and
  // Height fails, DefWidth is already new, DefHeight and DefRadius keep their old values, and the
  // focus lands in HeightEdit_.
  for (const auto& [edit, field] : sizes) {
    int value = 0;
    if (!CheckInteger(ToBytes(edit->text()), value)) return void(Refuse(*TabArea_, *edit));
    *field = value;
  }
  int crossSize = 0;
  if (!CheckInteger(ToBytes(SizeEdit_->text()), crossSize)) return void(Refuse(*TabMap_, *SizeEdit_));
  state.CrossSize = crossSize;

  state.NewAreaAtCorner = !CentreButton_->isChecked();

  state.LayerPenColor = ColorFromName(LineColor_->Name(), 0xFF0000);
  state.LayerPenStyle = PenStyleFromName(LineStyle_->Name(), 0);
  state.LayerBrushColor = ColorFromName(FillColor_->Name(), 0xFF0000);
  state.LayerBrushStyle = BrushStyleFromName(FillStyle_->Name(), 7);

  // FormActivate selects RadioPart_ for a stored type other than "All" or "Full", so OK without a
  // change there stores "Part" in its place.
  state.CutType = RadioAll_->isChecked() ? "All" : RadioPart_->isChecked() ? "Part" : "Full";
  state.CrossAltName = RadioAltName_->isChecked();
  state.CrossAlt = ToBytes(CrossAltEdit_->text());

  // The attribute rows are checked last. On a bad cell the map page comes up with that cell
  // focused and MapAttributes keeps its old rows, though the settings above are already written.
  if (const std::optional<TAttrCell> bad = CheckImgAttrRows(WorkAttrs_, TRepeatedName::AsTyped)) {
    PageControl_->setCurrentWidget(TabMap_);
    ImgGrid_->FocusCell(*bad);
    return;
  }
  state.MapAttributes.Assign(WorkAttrs_);

  // Reached only after all checks have passed. Doc_ is null when the dialog runs by other means
  // than Show.
  if (Doc_) Doc_->SetModified(true);
  accept();
}

// Both accept() and reject() come through here. OkButtonClick has copied WorkAttrs_ into the
// settings before it calls accept(), so resetting the grid does not touch what was stored.
void TAOpt::done(int result) {
  QDialog::done(result);
  ImgGrid_->ResetRows();
}

// Only a mouse press switches the choice; reaching the field with Tab leaves it alone. The event
// is passed on to the base class, so the same click still places the cursor in the edit.
bool TAOpt::eventFilter(QObject* watched, QEvent* event) {
  if (watched == CrossAltEdit_ && event->type() == QEvent::MouseButtonPress)
    RadioAlt_->setChecked(true);
  return QDialog::eventFilter(watched, event);
}

}  // namespace zonemap

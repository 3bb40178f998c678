/*
 * Edits a map's image attributes and its cutting options in a modal dialog with two pages. ShowFor
 * sets the target map, Activate copies its values into the controls, and OkButtonClick checks them
 * and writes them back; until then the map is left alone. The picture preview and the example file
 * name follow the controls while the dialog is open. The extra image attributes are edited in a
 * working list that the grid shares with the dialog.
 */
#include "dialogs/MapSet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "dialogs/AttrGrid.h"
#include "dialogs/DialogButtons.h"
#include "dialogs/DialogFrame.h"
#include "document/DocLink.h"
#include "document/EditLog.h"
#include "help/Help.h"
#include "inspector/AttrRows.h"
#include "model/Map.h"
#include "platform/LoadPicture.h"
#include "platform/QtFileDialogs.h"
#include "platform/QtText.h"
#include "shell/State.h"
#include "shell/Utils.h"

namespace zonemap {

namespace {

// These strings are both the combo entries and what the code compares the selection with, so they
// must stay identical in both uses.
const QString Letters = QStringLiteral("letters");
const QString Numbers = QStringLiteral("numbers");

QLineEdit* NewEdit(const char* name) {
  auto* edit = new QLineEdit;
  edit->setObjectName(QLatin1String(name));
  return edit;
}

// The buddy receives the focus when the label's mnemonic is pressed, as with Alt+E for "&Example".
QLabel* NewLabel(const char* text, QWidget* buddy) {
  auto* label = new QLabel(QLatin1String(text));
  label->setTextFormat(Qt::PlainText);  // "<IMG>" is no markup
  label->setBuddy(buddy);
  return label;
}

QRadioButton* NewRadio(const char* name, const char* text) {
  auto* radio = new QRadioButton(QLatin1String(text));
  radio->setObjectName(QLatin1String(name));
  return radio;
}

QComboBox* NewNamingCombo(const char* name) {
  auto* combo = new QComboBox;
  combo->setObjectName(QLatin1String(name));
  combo->setEditable(false);
  // The order matters: ComboChanged relies on index 0 being letters and index 1 numbers.
  combo->addItems({Letters, Numbers});
  return combo;
}

}  // namespace

TAMapSet::TAMapSet(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("MapSet"));
  setWindowTitle(QStringLiteral("Map Settings"));

  PageControl_ = new QTabWidget;
  PageControl_->setObjectName(QStringLiteral("PageControl"));
  TabAttributes_ = CreateAttributesPage();
  TabCut_ = CreateCutPage();
  PageControl_->addTab(TabAttributes_, QStringLiteral("Attributes"));
  PageControl_->addTab(TabCut_, QStringLiteral("Cut Settings"));

  const TDialogButtons buttons = MakeDialogButtons(*this, HelpTopic);
  OkButton_ = buttons.Ok;
  CancelButton_ = buttons.Cancel;
  HelpButton_ = buttons.Help;
  connect(OkButton_, &QPushButton::clicked, this, &TAMapSet::OkButtonClick);
  // Cancel needs no restoring, because the controls and the working list are separate from the map
  // until OK.
  connect(CancelButton_, &QPushButton::clicked, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(PageControl_);
  layout->addLayout(buttons.Row);

  // Kept as a replaceable function, so that OpenClick does not depend on the file dialog itself.
  PictureChooser = [this](const std::string& folder) {
    return TQtFileDialogs(this).OpenPicture(folder);
  };

  // 454 by 337 is the least size; a larger layout hint wins, for example a hint width of 500 gives
  // 500.
  const QSize hint = minimumSizeHint();
  FixDialogFrame(*this, std::max(454, hint.width()), std::max(337, hint.height()), true);
}

TAMapSet::~TAMapSet() {
  // The grid outlives WorkAttrs_ (the base class releases it) and stores its cell
  // when the closing window takes its focus away.
  OtherGrid_->SetAttrs(nullptr);
}

QWidget* TAMapSet::CreateAttributesPage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("TabAttributes"));

  NameEdit_ = NewEdit("NameEdit");
  SourceEdit_ = NewEdit("SourceEdit");
  // The filter lets eventFilter catch Enter before the dialog turns it into a press of the default
  // button.
  SourceEdit_->installEventFilter(this);
  Open_ = new QToolButton;
  Open_->setObjectName(QStringLiteral("Open"));
  Open_->setText(QStringLiteral("..."));
  Open_->setAutoRaise(true);
  connect(Open_, &QToolButton::clicked, this, &TAMapSet::OpenClick);
  WidthEdit_ = NewEdit("WidthEdit");
  HeightEdit_ = NewEdit("HeightEdit");
  ResetButton_ = new QPushButton(QStringLiteral("&Reset Size"));
  ResetButton_->setObjectName(QStringLiteral("ResetButton"));
  // Otherwise QDialog could treat this button as the default one and press it on Enter.
  ResetButton_->setAutoDefault(false);
  connect(ResetButton_, &QPushButton::clicked, this, &TAMapSet::ResetButtonClick);

  ScrollBox_ = new QScrollArea;
  ScrollBox_->setObjectName(QStringLiteral("ScrollBox"));
  // StretchLayout sizes the image label itself; a resizable scroll area would override that size.
  ScrollBox_->setWidgetResizable(false);
  ScrollBox_->setFixedSize(140, 100);
  Image_ = new QLabel;
  Image_->setObjectName(QStringLiteral("Image"));
  Image_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  ScrollBox_->setWidget(Image_);
  Preview_ = new QCheckBox(QStringLiteral("&Preview"));
  Preview_->setObjectName(QStringLiteral("Preview"));
  Preview_->setChecked(true);
  Stretch_ = new QCheckBox(QStringLiteral("&Stretch"));
  Stretch_->setObjectName(QStringLiteral("Stretch"));
  // The clicked signal comes from the user and not from setChecked, so code that sets these boxes
  // must call UpdatePreview or StretchLayout itself where the picture has to follow.
  connect(Preview_, &QCheckBox::clicked, this, &TAMapSet::UpdatePreview);
  connect(Stretch_, &QCheckBox::clicked, this, &TAMapSet::StretchLayout);

  OtherGrid_ = new TAttrGrid;
  OtherGrid_->setObjectName(QStringLiteral("OtherGrid"));
  // The grid edits this list in place, which is why the destructor detaches it before the list
  // goes.
  OtherGrid_->SetAttrs(&WorkAttrs_);

  auto* source = new QHBoxLayout;
  source->setSpacing(0);
  source->addWidget(SourceEdit_);
  source->addWidget(Open_);
  auto* size = new QHBoxLayout;
  size->addWidget(WidthEdit_);
  size->addWidget(NewLabel("Height", HeightEdit_));
  size->addWidget(HeightEdit_);
  auto* fields = new QGridLayout;
  fields->addWidget(NewLabel("Name", NameEdit_), 0, 0);
  fields->addWidget(NameEdit_, 0, 1);
  fields->addWidget(NewLabel("Source", SourceEdit_), 1, 0);
  fields->addLayout(source, 1, 1);
  fields->addWidget(NewLabel("Width", WidthEdit_), 2, 0);
  fields->addLayout(size, 2, 1);
  fields->addWidget(ResetButton_, 3, 1, Qt::AlignLeft);
  auto* boxes = new QHBoxLayout;
  boxes->addWidget(Preview_);
  boxes->addWidget(Stretch_);
  auto* picture = new QVBoxLayout;
  picture->addWidget(ScrollBox_);
  picture->addLayout(boxes);
  auto* top = new QHBoxLayout;
  top->addLayout(fields, 1);
  top->addLayout(picture);

  auto* layout = new QVBoxLayout(page);
  layout->addLayout(top);
  layout->addWidget(NewLabel("Other attributes of <IMG> tag", OtherGrid_));
  layout->addWidget(OtherGrid_, 1);
  return page;
}

QWidget* TAMapSet::CreateCutPage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("TabCut"));

  // Radio buttons exclude each other among siblings, so the separate group boxes keep the choice
  // of areas independent of the choice of Alt text.
  auto* include = new QGroupBox(QStringLiteral("Include into the cut part"));
  RadioAll_ = NewRadio("RadioAll", "All areas of the map");
  RadioPart_ = NewRadio("RadioPart", "Partially contained areas");
  RadioFull_ = NewRadio("RadioFull", "Fully contained areas");
  auto* includeLayout = new QVBoxLayout(include);
  includeLayout->addWidget(RadioAll_);
  includeLayout->addWidget(RadioPart_);
  includeLayout->addWidget(RadioFull_);

  auto* cross = new QGroupBox(QStringLiteral("Cross links"));
  SizeEdit_ = NewEdit("SizeEdit");
  RadioAltName_ = NewRadio("RadioAltName", "Use destination file name as Alt");
  RadioAlt_ = NewRadio("RadioAlt", "Other Alt");
  CrossAltEdit_ = NewEdit("CrossAltEdit");
  CrossAltEdit_->installEventFilter(this);
  auto* crossLayout = new QGridLayout(cross);
  crossLayout->addWidget(NewLabel("Size", SizeEdit_), 0, 0);
  crossLayout->addWidget(SizeEdit_, 0, 1);
  crossLayout->addWidget(RadioAltName_, 1, 0, 1, 2);
  crossLayout->addWidget(RadioAlt_, 2, 0);
  crossLayout->addWidget(CrossAltEdit_, 2, 1);

  auto* names = new QGroupBox(QStringLiteral("Names of the parts"));
  PrefixEdit_ = NewEdit("PrefixEdit");
  HorzCombo_ = NewNamingCombo("HorzCombo");
  VertCombo_ = NewNamingCombo("VertCombo");
  SuffixEdit_ = NewEdit("SuffixEdit");
  ExampleEdit_ = NewEdit("ExampleEdit");
  ExampleEdit_->setReadOnly(true);
  auto* namesLayout = new QGridLayout(names);
  namesLayout->addWidget(NewLabel("prefix", PrefixEdit_), 0, 0);
  namesLayout->addWidget(NewLabel("horizontal", HorzCombo_), 0, 1);
  namesLayout->addWidget(NewLabel("vertical", VertCombo_), 0, 2);
  namesLayout->addWidget(NewLabel("suffix", SuffixEdit_), 0, 3);
  namesLayout->addWidget(PrefixEdit_, 1, 0);
  namesLayout->addWidget(HorzCombo_, 1, 1);
  namesLayout->addWidget(VertCombo_, 1, 2);
  namesLayout->addWidget(SuffixEdit_, 1, 3);
  namesLayout->addWidget(NewLabel("&Example", ExampleEdit_), 2, 0);
  namesLayout->addWidget(ExampleEdit_, 2, 1, 1, 3);

  connect(HorzCombo_, &QComboBox::currentIndexChanged, this,
          [this] { ComboChanged(*HorzCombo_, *VertCombo_); });
  connect(VertCombo_, &QComboBox::currentIndexChanged, this,
          [this] { ComboChanged(*VertCombo_, *HorzCombo_); });
  connect(PrefixEdit_, &QLineEdit::textChanged, this, &TAMapSet::UpdateExample);
  connect(SuffixEdit_, &QLineEdit::textChanged, this, &TAMapSet::UpdateExample);
  // Both combos start at index 0. This change runs ComboChanged, which leaves the horizontal one
  // at letters, so the pair starts out opposite. It also runs UpdateExample, so the prefix, suffix
  // and example edits must exist by now.
  VertCombo_->setCurrentIndex(1);

  auto* groups = new QHBoxLayout;
  groups->addWidget(include);
  groups->addWidget(cross);
  auto* layout = new QVBoxLayout(page);
  layout->addLayout(groups);
  layout->addWidget(names);
  layout->addStretch();
  return page;
}

// The target is set just for the duration of exec, and Activate needs it before the dialog
// appears. The map must therefore live until this returns.
bool TAMapSet::ShowFor(TMap& map) {
  TargetMap_ = &map;
  Activate();
  CentreOnScreen(*this);
  // Application-modal: the main window takes no input while the dialog is open.
  setWindowModality(Qt::ApplicationModal);
  const int result = exec();
  TargetMap_ = nullptr;
  return result == QDialog::Accepted;
}

// Setting a box here does not load or resize the picture; Activate does that at the next opening.
void TAMapSet::SetStoredCheckBox(TStoredCheckBox box, bool checked) {
  switch (box) {
    case TStoredCheckBox::MapSettingsPreview: Preview_->setChecked(checked); break;
    case TStoredCheckBox::MapSettingsStretch: Stretch_->setChecked(checked); break;
  }
}

std::optional<bool> TAMapSet::StoredCheckBox(TStoredCheckBox box) const {
  switch (box) {
    case TStoredCheckBox::MapSettingsPreview: return Preview_->isChecked();
    case TStoredCheckBox::MapSettingsStretch: return Stretch_->isChecked();
  }
  return std::nullopt;
}

void TAMapSet::Activate() {
  const TMap& map = *TargetMap_;
  NameEdit_->setText(TPageCodec::Of(Codec_).Decode(map.Name()));
  // As the page writes it: a path absolute on the web stays as it stands.
  SourceEdit_->setText(ToQString(map.SrcText()));
  Picture_ = map.Picture();
  WidthEdit_->setText(QString::number(map.Width()));
  HeightEdit_->setText(QString::number(map.Height()));

  // A cut type other than "All" or "Full" selects partial containment, and OK then stores it as
  // "Part".
  if (map.CutType == "All")
    RadioAll_->setChecked(true);
  else if (map.CutType == "Full")
    RadioFull_->setChecked(true);
  else
    RadioPart_->setChecked(true);
  (map.CrossAltName ? RadioAltName_ : RadioAlt_)->setChecked(true);
  CrossAltEdit_->setText(TPageCodec::Of(Codec_).Decode(map.CrossAlt));
  SizeEdit_->setText(QString::number(map.CrossSize));

  // A copy, so that edits in the grid reach the map only through OK.
  WorkAttrs_.Assign(map.ImgAttrs);
  OtherGrid_->SetColumnWidths();
  OtherGrid_->SetCell({0, 1});
  OtherGrid_->FillGrid();

  PrefixEdit_->setText(ToQString(map.Prefix));
  SuffixEdit_->setText(ToQString(map.Suffix));
  // Setting one combo is enough: if its index changes, ComboChanged flips the other, and if it
  // does not, the pair is already opposite.
  HorzCombo_->setCurrentText(map.HorzLetter ? Letters : Numbers);

  // Called explicitly because the edits and combos signal only real changes, and reopening with
  // the same values may cause none.
  UpdateExample();
  UpdatePreview();
  PageControl_->setCurrentWidget(TabAttributes_);
  NameEdit_->setFocus(Qt::OtherFocusReason);
}

void TAMapSet::SetPageCodec(TPageCodecHook codec) {
  // The dialog takes its own copy first; the move in the next line may leave the parameter empty.
  Codec_ = codec;
  OtherGrid_->SetPageCodec(std::move(codec));
}

// A relative entry is resolved against the HTML folder, the reverse of what OpenClick does with a
// chosen file.
std::string TAMapSet::SourcePath() const {
  return MakeAbsolutePath(ToBytes(SourceEdit_->text()), State().HtmlDir);
}

// Loads the typed source into the picture, or clears the picture when the preview is off. The
// label is sized afterwards, since StretchLayout reads the new picture's dimensions.
void TAMapSet::UpdatePreview() {
  if (Preview_->isChecked())
    LoadPicture(SourcePath(), Picture_);
  else
    Picture_.Clear();
  const QImage& image = PictureImage_.Image(Picture_, QSize(Picture_.Width(), Picture_.Height()));
  Image_->setPixmap(image.isNull() ? QPixmap() : QPixmap::fromImage(image));
  StretchLayout();
}

// Stretched, the image is scaled to the box less 4 pixels each way: 140 by 100 gives 136 by 96.
// Otherwise the label takes the picture's own size and the scroll area lets the user move over it.
void TAMapSet::StretchLayout() {
  Image_->setScaledContents(Stretch_->isChecked());
  if (Stretch_->isChecked())
    Image_->resize(std::max(ScrollBox_->width() - 4, 0), std::max(ScrollBox_->height() - 4, 0));
  else
    Image_->resize(Picture_.Width(), Picture_.Height());
  Image_->update();
}

void TAMapSet::TakeOverSource() {
  UpdatePreview();
  // With the preview off the picture has just been cleared, so the typed width and height stay.
  if (Preview_->isChecked()) TakePictureSize();
}

void TAMapSet::TakePictureSize() {
  // A file that could not be read gives no size.
  if (Picture_.Empty()) return;
  WidthEdit_->setText(QString::number(Picture_.Width()));
  HeightEdit_->setText(QString::number(Picture_.Height()));
}

void TAMapSet::UpdateExample() {
  // With prefix "map" and suffix "_x", letters across give "mapa1_x.html" and numbers across give
  // "map1a_x.html".
  const QString mark = HorzCombo_->currentText() == Letters ? QStringLiteral("a1")
                                                            : QStringLiteral("1a");
  ExampleEdit_->setText(PrefixEdit_->text() + mark + SuffixEdit_->text() +
                        QStringLiteral(".html"));
}

// Keeps the two combos opposite, so that one direction is lettered and the other numbered. Setting
// the other combo re-enters this method through its signal; Pairing_ stops that inner call from
// setting the first one again, and it merely refreshes the example.
void TAMapSet::ComboChanged(QComboBox& changed, QComboBox& other) {
  if (!Pairing_) {
    Pairing_ = true;
    other.setCurrentIndex(changed.currentIndex() == 0 ? 1 : 0);
    Pairing_ = false;
  }
  UpdateExample();
}

bool TAMapSet::eventFilter(QObject* watched, QEvent* event) {
  if (watched == SourceEdit_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // Enter in "Source" shows the file; it does not close the dialog.
      TakeOverSource();
      return true;
    }
  }
  // The event is not consumed, so the click still places the cursor in the edit while it selects
  // "Other Alt".
  if (watched == CrossAltEdit_ && event->type() == QEvent::MouseButtonPress)
    RadioAlt_->setChecked(true);
  return QDialog::eventFilter(watched, event);
}

void TAMapSet::OpenClick() {
  const std::optional<std::string> file = PictureChooser ? PictureChooser({}) : std::nullopt;
  // No choice, as after a cancelled file dialog, leaves source, preview and size as they were.
  if (!file) return;
  SourceEdit_->setText(ToQString(MakeRelativePath(*file, State().HtmlDir)));
  TakeOverSource();
}

void TAMapSet::ResetButtonClick() {
  if (!Preview_->isChecked()) {
    // setChecked sends no clicked signal, so the picture has to be loaded by hand before its size
    // can be read.
    Preview_->setChecked(true);
    UpdatePreview();
  }
  TakePictureSize();
}

void TAMapSet::FocusOn(QWidget& page, QWidget& field) {
  // The page comes to the front first, since a field on a hidden page cannot show the focus.
  PageControl_->setCurrentWidget(&page);
  field.setFocus(Qt::OtherFocusReason);
}

// Checks and writes alternate from here on. A failed check brings its field into view and returns
// without accept, so the dialog stays open for a correction.
void TAMapSet::OkButtonClick() {
  if (!TargetMap_) return;
  TMap& map = *TargetMap_;
  // All pages at once are one step, also when a check below stops it half way.
  TEditStep step(map.Doc().EditLog(), "Map Settings", map, TEditScope::Own, TStepKind::Page);
  // The cell being typed counts, as if the grid had lost the focus.
  OtherGrid_->StoreCell();

  int number = 0;
  if (!CheckInteger(ToBytes(SizeEdit_->text()), number)) {
    FocusOn(*TabCut_, *SizeEdit_);
    return;
  }
  map.CrossSize = number;

  map.SetImageSrc(SourcePath());
  if (!CheckInteger(ToBytes(WidthEdit_->text()), number)) {
    FocusOn(*TabAttributes_, *WidthEdit_);
    return;
  }
  map.SetWidth(number);
  if (!CheckInteger(ToBytes(HeightEdit_->text()), number)) {
    FocusOn(*TabAttributes_, *HeightEdit_);
    return;
  }
  // After SetImageSrc, so that the typed size wins over the picture's own.
  map.SetHeight(number);

  // A refused name shows its message and leaves the old one; the rest still goes in.
  map.Rename(TPageCodec::Of(Codec_).EncodeTyped(NameEdit_->text(), map.Name()));

  // Mirrors the choice made in Activate: neither "All" nor "Full" means "Part".
  map.CutType = RadioAll_->isChecked() ? "All" : RadioFull_->isChecked() ? "Full" : "Part";
  map.CrossAltName = RadioAltName_->isChecked();
  map.CrossAlt = TPageCodec::Of(Codec_).EncodeTyped(CrossAltEdit_->text(), map.CrossAlt);

  // The working list is checked before it is assigned, so a faulty row leaves the map's attributes
  // unchanged and the grid focuses the cell at fault.
  if (const std::optional<TAttrCell> fault =
          CheckImgAttrRows(WorkAttrs_, TRepeatedName::UpperCase)) {
    PageControl_->setCurrentWidget(TabAttributes_);
    OtherGrid_->FocusCell(*fault);
    return;
  }
  map.ImgAttrs.Assign(WorkAttrs_);

  map.Prefix = ToBytes(PrefixEdit_->text());
  map.Suffix = ToBytes(SuffixEdit_->text());
  map.HorzLetter = HorzCombo_->currentText() == Letters;

  map.Doc().SetModified(true);
  // Ends exec with Accepted, which makes ShowFor return true.
  accept();
}

}  // namespace zonemap

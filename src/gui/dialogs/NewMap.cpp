/*
 * Builds and runs the dialog that turns a picture file or an existing IMG tag into a new map. Show
 * resets the controls through Activate, blocks in exec and returns Made_, which OkButtonClick sets
 * from the page in front. Typed, picked and dropped names meet in TakeOverSource, which keeps the
 * name in LoadedSource_; the grid's rows come from FillImgRows and match Rows_ index by index.
 * Both pages load pictures through LoadInto, which ends in StretchLayout, with one TPreview for
 * each page. OK relies on the Doc_ and Rows_ that Show sets up and drops again.
 */
#include "dialogs/NewMap.h"

#include <QCheckBox>
#include <QEvent>
#include <QFileInfo>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "dialogs/DialogFrame.h"
#include "document/Doc.h"
#include "document/Edits.h"
#include "document/Sync.h"
#include "help/Help.h"
#include "model/Map.h"
#include "platform/LoadPicture.h"
#include "platform/MainHooks.h"
#include "platform/QtFileDialogs.h"
#include "platform/QtText.h"
#include "shell/State.h"
#include "shell/ToolGlyphs.h"
#include "shell/Utils.h"

namespace zonemap {

namespace {

constexpr int SizeEditWidth = 60;
constexpr int GridWidth = 150;
// The stretched picture leaves this much of the preview box around it.
constexpr int StretchInset = 4;

QCheckBox* NewCheckBox(QWidget* parent, const char* name, const char* caption, bool checked) {
  auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
  box->setObjectName(QLatin1String(name));
  box->setChecked(checked);
  return box;
}

// Hands the label back through view. The label starts without a parent; setWidget gives it to the
// scroll area, which deletes it. The area must not resize its widget, because StretchLayout sets
// the label's size itself and the scroll bars follow from that size.
QScrollArea* NewPreviewBox(QWidget* parent, const char* name, QLabel*& view,
                           const char* viewName) {
  auto* box = new QScrollArea(parent);
  box->setObjectName(QLatin1String(name));
  box->setWidgetResizable(false);
  view = new QLabel;
  view->setObjectName(QLatin1String(viewName));
  view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  view->resize(0, 0);
  box->setWidget(view);
  return box;
}

// The folder of a file as the settings keep folders, with its trailing "/".
std::string FolderOfFile(const std::string& fileName) {
  // For "pics/a.gif" path() gives "pics", which becomes "pics/". A file in the root gives "/"
  // already, and a bare "a.gif" gives ".", so "./" comes back.
  const QString folder = QFileInfo(FileNameToQString(fileName)).path();
  return FileNameFromQString(folder.endsWith(QLatin1Char('/')) ? folder
                                                               : folder + QLatin1Char('/'));
}

}  // namespace

TANewMap::TANewMap(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("NewMap"));
  setWindowTitle(QStringLiteral("New Map"));
  FixDialogFrame(*this, ClientWidth, ClientHeight, true);

  PageControl_ = new QTabWidget(this);
  PageControl_->setObjectName(QStringLiteral("PageControl"));
  CreateImagePage();
  CreateHtmlPage();
  CreateButtons();

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(Ok_);
  buttons->addWidget(Cancel_);
  buttons->addWidget(HelpButton_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(PageControl_, 1);
  layout->addLayout(buttons);

  // The pointers are copied out of the members that CreateImagePage and CreateHtmlPage set, so
  // this has to come after both calls.
  ImagePreview_.View = Image_;
  ImagePreview_.Box = ScrollBox_;
  ImagePreview_.StretchBox = Stretch_;
  LookPreview_.View = ImageLook_;
  LookPreview_.Box = ScrollBoxLook_;
  LookPreview_.StretchBox = StretchLook_;
  // A stretched picture follows the size of its box, which is known only once laid out.
  ScrollBox_->installEventFilter(this);
  ScrollBoxLook_->installEventFilter(this);

  PictureDialog = [this](const std::string& folder) {
    return TQtFileDialogs(this).OpenPicture(folder);
  };
  InstallHelpKey(this, HelpTopic);
  // Connected last: adding the first tab already raises currentChanged, and PageControlChange
  // should not run on a half-built dialog.
  connect(PageControl_, &QTabWidget::currentChanged, this, [this] { PageControlChange(); });
}

TANewMap::~TANewMap() = default;

void TANewMap::CreateImagePage() {
  // The page has no parent until addTab hands it to PageControl_; the controls below belong to the
  // page. Qt's parent chain deletes them all, so the member pointers own nothing.
  TabImage_ = new QWidget;
  TabImage_->setObjectName(QStringLiteral("TabImage"));
  PageControl_->addTab(TabImage_, QStringLiteral("Open an Image"));

  SourceEdit_ = new QLineEdit(TabImage_);
  SourceEdit_->setObjectName(QStringLiteral("SourceEdit"));
  Open_ = new QToolButton(TabImage_);
  Open_->setObjectName(QStringLiteral("Open"));
  Open_->setIcon(ToolGlyph(TToolGlyph::Open));
  Open_->setAutoRaise(true);
  WidthEdit_ = new QLineEdit(TabImage_);
  WidthEdit_->setObjectName(QStringLiteral("WidthEdit"));
  WidthEdit_->setFixedWidth(SizeEditWidth);
  HeightEdit_ = new QLineEdit(TabImage_);
  HeightEdit_->setObjectName(QStringLiteral("HeightEdit"));
  HeightEdit_->setFixedWidth(SizeEditWidth);
  ResetButton_ = new QPushButton(QStringLiteral("&Reset Size"), TabImage_);
  ResetButton_->setObjectName(QStringLiteral("ResetButton"));
  // An auto-default button becomes the dialog's default while it has the focus. Switched off here,
  // on Cancel and on Help, so that Enter keeps meaning OK.
  ResetButton_->setAutoDefault(false);
  ScrollBox_ = NewPreviewBox(TabImage_, "ScrollBox", Image_, "Image");
  Preview_ = NewCheckBox(TabImage_, "Preview", "&Preview", true);
  Stretch_ = NewCheckBox(TabImage_, "Stretch", "&Stretch", false);

  auto* source = new QHBoxLayout;
  source->addWidget(SourceEdit_, 1);
  source->addWidget(Open_);
  auto* size = new QHBoxLayout;
  size->addWidget(new QLabel(QStringLiteral("Width"), TabImage_));
  size->addWidget(WidthEdit_);
  size->addSpacing(8);
  size->addWidget(new QLabel(QStringLiteral("Height"), TabImage_));
  size->addWidget(HeightEdit_);
  size->addSpacing(8);
  size->addWidget(ResetButton_);
  size->addStretch(1);
  auto* switches = new QVBoxLayout;
  switches->addWidget(Preview_);
  switches->addWidget(Stretch_);
  switches->addStretch(1);
  auto* preview = new QHBoxLayout;
  preview->addWidget(ScrollBox_, 1);
  preview->addLayout(switches);
  auto* page = new QVBoxLayout(TabImage_);
  page->addWidget(new QLabel(QStringLiteral("Source"), TabImage_));
  page->addLayout(source);
  page->addLayout(size);
  page->addLayout(preview, 1);

  // Enter takes the typed name over instead of closing the dialog; so does leaving the
  // field (eventFilter).
  SourceEdit_->installEventFilter(this);
  connect(Open_, &QToolButton::clicked, this, [this] { OpenClick(); });
  connect(ResetButton_, &QPushButton::clicked, this, [this] { ResetButtonClick(); });
  // clicked comes from the user and not from setChecked, so code that sets the box itself has to
  // call UpdatePreview as well, as ResetButtonClick does.
  connect(Preview_, &QCheckBox::clicked, this, [this] { UpdatePreview(); });
  connect(Stretch_, &QCheckBox::clicked, this, [this] { StretchLayout(ImagePreview_); });
}

void TANewMap::CreateHtmlPage() {
  TabHtml_ = new QWidget;
  TabHtml_->setObjectName(QStringLiteral("TabHtml"));
  PageControl_->addTab(TabHtml_, QStringLiteral("Look In Document"));

  Grid_ = new QTableWidget(0, 1, TabHtml_);
  Grid_->setObjectName(QStringLiteral("Grid"));
  Grid_->horizontalHeader()->hide();
  Grid_->verticalHeader()->hide();
  // The minimum is lowered along with the default height, because a header's own minimum, taken
  // from the font or style, may be larger than GridRowHeight.
  Grid_->verticalHeader()->setMinimumSectionSize(GridRowHeight);
  Grid_->verticalHeader()->setDefaultSectionSize(GridRowHeight);
  Grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  Grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  Grid_->setFixedWidth(GridWidth);
  ScrollBoxLook_ = NewPreviewBox(TabHtml_, "ScrollBoxLook", ImageLook_, "ImageLook");
  PreviewLook_ = NewCheckBox(TabHtml_, "PreviewLook", "&Preview", true);
  StretchLook_ = NewCheckBox(TabHtml_, "StretchLook", "&Stretch", false);

  auto* switches = new QVBoxLayout;
  switches->addWidget(PreviewLook_);
  switches->addWidget(StretchLook_);
  switches->addStretch(1);
  auto* page = new QHBoxLayout(TabHtml_);
  page->addWidget(Grid_);
  page->addWidget(ScrollBoxLook_, 1);
  page->addLayout(switches);

  connect(Grid_, &QTableWidget::currentCellChanged, this, [this] { ShowRowPreview(); });
  // The first press of the double click has made the row current, so OK finds it through
  // currentRow. click() does nothing on a disabled button, so OK cannot start a second time this
  // way.
  connect(Grid_, &QTableWidget::cellDoubleClicked, this, [this] { Ok_->click(); });
  connect(PreviewLook_, &QCheckBox::clicked, this, [this] { ShowRowPreview(); });
  connect(StretchLook_, &QCheckBox::clicked, this, [this] { StretchLayout(LookPreview_); });
}

void TANewMap::CreateButtons() {
  Ok_ = new QPushButton(QStringLiteral("&Ok"), this);
  Ok_->setObjectName(QStringLiteral("Ok"));
  Ok_->setDefault(true);
  Cancel_ = new QPushButton(QStringLiteral("&Cancel"), this);
  Cancel_->setObjectName(QStringLiteral("Cancel"));
  Cancel_->setAutoDefault(false);
  HelpButton_ = new QPushButton(QStringLiteral("&Help"), this);
  HelpButton_->setObjectName(QStringLiteral("HelpButton"));
  HelpButton_->setAutoDefault(false);
  connect(Ok_, &QPushButton::clicked, this, [this] { OkButtonClick(); });
  connect(Cancel_, &QPushButton::clicked, this, &QDialog::reject);
  connect(HelpButton_, &QPushButton::clicked, this, [] { ShowHelpTopic(HelpTopic); });
}

// ---------------------------------------------------------------------------------
// Showing.

TMap* TANewMap::Show(TDoc& doc, const std::string& picture) {
  Doc_ = &doc;
  // Reset here so that Cancel returns null and not the map of an earlier showing.
  Made_ = nullptr;
  Activate(doc);
  // Runs after Activate, which would otherwise clear the name again.
  if (!picture.empty()) {
    PageControl_->setCurrentWidget(TabImage_);
    SourceEdit_->setText(FileNameToQString(picture));
    TakeOverSource();
  }
  CentreOnScreen(*this);
  exec();
  // The ranges point into the text as it was; they mean nothing once the dialog closed.
  Rows_.clear();
  Doc_ = nullptr;
  return Made_;
}

void TANewMap::Activate(TDoc& doc) {
  // A successful OK leaves the button disabled, so each showing has to enable it again.
  Ok_->setEnabled(true);
  SourceEdit_->clear();
  WidthEdit_->setText(QStringLiteral("0"));
  HeightEdit_->setText(QStringLiteral("0"));
  // Besides emptying the preview, this lets the same file name be taken over again in a new
  // showing; TakeOverSource skips a name equal to LoadedSource_.
  LoadedSource_.clear();
  FillImgRows(doc);

  ImagePreview_.Picture.Clear();
  LookPreview_.Picture.Clear();
  UpdatePreview();
  {
    // Whether setCurrentCell signals depends on row 0 having been current before. The signal is
    // blocked and ShowRowPreview called by hand, so the preview is filled once in either case.
    const QSignalBlocker quiet(Grid_);
    Grid_->setCurrentCell(0, 0);
  }
  ShowRowPreview();
  // With the grid fixed at 150 wide, the single column gets 146, which leaves room for the frame.
  Grid_->setColumnWidth(0, std::max(0, Grid_->width() - 4));
  // Ready for typing on whichever page is in front.
  if (PageControl_->currentWidget() == TabImage_)
    SourceEdit_->setFocus();
  else
    Grid_->setFocus();
}

// Walks the page from one IMG tag to the next until the search leaves a negative position.
// ParseTag must come before the attributes are read, since they belong to the tag last parsed.
// Rows_ keeps SRC as raw bytes for building the file path; only the grid's text is decoded.
void TANewMap::FillImgRows(TDoc& doc) {
  THtmlText& html = doc.Html;
  // On the HTML Source page the editor holds what the user typed last.
  if (doc.MainHooks().IsHtmlPage()) html.LoadText();
  Rows_.clear();
  html.FindFirstTag("IMG");
  while (html.Range.Pos >= 0) {
    html.ParseTag();
    if (html.Attrs.IndexOfAttr("USEMAP") < 0) Rows_.push_back({html.TagAttr("SRC"), html.Range});
    html.FindTag("IMG");
  }
  // One blank row keeps the grid from being empty, so Activate can still select row 0.
  if (Rows_.empty()) Rows_.push_back({});

  // Shrinking the table can move the current cell, which would load a preview while the rows are
  // still being replaced. Activate shows the right one afterwards.
  const QSignalBlocker quiet(Grid_);
  Grid_->clearContents();
  Grid_->setRowCount(static_cast<int>(Rows_.size()));
  const TPageCodec codec = TPageCodec::Of(Codec_);
  for (int row = 0; row < Grid_->rowCount(); ++row)
    Grid_->setItem(row, 0,
                   new QTableWidgetItem(codec.Decode(Rows_[static_cast<std::size_t>(row)].Src)));
}

// Only Enter in the source field is swallowed, before QDialog could press the default button with
// it. Focus and resize events are just observed and go on to their normal handling.
bool TANewMap::eventFilter(QObject* watched, QEvent* event) {
  if (watched == SourceEdit_) {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        TakeOverSource();
        return true;
      }
    } else if (event->type() == QEvent::FocusOut) {
      // Leaving the field for another control of the dialog, not for another window
      // (the picture chooser, a message box).
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      // The popup reason covers the field's own context menu: opening it to paste must not load a
      // half-typed name.
      if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
        TakeOverSource();
    }
  } else if (event->type() == QEvent::Resize) {
    // Without stretching this sets the picture's own size again, so the state of the box need not
    // be tested here.
    if (watched == ScrollBox_) StretchLayout(ImagePreview_);
    if (watched == ScrollBoxLook_) StretchLayout(LookPreview_);
  }
  return QDialog::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------
// "Open an Image".

void TANewMap::TakeOverSource() {
  const std::string source = FileNameFromQString(SourceEdit_->text());
  // Leaving the field calls this each time, so an unchanged name must do nothing. For example, a
  // 640 x 480 picture is loaded and the user types 320 as width; tabbing through the source field
  // again keeps the 320.
  if (source == LoadedSource_) return;
  LoadedSource_ = source;
  UpdatePreview();
  // Without a picture on show there is no size to take, so Width and Height keep what they held
  // although the new name counts as taken over.
  if (Preview_->isChecked() && !ImagePreview_.Picture.Empty()) {
    WidthEdit_->setText(QString::number(ImagePreview_.Picture.Width()));
    HeightEdit_->setText(QString::number(ImagePreview_.Picture.Height()));
  }
}

void TANewMap::UpdatePreview() {
  // Works from LoadedSource_, not from the field, so a name still being typed is not loaded.
  // Unchecking drops the picture itself, not just its display.
  if (Preview_->isChecked())
    LoadInto(ImagePreview_, LoadedSource_);
  else
    LoadInto(ImagePreview_, {});
}

void TANewMap::ResetButtonClick() {
  // With the preview off no picture is held and there is no size to read, so the preview is
  // switched on and loaded first.
  if (!Preview_->isChecked()) {
    Preview_->setChecked(true);
    UpdatePreview();
  }
  WidthEdit_->setText(QString::number(ImagePreview_.Picture.Width()));
  HeightEdit_->setText(QString::number(ImagePreview_.Picture.Height()));
}

void TANewMap::OpenClick() {
  // PictureDialog is public and can be replaced; calling an empty std::function would throw.
  if (!PictureDialog) return;
  const std::optional<std::string> file = PictureDialog(State().ImgDir);
  if (!file || file->empty()) return;
  SourceEdit_->setText(FileNameToQString(*file));
  TakeOverSource();
  // Kept in the shared state, so the next chooser starts in this folder. A cancelled choice has
  // returned above and leaves it alone.
  State().ImgDir = FolderOfFile(*file);
}

// ---------------------------------------------------------------------------------
// "Look In Document".

void TANewMap::ShowRowPreview() {
  const int row = Grid_->currentRow();
  // currentRow is -1 when no cell is current, so the row is checked before it indexes Rows_.
  if (!PreviewLook_->isChecked() || row < 0 || row >= static_cast<int>(Rows_.size())) {
    LoadInto(LookPreview_, {});
    return;
  }
  // The list shows SRC as written; the file lies relative to the page.
  LoadInto(LookPreview_,
           MakeAbsolutePath(Rows_[static_cast<std::size_t>(row)].Src, State().HtmlDir));
}

void TANewMap::PageControlChange() {
  if (PageControl_->currentWidget() == TabHtml_ && PreviewLook_->isChecked()) ShowRowPreview();
}

// ---------------------------------------------------------------------------------
// Both previews.

void TANewMap::LoadInto(TPreview& preview, const std::string& fileName) {
  // An empty name is how callers empty a preview.
  if (fileName.empty())
    preview.Picture.Clear();
  else
    LoadPicture(fileName, preview.Picture);
  const TPicture& picture = preview.Picture;
  if (picture.Empty())
    preview.View->setPixmap(QPixmap());
  else
    preview.View->setPixmap(QPixmap::fromImage(
        preview.Images.Image(picture, QSize(picture.Width(), picture.Height()))));
  // Must follow the change of picture: the unstretched label takes its size from it and would
  // otherwise keep the size of the one before.
  StretchLayout(preview);
  preview.View->update();
}

// Stretching lets the label scale its pixmap to its own size, without keeping the proportions: a
// box of 200 x 150 gives 196 x 146. The box's outer size is used because the viewport shrinks when
// scroll bars appear. Otherwise the label gets the picture's size and the box scrolls it.
void TANewMap::StretchLayout(TPreview& preview) {
  QLabel& view = *preview.View;
  if (preview.StretchBox->isChecked()) {
    view.setScaledContents(true);
    view.resize(std::max(0, preview.Box->width() - StretchInset),
                std::max(0, preview.Box->height() - StretchInset));
  } else {
    view.setScaledContents(false);
    view.resize(preview.Picture.Width(), preview.Picture.Height());
  }
}

// ---------------------------------------------------------------------------------
// OK.

void TANewMap::OkButtonClick() {
  // Doc_ is null outside Show, when there is no page to add a map to.
  if (!Doc_) return;
  TDoc& doc = *Doc_;
  // Blocks a second OK while the map is being made. Both failed checks below must enable the
  // button again, or the dialog could only be cancelled.
  Ok_->setEnabled(false);
  if (PageControl_->currentWidget() == TabImage_) {
    int w = 0;
    int h = 0;
    // Both numbers are checked before the document is touched, so a failed check changes nothing
    // in it. Width goes first and gets the focus when both are wrong.
    if (!CheckInteger(ToBytes(WidthEdit_->text()), w)) {
      WidthEdit_->setFocus();
      Ok_->setEnabled(true);
      return;
    }
    if (!CheckInteger(ToBytes(HeightEdit_->text()), h)) {
      HeightEdit_->setFocus();
      Ok_->setEnabled(true);
      return;
    }
    // The map is for the source last taken over; the typed size wins over the picture's.
    Made_ = &NewMapForImage(doc, LoadedSource_, w, h);
  } else {
    // The stored range still fits the text because the dialog is modal and the rows were listed
    // when this showing began. Made_ stays null if no valid row is current.
    const int row = Grid_->currentRow();
    if (row >= 0 && row < static_cast<int>(Rows_.size()))
      Made_ = NewMapFromImgTag(doc, Rows_[static_cast<std::size_t>(row)].Range);
  }
  // The empty row of a page without free images makes nothing, and changes nothing.
  accept();
}

}  // namespace zonemap

/*
 * Carries one layer's settings into the controls and back. ShowFor sets TargetLayer_, has Activate
 * fill the controls and then blocks in exec; OkButtonClick writes the controls into the layer
 * while exec is still running, inside one edit step. Colours and styles pass through the lists as
 * names, so they are turned from value to name on the way in and from name to value on the way
 * out. Any other way of closing leaves the layer untouched.
 */
#include "dialogs/LayerSet.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "dialogs/DialogButtons.h"
#include "dialogs/DialogFrame.h"
#include "dialogs/LookCombo.h"
#include "dialogs/LookExample.h"
#include "document/DocLink.h"
#include "document/EditLog.h"
#include "help/Help.h"
#include "model/Layer.h"
#include "platform/QtText.h"
#include "shell/Utils.h"

namespace zonemap {

namespace {

// One look group: the example above its colour and style lists.
QGroupBox* LookGroup(const char* title, TLookExample& example, TLookCombo& color,
                     TLookCombo& style) {
  // The example and the two lists come in without a parent. The layout is already set on the
  // group, so adding them makes the group their parent and owner.
  auto* group = new QGroupBox(QLatin1String(title));
  auto* layout = new QGridLayout(group);
  const auto label = [](const char* text, QWidget* buddy) {
    auto* l = new QLabel(QLatin1String(text));
    l->setBuddy(buddy);
    return l;
  };
  layout->addWidget(label("Example", &example), 0, 0);
  layout->addWidget(&example, 0, 1, Qt::AlignLeft);
  layout->addWidget(label("Color", &color), 1, 0);
  layout->addWidget(&color, 1, 1);
  layout->addWidget(label("Style", &style), 2, 0);
  layout->addWidget(&style, 2, 1);
  example.Follow(color, style);
  return group;
}

}  // namespace

TALayerSet::TALayerSet(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("LayerSet"));
  setWindowTitle(QStringLiteral("Layer Settings"));

  // The controls are made without a parent; the layouts further down hand them to the dialog or to
  // a look group.
  NameEdit_ = new QLineEdit;
  NameEdit_->setObjectName(QStringLiteral("NameEdit"));
  VisibleBox_ = new QCheckBox(QStringLiteral("&Visible"));
  VisibleBox_->setObjectName(QStringLiteral("VisibleBox"));
  EditableBox_ = new QCheckBox(QStringLiteral("&Editable"));
  EditableBox_->setObjectName(QStringLiteral("EditableBox"));

  LineExample_ = new TLookExample(TLookExample::TKind::Outline, 105, 33);
  LineExample_->setObjectName(QStringLiteral("LineExample"));
  LineColor_ = TLookCombo::Colors();
  LineColor_->setObjectName(QStringLiteral("LineColor"));
  LineStyle_ = TLookCombo::PenStyles();
  LineStyle_->setObjectName(QStringLiteral("LineStyle"));
  FillExample_ = new TLookExample(TLookExample::TKind::Fill, 105, 33);
  FillExample_->setObjectName(QStringLiteral("FillExample"));
  FillColor_ = TLookCombo::Colors();
  FillColor_->setObjectName(QStringLiteral("FillColor"));
  FillStyle_ = TLookCombo::BrushStyles();
  FillStyle_->setObjectName(QStringLiteral("FillStyle"));

  const TDialogButtons buttons = MakeDialogButtons(*this, HelpTopic);
  OkButton_ = buttons.Ok;
  CancelButton_ = buttons.Cancel;
  HelpButton_ = buttons.Help;
  connect(OkButton_, &QPushButton::clicked, this, &TALayerSet::OkButtonClick);
  connect(CancelButton_, &QPushButton::clicked, this, &QDialog::reject);

  auto* nameLabel = new QLabel(QStringLiteral("Layer name"));
  nameLabel->setBuddy(NameEdit_);
  auto* top = new QHBoxLayout;
  top->addWidget(nameLabel);
  top->addWidget(NameEdit_, 1);
  top->addWidget(VisibleBox_);
  top->addWidget(EditableBox_);
  auto* groups = new QHBoxLayout;
  groups->addWidget(LookGroup("Outline", *LineExample_, *LineColor_, *LineStyle_));
  groups->addWidget(LookGroup("Fill", *FillExample_, *FillColor_, *FillStyle_));
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(groups);
  layout->addStretch();
  layout->addLayout(buttons.Row);

  // Taken only after the layout is filled, since the hint comes from the contents. With a hint of
  // 450 by 250 the size asked for is 450 by 272, and FixDialogFrame may still enlarge it.
  const QSize hint = minimumSizeHint();
  FixDialogFrame(*this, std::max(427, hint.width()), std::max(272, hint.height()), true);
  // Only once: later the dialog opens where the user left it.
  CentreOnScreen(*this);
}

bool TALayerSet::ShowFor(TLayer& layer) {
  // Set before Activate, which uses the pointer without checking it.
  TargetLayer_ = &layer;
  Activate();
  // Application-modal: the main window takes no input while the dialog is open.
  setWindowModality(Qt::ApplicationModal);
  // Blocks until the dialog closes, so the layer has to live that long.
  const int result = exec();
  // Cleared however the dialog was closed, so that the reused dialog does not hold on to a layer
  // that may be deleted later.
  TargetLayer_ = nullptr;
  return result == QDialog::Accepted;
}

void TALayerSet::Activate() {
  const TLayer& layer = *TargetLayer_;
  // The name is decoded for display here and encoded again at OK, both times with the codec of the
  // hook.
  NameEdit_->setText(TPageCodec::Of(Codec_).Decode(layer.Name()));
  VisibleBox_->setChecked(layer.Visible());
  EditableBox_->setChecked(layer.Editable());
  // A colour that is none of the sixteen shows as the default.
  LineColor_->SetName(ColorToName(layer.PenColor(), "Blue"));
  FillColor_->SetName(ColorToName(layer.BrushColor(), "Blue"));
  LineStyle_->SetName(PenStyleToName(layer.PenStyle(), "Solid"));
  FillStyle_->SetName(BrushStyleToName(layer.BrushStyle(), "DiagCross"));
  // The dialog is reused, so without this the focus would be on the control used last.
  NameEdit_->setFocus(Qt::OtherFocusReason);
}

void TALayerSet::OkButtonClick() {
  // Without a layer the click does nothing, and the dialog does not close.
  if (!TargetLayer_) return;
  TLayer& layer = *TargetLayer_;
  // Opened before the first change and ended when the function returns, so all the setters below
  // belong to the same step.
  TEditStep step(layer.Doc().EditLog(), "Layer Settings", layer, TEditScope::Own);
  // A refused name shows its message and keeps the old one; the rest still goes in.
  layer.Rename(TPageCodec::Of(Codec_).EncodeTyped(NameEdit_->text(), layer.Name()));
  layer.SetVisible(VisibleBox_->isChecked());
  layer.SetEditable(EditableBox_->isChecked());
  // What the lists show is what is stored: a colour that Activate could only show as the default
  // goes into the layer as that default.
  layer.SetPenColor(ColorFromName(LineColor_->Name(), 0xFF0000));
  layer.SetBrushColor(ColorFromName(FillColor_->Name(), 0xFF0000));
  layer.SetPenStyle(PenStyleFromName(LineStyle_->Name(), 0));
  layer.SetBrushStyle(BrushStyleFromName(FillStyle_->Name(), 7));
  // Even when nothing changed.
  layer.Doc().SetModified(true);
  // Comes last: it ends exec in ShowFor, which then returns true.
  accept();
}

}  // namespace zonemap

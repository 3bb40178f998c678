#pragma once
// TALayerSet: "Layer Settings" — one layer's name, whether it shows and whether its
// areas can be edited, and the look of its areas: outline colour and style, fill
// colour and style, each pair with an example of the look it gives. Made once and
// reused: ShowFor fills it from the layer and runs it; OK takes everything over, and a
// name that is refused leaves the old name but not the other choices.

#include <QDialog>

#include "source/PageCodec.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace zonemap {

class TLayer;
class TLookCombo;
class TLookExample;

class TALayerSet final : public QDialog {
  Q_OBJECT

public:
  static constexpr int HelpTopic = 40;

  explicit TALayerSet(QWidget* parent = nullptr);

  // Runs the dialog on layer; true when OK closed it.
  bool ShowFor(TLayer& layer);
  // The layer's name is bytes of the page (the project keeps it there): shown and typed
  // in its charset, and left as it is when the field still shows it.
  void SetPageCodec(TPageCodecHook codec) { Codec_ = std::move(codec); }
  // The layer being edited; null while the dialog is closed.
  TLayer* TargetLayer() const { return TargetLayer_; }

  // The controls, for the tests.
  QLineEdit& NameEdit() const { return *NameEdit_; }
  QCheckBox& VisibleBox() const { return *VisibleBox_; }
  QCheckBox& EditableBox() const { return *EditableBox_; }
  TLookExample& LineExample() const { return *LineExample_; }
  TLookCombo& LineColor() const { return *LineColor_; }
  TLookCombo& LineStyle() const { return *LineStyle_; }
  TLookExample& FillExample() const { return *FillExample_; }
  TLookCombo& FillColor() const { return *FillColor_; }
  TLookCombo& FillStyle() const { return *FillStyle_; }
  QPushButton& OkButton() const { return *OkButton_; }
  QPushButton& CancelButton() const { return *CancelButton_; }
  QPushButton& HelpButton() const { return *HelpButton_; }

private:
  // Fills every control from TargetLayer.
  void Activate();
  void OkButtonClick();

  TLayer* TargetLayer_ = nullptr;
  TPageCodecHook Codec_;

  QLineEdit* NameEdit_ = nullptr;
  QCheckBox* VisibleBox_ = nullptr;
  QCheckBox* EditableBox_ = nullptr;
  TLookExample* LineExample_ = nullptr;
  TLookCombo* LineColor_ = nullptr;
  TLookCombo* LineStyle_ = nullptr;
  TLookExample* FillExample_ = nullptr;
  TLookCombo* FillColor_ = nullptr;
  TLookCombo* FillStyle_ = nullptr;
  QPushButton* OkButton_ = nullptr;
  QPushButton* CancelButton_ = nullptr;
  QPushButton* HelpButton_ = nullptr;
};

}  // namespace zonemap

#pragma once
// TAMapSet: "Map Settings" — one map's name, image file and displayed size, the other
// attributes of its IMG tag, and the settings that cutting the map into parts uses.
// The dialog is made once and reused: ShowFor fills it from the map and runs it. OK
// takes the values over one by one and checks each on the way; a failed check leaves
// the dialog open at the field to correct, with what was taken over before it kept in
// the map. The "&Preview" and "&Stretch" boxes are settings: the main window hands their
// states to and from the settings file through StoredCheckBox / SetStoredCheckBox.

#include <QDialog>

#include <functional>
#include <optional>
#include <string>

#include "platform/MainHooks.h"
#include "platform/Picture.h"
#include "platform/PictureImageCache.h"
#include "source/PageCodec.h"
#include "text/AttrList.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QTabWidget;
class QToolButton;

namespace zonemap {

class TAttrGrid;
class TMap;

class TAMapSet final : public QDialog {
  Q_OBJECT

public:
  static constexpr int HelpTopic = 39;

  explicit TAMapSet(QWidget* parent = nullptr);
  ~TAMapSet() override;

  // Runs the dialog on map; true when OK closed it.
  bool ShowFor(TMap& map);
  // The map being edited; null while the dialog is closed.
  TMap* TargetMap() const { return TargetMap_; }

  // The picture chooser of the main window: a picture file, or nothing when the user
  // cancels. The dialog does not choose where it starts (an empty folder). Until the
  // main window puts its own here, a plain picture chooser stands in.
  std::function<std::optional<std::string>(const std::string& folder)> PictureChooser;

  // The settings' side of the two boxes; other boxes are none of this dialog's.
  void SetStoredCheckBox(TStoredCheckBox box, bool checked);
  std::optional<bool> StoredCheckBox(TStoredCheckBox box) const;

  // The working copy of the map's IMG attributes that the grid edits.
  const TAttrList& WorkAttrs() const { return WorkAttrs_; }
  // The map's name, the ALT of its cross links and the other IMG attributes are bytes of
  // the page: shown and typed in its charset, and a field left as it was shown keeps
  // them as they are.
  void SetPageCodec(TPageCodecHook codec);

  // The controls, for the main window and the tests.
  QTabWidget& PageControl() const { return *PageControl_; }
  QWidget& TabAttributes() const { return *TabAttributes_; }
  QWidget& TabCut() const { return *TabCut_; }
  QLineEdit& NameEdit() const { return *NameEdit_; }
  QLineEdit& SourceEdit() const { return *SourceEdit_; }
  QToolButton& Open() const { return *Open_; }
  QLineEdit& WidthEdit() const { return *WidthEdit_; }
  QLineEdit& HeightEdit() const { return *HeightEdit_; }
  QPushButton& ResetButton() const { return *ResetButton_; }
  QScrollArea& ScrollBox() const { return *ScrollBox_; }
  QLabel& Image() const { return *Image_; }
  // The picture the preview shows; empty when none.
  const TPicture& PreviewPicture() const { return Picture_; }
  QCheckBox& Preview() const { return *Preview_; }
  QCheckBox& Stretch() const { return *Stretch_; }
  TAttrGrid& OtherGrid() const { return *OtherGrid_; }
  QRadioButton& RadioAll() const { return *RadioAll_; }
  QRadioButton& RadioPart() const { return *RadioPart_; }
  QRadioButton& RadioFull() const { return *RadioFull_; }
  QLineEdit& SizeEdit() const { return *SizeEdit_; }
  QRadioButton& RadioAltName() const { return *RadioAltName_; }
  QRadioButton& RadioAlt() const { return *RadioAlt_; }
  QLineEdit& CrossAltEdit() const { return *CrossAltEdit_; }
  QLineEdit& PrefixEdit() const { return *PrefixEdit_; }
  QComboBox& HorzCombo() const { return *HorzCombo_; }
  QComboBox& VertCombo() const { return *VertCombo_; }
  QLineEdit& SuffixEdit() const { return *SuffixEdit_; }
  QLineEdit& ExampleEdit() const { return *ExampleEdit_; }
  QPushButton& OkButton() const { return *OkButton_; }
  QPushButton& CancelButton() const { return *CancelButton_; }
  QPushButton& HelpButton() const { return *HelpButton_; }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QWidget* CreateAttributesPage();
  QWidget* CreateCutPage();

  // Fills every control from TargetMap.
  void Activate();
  // The file the source names, against the document's folder.
  std::string SourcePath() const;
  // Loads the source into the preview when "&Preview" is checked, else empties it.
  void UpdatePreview();
  // The picture stretched into the scroll box, or at its own size.
  void StretchLayout();
  // After Enter in "Source" or a picked file: the preview, and the size of a picture
  // that could be shown.
  void TakeOverSource();
  void TakePictureSize();
  void UpdateExample();
  // Keeps the two naming lists on different items.
  void ComboChanged(QComboBox& changed, QComboBox& other);

  void OpenClick();
  void ResetButtonClick();
  void OkButtonClick();
  // A failed check on the page: shows it and puts the focus there.
  void FocusOn(QWidget& page, QWidget& field);

  TMap* TargetMap_ = nullptr;
  TPageCodecHook Codec_;
  TAttrList WorkAttrs_;
  TPicture Picture_;
  TPictureImageCache PictureImage_;
  bool Pairing_ = false;

  QTabWidget* PageControl_ = nullptr;
  QWidget* TabAttributes_ = nullptr;
  QWidget* TabCut_ = nullptr;
  QLineEdit* NameEdit_ = nullptr;
  QLineEdit* SourceEdit_ = nullptr;
  QToolButton* Open_ = nullptr;
  QLineEdit* WidthEdit_ = nullptr;
  QLineEdit* HeightEdit_ = nullptr;
  QPushButton* ResetButton_ = nullptr;
  QScrollArea* ScrollBox_ = nullptr;
  QLabel* Image_ = nullptr;
  QCheckBox* Preview_ = nullptr;
  QCheckBox* Stretch_ = nullptr;
  TAttrGrid* OtherGrid_ = nullptr;
  QRadioButton* RadioAll_ = nullptr;
  QRadioButton* RadioPart_ = nullptr;
  QRadioButton* RadioFull_ = nullptr;
  QLineEdit* SizeEdit_ = nullptr;
  QRadioButton* RadioAltName_ = nullptr;
  QRadioButton* RadioAlt_ = nullptr;
  QLineEdit* CrossAltEdit_ = nullptr;
  QLineEdit* PrefixEdit_ = nullptr;
  QComboBox* HorzCombo_ = nullptr;
  QComboBox* VertCombo_ = nullptr;
  QLineEdit* SuffixEdit_ = nullptr;
  QLineEdit* ExampleEdit_ = nullptr;
  QPushButton* OkButton_ = nullptr;
  QPushButton* CancelButton_ = nullptr;
  QPushButton* HelpButton_ = nullptr;
};

}  // namespace zonemap

#pragma once
// TAOpt: the "Options" dialog — the defaults the settings give to new objects: the
// attributes and click-placed size of new areas, the look of new layers, the IMG
// attributes and cut settings of new maps. Existing areas, layers and maps keep theirs.
//
// Every activation fills the pages from the settings. OK takes the values over in a
// fixed order and checks them as it goes; a failed check shows its message, leaves the
// values taken over so far, and puts the page and the focus on the field or grid cell
// to correct.

#include <QDialog>

#include <functional>
#include <optional>
#include <string>

#include "text/AttrList.h"

class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;

namespace zonemap {

class TAttrGrid;
class TDocLink;
class TLookCombo;
class TLookExample;

class TAOpt final : public QDialog {
  Q_OBJECT

public:
  static constexpr std::string_view HrefFilter =
      " (*.html,*.htm,*.gif,*.jpg,*.jpeg,*.png,*.webp)|*.html;*.htm;*.gif;*.jpg;*.jpeg;*.png;*.webp|"
      "Pictures (*.gif *.jpg *.jpeg *.png *.webp)|*.gif;*.jpg;*.jpeg;*.png;*.webp|"
      "All fles(*.*)|*.*";

  explicit TAOpt(QWidget* parent = nullptr);
  ~TAOpt() override;

  // Modal; OK marks doc modified. True when the dialog closed with "&Ok".
  bool Show(TDocLink& doc);

  // "Select Document", starting in the folder given; the chosen file or nothing. Tests
  // put their own here.
  std::function<std::optional<std::string>(const std::string& folder)> HrefDlg;

  // The working copy of the IMG attributes of new maps while the dialog is open.
  const TAttrList& WorkAttrs() const { return WorkAttrs_; }

  QTabWidget& PageControl() const { return *PageControl_; }
  QWidget& TabArea() const { return *TabArea_; }
  QWidget& TabLayer() const { return *TabLayer_; }
  QWidget& TabMap() const { return *TabMap_; }
  QLineEdit& HrefEdit() const { return *HrefEdit_; }
  QToolButton& Open() const { return *Open_; }
  QLineEdit& TargetEdit() const { return *TargetEdit_; }
  QLineEdit& AltEdit() const { return *AltEdit_; }
  QLineEdit& WidthEdit() const { return *WidthEdit_; }
  QLineEdit& HeightEdit() const { return *HeightEdit_; }
  QLineEdit& RadiusEdit() const { return *RadiusEdit_; }
  QRadioButton& CentreButton() const { return *CentreButton_; }
  QRadioButton& LeftTopButton() const { return *LeftTopButton_; }
  TLookExample& LineExample() const { return *LineExample_; }
  TLookCombo& LineColor() const { return *LineColor_; }
  TLookCombo& LineStyle() const { return *LineStyle_; }
  TLookExample& FillExample() const { return *FillExample_; }
  TLookCombo& FillColor() const { return *FillColor_; }
  TLookCombo& FillStyle() const { return *FillStyle_; }
  TAttrGrid& ImgGrid() const { return *ImgGrid_; }
  QRadioButton& RadioAll() const { return *RadioAll_; }
  QRadioButton& RadioPart() const { return *RadioPart_; }
  QRadioButton& RadioFull() const { return *RadioFull_; }
  QLineEdit& SizeEdit() const { return *SizeEdit_; }
  QRadioButton& RadioAltName() const { return *RadioAltName_; }
  QRadioButton& RadioAlt() const { return *RadioAlt_; }
  QLineEdit& CrossAltEdit() const { return *CrossAltEdit_; }
  QPushButton& OkButton() const { return *OkButton_; }
  QPushButton& CancelButton() const { return *CancelButton_; }
  QPushButton& HelpButton() const { return *HelpButton_; }

  // Every way of closing ends here: the grid goes back to its header and one row.
  void done(int result) override;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void BuildAreaPage();
  void BuildLayerPage();
  void BuildMapPage();
  void FormActivate();
  void OpenClick();
  void OkButtonClick();
  // Shows the page, puts the focus on the field; false, for OkButtonClick to return.
  bool Refuse(QWidget& page, QWidget& field);

  TAttrList WorkAttrs_;
  TDocLink* Doc_ = nullptr;

  QTabWidget* PageControl_ = nullptr;
  QWidget* TabArea_ = nullptr;
  QWidget* TabLayer_ = nullptr;
  QWidget* TabMap_ = nullptr;
  QLineEdit* HrefEdit_ = nullptr;
  QToolButton* Open_ = nullptr;
  QLineEdit* TargetEdit_ = nullptr;
  QLineEdit* AltEdit_ = nullptr;
  QLineEdit* WidthEdit_ = nullptr;
  QLineEdit* HeightEdit_ = nullptr;
  QLineEdit* RadiusEdit_ = nullptr;
  QRadioButton* CentreButton_ = nullptr;
  QRadioButton* LeftTopButton_ = nullptr;
  TLookExample* LineExample_ = nullptr;
  TLookCombo* LineColor_ = nullptr;
  TLookCombo* LineStyle_ = nullptr;
  TLookExample* FillExample_ = nullptr;
  TLookCombo* FillColor_ = nullptr;
  TLookCombo* FillStyle_ = nullptr;
  TAttrGrid* ImgGrid_ = nullptr;
  QRadioButton* RadioAll_ = nullptr;
  QRadioButton* RadioPart_ = nullptr;
  QRadioButton* RadioFull_ = nullptr;
  QLineEdit* SizeEdit_ = nullptr;
  QRadioButton* RadioAltName_ = nullptr;
  QRadioButton* RadioAlt_ = nullptr;
  QLineEdit* CrossAltEdit_ = nullptr;
  QPushButton* OkButton_ = nullptr;
  QPushButton* CancelButton_ = nullptr;
  QPushButton* HelpButton_ = nullptr;
};

}  // namespace zonemap

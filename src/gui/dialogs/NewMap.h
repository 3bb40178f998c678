#pragma once
// TANewMap: the "New Map" dialog. A new map comes either from a picture file the user
// names on the "Open an Image" page (the page gets a new IMG tag and MAP block, with
// the size typed in) or from an IMG tag of the page that has no map yet, picked on the
// "Look In Document" page (that tag gets the USEMAP reference). Both pages preview the
// picture, at its own size or stretched over the preview box.
//
// Made once and shown as often as asked. Every showing empties the first page's fields
// and lists the page's IMG tags afresh; the preview and stretch switches keep their
// states. The ranges of the listed tags are the dialog's and go when it closes.

#include <QDialog>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "help/HelpTopics.h"
#include "platform/Picture.h"
#include "platform/PictureImageCache.h"
#include "source/PageCodec.h"
#include "text/TextRange.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTableWidget;
class QTabWidget;
class QToolButton;

namespace zonemap {

class TDoc;
class TMap;

class TANewMap final : public QDialog {
  Q_OBJECT

public:
  static constexpr int HelpTopic = htNewMap;
  static constexpr int ClientWidth = 433;
  static constexpr int ClientHeight = 321;
  static constexpr int GridRowHeight = 18;

  explicit TANewMap(QWidget* parent = nullptr);
  ~TANewMap() override;

  // Modal for doc until OK or Cancel; the map made, or null when none was. With a
  // picture (a file dropped on the window) the dialog opens with that file chosen, as
  // if the Open button had picked it.
  TMap* Show(TDoc& doc, const std::string& picture = {});

  // The picture chooser of the Open button, starting in a folder; the program's picture
  // dialog unless a test puts its own here.
  std::function<std::optional<std::string>(const std::string& folder)> PictureDialog;

  // The source last taken over, whose picture the first page shows and gets a map.
  const std::string& LoadedSource() const { return LoadedSource_; }
  // The page's IMG tags without USEMAP as listed: their SRC as written and their place
  // in the page's text (NoRange for the one empty row of a page without such tags).
  struct TImgRow {
    std::string Src;
    TTextRange Range = NoRange;
  };
  const std::vector<TImgRow>& ImgRows() const { return Rows_; }
  // The SRC values are the page's bytes, listed in its charset.
  void SetPageCodec(TPageCodecHook codec) { Codec_ = std::move(codec); }

  // The controls, for the main window's tests and for this dialog's.
  QTabWidget& PageControl() const { return *PageControl_; }
  QWidget& TabImage() const { return *TabImage_; }
  QWidget& TabHtml() const { return *TabHtml_; }
  QLineEdit& SourceEdit() const { return *SourceEdit_; }
  QToolButton& OpenButton() const { return *Open_; }
  QLineEdit& WidthEdit() const { return *WidthEdit_; }
  QLineEdit& HeightEdit() const { return *HeightEdit_; }
  QPushButton& ResetButton() const { return *ResetButton_; }
  QScrollArea& ScrollBox() const { return *ScrollBox_; }
  QLabel& Image() const { return *Image_; }
  QCheckBox& Preview() const { return *Preview_; }
  QCheckBox& Stretch() const { return *Stretch_; }
  QTableWidget& Grid() const { return *Grid_; }
  QScrollArea& ScrollBoxLook() const { return *ScrollBoxLook_; }
  QLabel& ImageLook() const { return *ImageLook_; }
  QCheckBox& PreviewLook() const { return *PreviewLook_; }
  QCheckBox& StretchLook() const { return *StretchLook_; }
  QPushButton& OkButton() const { return *Ok_; }
  QPushButton& CancelButton() const { return *Cancel_; }
  QPushButton& HelpButton() const { return *HelpButton_; }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  // One preview: its picture, the view that shows it and the box that scrolls it.
  struct TPreview {
    TPicture Picture;
    TPictureImageCache Images;
    QLabel* View = nullptr;
    QScrollArea* Box = nullptr;
    QCheckBox* StretchBox = nullptr;
  };

  void CreateImagePage();
  void CreateHtmlPage();
  void CreateButtons();

  void Activate(TDoc& doc);
  void FillImgRows(TDoc& doc);

  void TakeOverSource();
  void UpdatePreview();
  void ResetButtonClick();
  void OpenClick();
  void ShowRowPreview();
  void PageControlChange();
  void OkButtonClick();

  static void LoadInto(TPreview& preview, const std::string& fileName);
  static void StretchLayout(TPreview& preview);

  QTabWidget* PageControl_ = nullptr;
  QWidget* TabImage_ = nullptr;
  QWidget* TabHtml_ = nullptr;
  QLineEdit* SourceEdit_ = nullptr;
  QToolButton* Open_ = nullptr;
  QLineEdit* WidthEdit_ = nullptr;
  QLineEdit* HeightEdit_ = nullptr;
  QPushButton* ResetButton_ = nullptr;
  QScrollArea* ScrollBox_ = nullptr;
  QLabel* Image_ = nullptr;
  QCheckBox* Preview_ = nullptr;
  QCheckBox* Stretch_ = nullptr;
  QTableWidget* Grid_ = nullptr;
  QScrollArea* ScrollBoxLook_ = nullptr;
  QLabel* ImageLook_ = nullptr;
  QCheckBox* PreviewLook_ = nullptr;
  QCheckBox* StretchLook_ = nullptr;
  QPushButton* Ok_ = nullptr;
  QPushButton* Cancel_ = nullptr;
  QPushButton* HelpButton_ = nullptr;

  TPreview ImagePreview_;
  TPreview LookPreview_;
  std::string LoadedSource_;
  std::vector<TImgRow> Rows_;
  TPageCodecHook Codec_;
  // The document of the showing in progress; null between showings.
  TDoc* Doc_ = nullptr;
  TMap* Made_ = nullptr;
};

}  // namespace zonemap

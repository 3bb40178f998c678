#pragma once
// TALinesSetup: what the Guidelines Setup and Cutlines Setup dialogs share — two pages
// that edit a map's horizontal and vertical lines of one kind as numbers, and a
// "Settings" page with the colour and style of that kind of line and an example.
//
// The lists are edited live: each button changes the map's lines at once and the map
// shows it. Activation keeps copies of both lists, so that "&Cancel" can bring them
// back; OK takes over the settings page. The close box keeps the line edits and takes
// over nothing from the settings page.
//
// The subclasses add the check boxes of the settings page and carry them from and into
// the settings.

#include <QDialog>

#include "text/ParList.h"

class QLineEdit;
class QPushButton;
class QTableWidget;
class QTabWidget;
class QVBoxLayout;

namespace zonemap {

class TLines;
class TLookCombo;
class TLookExample;
class TMap;

class TALinesSetup : public QDialog {
  Q_OBJECT

public:
  // The controls of one page. Lines is the map's list while the dialog is open.
  struct TLinesPage {
    QWidget* Page = nullptr;
    QLineEdit* Edit = nullptr;
    QTableWidget* Grid = nullptr;
    QPushButton* AddButton = nullptr;
    QPushButton* MoveButton = nullptr;
    QPushButton* DeleteButton = nullptr;
    QPushButton* ClearButton = nullptr;
    TLines* Lines = nullptr;
  };

  ~TALinesSetup() override;

  // Edits the lines of map, modal; true when the dialog closed with "&Ok".
  bool ShowFor(TMap& map);
  // The map while the dialog is open, else none.
  TMap* TargetMap() const { return TargetMap_; }

  QTabWidget& PageControl() const { return *PageControl_; }
  const TLinesPage& Horizontal() const { return Horz_; }
  const TLinesPage& Vertical() const { return Vert_; }
  TLookExample& LineExample() const { return *LineExample_; }
  TLookCombo& LineColor() const { return *LineColor_; }
  TLookCombo& LineStyle() const { return *LineStyle_; }
  QPushButton& OkButton() const { return *OkButton_; }
  QPushButton& CancelButton() const { return *CancelButton_; }
  QPushButton& HelpButton() const { return *HelpButton_; }

  // Every way of closing ends here: the map repaints with what the lists hold now.
  void done(int result) override;

protected:
  // isCut: the cutlines of the map rather than its guidelines.
  TALinesSetup(bool isCut, const QString& caption, int clientWidth, int clientHeight,
               QWidget* parent);

  // Where the subclass puts the check boxes of the settings page.
  QVBoxLayout& SettingsChecks() const { return *SettingsChecks_; }
  // The check boxes from the settings at activation, and into them at OK.
  virtual void LoadChecks() = 0;
  virtual void TakeChecks() = 0;

  void keyPressEvent(QKeyEvent* event) override;

private:
  void BuildLinesPage(TLinesPage& page, const char* suffix, const QString& caption);
  void BuildSettingsPage();

  // The positions in order, one per row; one empty row for no lines. The current row
  // stays where it was as far as the list reaches.
  void ShowLines(TLinesPage& page);
  // Makes the row current without copying it into the edit.
  void SelectRow(TLinesPage& page, int row);
  void EnableButtons(TLinesPage& page);
  bool Showing() const;

  void RowSelected(TLinesPage& page, int row);
  void AddClick(TLinesPage& page);
  void MoveClick(TLinesPage& page);
  void DeleteClick(TLinesPage& page);
  void ClearClick(TLinesPage& page);
  void OkButtonClick();
  void CancelButtonClick();

  bool IsCut_;
  TMap* TargetMap_ = nullptr;
  // Copies of the two lists as they were at activation.
  TParList BackupH_;
  TParList BackupV_;
  // Set while the dialog moves a list's current row itself.
  bool Quiet_ = false;

  QTabWidget* PageControl_ = nullptr;
  TLinesPage Horz_;
  TLinesPage Vert_;
  QWidget* Settings_ = nullptr;
  TLookExample* LineExample_ = nullptr;
  TLookCombo* LineColor_ = nullptr;
  TLookCombo* LineStyle_ = nullptr;
  QVBoxLayout* SettingsChecks_ = nullptr;
  QPushButton* OkButton_ = nullptr;
  QPushButton* CancelButton_ = nullptr;
  QPushButton* HelpButton_ = nullptr;
};

}  // namespace zonemap

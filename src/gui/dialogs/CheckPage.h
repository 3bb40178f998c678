#pragma once
// TACheck: the "Check Page" window (Area › Check Page, F7). It lists the findings of the
// page checker for the current document, unsaved changes included, one row each in the
// page's order: the line, the severity, the code and the text. Double-clicking a row
// selects the finding's map and area, or shows its line on the "HTML Source" page when
// no map of the document answers for it. It floats beside the main window, is made once and
// checks the document again each time it is shown.

#include <QDialog>

#include <vector>

#include "document/PageCheck.h"
#include "help/HelpTopics.h"

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace zonemap {

class TA;

class TACheck final : public QDialog {
  Q_OBJECT

public:
  static constexpr int HelpTopic = htCheckPage;

  explicit TACheck(TA& window);

  // Checks the current document and shows the window with what was found.
  void CheckAndShow();

  QTreeWidget& List() const { return *List_; }
  QLabel& Summary() const { return *Summary_; }
  const std::vector<TPageFinding>& Findings() const { return Findings_; }

private:
  void ListDoubleClick(QTreeWidgetItem* item);
  // A finding no map of the document answers for (an IMG of an unknown map, a MAP no map
  // writes): its line on the "HTML Source" page.
  void ShowSourceLine(int line);

  TA& Window_;
  QTreeWidget* List_ = nullptr;
  QLabel* Summary_ = nullptr;
  std::vector<TPageFinding> Findings_;
};

}  // namespace zonemap

#pragma once
// TASearchDialog: the small Find and Replace windows of the HTML Source page. They are
// not modal: they stay open beside the main window until a search closes them (the
// user opens them again with Ctrl+F or Ctrl+R), and keep what was typed into them. The
// search runs downwards only and never wraps; the buttons hand the work to the page.

#include <QDialog>

#include <functional>

#include "source/SourceSearch.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace zonemap {

class TASearchDialog final : public QDialog {
  Q_OBJECT

public:
  enum class TKind { Find, Replace };

  explicit TASearchDialog(TKind kind, QWidget* parent = nullptr);

  TKind Kind() const { return Kind_; }
  // Brings the window up (or to the front) with the find text selected.
  void ShowDialog();
  TSearchOptions Options() const;

  QLineEdit& FindEdit() const { return *FindEdit_; }
  // Only in the Replace window (null in the Find window).
  QLineEdit* ReplaceEdit() const { return ReplaceEdit_; }
  QCheckBox& WholeWordBox() const { return *WholeWordBox_; }
  QCheckBox& MatchCaseBox() const { return *MatchCaseBox_; }
  QPushButton& FindNextButton() const { return *FindNextButton_; }
  QPushButton* ReplaceButton() const { return ReplaceButton_; }
  QPushButton* ReplaceAllButton() const { return ReplaceAllButton_; }
  QPushButton& CancelButton() const { return *CancelButton_; }

  std::function<void()> OnFindNext;
  std::function<void()> OnReplace;
  std::function<void()> OnReplaceAll;

private:
  void FindEditChange();

  TKind Kind_;
  QLineEdit* FindEdit_ = nullptr;
  QLineEdit* ReplaceEdit_ = nullptr;
  QCheckBox* WholeWordBox_ = nullptr;
  QCheckBox* MatchCaseBox_ = nullptr;
  QPushButton* FindNextButton_ = nullptr;
  QPushButton* ReplaceButton_ = nullptr;
  QPushButton* ReplaceAllButton_ = nullptr;
  QPushButton* CancelButton_ = nullptr;
};

}  // namespace zonemap

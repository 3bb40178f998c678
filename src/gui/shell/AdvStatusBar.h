#pragma once
// TAdvStatusBar: the status bar of the main window. It shows a row of text panels and
// may hold child controls of its own (the progress bar sits in it). Besides the panels
// it keeps a single text, the application's hint, which is not shown while the bar
// has panels: hints reach the user as tool tips.

#include <QStatusBar>
#include <QString>

#include <vector>

class QLabel;

namespace zonemap {

class TAdvStatusBar final : public QStatusBar {
  Q_OBJECT

public:
  explicit TAdvStatusBar(QWidget* parent = nullptr);

  // A new last panel this many pixels wide; a width below 0 takes the rest of the bar.
  void AddPanel(int width);
  int PanelCount() const { return static_cast<int>(Panels_.size()); }
  // Panels count from 0; an index out of range does nothing and reads as empty.
  void SetPanelText(int index, const QString& text);
  QString PanelText(int index) const;
  QLabel* Panel(int index) const;

  const QString& SimpleText() const { return SimpleText_; }
  void SetSimpleText(const QString& text) { SimpleText_ = text; }

private:
  std::vector<QLabel*> Panels_;
  QString SimpleText_;
};

}  // namespace zonemap

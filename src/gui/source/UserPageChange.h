#pragma once
// TUserPageChange: the change-requested and changed events of a page control, for the
// pages the user picks: a click on a tab, the arrow keys on the tab bar, Ctrl+Tab and
// Ctrl+Shift+Tab inside the pages. The change-requested event may refuse the change,
// and the page stays. A page made current by code (setCurrentIndex) passes without
// either event. The mouse wheel over the tabs does not change the page.

#include <QObject>

#include <functional>

class QTabBar;
class QTabWidget;

namespace zonemap {

class TUserPageChange final : public QObject {
  Q_OBJECT

public:
  // Watches the page control's input from now on; it does not own the control.
  explicit TUserPageChange(QTabWidget& pages);

  // Before the change from page from to page to; false keeps page from.
  std::function<bool(int from, int to)> OnChanging;
  // After the change; index is the new page.
  std::function<void(int index)> OnChange;

  // The user picks page index: both events run around the change. False when the
  // change was refused or there is nothing to change.
  bool Pick(int index);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  bool Pickable(int index) const;
  // The next pickable page in direction step from the current one; -1: none.
  int Next(int step, bool wrap) const;

  QTabWidget& Pages_;
  // Kept from the start: while the page control is being destroyed its tab bar still
  // sends events, and asking the half-destroyed control for its bar is not allowed.
  QTabBar* Bar_;
};

}  // namespace zonemap

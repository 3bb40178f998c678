/*
 * Turns the user's clicks and keys into page changes that can be refused. An event filter sees the
 * input before the tab bar or the tab widget does, works out the target page and hands it to Pick,
 * which asks OnChanging, switches and then calls OnChange. Handled events are swallowed so that Qt
 * does not switch by itself.
 */
#include "source/UserPageChange.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>

namespace zonemap {

TUserPageChange::TUserPageChange(QTabWidget& pages)
    : QObject(&pages), Pages_(pages), Bar_(pages.tabBar()) {
  Bar_->installEventFilter(this);
  Pages_.installEventFilter(this);
}

bool TUserPageChange::Pickable(int index) const {
  return index >= 0 && index < Pages_.count() && Pages_.isTabEnabled(index) &&
         Pages_.isTabVisible(index);
}

// Tries at most count - 1 steps, so the current page is never the answer. With three pages and
// wrap, going on from 2 gives (3 + 3) % 3 = 0, and back from 0 gives (-1 + 3) % 3 = 2.
int TUserPageChange::Next(int step, bool wrap) const {
  const int count = Pages_.count();
  int index = Pages_.currentIndex();
  for (int pass = 1; pass < count; ++pass) {
    index += step;
    if (index < 0 || index >= count) {
      if (!wrap) return -1;
      index = (index + count) % count;
    }
    if (Pickable(index)) return index;
  }
  return -1;
}

bool TUserPageChange::Pick(int index) {
  const int from = Pages_.currentIndex();
  if (index == from || !Pickable(index)) return false;
  // An unset OnChanging counts as consent.
  if (OnChanging && !OnChanging(from, index)) return false;
  Pages_.setCurrentIndex(index);
  if (OnChange) OnChange(Pages_.currentIndex());
  return true;
}

bool TUserPageChange::eventFilter(QObject* watched, QEvent* event) {
  QTabBar* bar = Bar_;
  if (watched == bar) {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) break;
        const int index = bar->tabAt(mouse->position().toPoint());
        if (index < 0 || index == Pages_.currentIndex()) break;
        Pick(index);
        // Swallowed even when Pick refused, or the bar would select the tab after all.
        return true;
      }
      case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Left && key->key() != Qt::Key_Right) break;
        // In a right-to-left bar the arrows swap: Left gives true != true, which is forward.
        const bool back = (key->key() == Qt::Key_Left) != bar->isRightToLeft();
        const int index = Next(back ? -1 : 1, false);
        if (index >= 0) Pick(index);
        return true;
      }
      case QEvent::Wheel: return true;
      default: break;
    }
  } else if (watched == &Pages_ && event->type() == QEvent::KeyPress) {
    // What the pages' children left of Ctrl+Tab comes to the page control.
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    if (tab && (key->modifiers() & Qt::ControlModifier)) {
      // Shift+Tab usually arrives as Backtab, so either sign means back.
      const bool back = key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
      const int index = Next(back ? -1 : 1, true);
      if (index >= 0) Pick(index);
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace zonemap

#include "platform/ToolWindow.h"

namespace zonemap {

bool MainWindowClosed(const QWidget& toolWindow) {
  const QWidget* parent = toolWindow.parentWidget();
  if (!parent) return false;
  const QWidget* main = parent->window();
  // Shown once and hidden since: a main window that was never shown closed nothing.
  return main->testAttribute(Qt::WA_WState_ExplicitShowHide) && main->isHidden();
}

}  // namespace zonemap

#include "platform/ToolWindow.h"

namespace zonemap {

bool MainWindowClosed(const QWidget& toolWindow) {
  const QWidget* main = toolWindow.parentWidget();
  return main && !main->window()->isVisible();
}

}  // namespace zonemap

/*
 * Supplies the program icon as a pixmap, with a standard icon of the style as the fallback.
 */
#include "dialogs/ProgramIcon.h"

#include <QApplication>
#include <QIcon>
#include <QStyle>

namespace zonemap {

QPixmap ProgramIconPixmap(int size) {
  QIcon icon = QApplication::windowIcon();
  if (icon.isNull()) icon = QApplication::style()->standardIcon(QStyle::SP_ComputerIcon);
  return icon.pixmap(size, size);
}

}  // namespace zonemap

#pragma once
// The program's icon as the information windows show it: the application's window
// icon, or the platform's computer icon while the application has none.

#include <QPixmap>

namespace zonemap {

QPixmap ProgramIconPixmap(int size);

}  // namespace zonemap

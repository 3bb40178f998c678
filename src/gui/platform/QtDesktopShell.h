#pragma once
// TQtDesktopShell: the core's shell on the desktop (QDesktopServices through TQtShell).

#include "platform/QtShell.h"
#include "platform/Shell.h"

namespace zonemap {

class TQtDesktopShell final : public TShell {
public:
  bool Open(const std::string& target) override { return TQtShell::ShellOpen(target); }
};

}  // namespace zonemap

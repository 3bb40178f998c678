#pragma once
// TShell: the desktop's "open" action, which shows a file or an address with the
// program the desktop chose for it (a page in the browser). The null shell opens
// nothing; tests put a recording one in its place.

#include <string>

namespace zonemap {

class TShell {
public:
  virtual ~TShell() = default;
  // False when nothing took the target.
  virtual bool Open(const std::string& target) = 0;
};

class TNullShell final : public TShell {
public:
  bool Open(const std::string&) override { return false; }
};

}  // namespace zonemap

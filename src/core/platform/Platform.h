#pragma once
// The process-wide seam services that free functions of the core reach without a
// document at hand: the message UI, the main window's hooks, the status bar's progress
// bar. Each starts as a null implementation, so the core runs with no window; the GUI
// installs its own at start-up and tests install fakes with TPlatformScope.

namespace zonemap {

class TMessageUi;
class TMainHooks;
class TProgressBar;

struct TPlatform {
  TMessageUi* Messages;
  TMainHooks* Main;
  TProgressBar* Progress;
};

// The services in force; never null members.
TPlatform& Platform();

// Installs services for the lifetime of the scope (null members keep the current ones)
// and restores the previous ones afterwards.
class TPlatformScope {
public:
  explicit TPlatformScope(TMessageUi* messages, TMainHooks* main = nullptr,
                          TProgressBar* progress = nullptr);
  ~TPlatformScope();
  TPlatformScope(const TPlatformScope&) = delete;
  TPlatformScope& operator=(const TPlatformScope&) = delete;

private:
  TPlatform Saved;
};

}  // namespace zonemap

#pragma once
// What the core asks of the main window: menu check marks, tool buttons, panels,
// command state. Every hook does nothing until a window exists.

namespace zonemap {

class TMainHooks {
public:
  virtual ~TMainHooks() = default;
  // The HTML Source page is the one shown (false while no window exists).
  virtual bool IsHtmlPage() const { return false; }
  // Enables and disables the commands after a change of state.
  virtual void UpdateCommands() {}
};

class TNullMainHooks final : public TMainHooks {};

}  // namespace zonemap

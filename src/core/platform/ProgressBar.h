#pragma once
// The progress bar in the main window's status bar (position 0 to 100).

namespace zonemap {

class TProgressBar {
public:
  virtual ~TProgressBar() = default;
  virtual void SetVisible(bool visible) = 0;
  virtual void SetPosition(int position) = 0;
};

class TNullProgressBar final : public TProgressBar {
public:
  void SetVisible(bool) override {}
  void SetPosition(int) override {}
};

}  // namespace zonemap

#pragma once
// Drives the progress bar of the main window's status bar from fractions reported by
// long operations (picture loading). A report maps into the bar through Scale and
// Offset, so that one operation can fill a part of the bar.

namespace zonemap {

class TProgressBar;

class TProgress {
public:
  // Hides the bar; reports move it only once Active is set.
  explicit TProgress(TProgressBar& bar);

  // fraction 0.0 to 1.0; the bar shows round((fraction * Scale + Offset) * 100).
  void SetValue(double fraction);

  bool Active = false;
  double Offset = 0.0;
  double Scale = 1.0;
  TProgressBar* Bar;  // not owned
};

}  // namespace zonemap

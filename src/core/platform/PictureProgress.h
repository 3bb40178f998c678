#pragma once
// Percent-done reports of the picture loaders. The main window installs a hook that
// passes percent / 100 to its TProgress; until then the reports go nowhere.

#include <functional>

namespace zonemap {

using TPictureProgress = std::function<void(int percent)>;

// Installs the hook that PictureProgress calls (an empty one for none) and returns
// the hook it replaces, so that a caller can put it back.
TPictureProgress SetPictureProgress(TPictureProgress hook);

// Passes percent (0 to 100) to the installed hook.
void PictureProgress(int percent);

// Turns rows decoded into percent reports, one per change of the percentage.
class TRowProgress {
public:
  TRowProgress(const TPictureProgress& report, int rows) : Report(report), Rows(rows) {}

  void RowsDone(int done) {
    if (!Report || Rows <= 0) return;
    const int percent = static_cast<int>(static_cast<long long>(done) * 100 / Rows);
    if (percent == Last) return;
    Last = percent;
    Report(percent);
  }

private:
  const TPictureProgress& Report;
  int Rows;
  int Last = -1;
};

}  // namespace zonemap

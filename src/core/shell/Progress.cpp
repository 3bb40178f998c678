#include "shell/Progress.h"

#include <cmath>

#include "platform/ProgressBar.h"

namespace zonemap {

TProgress::TProgress(TProgressBar& bar) : Bar(&bar) { Bar->SetVisible(false); }

void TProgress::SetValue(double fraction) {
  if (!Active) return;
  // Halves round to even (the default rounding mode). The bar only knows 0 to 100,
  // and a wild report must not turn into an undefined conversion.
  const double percent = std::nearbyint((fraction * Scale + Offset) * 100.0);
  if (std::isnan(percent)) return;
  const int position = percent < 0.0 ? 0 : percent > 100.0 ? 100 : static_cast<int>(percent);
  Bar->SetPosition(position);
}

}  // namespace zonemap

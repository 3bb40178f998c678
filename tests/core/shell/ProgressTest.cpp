/*
 * Runs TProgress against a bar that logs its calls, so the tests compare what reached the bar.
 * SetValue multiplies a fraction by Scale, adds Offset and sends the bar a whole percentage
 * between 0 and 100. Nothing is sent while Active is false or when the value is NaN.
 */
#include "shell/Progress.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/ProgressBar.h"

using namespace zonemap;

namespace {

class TRecordingBar final : public TProgressBar {
public:
  void SetVisible(bool visible) override { Visible.push_back(visible); }
  void SetPosition(int position) override { Positions.push_back(position); }
  std::vector<bool> Visible;
  std::vector<int> Positions;
};

TEST(Progress, StartsHiddenAndInactive) {
  TRecordingBar bar;
  TProgress progress(bar);
  EXPECT_EQ(bar.Visible, std::vector<bool>{false});
  EXPECT_FALSE(progress.Active);
  EXPECT_EQ(progress.Offset, 0.0);
  EXPECT_EQ(progress.Scale, 1.0);
  EXPECT_EQ(progress.Bar, &bar);
  progress.SetValue(0.5);
  EXPECT_TRUE(bar.Positions.empty());
}

struct TProgressCase {
  double Fraction, Scale, Offset;
  int Position;
};

TEST(Progress, ScalesOffsetsAndRoundsHalvesToEven) {
  // An exact half goes to its even neighbour: 0.125 gives 12.5 and becomes 12, 0.375 gives 37.5
  // and becomes 38. Both fractions are exact in binary, so they are true ties.
  const std::vector<TProgressCase> cases{
      {0.0, 1.0, 0.0, 0},     {1.0, 1.0, 0.0, 100},  {0.42, 1.0, 0.0, 42},
      {0.125, 1.0, 0.0, 12},  {0.375, 1.0, 0.0, 38}, {0.5, 0.5, 0.25, 50},
      {1.0, 0.5, 0.5, 100},   {0.0, 0.5, 0.5, 50},
      {2.0, 1.0, 0.0, 100},   {-1.0, 1.0, 0.0, 0},   // the bar holds 0 to 100 only
  };
  for (const TProgressCase& c : cases) {
    TRecordingBar bar;
    TProgress progress(bar);
    progress.Active = true;
    progress.Scale = c.Scale;
    progress.Offset = c.Offset;
    progress.SetValue(c.Fraction);
    EXPECT_EQ(bar.Positions, std::vector<int>{c.Position})
        << c.Fraction << " * " << c.Scale << " + " << c.Offset;
  }
}

TEST(Progress, IgnoresAReportThatIsNoNumber) {
  TRecordingBar bar;
  TProgress progress(bar);
  progress.Active = true;
  progress.SetValue(std::nan(""));
  EXPECT_TRUE(bar.Positions.empty());
}

}  // namespace

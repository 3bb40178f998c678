#include <gtest/gtest.h>

#include "model/SurfaceTransform.h"

using namespace zonemap;

namespace {

TSurfaceTransform At(TZoom zoom) {
  TSurfaceTransform t;
  t.SetZoom(zoom);
  return t;
}

TEST(SurfaceTransform, MapPixelsCoverTheSurfacePixelsThatShowThem) {
  // At every step, surface pixel s shows floor(s / zoom) - Margin, and map pixel m
  // covers exactly the surface pixels that show it.
  for (int i = 0; i < ZoomStepCount(); ++i) {
    const TSurfaceTransform t = At(ZoomStep(i));
    for (int m = -1003; m <= 1003; ++m) {
      for (int s = t.ToSurface(m); s < t.ToSurface(m + 1); ++s)
        ASSERT_EQ(t.ToMap(s), m) << ZoomStep(i).Percent() << "% pixel " << m;
      const int c = t.Centre(m);
      if (t.ToSurface(m + 1) > t.ToSurface(m)) {
        EXPECT_EQ(t.ToMap(c), m);
      }
    }
  }
}

TEST(SurfaceTransform, KnownPoints) {
  struct Case {
    TZoom zoom;
    int map;
    int surface;  // ToSurface
    int centre;
  };
  const Case cases[] = {
      {{1, 1}, 0, 1000, 1000},     {{1, 1}, -1000, 0, 0},     {{1, 1}, 250, 1250, 1250},
      {{2, 1}, 0, 2000, 2000},     {{2, 1}, 10, 2020, 2020},  {{3, 1}, 10, 3030, 3031},
      {{16, 1}, 1, 16016, 16023},  {{1, 2}, 10, 505, 505},    {{1, 2}, 11, 506, 506},
      {{1, 3}, 0, 334, 334},       {{3, 2}, 1, 1502, 1502},   {{16, 1}, -1000, 0, 7},
  };
  for (const Case& c : cases) {
    const TSurfaceTransform t = At(c.zoom);
    EXPECT_EQ(t.ToSurface(c.map), c.surface) << c.zoom.Percent() << "% " << c.map;
    EXPECT_EQ(t.Centre(c.map), c.centre) << c.zoom.Percent() << "% " << c.map;
  }
  // Left of the surface the map coordinate rounds down, not towards zero.
  EXPECT_EQ(At({2, 1}).ToMap(-1), -1001);
  EXPECT_EQ(At({1, 1}).SurfaceLength(200), 2200);
  EXPECT_EQ(At({16, 1}).SurfaceLength(4000), 96000);
  // Far points stop at the ends of int instead of wrapping.
  EXPECT_EQ(At({16, 1}).ToSurface(2'000'000'000), 2147483647);
  EXPECT_EQ(At({16, 1}).Span({0, 0, 2147483647, 0}).Right, 2147483647);
}

TEST(SurfaceTransform, StepsAndFit) {
  EXPECT_EQ(ZoomStepCount(), 13);
  int percents[13];
  for (int i = 0; i < 13; ++i) percents[i] = ZoomStep(i).Percent();
  const int expected[13] = {25, 33, 50, 67, 100, 150, 200, 300, 400, 600, 800, 1200, 1600};
  for (int i = 0; i < 13; ++i) EXPECT_EQ(percents[i], expected[i]);

  EXPECT_EQ(ZoomIn({1, 1}), (TZoom{3, 2}));
  EXPECT_EQ(ZoomOut({1, 1}), (TZoom{2, 3}));
  EXPECT_EQ(ZoomIn({16, 1}), (TZoom{16, 1}));
  EXPECT_EQ(ZoomOut({1, 4}), (TZoom{1, 4}));
  // A zoom between the steps goes to the next one either way.
  EXPECT_EQ(ZoomIn({5, 4}), (TZoom{3, 2}));
  EXPECT_EQ(ZoomOut({5, 4}), (TZoom{1, 1}));

  EXPECT_EQ(FitZoom(4000, 3000, 1000, 700), (TZoom{1, 4}));
  EXPECT_EQ(FitZoom(200, 100, 1000, 700), (TZoom{4, 1}));
  EXPECT_EQ(FitZoom(300, 200, 300, 200), (TZoom{1, 1}));
  EXPECT_EQ(FitZoom(301, 200, 300, 200), (TZoom{2, 3}));
  EXPECT_EQ(FitZoom(40000, 100, 300, 200), (TZoom{1, 4}));
  EXPECT_EQ(FitZoom(0, 0, 300, 200), (TZoom{1, 1}));
  EXPECT_EQ(FitZoom(10, 10, 0, 200), (TZoom{1, 1}));
}

}  // namespace

#include <gtest/gtest.h>

#include <QTabBar>

#include <vector>

#include "platform/QtTabStrip.h"

namespace zonemap {
namespace {

struct TStripFixture {
  TStripFixture() : Strip(Bar) {
    Strip.OnChange = [this](int index) { Picks.push_back(index); };
  }
  // Maps are only carried, never followed: addresses of slots here stand for them.
  TMap* MapAt(int i) { return reinterpret_cast<TMap*>(&Slots[i]); }

  QTabBar Bar;
  TQtTabStrip Strip;
  std::vector<int> Picks;
  int Slots[4] = {};
};

TEST(QtTabStrip, TabsCarryTheirMapsAndNothingIsSelectedUntilAsked) {
  TStripFixture f;
  f.Strip.AddTab("Map1", f.MapAt(0));
  f.Strip.AddTab("Map2", f.MapAt(1));
  f.Strip.AddTab("Map3", f.MapAt(2));
  EXPECT_EQ(f.Strip.TabCount(), 3);
  EXPECT_EQ(f.Bar.count(), 3);
  EXPECT_EQ(f.Strip.TabIndex(), -1);
  EXPECT_TRUE(f.Picks.empty());
  EXPECT_EQ(f.Strip.TabMap(1), f.MapAt(1));
  EXPECT_EQ(f.Strip.TabMap(3), nullptr);
  EXPECT_EQ(f.Strip.TabMap(-1), nullptr);
  f.Strip.SetTabText(1, "Second");
  EXPECT_EQ(f.Bar.tabText(1), "Second");
}

TEST(QtTabStrip, SelectingReportsLikeAPickByTheUser) {
  TStripFixture f;
  for (int i = 0; i < 3; ++i) f.Strip.AddTab("Map", f.MapAt(i));
  f.Strip.SetTabIndex(2);
  EXPECT_EQ(f.Bar.currentIndex(), 2);
  f.Strip.SetTabIndex(2);  // the same tab again is no change
  f.Bar.setCurrentIndex(1);  // the user
  f.Strip.SetTabIndex(7);    // no such tab
  EXPECT_EQ(f.Picks, (std::vector<int>{2, 1}));
  EXPECT_EQ(f.Strip.TabIndex(), 1);

  // The first tab counts as picked once it was selected, though the bar shows it from
  // the start.
  TStripFixture g;
  g.Strip.AddTab("Map", g.MapAt(0));
  g.Strip.SetTabIndex(0);
  EXPECT_EQ(g.Picks, (std::vector<int>{0}));
}

TEST(QtTabStrip, RemovingTabsKeepsTheSelectionWithoutReportingIt) {
  TStripFixture f;
  for (int i = 0; i < 4; ++i) f.Strip.AddTab("Map", f.MapAt(i));
  f.Strip.SetTabIndex(2);
  f.Picks.clear();

  f.Strip.RemoveTab(0);  // before the selected one
  EXPECT_EQ(f.Strip.TabIndex(), 1);
  EXPECT_EQ(f.Strip.TabMap(1), f.MapAt(2));
  f.Strip.RemoveTab(2);  // after it
  EXPECT_EQ(f.Strip.TabIndex(), 1);
  f.Strip.RemoveTab(1);  // the selected one: its neighbour takes its place
  EXPECT_EQ(f.Strip.TabIndex(), 0);
  EXPECT_EQ(f.Strip.TabMap(0), f.MapAt(1));
  f.Strip.RemoveTab(5);
  f.Strip.RemoveTab(0);
  EXPECT_EQ(f.Strip.TabIndex(), -1);
  EXPECT_EQ(f.Strip.TabCount(), 0);
  EXPECT_TRUE(f.Picks.empty());
}

}  // namespace
}  // namespace zonemap

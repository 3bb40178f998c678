// Undo and redo of one step on a map of 20,000 areas must stay within a frame (16 ms),
// and a step must keep the change, not the map: moving one area of 20,000 keeps that
// one area.
//
// Each case does one step and then undoes and redoes it in every iteration. It reports
// the median time of an undo and of a redo, the bytes the history keeps for the step,
// and, as "x_pass", the slower of undo and redo as a multiple of one NextTag pass over
// the same page, timed in the same loop just before, as the open and save benchmark
// does.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "BenchMedian.h"
#include "document/Doc.h"
#include "document/Edits.h"
#include "document/Import.h"
#include "model/Area.h"
#include "model/Layer.h"
#include "model/Map.h"
#include "shell/State.h"
#include "text/Texts.h"

namespace {

using namespace zonemap;
using Clock = std::chrono::steady_clock;
using zonemap::bench::Median;

constexpr int Areas = 20000;

std::string BigPage() {
  std::string page =
      "<HTML>\n<HEAD>\n<TITLE>generated</TITLE>\n</HEAD>\n<BODY>\n"
      "<IMG SRC=\"plan.gif\" USEMAP=\"#plan\" WIDTH=\"1000\" HEIGHT=\"800\">\n"
      "<MAP NAME=\"plan\">\n";
  for (int i = 0; i < Areas; ++i) {
    const int x = (i * 7) % 900;
    const int y = (i * 13) % 700;
    page += "<AREA SHAPE=\"rect\" COORDS=\"" + std::to_string(x) + "," + std::to_string(y) +
            "," + std::to_string(x + 40) + "," + std::to_string(y + 20) + "\" HREF=\"a" +
            std::to_string(i) + ".html\" ALT=\"area " + std::to_string(i) + "\">\n";
  }
  page += "</MAP>\n</BODY>\n</HTML>\n";
  return page;
}

double Seconds(const std::function<void()>& run) {
  const auto start = Clock::now();
  run();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

TArea& MiddleArea(TDoc& doc) {
  auto& map = static_cast<TMap&>(*doc.ChildAt(0));
  return *map.LayerAt(0)->AreaAt(Areas / 2);
}

// The steps measured, each done on the page as it stands.
void MoveOne(TDoc& doc) {
  TArea& area = MiddleArea(doc);
  TEditStep step(doc.EditLog(), "Move Area", area, TEditScope::Whole);
  area.BeginDrag();
  area.DragTo(area.Points().X(0) + 5, area.Points().Y(0) + 5);
  area.EndDrag(true);
}
void DeleteOne(TDoc& doc) { DeleteArea(MiddleArea(doc)); }
void SetHref(TDoc& doc) { SetAreaAttr(MiddleArea(doc), AreaAttrIndex::Href, "moved.html"); }

void UndoRedo(benchmark::State& state, void (*edit)(TDoc&)) {
  TStateScope settings{std::string()};
  const std::string page = BigPage();
  TDoc doc;
  ImportHtmlText(doc, page);
  doc.ChildAt(0)->SetActive(true);
  doc.History.Clear();
  edit(doc);
  THtmlText scan;
  scan.Text = page;
  std::vector<double> undos;
  std::vector<double> redos;
  std::vector<double> passes;
  for (auto _ : state) {
    passes.push_back(Seconds([&] {
      std::int64_t tags = 0;
      scan.Range = MakeRange(1, 0);
      for (scan.NextTag(); scan.Range.Pos != -1; scan.NextTag()) ++tags;
      benchmark::DoNotOptimize(tags);
    }));
    undos.push_back(Seconds([&] { doc.History.Undo(); }));
    redos.push_back(Seconds([&] { doc.History.Redo(); }));
  }
  const double undo = Median(undos);
  const double redo = Median(redos);
  const double pass = Median(passes);
  state.counters["undo_ms"] = undo * 1e3;
  state.counters["redo_ms"] = redo * 1e3;
  state.counters["pass_ms"] = pass * 1e3;
  state.counters["x_pass"] = pass > 0 ? std::max(undo, redo) / pass : 0;
  state.counters["step_bytes"] = static_cast<double>(doc.History.Bytes());
}

BENCHMARK_CAPTURE(UndoRedo, MoveOneOf20000, MoveOne)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(UndoRedo, DeleteOneOf20000, DeleteOne)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(UndoRedo, SetHrefOfOneOf20000, SetHref)->Unit(benchmark::kMillisecond);

}  // namespace

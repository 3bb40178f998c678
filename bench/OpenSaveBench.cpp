// Opening and saving whole pages: the import and the synchronisation before a save must
// stay close to the cost of one plain walk over the page's tags, whether the page has
// one map with very many areas or very many maps.
//
// Each case reports its time per open, save or emptying (the first step of opening
// another document) and, as the counter "x_pass", that time as a multiple of one
// NextTag pass over the same page. The pass is timed in the same loop, just before each
// open, save or emptying, and the two medians are compared: on a shared machine whose
// speed changes from one second to the next, both then see the same machine. The files
// go to /dev/shm when it is there, so that the disk's flush does not hide the work of
// the code.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "BenchMedian.h"
#include "BenchSupport.h"
#include "document/Doc.h"
#include "document/DocFiles.h"
#include "platform/SafeFile.h"
#include "shell/State.h"
#include "text/Texts.h"

namespace {

using namespace zonemap;
using Clock = std::chrono::steady_clock;
using zonemap::bench::Median;

// Text between the maps, so that the many-map page weighs a few MB as real pages with
// many pictures do.
const std::string Filler =
    "<P CLASS=\"body\">Some running text with <B>bold</B> and <I>italic</I> words and\n"
    "<A HREF=\"other.html?a=b&amp;c=d\" TITLE=\"go there\">a link</A> to another page.</P>\n"
    "<!-- a comment with <MAP NAME=\"hidden\"> inside -->\n";

std::string AreaLine(int i) {
  const int x = (i * 7) % 900;
  const int y = (i * 13) % 700;
  switch (i % 3) {
    case 0:
      return "<AREA SHAPE=\"rect\" COORDS=\"" + std::to_string(x) + "," + std::to_string(y) + "," +
             std::to_string(x + 40) + "," + std::to_string(y + 20) + "\" HREF=\"a" +
             std::to_string(i) + ".html\" ALT=\"area " + std::to_string(i) + "\">\n";
    case 1:
      return "<AREA SHAPE=\"circle\" COORDS=\"" + std::to_string(x) + "," + std::to_string(y) +
             ",15\" HREF=\"c" + std::to_string(i) + ".html\" ID=\"c" + std::to_string(i) + "\">\n";
    default:
      return "<AREA SHAPE=\"poly\" COORDS=\"" + std::to_string(x) + "," + std::to_string(y) + "," +
             std::to_string(x + 30) + "," + std::to_string(y) + "," + std::to_string(x + 15) + "," +
             std::to_string(y + 25) + "\" HREF=\"p" + std::to_string(i) + ".html\" NOHREF>\n";
  }
}

// maps maps of areas areas each; fillers blocks of text before every map.
std::string MakePage(int maps, int areas, int fillers) {
  std::string page =
      "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\n<HTML>\n<HEAD>\n"
      "<TITLE>generated</TITLE>\n</HEAD>\n<BODY>\n";
  for (int m = 1; m <= maps; ++m) {
    for (int f = 0; f < fillers; ++f) page += Filler;
    const std::string name = "m" + std::to_string(m);
    page += "<IMG SRC=\"pictures/" + name + ".gif\" USEMAP=\"#" + name +
            "\" WIDTH=\"1000\" HEIGHT=\"800\" BORDER=\"0\" ALT=\"picture " + name + "\">\n";
    page += "<MAP NAME=\"" + name + "\">\n";
    for (int a = 0; a < areas; ++a) page += AreaLine(a);
    page += "</MAP>\n";
  }
  page += "</BODY>\n</HTML>\n";
  return page;
}

std::string BenchFolder() {
  static const std::string folder = bench::MakeScratchFolder("zonemap-bench-");
  return folder;
}

struct TCase {
  std::string File;
  std::string Text;
};

// One NextTag walk over html's text, in seconds.
double TimedPass(THtmlText& html) {
  const auto start = Clock::now();
  std::int64_t tags = 0;
  html.Range = MakeRange(1, 0);
  for (html.NextTag(); html.Range.Pos != -1; html.NextTag()) ++tags;
  benchmark::DoNotOptimize(tags);
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The times of one case, each with the pass timed just before it.
struct TTimes {
  std::vector<double> Work;
  std::vector<double> Pass;
};

// The page for (maps, areas), written once per run.
const TCase& Case(int maps, int areas) {
  static std::map<std::pair<int, int>, std::unique_ptr<TCase>> cases;
  auto& slot = cases[{maps, areas}];
  if (!slot) {
    slot = std::make_unique<TCase>();
    // About 15 KB of text before each map of the many-map pages.
    slot->Text = MakePage(maps, areas, maps > 1 ? 60 : 0);
    slot->File = BenchFolder() + "page-" + std::to_string(maps) + "x" + std::to_string(areas) + ".html";
    WriteFileSafely(slot->File, slot->Text);
  }
  return *slot;
}

void Report(benchmark::State& state, const TCase& page, const TTimes& times) {
  const double work = Median(times.Work);
  const double pass = Median(times.Pass);
  state.counters["MB"] = static_cast<double>(page.Text.size()) / 1e6;
  state.counters["ms"] = work * 1e3;
  state.counters["pass_ms"] = pass * 1e3;
  state.counters["x_pass"] = pass > 0 ? work / pass : 0;
  state.SetBytesProcessed(static_cast<std::int64_t>(times.Work.size()) *
                          static_cast<std::int64_t>(page.Text.size()));
}

void Pass(benchmark::State& state) {
  const TCase& page = Case(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  THtmlText html;
  html.Text = page.Text;
  for (auto _ : state) {
    std::int64_t tags = 0;
    html.Range = MakeRange(1, 0);
    for (html.NextTag(); html.Range.Pos != -1; html.NextTag()) ++tags;
    benchmark::DoNotOptimize(tags);
  }
  state.counters["MB"] = static_cast<double>(page.Text.size()) / 1e6;
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(page.Text.size()));
}

void Open(benchmark::State& state) {
  const TCase& page = Case(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  TStateScope settings{std::string()};
  THtmlText html;
  html.Text = page.Text;
  TTimes times;
  for (auto _ : state) {
    state.PauseTiming();
    times.Pass.push_back(TimedPass(html));
    auto doc = std::make_unique<TDoc>();
    state.ResumeTiming();
    const auto start = Clock::now();
    benchmark::DoNotOptimize(OpenDocument(*doc, page.File));
    times.Work.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    state.PauseTiming();
    doc.reset();
    state.ResumeTiming();
  }
  Report(state, page, times);
}

void Save(benchmark::State& state) {
  const TCase& page = Case(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  TStateScope settings{std::string()};
  TDoc doc;
  OpenDocument(doc, page.File);
  const std::string out = page.File + ".saved.html";
  THtmlText html;
  html.Text = page.Text;
  TTimes times;
  for (auto _ : state) {
    state.PauseTiming();
    times.Pass.push_back(TimedPass(html));
    state.ResumeTiming();
    const auto start = Clock::now();
    SaveDocument(doc, out);
    times.Work.push_back(std::chrono::duration<double>(Clock::now() - start).count());
  }
  Report(state, page, times);
}

// Opening another document first empties this one: the maps of the page before go.
void Empty(benchmark::State& state) {
  const TCase& page = Case(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  TStateScope settings{std::string()};
  TDoc doc;
  THtmlText html;
  html.Text = page.Text;
  TTimes times;
  for (auto _ : state) {
    state.PauseTiming();
    OpenDocument(doc, page.File);
    times.Pass.push_back(TimedPass(html));
    state.ResumeTiming();
    const auto start = Clock::now();
    benchmark::DoNotOptimize(NewDocument(doc));
    times.Work.push_back(std::chrono::duration<double>(Clock::now() - start).count());
  }
  Report(state, page, times);
}

void Cases(benchmark::internal::Benchmark* bench) {
  bench->Args({1, 20000})->Args({200, 100})->Args({400, 100})->ArgNames({"maps", "areas"});
  bench->Unit(benchmark::kMillisecond);
}

BENCHMARK(Pass)->Apply(Cases);
BENCHMARK(Open)->Apply(Cases);
BENCHMARK(Save)->Apply(Cases);
BENCHMARK(Empty)->Apply(Cases);

// The pages go when the run ends.
struct TCleanUp {
  ~TCleanUp() {
    std::error_code error;
    std::filesystem::remove_all(BenchFolder(), error);
  }
} CleanUp;

}  // namespace

// The editor window against its own core, on big generated pages: the real main window
// (offscreen platform) opens a page through File › Open until it is ready (every event
// the open left behind handled: the map painted, the Object List and the Area Inspector
// filled), saves it with Ctrl+S, shows the HTML Source page and replaces all hits there.
//
// Each time is set against what the core alone needs for the same page, timed in the
// same loop just before it: one NextTag pass over the page's tags (x_pass), the core's
// own open or save of the page into a document without views (x_core). On a shared
// machine whose speed changes from one second to the next, both then see the same
// machine; the counters are medians of the loop's samples. The peak memory of each
// page is that of a fresh process of this program which opens the page and exits.
//
// Pages (all areas with HREF, ALT, TITLE and ID unless named otherwise, all maps over
// one 2000 by 1500 GIF): 1 map × 5,000 areas, 1 map × 20,000, 1 map × 20,000 without
// IDs, 200 maps × 100 areas, and a page of 2 MB of text with one small map and 20,000
// words to replace. At the end the goals are printed with what was measured.
//
// Run build/default/bench/gui/WindowBench (--benchmark_filter=Open for the opens only).

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "../BenchMedian.h"
#include "../BenchSupport.h"
#include "document/Doc.h"
#include "document/DocFiles.h"
#include "model/Area.h"
#include "model/Layer.h"
#include "model/Map.h"
#include "platform/GifWriter.h"
#include "platform/MessageUi.h"
#include "platform/Picture.h"
#include "platform/Platform.h"
#include "platform/SafeFile.h"
#include "platform/SurfaceWidget.h"
#include "shell/ImagesPage.h"
#include "shell/State.h"
#include "shell/ZonMain.h"
#include "source/SearchDialog.h"
#include "source/SourcePage.h"
#include "text/Texts.h"

namespace {

using namespace zonemap;
using Clock = std::chrono::steady_clock;

constexpr int PictureWidth = 2000;
constexpr int PictureHeight = 1500;

double Seconds(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

using bench::Median;

double Ratio(double a, double b) { return b > 0 ? a / b : 0; }

// --- the pages ------------------------------------------------------------------------

// The parent's folder for the processes it starts to measure peak memory.
constexpr const char* FolderVariable = "ZONEMAP_WINDOW_BENCH_FOLDER";

std::string Folder() {
  static const std::string folder = [] {
    if (const char* given = std::getenv(FolderVariable)) return std::string(given);
    const std::string made = bench::MakeScratchFolder("zonemap-window-bench-");
    ::setenv(FolderVariable, made.c_str(), 1);
    return made;
  }();
  return folder;
}

// One picture for every map: a few colours in bands, so that it packs as a drawing does.
std::string PictureFile() {
  static const std::string file = [] {
    std::vector<TRgb> palette;
    for (int i = 0; i < 16; ++i)
      palette.push_back({static_cast<std::uint8_t>(i * 16), static_cast<std::uint8_t>(255 - i * 8),
                         static_cast<std::uint8_t>(i * 5)});
    TPicture picture = TPicture::MakeIndexed(PictureWidth, PictureHeight, palette);
    for (int y = 0; y < PictureHeight; ++y) {
      auto row = picture.Row(y);
      for (int x = 0; x < PictureWidth; ++x)
        row[static_cast<std::size_t>(x)] = static_cast<std::uint8_t>(((x / 40) + (y / 30) * 3) % 16);
    }
    const std::string path = Folder() + "plan.gif";
    SaveBitmapAsGif(picture, path);
    return path;
  }();
  return file;
}

std::string AreaLine(int map, int i, bool ids) {
  const int x = (i * 37) % (PictureWidth - 60);
  const int y = (i * 53) % (PictureHeight - 40);
  const std::string n = std::to_string(map) + "_" + std::to_string(i);
  std::string coords;
  std::string shape;
  switch (i % 3) {
    case 0:
      shape = "rect";
      coords = std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(x + 40) + "," +
               std::to_string(y + 20);
      break;
    case 1:
      shape = "circle";
      coords = std::to_string(x + 15) + "," + std::to_string(y + 15) + ",15";
      break;
    default:
      shape = "poly";
      coords = std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(x + 30) + "," +
               std::to_string(y) + "," + std::to_string(x + 15) + "," + std::to_string(y + 25);
      break;
  }
  std::string line = "<AREA SHAPE=\"" + shape + "\" COORDS=\"" + coords + "\" HREF=\"page" + n +
                     ".html\" ALT=\"Area " + n + "\" TITLE=\"Go to page " + n + "\"";
  // IDs in an order other than the page's, as a real page's names are.
  if (ids) line += " ID=\"a" + std::to_string((i * 7919) % 100003) + "_" + std::to_string(map) + "\"";
  return line + ">\n";
}

std::string MakePage(int maps, int areas, bool ids) {
  const std::string src = std::filesystem::path(PictureFile()).filename().string();
  std::string page =
      "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\n<HTML>\n<HEAD>\n"
      "<TITLE>generated</TITLE>\n</HEAD>\n<BODY>\n";
  for (int m = 1; m <= maps; ++m) {
    const std::string name = "m" + std::to_string(m);
    page += "<P>Map " + name + "</P>\n<IMG SRC=\"" + src + "\" USEMAP=\"#" + name + "\" WIDTH=\"" +
            std::to_string(PictureWidth) + "\" HEIGHT=\"" + std::to_string(PictureHeight) +
            "\" BORDER=\"0\">\n<MAP NAME=\"" + name + "\">\n";
    for (int a = 0; a < areas; ++a) page += AreaLine(m, a, ids);
    page += "</MAP>\n";
  }
  return page + "</BODY>\n</HTML>\n";
}

// About 2 MB of running text around one small map; words is how many times the word
// the Replace All cases look for stands in it.
constexpr int SourceWords = 20000;
const std::string SourceWord = "zebra";
const std::string SourceOtherWord = "horse";

std::string MakeSourcePage() {
  const std::string src = std::filesystem::path(PictureFile()).filename().string();
  std::string page = "<HTML>\n<HEAD>\n<TITLE>text</TITLE>\n</HEAD>\n<BODY>\n<IMG SRC=\"" + src +
                     "\" USEMAP=\"#m1\" WIDTH=\"2000\" HEIGHT=\"1500\">\n<MAP NAME=\"m1\">\n";
  for (int a = 0; a < 20; ++a) page += AreaLine(1, a, true);
  page += "</MAP>\n";
  for (int i = 0; i < SourceWords; ++i)
    page += "<P CLASS=\"t\">Line " + std::to_string(i) + " of running text, a " + SourceWord +
            " and <B>bold</B> words, <A HREF=\"x.html\">a link</A>.</P>\n";
  return page + "</BODY>\n</HTML>\n";
}

struct TPage {
  std::string File;
  std::string Text;
};

enum class TPageKind { Ids5k, Ids20k, NoIds20k, Maps200, Source };

const char* PageName(TPageKind kind) {
  switch (kind) {
    case TPageKind::Ids5k: return "1x5000_ids";
    case TPageKind::Ids20k: return "1x20000_ids";
    case TPageKind::NoIds20k: return "1x20000_no_ids";
    case TPageKind::Maps200: return "200x100_ids";
    case TPageKind::Source: return "2MB_text";
  }
  return "";
}

const TPage& Page(TPageKind kind) {
  static std::map<TPageKind, TPage> pages;
  TPage& page = pages[kind];
  if (page.File.empty()) {
    switch (kind) {
      case TPageKind::Ids5k: page.Text = MakePage(1, 5000, true); break;
      case TPageKind::Ids20k: page.Text = MakePage(1, 20000, true); break;
      case TPageKind::NoIds20k: page.Text = MakePage(1, 20000, false); break;
      case TPageKind::Maps200: page.Text = MakePage(200, 100, true); break;
      case TPageKind::Source: page.Text = MakeSourcePage(); break;
    }
    page.File = Folder() + PageName(kind) + ".html";
    WriteFileSafely(page.File, page.Text);
  }
  return page;
}

// One NextTag walk over the page, in seconds.
double TimedPass(const std::string& text) {
  THtmlText html;
  html.Text = text;
  const auto start = Clock::now();
  std::int64_t tags = 0;
  html.Range = MakeRange(1, 0);
  for (html.NextTag(); html.Range.Pos != -1; html.NextTag()) ++tags;
  benchmark::DoNotOptimize(tags);
  return Seconds(start);
}

// The core's own open of the page, into a document without views.
double TimedCoreOpen(const std::string& file) {
  TStateScope settings{std::string()};
  auto doc = std::make_unique<TDoc>();
  const auto start = Clock::now();
  benchmark::DoNotOptimize(OpenDocument(*doc, file));
  const double seconds = Seconds(start);
  doc.reset();
  return seconds;
}

// --- the window -----------------------------------------------------------------------

// Answers every box as a user who wants the work done: All to "replace this?", No to
// "save first?", OK to the rest.
class TAnsweringUi final : public TMessageUi {
public:
  TMsgResult Show(const TMessageRequest& request) override {
    if (request.Buttons & mbAll) return TMsgResult::All;
    if (request.Buttons & mbNo) return TMsgResult::No;
    return TMsgResult::OK;
  }
};

// The handling of everything an action left behind: posted events, repaints, the
// item views' delayed layouts.
void Settle() {
  for (int i = 0; i < 4; ++i) {
    QApplication::sendPostedEvents();
    QApplication::processEvents(QEventLoop::AllEvents);
  }
}

class TWindowWorld {
public:
  TWindowWorld() {
    Ini_ = Folder() + "Zonemap-" + std::to_string(::getpid()) + ".ini";
    WriteFileSafely(Ini_, "[Main]\r\nHelpLang=1\r\n");
    ::setenv("ZONEMAP_INI", Ini_.c_str(), 1);
    Window = std::make_unique<TA>();
    Messages_ = std::make_unique<TPlatformScope>(&Ui_);
    Window->OpenDialog = [this](const std::string&) { return std::optional<std::string>(Next_); };
    Window->SaveDialog = [this](const std::string&) { return std::optional<std::string>(Next_); };
    Window->resize(1200, 900);
    Window->StartApplication({});
    // The timings that follow run either way; the wait only lets the first paint happen.
    static_cast<void>(QTest::qWaitForWindowExposed(Window.get()));
    Settle();
  }
  ~TWindowWorld() {
    Window->StopApplication();
    Messages_.reset();
    Window.reset();
    ::unsetenv("ZONEMAP_INI");
  }
  TWindowWorld(const TWindowWorld&) = delete;
  TWindowWorld& operator=(const TWindowWorld&) = delete;

  QAction& Item(const char* name) const { return *Window->findChild<QAction*>(QLatin1String(name)); }

  // File › Open of the file until the window is ready, in seconds.
  double Open(const std::string& file) {
    Next_ = file;
    const auto start = Clock::now();
    Item("OpenItem").trigger();
    Settle();
    return Seconds(start);
  }
  // File › New: the page before goes (not part of an open's time).
  void New() {
    Item("NewItem").trigger();
    Settle();
  }
  // Ctrl+S until the window is quiet again, in seconds. The document is changed first,
  // as Save does nothing for a document without changes.
  double Save() {
    TDoc& doc = *Window->Document();
    if (TMap* map = Window->CurrentMap())
      if (TLayer* layer = map->LayerAt(0))
        if (TArea* area = layer->AreaAt(0)) area->SetAttr(AreaAttrIndex::Href, "#" + std::to_string(++Changes_));
    doc.SetModified(true);
    const auto start = Clock::now();
    QTest::keyClick(Window.get(), Qt::Key_S, Qt::ControlModifier);
    Settle();
    return Seconds(start);
  }
  // A click on the page's tab until the window is quiet again, in seconds.
  double PickPage(QWidget* page) {
    QTabWidget& pages = Window->Page();
    QTabBar* bar = pages.tabBar();
    const auto start = Clock::now();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(pages.indexOf(page)).center());
    Settle();
    return Seconds(start);
  }
  // Replace All of what by with from the start of the HTML Source page, in seconds.
  double ReplaceAll(const std::string& what, const std::string& with) {
    TSourcePage& source = Window->SourcePage();
    QTextCursor start = source.Editor().textCursor();
    start.movePosition(QTextCursor::Start);
    source.Editor().setTextCursor(start);
    TASearchDialog& dialog = source.ReplaceDialog();
    source.ShowReplaceDialog();
    dialog.FindEdit().setText(QString::fromStdString(what));
    dialog.ReplaceEdit()->setText(QString::fromStdString(with));
    Settle();
    const auto begin = Clock::now();
    QTest::mouseClick(dialog.ReplaceAllButton(), Qt::LeftButton);
    Settle();
    return Seconds(begin);
  }

  std::unique_ptr<TA> Window;

private:
  std::string Ini_;
  std::string Next_;
  TAnsweringUi Ui_;
  std::unique_ptr<TPlatformScope> Messages_;
  int Changes_ = 0;
};

// The one window of the run: Qt wants its widgets made and gone on the main thread,
// and a window per case would measure the start of the program again and again.
TWindowWorld& World() {
  static TWindowWorld* world = new TWindowWorld;
  return *world;
}

// --- peak memory ------------------------------------------------------------------------

constexpr const char* PeakArgument = "--zonemap-peak-of=";

long PeakKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return 0;
}

// The child: opens the file (none: an empty document) and prints its peak memory.
int PeakChild(const std::string& file) {
  {
    TWindowWorld& world = World();
    if (!file.empty()) world.Open(file);
  }
  std::printf("%ld\n", PeakKilobytes());
  std::fflush(stdout);
  // The window is left as the program's exit leaves it: only the peak was wanted.
  std::_Exit(0);
}

// The peak memory in MB of a fresh process that opens the file.
double PeakMegabytes(const std::string& file) {
  static std::map<std::string, double> known;
  if (const auto at = known.find(file); at != known.end()) return at->second;
  char exe[4096];
  const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (n <= 0) return 0;
  exe[n] = '\0';
  const std::string command = std::string("'") + exe + "' '" + PeakArgument + file + "'";
  FILE* child = ::popen(command.c_str(), "r");
  if (!child) return 0;
  long kb = 0;
  if (std::fscanf(child, "%ld", &kb) != 1) kb = 0;
  ::pclose(child);
  return known[file] = static_cast<double>(kb) / 1024.0;
}

// --- the cases --------------------------------------------------------------------------

struct TFigures {
  double Window = 0;
  double Pass = 0;
  double Core = 0;
  double Peak = 0;
};
std::map<std::string, TFigures> Figures;

void Report(benchmark::State& state, const std::string& key, const std::vector<double>& work,
            const std::vector<double>& pass, const std::vector<double>& core) {
  TFigures& f = Figures[key];
  f.Window = Median(work);
  f.Pass = Median(pass);
  f.Core = Median(core);
  state.counters["ms"] = f.Window * 1e3;
  state.counters["pass_ms"] = f.Pass * 1e3;
  state.counters["core_ms"] = f.Core * 1e3;
  state.counters["x_pass"] = Ratio(f.Window, f.Pass);
  state.counters["x_core"] = Ratio(f.Window, f.Core);
}

// One sample of an open to ready, with the pass and the core's open just before it.
// The page before is emptied with File › New first, outside the time.
void OpenSample(benchmark::State& state, TWindowWorld& world, const TPage& page,
                std::vector<double>& work, std::vector<double>& pass, std::vector<double>& core) {
  state.PauseTiming();
  world.New();
  pass.push_back(TimedPass(page.Text));
  core.push_back(TimedCoreOpen(page.File));
  state.ResumeTiming();
  work.push_back(world.Open(page.File));
}

void Open(benchmark::State& state) {
  const auto kind = static_cast<TPageKind>(state.range(0));
  const TPage& page = Page(kind);
  TWindowWorld& world = World();
  std::vector<double> work, pass, core;
  for (auto _ : state) OpenSample(state, world, page, work, pass, core);
  world.New();
  Report(state, std::string("open ") + PageName(kind), work, pass, core);
  const double peak = PeakMegabytes(page.File);
  Figures[std::string("open ") + PageName(kind)].Peak = peak;
  state.counters["peak_MB"] = peak;
  state.counters["MB"] = static_cast<double>(page.Text.size()) / 1e6;
}

// 200 maps of 100 areas against one map of the same 20,000 areas, opened in turn.
void OpenManyMaps(benchmark::State& state) {
  const TPage& one = Page(TPageKind::Ids20k);
  const TPage& many = Page(TPageKind::Maps200);
  TWindowWorld& world = World();
  std::vector<double> manyTimes, oneTimes;
  for (auto _ : state) {
    state.PauseTiming();
    world.New();
    oneTimes.push_back(world.Open(one.File));
    world.New();
    state.ResumeTiming();
    manyTimes.push_back(world.Open(many.File));
  }
  world.New();
  TFigures& f = Figures["200 maps against 1 map"];
  f.Window = Median(manyTimes);
  f.Core = Median(oneTimes);
  f.Peak = Ratio(PeakMegabytes(many.File), PeakMegabytes(one.File));
  state.counters["ms"] = f.Window * 1e3;
  state.counters["one_map_ms"] = f.Core * 1e3;
  state.counters["x_one_map"] = Ratio(f.Window, f.Core);
  state.counters["peak_x_one_map"] = f.Peak;
}

// Ctrl+S against the core's save of the same page.
void Save(benchmark::State& state) {
  const auto kind = static_cast<TPageKind>(state.range(0));
  const TPage& page = Page(kind);
  TWindowWorld& world = World();
  world.New();
  world.Open(page.File);
  const std::string out = page.File + ".saved.html";
  TStateScope settings{std::string()};
  TDoc coreDoc;
  OpenDocument(coreDoc, page.File);
  const std::string coreOut = page.File + ".core.html";
  // The window saves under the page's own name, as Ctrl+S does.
  world.Window->Document()->SetFileName(out);
  std::vector<double> work, pass, core;
  for (auto _ : state) {
    state.PauseTiming();
    pass.push_back(TimedPass(page.Text));
    auto start = Clock::now();
    SaveDocument(coreDoc, coreOut);
    core.push_back(Seconds(start));
    state.ResumeTiming();
    work.push_back(world.Save());
  }
  world.New();
  Report(state, std::string("save ") + PageName(kind), work, pass, core);
}

// The 2 MB page: its open, and the first visit of its HTML Source page, against the
// core's open.
void SourceOpen(benchmark::State& state) {
  const TPage& page = Page(TPageKind::Source);
  TWindowWorld& world = World();
  std::vector<double> work, show, pass, core;
  for (auto _ : state) {
    OpenSample(state, world, page, work, pass, core);
    show.push_back(world.PickPage(&world.Window->SourcePage()));
    state.PauseTiming();
    world.PickPage(&world.Window->ImagesPage());
    state.ResumeTiming();
  }
  world.New();
  Report(state, "open 2MB_text", work, pass, core);
  TFigures& f = Figures["show HTML Source of 2MB_text"];
  f.Window = Median(show);
  f.Pass = Median(pass);
  f.Core = Median(core);
  state.counters["source_page_ms"] = f.Window * 1e3;
  state.counters["source_page_x_core"] = Ratio(f.Window, f.Core);
}

// Replace All of 20,000 words on the HTML Source page of the 2 MB page, there and back.
void ReplaceAll(benchmark::State& state) {
  const TPage& page = Page(TPageKind::Source);
  TWindowWorld& world = World();
  world.New();
  world.Open(page.File);
  world.PickPage(&world.Window->SourcePage());
  std::vector<double> work, pass, core;
  bool there = true;
  for (auto _ : state) {
    state.PauseTiming();
    pass.push_back(TimedPass(page.Text));
    core.push_back(TimedCoreOpen(page.File));
    state.ResumeTiming();
    work.push_back(there ? world.ReplaceAll(SourceWord, SourceOtherWord)
                         : world.ReplaceAll(SourceOtherWord, SourceWord));
    there = !there;
  }
  world.PickPage(&world.Window->ImagesPage());
  world.New();
  Report(state, "Replace All 20000 hits", work, pass, core);
  state.counters["us_per_hit"] = Median(work) * 1e6 / SourceWords;
}

// One step of moving an area with the mouse on the page's map: the move event until
// the surface is painted again.
void MoveStep(benchmark::State& state) {
  const auto kind = static_cast<TPageKind>(state.range(0));
  const TPage& page = Page(kind);
  TWindowWorld& world = World();
  world.New();
  world.Open(page.File);
  TSurfaceWidget& box = world.Window->ImagesPage().Box();
  TMap* map = world.Window->CurrentMap();
  TArea* area = map ? map->LayerAt(0)->AreaAt(0) : nullptr;
  if (!area) {
    state.SkipWithError("no area");
    return;
  }
  // The first area is a rectangle at (0, 0)-(40, 20) of the map. The events go to the
  // window, as the platform sends them, so that a move carries the pressed button.
  QWindow* window = world.Window->windowHandle();
  world.Item("ArrowItem").trigger();
  const auto at = [&](int x, int y) {
    return box.mapTo(world.Window.get(), QPoint(TMap::Margin + x, TMap::Margin + y));
  };
  world.Window->ImagesPage().ScrollBox().ensureVisible(TMap::Margin + 20, TMap::Margin + 10);
  Settle();
  QTest::mouseMove(window, at(20, 10));
  QTest::mousePress(window, Qt::LeftButton, {}, at(20, 10));
  Settle();
  // The press selected the area under the pointer.
  area = map->ActiveArea();
  const TRect before = area ? area->Bounds() : TRect{};
  std::vector<double> work;
  int step = 0;
  for (auto _ : state) {
    const QPoint to = at(21 + step % 20, 10);
    ++step;
    const auto start = Clock::now();
    QTest::mouseMove(window, to);
    Settle();
    work.push_back(Seconds(start));
  }
  const TRect moved = area ? area->Bounds() : TRect{};
  QTest::mouseRelease(window, Qt::LeftButton, {}, at(20, 10));
  Settle();
  world.New();
  if (!area || moved == before) state.SkipWithError(area ? "the area did not move" : "no area under the pointer");
  TFigures& f = Figures[std::string("move step ") + PageName(kind)];
  f.Window = Median(work);
  state.counters["ms"] = f.Window * 1e3;
}

void Pages(benchmark::internal::Benchmark* bench, std::initializer_list<TPageKind> kinds) {
  for (TPageKind kind : kinds) bench->Arg(static_cast<int>(kind));
  bench->ArgName("page")->Unit(benchmark::kMillisecond)->Iterations(5);
}

BENCHMARK(Open)->Apply([](auto* b) {
  Pages(b, {TPageKind::Ids5k, TPageKind::Ids20k, TPageKind::NoIds20k, TPageKind::Maps200});
});
BENCHMARK(OpenManyMaps)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(Save)->Apply([](auto* b) { Pages(b, {TPageKind::Ids20k, TPageKind::Maps200}); });
BENCHMARK(SourceOpen)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(ReplaceAll)->Unit(benchmark::kMillisecond)->Iterations(6);
BENCHMARK(MoveStep)->Apply([](auto* b) {
  Pages(b, {TPageKind::Ids5k, TPageKind::Ids20k});
  b->Iterations(40);
});

// --- the goals --------------------------------------------------------------------------

void PrintGoals() {
  struct TLine {
    std::string What;
    double Measured;
    double Limit;
    const char* Unit;
  };
  std::vector<TLine> lines;
  auto has = [](const std::string& key) { return Figures.count(key) != 0; };
  if (has("open 1x20000_ids")) {
    const TFigures& f = Figures["open 1x20000_ids"];
    lines.push_back({"open to ready, 1 map x 20,000 areas with IDs / tag-scan pass",
                     Ratio(f.Window, f.Pass), 20, "x"});
    lines.push_back({"peak memory, 1 map x 20,000 areas with IDs", f.Peak, 100, "MB"});
  }
  if (has("200 maps against 1 map")) {
    const TFigures& f = Figures["200 maps against 1 map"];
    lines.push_back({"open to ready, 200 maps x 100 areas / 1 map x 20,000 areas",
                     Ratio(f.Window, f.Core), 2, "x"});
    lines.push_back({"peak memory, 200 maps x 100 areas / 1 map x 20,000 areas", f.Peak, 1.5, "x"});
  }
  if (has("save 1x20000_ids")) {
    const TFigures& f = Figures["save 1x20000_ids"];
    lines.push_back({"Ctrl+S, 1 map x 20,000 areas / core save", Ratio(f.Window, f.Core), 2, "x"});
  }
  if (has("save 200x100_ids")) {
    const TFigures& f = Figures["save 200x100_ids"];
    lines.push_back({"Ctrl+S, 200 maps x 100 areas / core save", Ratio(f.Window, f.Core), 2, "x"});
  }
  if (has("open 2MB_text")) {
    const TFigures& f = Figures["open 2MB_text"];
    lines.push_back({"open to ready, 2 MB page / core open", Ratio(f.Window, f.Core), 3, "x"});
  }
  if (has("show HTML Source of 2MB_text")) {
    const TFigures& f = Figures["show HTML Source of 2MB_text"];
    lines.push_back({"first show of the HTML Source page, 2 MB page / core open",
                     Ratio(f.Window, f.Core), 3, "x"});
  }
  if (has("Replace All 20000 hits")) {
    const TFigures& f = Figures["Replace All 20000 hits"];
    lines.push_back({"Replace All of 20,000 hits, 2 MB page / core open", Ratio(f.Window, f.Core), 0,
                     "x"});
  }
  if (has("open 1x5000_ids") && has("open 1x20000_ids")) {
    lines.push_back({"open to ready, 20,000 areas / 5,000 areas (linear: about 4)",
                     Ratio(Figures["open 1x20000_ids"].Window, Figures["open 1x5000_ids"].Window), 0,
                     "x"});
  }
  if (has("move step 1x5000_ids") && has("move step 1x20000_ids")) {
    lines.push_back({"moving an area, one step, 20,000 areas", Figures["move step 1x20000_ids"].Window * 1e3,
                     0, "ms"});
    lines.push_back({"moving an area, one step, 5,000 areas", Figures["move step 1x5000_ids"].Window * 1e3,
                     0, "ms"});
  }
  if (lines.empty()) return;
  lines.push_back({"peak memory, the window with a new document", PeakMegabytes({}), 0, "MB"});
  std::printf("\n%-68s %10s %8s\n", "goal", "measured", "limit");
  for (const TLine& line : lines) {
    char limit[32] = "-";
    if (line.Limit > 0) std::snprintf(limit, sizeof limit, "%.1f %s", line.Limit, line.Unit);
    std::printf("%-68s %7.2f %-2s %8s%s\n", line.What.c_str(), line.Measured, line.Unit, limit,
                line.Limit > 0 && line.Measured > line.Limit ? "  MISSED" : "");
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind(PeakArgument, 0) == 0) return PeakChild(arg.substr(std::string(PeakArgument).size()));
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  PrintGoals();
  std::error_code error;
  std::filesystem::remove_all(Folder(), error);
  // The window goes with the program; its settings file went with the folder.
  std::fflush(stdout);
  std::_Exit(0);
}

// A full redraw of the drawing surface through the Qt canvas: a page with one map of
// 20,000 areas (rectangles, circles and 8-point polygons) over a 2000 by 1500 GIF, the
// surface in a scroll box whose view is 1400 by 900 pixels. Each time is one stale
// image brought up to date (the paint event's redraw): margins, picture, every visible
// area and the rulers' check. Cases: the view at the picture's top-left corner, as a
// newly opened map shows it, and the view in the middle of the picture.
//
// BM_ScrollZoomed: a 4000 by 3000 GIF with 2,000 areas at 1600 % (and at 100 % to
// compare); each time is one frame of scrolling: the view moved on by 40 pixels and
// the image brought up to date. A frame must stay under 16 ms; the picture is scaled
// only for the part in view, so the memory stays that of the picture itself.
//
// The counter MaxRssMB is the program's peak resident memory with the page open. Run
// build/default/bench/gui/RedrawBench (with --benchmark_filter=x:0/ for one case).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFrame>
#include <QScrollArea>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "document/Doc.h"
#include "document/Import.h"
#include "model/Map.h"
#include "platform/GifWriter.h"
#include "platform/MainHooks.h"
#include "platform/MessageUi.h"
#include "platform/Picture.h"
#include "platform/Platform.h"
#include "platform/SurfaceWidget.h"
#include "platform/TabStrip.h"
#include "shell/State.h"

namespace {

using namespace zonemap;

// The page of BM_Redraw; BM_ScrollZoomed has a larger picture with fewer areas.
struct TBenchPage {
  int Width = 2000;
  int Height = 1500;
  int Areas = 20000;
};
constexpr TBenchPage RedrawPage;
constexpr TBenchPage ZoomPage{4000, 3000, 2000};
constexpr int ViewWidth = 1400;
constexpr int ViewHeight = 900;

// A fixed sequence, so that every run draws the same page.
class TLcg {
public:
  int Next(int below) {
    State_ = State_ * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<int>((State_ >> 33) % static_cast<std::uint64_t>(below));
  }

private:
  std::uint64_t State_ = 12345;
};

// A picture with some structure in it, so that it is no single colour.
TPicture BenchPicture(const TBenchPage& size) {
  std::vector<TRgb> palette;
  for (int i = 0; i < 256; ++i)
    palette.push_back({static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i),
                       static_cast<std::uint8_t>((i * 7) & 0xFF)});
  TPicture picture = TPicture::MakeIndexed(size.Width, size.Height, palette);
  for (int y = 0; y < size.Height; ++y) {
    auto row = picture.Row(y);
    for (int x = 0; x < size.Width; ++x)
      row[x] = static_cast<std::uint8_t>((x / 16 + y / 16) & 0xFF);
  }
  return picture;
}

std::string BenchPage(const TBenchPage& size) {
  TLcg random;
  std::string page =
      "<HTML>\r\n<HEAD>\r\n<TITLE>many areas</TITLE>\r\n</HEAD>\r\n<BODY>\r\n"
      "<IMG SRC=\"plan.gif\" USEMAP=\"#plan\" WIDTH=" + std::to_string(size.Width) +
      " HEIGHT=" + std::to_string(size.Height) + ">\r\n<MAP NAME=\"plan\">\r\n";
  for (int i = 0; i < size.Areas; ++i) {
    const int x = random.Next(size.Width);
    const int y = random.Next(size.Height);
    std::string coords;
    const char* shape = "RECT";
    switch (i % 3) {
      case 0:
        coords = std::to_string(x) + "," + std::to_string(y) + "," +
                 std::to_string(x + 10 + random.Next(50)) + "," +
                 std::to_string(y + 10 + random.Next(50));
        break;
      case 1:
        shape = "CIRCLE";
        coords = std::to_string(x) + "," + std::to_string(y) + "," +
                 std::to_string(5 + random.Next(25));
        break;
      default: {
        shape = "POLY";
        // Eight points round (x, y), each at its own distance.
        static constexpr int Dx[8] = {2, 1, 0, -1, -2, -1, 0, 1};
        static constexpr int Dy[8] = {0, 1, 2, 1, 0, -1, -2, -1};
        for (int k = 0; k < 8; ++k) {
          const int reach = 5 + random.Next(10);
          if (k) coords += ",";
          coords += std::to_string(x + Dx[k] * reach) + "," + std::to_string(y + Dy[k] * reach);
        }
        break;
      }
    }
    page += "<AREA SHAPE=\"" + std::string(shape) + "\" COORDS=\"" + coords + "\" HREF=\"#a" +
            std::to_string(i) + "\">\r\n";
  }
  page += "</MAP>\r\n</BODY>\r\n</HTML>\r\n";
  return page;
}

// The map's tab activates its map when selected, as the window's tab set does.
class TBenchTabs final : public TTabStrip {
public:
  void AddTab(const std::string&, TMap* map) override { Maps.push_back(map); }
  void RemoveTab(int index) override { Maps.erase(Maps.begin() + index); }
  void SetTabText(int, const std::string&) override {}
  int TabIndex() const override { return Index; }
  void SetTabIndex(int index) override {
    if (index == Index) return;
    Index = index;
    if (index >= 0) Maps[static_cast<std::size_t>(index)]->SetActive(true);
  }
  int TabCount() const override { return static_cast<int>(Maps.size()); }
  TMap* TabMap(int index) const override {
    return index >= 0 && index < TabCount() ? Maps[static_cast<std::size_t>(index)] : nullptr;
  }
  std::vector<TMap*> Maps;
  int Index = -1;
};

struct TBenchWorld {
  std::filesystem::path Folder;
  TStateScope Settings{std::string()};
  TNullMessageUi Ui;
  TMainHooks Hooks;
  TPlatformScope Scope{&Ui, &Hooks};
  QScrollArea ScrollBox;
  TSurfaceWidget* Box = new TSurfaceWidget;
  TBenchTabs Tabs;
  std::unique_ptr<TDoc> Doc;
  TMap* Map = nullptr;

  explicit TBenchWorld(const TBenchPage& size = RedrawPage) {
    Folder = std::filesystem::exists("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                 : std::filesystem::temp_directory_path();
    Folder /= "zonemap-redraw-bench-" + std::to_string(::getpid());
    std::filesystem::create_directories(Folder);
    SaveBitmapAsGif(BenchPicture(size), (Folder / "plan.gif").string());
    State().HtmlDir = Folder.string() + "/";
    // The view is exactly the scroll box: no frame, no scroll bars taking room.
    ScrollBox.setFrameShape(QFrame::NoFrame);
    ScrollBox.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBox.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBox.resize(ViewWidth, ViewHeight);
    Box->PlaceIn(ScrollBox);
    Doc = std::make_unique<TDoc>(TDocViews{.MapTabs = &Tabs, .PaintBox = Box, .Main = &Hooks});
    Box->OnRedraw = [this] {
      if (Map) Map->Redraw();
    };
    ScrollBox.show();
    ImportHtmlText(*Doc, BenchPage(size));
    Map = static_cast<TMap*>(Doc->ChildAt(0));
    if (!Map || !Map->Active() || Map->Picture().Empty()) std::abort();
    QApplication::processEvents();
  }
  ~TBenchWorld() {
    Box->OnRedraw = nullptr;
    Doc.reset();
    std::error_code ignored;
    std::filesystem::remove_all(Folder, ignored);
  }

  // The view's top-left corner at map point (x, y).
  void ScrollTo(int x, int y) {
    Box->SetHorzScrollPos(x + TMap::Margin);
    Box->SetVertScrollPos(y + TMap::Margin);
    QApplication::processEvents();
    Box->UpdateImage();
    if (Box->QtCanvas().View() != QRect(x + TMap::Margin, y + TMap::Margin, ViewWidth, ViewHeight))
      std::abort();
  }

  void Redraw() {
    Box->Repaint();
    Box->UpdateImage();
  }
};

double MaxRssMB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void BM_Redraw(benchmark::State& state) {
  TBenchWorld world;
  world.ScrollTo(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) {
    world.Redraw();
    benchmark::DoNotOptimize(world.Box->BackingImage().constBits());
  }
  state.counters["MaxRssMB"] = MaxRssMB();
}

BENCHMARK(BM_Redraw)
    ->ArgNames({"x", "y"})
    ->Args({0, 0})
    ->Args({300, 300})
    ->Unit(benchmark::kMillisecond);

void BM_ScrollZoomed(benchmark::State& state) {
  TBenchWorld world(ZoomPage);
  const int percent = static_cast<int>(state.range(0));
  world.Map->SetZoom(percent == 1600 ? TZoom{16, 1} : TZoom{1, 1});
  // From the middle of the picture, down and to the right, back when the end is near.
  const TSurfaceTransform& transform = world.Map->Transform();
  const int startX = transform.ToSurface(ZoomPage.Width / 2);
  const int startY = transform.ToSurface(ZoomPage.Height / 2);
  int step = 0;
  for (auto _ : state) {
    const int offset = 40 * (step++ % 200);
    world.Box->SetHorzScrollPos(startX + offset);
    world.Box->SetVertScrollPos(startY + offset / 2);
    QApplication::processEvents();
    world.Box->UpdateImage();
    benchmark::DoNotOptimize(world.Box->BackingImage().constBits());
  }
  state.counters["MaxRssMB"] = MaxRssMB();
}

BENCHMARK(BM_ScrollZoomed)->ArgName("zoom")->Arg(1600)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

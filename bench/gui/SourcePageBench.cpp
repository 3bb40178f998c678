// Changing between the "Images" and the "HTML Source" page with a page of 5 MB: the
// maps' tags written into the editor (SyncToSource) and taken back (SyncFromSource),
// with the events around the change (caret, focus, tool windows, commands). Cases:
// nothing changed in between; one character typed on the source page before leaving
// it, so that the page's bytes are made anew from the editor and the editor takes the
// page back; and a change of an area on the Images page, so that the map's block in
// the editor changes. Each time is one visit of the source page and back.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextCursor>

#include <memory>
#include <string>

#include "document/Doc.h"
#include "document/Import.h"
#include "model/Area.h"
#include "model/Layer.h"
#include "model/Map.h"
#include "platform/MainHooks.h"
#include "platform/MessageUi.h"
#include "platform/Platform.h"
#include "shell/State.h"
#include "source/SourcePage.h"
#include "source/UserPageChange.h"

namespace {

using namespace zonemap;

constexpr std::size_t PageBytes = 5u << 20;

const std::string Filler =
    "<P CLASS=\"body\">Some running text with <B>bold</B> and <I>italic</I> words and\r\n"
    "<A HREF=\"other.html?a=b&amp;c=d\" TITLE=\"go there\">a link</A> to another page.</P>\r\n"
    "<!-- a comment with <MAP NAME=\"hidden\"> inside -->\r\n";

std::string BigPage() {
  std::string page =
      "<HTML>\r\n<HEAD>\r\n<TITLE>big</TITLE>\r\n</HEAD>\r\n<BODY>\r\n"
      "<IMG SRC=\"a.gif\" USEMAP=\"#m1\" WIDTH=300 HEIGHT=200>\r\n"
      "<MAP NAME=\"m1\">\r\n"
      "<AREA SHAPE=\"rect\" COORDS=\"10,10,60,40\" HREF=\"#r\" ID=\"R\">\r\n"
      "</MAP>\r\n";
  while (page.size() < PageBytes) page += Filler;
  page += "</BODY>\r\n</HTML>\r\n";
  return page;
}

// The main window as far as the page change asks it.
class TBenchHooks final : public TMainHooks {
public:
  explicit TBenchHooks(QTabWidget& pages) : Pages(pages) {}
  bool IsHtmlPage() const override { return Pages.currentIndex() == 1; }
  QTabWidget& Pages;
};

struct TBenchWorld {
  TStateScope Settings{std::string()};
  TNullMessageUi Ui;
  QTabWidget Pages;
  TBenchHooks Hooks{Pages};
  TPlatformScope Scope{&Ui, &Hooks};
  TSourcePage* Page = new TSourcePage;
  TUserPageChange Switch{Pages};
  std::unique_ptr<TDoc> Doc;

  TBenchWorld() {
    State().DSDirectly = true;
    Pages.addTab(new QWidget, QStringLiteral("Images"));
    Pages.addTab(Page, QStringLiteral("HTML Source"));
    Pages.resize(800, 600);
    Pages.show();
    Doc = std::make_unique<TDoc>(TDocViews{.Main = &Hooks, .SourceLines = Page});
    Page->SetDocument(Doc.get());
    Switch.OnChanging = [this](int from, int) { return Page->PageChanging(from == 1); };
    Switch.OnChange = [this](int index) { Page->PageChanged(index == 1); };
    ImportHtmlText(*Doc, BigPage());
    // The first visit writes the map's tags in its own form.
    Switch.Pick(1);
    Switch.Pick(0);
    QApplication::processEvents();
  }
  ~TBenchWorld() { Doc.reset(); }

  void Type() {
    QTextCursor cursor(Page->Editor().document());
    cursor.movePosition(QTextCursor::End);
    cursor.movePosition(QTextCursor::PreviousBlock);
    cursor.insertText(QStringLiteral("x"));
  }
};

void BM_SwitchUntouched(benchmark::State& state) {
  TBenchWorld world;
  for (auto _ : state) {
    world.Switch.Pick(1);
    world.Switch.Pick(0);
    QApplication::processEvents();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(world.Doc->Html.Text.size()));
}

void BM_SwitchAfterTyping(benchmark::State& state) {
  TBenchWorld world;
  for (auto _ : state) {
    world.Switch.Pick(1);
    world.Type();
    world.Switch.Pick(0);
    QApplication::processEvents();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(world.Doc->Html.Text.size()));
}

void BM_SwitchAfterMapChange(benchmark::State& state) {
  TBenchWorld world;
  TMap& map = static_cast<TMap&>(*world.Doc->ChildAt(0));
  TArea& area = *map.LayerAt(0)->AreaAt(0);
  int n = 0;
  for (auto _ : state) {
    area.SetAttr(AreaAttrIndex::Href, "#r" + std::to_string(++n));
    world.Switch.Pick(1);
    world.Switch.Pick(0);
    QApplication::processEvents();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(world.Doc->Html.Text.size()));
}

BENCHMARK(BM_SwitchUntouched)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SwitchAfterTyping)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SwitchAfterMapChange)->Unit(benchmark::kMillisecond);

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

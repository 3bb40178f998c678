// Walking a large page tag by tag: the scanner must stay linear in the size of the
// page, however many tags it holds.

#include <benchmark/benchmark.h>

#include <string>

#include "text/Texts.h"

namespace {

using namespace zonemap;

// About 20 MB of page: text, links, images with maps, comments, and the odd stray "<".
std::string MakePage(std::size_t size) {
  const std::string block =
      "<P CLASS=\"body\">Some text with a < stray sign and <B>bold</B> words,\r\n"
      "<A HREF=\"page.html?a=b&c=d\" TITLE='go \"there\"'>a link</A>\r\n"
      "<!-- a comment with <MAP NAME=hidden> inside -->\r\n"
      "<IMG SRC=\"pictures/a.gif\" USEMAP=\"#m1\" WIDTH=100 HEIGHT=50 ALT=\"x>y\">\r\n"
      "<MAP NAME=\"m1\">\r\n"
      "<AREA SHAPE=\"rect\" COORDS=\"1,2,3,4\" HREF=\"a.html\" NOHREF>\r\n"
      "<AREA SHAPE=circle COORDS=\"10,10,5\" HREF='b.html'>\r\n"
      "</MAP></P>\r\n";
  std::string page;
  page.reserve(size + block.size());
  while (page.size() < size) page += block;
  return page;
}

void NextTagWalk(benchmark::State& state) {
  THtmlText html;
  html.Text = MakePage(20u << 20);
  std::int64_t tags = 0;
  for (auto _ : state) {
    html.Range = MakeRange(1, 0);
    for (html.NextTag(); html.Range.Pos != -1; html.NextTag()) ++tags;
    benchmark::DoNotOptimize(tags);
  }
  state.counters["tags"] = benchmark::Counter(static_cast<double>(tags), benchmark::Counter::kIsRate);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(html.Text.size()));
}
BENCHMARK(NextTagWalk)->Unit(benchmark::kMillisecond);

// Each candidate tag parsed completely, as the import does when it looks for a map.
void FindTagWithAttrWalk(benchmark::State& state) {
  THtmlText html;
  html.Text = MakePage(20u << 20);
  std::int64_t tags = 0;
  for (auto _ : state) {
    html.Range = MakeRange(1, 0);
    for (html.FindTagWithAttr("AREA", "SHAPE", "RECT", false); html.Range.Pos != -1;
         html.FindTagWithAttr("AREA", "SHAPE", "RECT", false))
      ++tags;
    benchmark::DoNotOptimize(tags);
  }
  state.counters["found"] = benchmark::Counter(static_cast<double>(tags), benchmark::Counter::kIsRate);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(html.Text.size()));
}
BENCHMARK(FindTagWithAttrWalk)->Unit(benchmark::kMillisecond);

}  // namespace

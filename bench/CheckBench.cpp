// Checking a large page: a thousand maps of fifty overlapping areas each. The checker
// must stay near linear in the number of maps, and the cover test within its budget.

#include <benchmark/benchmark.h>

#include <string>

#include "document/PageCheck.h"

namespace {

using namespace zonemap;

std::string MakePage(int maps, int areas) {
  std::string page = "<HTML><BODY>\r\n";
  for (int m = 0; m < maps; ++m) {
    // The name ties the image's USEMAP to its map, and as a prefix it keeps area IDs unique across
    // the page, such as m1a0 and m2a0.
    const std::string name = "m" + std::to_string(m);
    page += "<IMG SRC=\"p.gif\" USEMAP=\"#" + name + "\" WIDTH=400 HEIGHT=300 ALT=\"plan\">\r\n";
    page += "<MAP NAME=\"" + name + "\">\r\n";
    for (int a = 0; a < areas; ++a) {
      // x stays below 350 and y below 250, so even x + 50 and y + 45 fall inside the 400 by 300
      // image. For a = 10, x = 370 % 350 = 20 and y = 530 % 250 = 30, giving a circle at 40,50.
      const int x = (a * 37) % 350;
      const int y = (a * 53) % 250;
      page += "<AREA ID=\"" + name + "a" + std::to_string(a) + "\" SHAPE=\"" +
              (a % 3 == 0 ? "RECT\" COORDS=\"" + std::to_string(x) + "," + std::to_string(y) + "," +
                                std::to_string(x + 50) + "," + std::to_string(y + 40)
               : a % 3 == 1 ? "CIRCLE\" COORDS=\"" + std::to_string(x + 20) + "," +
                                  std::to_string(y + 20) + ",20"
                            : "POLY\" COORDS=\"" + std::to_string(x) + "," + std::to_string(y) + "," +
                                  std::to_string(x + 40) + "," + std::to_string(y) + "," +
                                  std::to_string(x + 20) + "," + std::to_string(y + 45)) +
              "\" HREF=\"#" + std::to_string(a) + "\" ALT=\"area\">\r\n";
    }
    page += "</MAP>\r\n";
  }
  return page + "</BODY></HTML>\r\n";
}

void CheckLargePage(benchmark::State& state) {
  // Built before the loop, so that only the check is timed.
  const std::string page = MakePage(static_cast<int>(state.range(0)), 50);
  TCheckFiles files;
  files.BaseDir = "/site/";
  std::size_t findings = 0;
  for (auto _ : state) {
    findings = CheckPageText(page, files).size();
    benchmark::DoNotOptimize(findings);
  }
  state.counters["findings"] = static_cast<double>(findings);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(page.size()));
}
// The argument is the number of maps, so 5,000 and then 50,000 areas; at linear cost the time
// grows about tenfold and the bytes per second stay level.
BENCHMARK(CheckLargePage)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

#pragma once
// The median of a benchmark's timings: on a shared machine it stands for the usual run,
// where a mean would follow the odd slow one.

#include <algorithm>
#include <vector>

namespace zonemap::bench {

inline double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace zonemap::bench

#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

namespace tovalune::test {

using Milliseconds = std::chrono::duration<double, std::milli>;

/// How long `work` took, in milliseconds of the wall clock.
template <class Work>
double timeOf(const Work& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return Milliseconds(std::chrono::steady_clock::now() - start).count();
}

/// The time below which `share` of them lie, `share` from 0 to 1.
inline double percentile(std::vector<double> times, double share) {
  std::ranges::sort(times);
  return times[std::lround(share * static_cast<double>(times.size() - 1))];
}

}  // namespace tovalune::test

#include <benchmark/benchmark.h>

#include <cmath>

#include "tests/writing/Pupil.hpp"

namespace tovalune::test {
namespace {

// One tick, drawn to the end, of a finger that circles the guide at 1,500 design units a second.
// It keeps clear of the markers, so every point is tested against all of them.
void writingTick(benchmark::State& state, Item item) {
  Pupil child;
  child.open(item);
  const auto circling = [](int tick) {
    return Vec2{512 + 470 * std::cos(tick * 0.07f), 384 + 370 * std::sin(tick * 0.07f)};
  };
  int tick = 22;  // at the top, where there is no button
  child.down(circling(tick));
  for ([[maybe_unused]] auto run : state) {
    child.move(circling(++tick));
    director().step(0.02);
    benchmark::DoNotOptimize(Pupil::paintAt({1, 1}));
  }
  if (Pupil::canvasIsBlank() || !child.takeEffects().empty()) state.SkipWithError("no stroke");
}
BENCHMARK_CAPTURE(writingTick, kana, Item{Script::katakana, 24})->UseRealTime();
BENCHMARK_CAPTURE(writingTick, number, Item{Script::numbers, 8})->UseRealTime();

}  // namespace
}  // namespace tovalune::test

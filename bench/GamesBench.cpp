#include <benchmark/benchmark.h>

#include "games/turns/CountingTurn.hpp"
#include "tests/games/OneTurn.hpp"

namespace tovalune::test {
namespace {

// Loading the five sheets, dealing the first turn, and going back.
void kanaQuizThereAndBack(benchmark::State& state) {
  Harness app;
  for ([[maybe_unused]] auto run : state) {
    app.enter(SceneGameOne);
    app.tap("btnback.png");
    app.waitForScene();
  }
}
BENCHMARK(kanaQuizThereAndBack)->UseRealTime();

// The fullest that a quiz gets: twenty animals, each under its burst of stars.
void quizRewardFrame(benchmark::State& state) {
  Harness app;
  openTurn<games::CountingTurn>(app, games::Choice{{20, 1, 2, 3}, 0}, 1);
  app.tap("gn20");
  app.wait(0.4);
  for ([[maybe_unused]] auto run : state) app.drawFrame();
}
BENCHMARK(quizRewardFrame)->UseRealTime();

}  // namespace
}  // namespace tovalune::test

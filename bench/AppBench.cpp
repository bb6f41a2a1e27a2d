#include <benchmark/benchmark.h>

#include "app/CommonS.hpp"
#include "tests/support/Harness.hpp"

namespace tovalune::test {
namespace {

// The loading scene's frame: building the scene with none of its pictures in memory, and drawing
// it for the first time.
void buildScene(benchmark::State& state, SceneId scene) {
  Harness app;
  app.enter(SceneMenu);
  for ([[maybe_unused]] auto run : state) {
    state.PauseTiming();
    CommonS::leaveFor(scene);
    app.step();
    state.ResumeTiming();
    app.waitForScene();
    app.drawFrame();
  }
}
BENCHMARK_CAPTURE(buildScene, mainMenu, SceneMenu)->UseRealTime();
BENCHMARK_CAPTURE(buildScene, gameSelect, SceneGameSelect)->UseRealTime();
BENCHMARK_CAPTURE(buildScene, tracing, SceneTrace)->UseRealTime();
BENCHMARK_CAPTURE(buildScene, kana, SceneWriteGana)->UseRealTime();
BENCHMARK_CAPTURE(buildScene, numbers, SceneWrite123)->UseRealTime();
BENCHMARK_CAPTURE(buildScene, coloring, SceneDrawing)->UseRealTime();
BENCHMARK_CAPTURE(buildScene, kanaQuiz, SceneGameOne)->UseRealTime();
BENCHMARK_CAPTURE(buildScene, numberQuiz, SceneGameTwo)->UseRealTime();

}  // namespace
}  // namespace tovalune::test

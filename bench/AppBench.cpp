#include <benchmark/benchmark.h>

#include "tests/support/Harness.hpp"

namespace tovalune::test {
namespace {

// From nothing to the splash on the screen.
void launch(benchmark::State& state) {
  for ([[maybe_unused]] auto run : state) Harness().drawFrame();
}
BENCHMARK(launch)->UseRealTime();

void mainMenuFrame(benchmark::State& state) {
  Harness app;
  app.enter(SceneMenu);
  for ([[maybe_unused]] auto run : state) {
    app.step();
    app.drawFrame();
  }
}
BENCHMARK(mainMenuFrame)->UseRealTime();

// Building both menus, pictures included, and stepping through the two transitions.
void menusThereAndBack(benchmark::State& state) {
  Harness app;
  app.enter(SceneMenu);
  for ([[maybe_unused]] auto run : state) {
    app.enter(SceneGameSelect);
    app.enter(SceneMenu);
  }
}
BENCHMARK(menusThereAndBack)->UseRealTime();

}  // namespace
}  // namespace tovalune::test

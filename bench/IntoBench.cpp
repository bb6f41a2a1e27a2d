// The way into each scene: from the tap that leaves the scene before to the end of the transition,
// every frame timed as a steady one is, with its touch, update, drawing and finish.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <array>

#include "app/CommonS.hpp"
#include "app/scenes/LoadS.hpp"
#include "bench/Timing.hpp"
#include "engine/scene/Director.hpp"
#include "tests/support/Harness.hpp"

namespace tovalune::test {
namespace {

constexpr int kVisits = 16;

struct Door {
  std::string_view name;
  SceneId scene;
  SceneId before;
  std::string_view button;  ///< in the scene before
};

constexpr std::array<Door, 8> kDoors{{
    {"mainMenu", SceneMenu, SceneGameSelect, "btnhome.png"},
    {"gameSelect", SceneGameSelect, SceneMenu, "btngame.png"},
    {"tracing", SceneTrace, SceneMenu, "btntrace.png"},
    {"kana", SceneWriteGana, SceneMenu, "btnwriting.png"},
    {"numbers", SceneWrite123, SceneMenu, "btn123.png"},
    {"coloring", SceneDrawing, SceneMenu, "drawingbtn.png"},
    {"kanaQuiz", SceneGameOne, SceneGameSelect, "btn2up.png"},
    {"numberQuiz", SceneGameTwo, SceneGameSelect, "btn1up.png"},
}};

bool isLoading() { return dynamic_cast<const LoadS*>(director().scene()) != nullptr; }
bool isBetweenScenes() { return isLoading() || director().transitionStyle(); }

// Each visit is entered from the scene before by a tap, and that scene is reached again untimed,
// through the menus, so that the quizzes' transitions alternate as a child sees them.
void into(benchmark::State& state, const Door& door) {
  Harness app;
  std::vector<double> frames;
  std::vector<double> builds;
  int buildFrame = -1;
  int count = 0;
  for ([[maybe_unused]] auto visit : state) {
    if (app.scene() != SceneMenu && app.scene() != SceneGameSelect) {
      CommonS::leaveFor(SceneMenu);
      app.waitForScene();
    }
    app.enter(door.before);
    const Vec2 button = app.centreOf(door.button);
    double visitTime = 0;
    for (int frame = 0; frame == 0 || isBetweenScenes(); ++frame) {
      const bool buildsHere = isLoading() && !director().transitionStyle();
      const double time = timeOf([&] {
        if (frame == 0) app.tap(button);
        app.step();
        app.drawFrame();
      });
      visitTime += time;
      if (buildsHere && !isLoading()) {
        builds.push_back(time);
        buildFrame = frame;
      } else {
        frames.push_back(time);
      }
      count = frame + 1;
    }
    if (app.scene() != door.scene) return state.SkipWithError("the tap led elsewhere");
    state.SetIterationTime(visitTime / 1000);
  }
  if (builds.empty()) return state.SkipWithError("no frame built the scene");
  state.counters["median ms"] = percentile(frames, 0.5);
  state.counters["p99 ms"] = percentile(frames, 0.99);
  state.counters["frames"] = count;
  state.counters["build frame"] = buildFrame;
  state.counters["build ms"] = percentile(builds, 0.5);
}

[[maybe_unused]] const bool kRegistered = [] {
  for (const Door& door : kDoors) {
    benchmark::RegisterBenchmark(fmt::format("frame/into/{}", door.name).c_str(), into, door)
        ->Iterations(kVisits)
        ->UseManualTime();
  }
  return true;
}();

}  // namespace
}  // namespace tovalune::test

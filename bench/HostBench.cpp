// The app as a user starts it: through the Java host, in a window.

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "tests/desktop/Tour.hpp"

namespace tovalune::test {
namespace {

using Clock = std::chrono::steady_clock;

// Looks far more often than `eventually` does, since the moment is what is measured.
std::optional<Clock::time_point> momentWhen(const std::function<bool()>& condition) {
  using namespace std::chrono_literals;
  for (const auto deadline = Clock::now() + 60s; Clock::now() < deadline;) {
    if (condition()) return Clock::now();
    std::this_thread::sleep_for(1ms);
  }
  return std::nullopt;
}

// From the start of Java, once scripts/play has found nothing to build, to the splash.
void launchToFirstFrame(benchmark::State& state) {
  Desktop desktop;
  for ([[maybe_unused]] auto run : state) {
    if (!momentWhen([&] { return desktop.isDark(); })) return state.SkipWithError("still lit");
    const Process app = desktop.play(Desktop::Jni::unchecked);
    const auto started = momentWhen([&] { return app.statusField("Name") == "java"; });
    const auto shown = momentWhen([&] { return !desktop.isDark(); });
    if (!started || !shown) return state.SkipWithError("the app didn't start");
    state.SetIterationTime(std::chrono::duration<double>(*shown - *started).count());
  }
}
BENCHMARK(launchToFirstFrame)->Iterations(5)->UseManualTime();

// Every scene, and every kind of turn of both quizzes.
void tourOfAllScenes(benchmark::State& state) {
  Desktop desktop;
  for ([[maybe_unused]] auto run : state) {
    const Process app = desktop.play(Desktop::Jni::unchecked);
    if (const auto missed = tourEveryScene(desktop, QuizPlay::everyKindOfTurn)) {
      return state.SkipWithError(missed->c_str());
    }
    state.counters["peak MB"] = std::stod(app.statusField("VmHWM")) * 1024 / 1e6;
  }
}
BENCHMARK(tourOfAllScenes)->Iterations(1)->UseRealTime();

}  // namespace
}  // namespace tovalune::test

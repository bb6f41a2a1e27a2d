// What a screen costs while the child only looks: the app's CPU time through the Java host in a
// 1024 x 768 window, on the software renderer, as a share of one core.

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <fstream>
#include <iterator>
#include <span>
#include <sstream>
#include <thread>
#include <vector>

#include "tests/desktop/Tour.hpp"

namespace tovalune::test {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr Seconds kMeasured{5};
// For what a scene does as it opens, and for the train to drive in.
constexpr auto kSettling = std::chrono::seconds(4);

// Its user and system time so far.
double cpuSeconds(const Process& app) {
  std::ifstream stat(fmt::format("/proc/{}/stat", app.statusField("Pid")));
  const std::string line((std::istreambuf_iterator<char>(stat)), {});
  // The name, in parentheses, may hold spaces. Times are the 12th and 13th fields after it.
  std::istringstream fields(line.substr(line.rfind(')') + 2));
  std::vector<std::string> words{std::istream_iterator<std::string>(fields), {}};
  return (std::stod(words.at(11)) + std::stod(words.at(12))) /
         static_cast<double>(sysconf(_SC_CLK_TCK));
}

// A click, and a picture by which the next screen is known. Without one, a click a second for 20 s.
struct Step {
  Vec2 click;
  const char* picture = nullptr;
  Vec2 centre{512, 384};
  float scale = 1;
  float likeness = 0.3f;
};

constexpr Step kTrace{{166, 352}, "tbg204801.png"};
constexpr Step kKana{{412, 338}, "btnhome.png", {70, 700}, 0.5f, 0.7f};
// Their backgrounds change from one visit to the next.
constexpr Step kNumbers{{590, 420}, "btnhome.png", {70, 700}, 0.5f, 0.7f};
constexpr Step kPictures{{900, 330}, "lf_01.png", {244, 540}, 1, 0.99f};
constexpr Step kQuizzes{{844, 548}, "gameselectbg2048.png"};
constexpr Step kNumberQuiz{{940, 304}, "gamebar2048.png", {512, 60}};
// Any card ends a listening turn, and the third turn of the number quiz is a train, which has
// nothing there. Two turns take 16 s at the most.
constexpr Step kTrain{{322, 574}};
constexpr auto kClicking = std::chrono::seconds(20);

// Starts the app, clicks its way from the main menu, and measures once the screen has settled.
void measure(benchmark::State& state, std::span<const Step> steps) {
  Desktop desktop;
  for ([[maybe_unused]] auto run : state) {
    const Process app = desktop.play(Desktop::Jni::unchecked);
    if (!eventually([&] { return desktop.showsBackground("mainbg2048.png"); })) {
      return state.SkipWithError("no main menu");
    }
    for (const Step& step : steps) {
      if (step.picture == nullptr) {
        for (const auto end = Clock::now() + kClicking; Clock::now() < end;) {
          desktop.click(step.click);
          std::this_thread::sleep_for(std::chrono::seconds(1));
        }
        std::this_thread::sleep_for(kSettling);
        continue;
      }
      const auto isThere = [&] {
        return desktop.likeness(step.picture, step.centre, step.scale) > step.likeness;
      };
      if (!desktop.clickUntil(step.click, isThere)) return state.SkipWithError(step.picture);
      std::this_thread::sleep_for(kSettling);
    }
    // Away from every button, so that nothing is lit by the pointer.
    desktop.moveTo({1010, 10});
    const double before = cpuSeconds(app);
    const auto start = Clock::now();
    std::this_thread::sleep_for(kMeasured);
    const double wall = Seconds(Clock::now() - start).count();
    const double used = cpuSeconds(app) - before;
    state.SetIterationTime(wall);
    state.counters["CPU s"] = used;
    state.counters["core %"] = 100 * used / wall;
  }
}

// Goal: at most 2% of one core where nothing moves.
void stillKanaChooser(benchmark::State& state) { measure(state, std::to_array({kKana})); }
void stillNumberChooser(benchmark::State& state) { measure(state, std::to_array({kNumbers})); }
void stillPictureList(benchmark::State& state) { measure(state, std::to_array({kPictures})); }
void stillQuizTurn(benchmark::State& state) {
  measure(state, std::to_array({kQuizzes, kNumberQuiz}));
}

// Where something moves, in proportion to what moves.
void movingMainMenu(benchmark::State& state) { measure(state, std::span<const Step>{}); }
void movingTracing(benchmark::State& state) { measure(state, std::to_array({kTrace})); }
void movingQuizTrain(benchmark::State& state) {
  measure(state, std::to_array({kQuizzes, kNumberQuiz, kTrain}));
}

BENCHMARK(stillKanaChooser)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(stillNumberChooser)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(stillPictureList)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(stillQuizTurn)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(movingMainMenu)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(movingTracing)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(movingQuizTrain)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace tovalune::test

// Each scene at its busiest: a frame's update, drawing and finish at 1024 x 768.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "bench/Timing.hpp"
#include "games/turns/CountingTurn.hpp"
#include "games/turns/MemoryTurn.hpp"
#include "tests/drawing/Book.hpp"
#include "tests/games/OneTurn.hpp"
#include "tests/writing/Pupil.hpp"

namespace tovalune::test {
namespace {

constexpr int kFrames = 400;
constexpr Vec2 kCentre{512, 384};

// The yardstick: three filtered, see-through pictures over the whole window, and nothing else.
class BareQuads {
 public:
  double time() const {
    return timeOf([this] {
      renderer().begin({.viewport = kScreen, .size = kScreen.size()});
      for (int quad = 0; quad < 3; ++quad) renderer().draw(glass_, kCorners);
      renderer().read({0, 0, 1, 1});
      renderer().end();
    });
  }

 private:
  static constexpr PixelRect kScreen{0, 0, 1024, 768};
  static constexpr Corners kCorners{{{0, 0}, {1024, 0}, {0, 768}, {1024, 768}}};
  Picture glass_ = Picture::of(Image(kScreen.width, kScreen.height, {40, 80, 120, 128}));
};

// `before(n)` is the child's part in frame n, and is not timed. Frames and yardstick take turns, so
// whatever else the machine does weighs on both.
template <class Before>
void measure(benchmark::State& state, Harness& app, const Before& before) {
  const BareQuads quads;
  std::vector<double> frames;
  std::vector<double> yardstick;
  for ([[maybe_unused]] auto run : state) {
    before(static_cast<int>(frames.size()));
    frames.push_back(timeOf([&] {
      app.step();
      app.drawFrame();
    }));
    yardstick.push_back(quads.time());
    state.SetIterationTime(frames.back() / 1000);
  }
  state.counters["median ms"] = percentile(frames, 0.5);
  state.counters["p99 ms"] = percentile(frames, 0.99);
  state.counters["quads ms"] = percentile(yardstick, 0.5);
  state.counters["ratio"] = percentile(frames, 0.5) / percentile(yardstick, 0.5);
}

// A finger that circles over most of the screen's height, a stroke a second.
void scribble(Harness& app, int frame) {
  const float angle = frame * 0.1f;
  const Vec2 point = kCentre + Vec2{std::cos(angle), std::sin(angle)} * 280;
  if (frame % 60 == 0) app.down(point);
  frame % 60 == 55 ? app.up(point) : app.move(point);
}

// Taps each of the shown nodes in turn, one every few frames.
void tapInTurn(Harness& app, int frame, std::string_view pattern, int every) {
  const std::vector<const Sprite*> targets = app.findAll(pattern);
  if (frame % every != 0 || targets.empty()) return;
  app.tap(targets[frame / every % targets.size()]->screenBox().centre());
}

void splash(benchmark::State& state) {
  Harness app;
  measure(state, app, [&](int frame) {
    if (frame % 50 != 0) return;
    app.restart();
    app.drawFrame();
    app.wait(2.55);
  });
}

void mainMenu(benchmark::State& state) {
  Harness app;
  app.enter(SceneMenu);
  measure(state, app, [&](int frame) { tapInTurn(app, frame, "[aon][ni][in]*", 5); });
}

void gameSelect(benchmark::State& state) {
  Harness app;
  app.enter(SceneGameSelect);
  measure(state, app, [](int) {});
}

// Tile fades and flips between the two menus. The slowest are the first frames of a new scene.
void transitions(benchmark::State& state) {
  Harness app;
  app.enter(SceneMenu);
  measure(state, app, [&](int frame) {
    if (frame % 22 != 0) return;
    app.waitForScene();
    app.tap(app.scene() == SceneMenu ? "btngame.png" : "btnhome.png");
    app.wait(2.0 / 60);
  });
}

// Scribbling until the dots are done, and then the replay with its stars on every dot.
void tracing(benchmark::State& state) {
  Pupil child;
  child.enter(SceneTrace);
  child.tap("ti07.png");
  measure(state, child, [&](int frame) {
    if (frame < 120) return scribble(child, frame);
    if (const std::optional<Vec2> dot = child.targetDot()) child.tap(*dot);
  });
}

// A scribble is soon judged wrong, so the stamp is there too.
void kanaWriting(benchmark::State& state) {
  Pupil child;
  child.open({Script::hiragana, 1});
  measure(state, child, [&](int frame) { scribble(child, frame); });
}

void counting(benchmark::State& state) {
  Pupil child;
  child.enterChooser(Script::numbers);
  child.pick({Script::numbers, 20});
  measure(state, child, [&](int frame) { tapInTurn(child, frame, "anim*b.png", 10); });
}

void numberWriting(benchmark::State& state) {
  Pupil child;
  child.open({Script::numbers, 20});
  measure(state, child, [&](int frame) { scribble(child, frame); });
}

void pictureList(benchmark::State& state) {
  Book book;
  measure(state, book, [&](int frame) {
    if (frame % 20 == 0) book.tap(frame % 280 < 140 ? "btnnext*" : "btnprev*");
  });
}

void coloring(benchmark::State& state) {
  Book book;
  book.open(2);
  measure(state, book, [&](int frame) { scribble(book, frame); });
}

// The memory game won: twelve cards, each under a burst of stars.
void kanaQuiz(benchmark::State& state) {
  Harness app;
  measure(state, app, [&](int frame) {
    if (frame % 80 != 0) return;
    openTurn<games::MemoryTurn>(app, games::MemoryDeal{{1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6}, 1});
    for (const Sprite* card : app.findAll("cardb*")) {
      app.tap(card->screenBox().centre());
      app.wait(1);
    }
    if (!app.waitUntil([&] { return std::ranges::count(app.takeEffects(), "btnok.mp3") > 0; })) {
      state.SkipWithError("the game wasn't won");
    }
  });
}

// Twenty animals, each under a burst of stars.
void numberQuiz(benchmark::State& state) {
  Harness app;
  measure(state, app, [&](int frame) {
    if (frame % 80 != 0) return;
    openTurn<games::CountingTurn>(app, games::Choice{{20, 1, 2, 3}, 0}, 1);
    app.drawFrame();
    app.tap("gn20");
  });
}

[[maybe_unused]] const bool kRegistered = [] {
  const std::pair<std::string_view, void (*)(benchmark::State&)> scenes[] = {
      {"splash", splash},           {"mainMenu", mainMenu},
      {"gameSelect", gameSelect},   {"transitions", transitions},
      {"tracing", tracing},         {"kanaWriting", kanaWriting},
      {"counting", counting},       {"numberWriting", numberWriting},
      {"pictureList", pictureList}, {"coloring", coloring},
      {"kanaQuiz", kanaQuiz},       {"numberQuiz", numberQuiz},
  };
  for (const auto& [name, scene] : scenes) {
    benchmark::RegisterBenchmark(fmt::format("frame/{}", name).c_str(), scene)
        ->Iterations(kFrames)
        ->UseManualTime();
  }
  return true;
}();

}  // namespace
}  // namespace tovalune::test

/*
 * Runs the whole engine to check two promises: that a scene in steady motion allocates nothing,
 * and that starting without graphics ends in one line of error output.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/Engine.hpp"
#include "engine/scene/ParticleSystem.hpp"
#include "tests/engine/Allocations.hpp"
#include "tests/engine/Stage.hpp"

namespace tovalune::test {
namespace {

using Frames = Stage;

TEST_F(Frames, ASteadyOneAllocatesNothing) {
  put("dot.png", Image(4, 4, kWhite));
  // A life of 9 seconds outlasts the two seconds played, so the particles of the start are still
  // alive while allocations are counted.
  scene().add<ParticleSystem>({}, ParticleRecipe{.texture = "dot.png", .count = 1500, .life = 9});
  scene()
      .add<Sprite>({}, "dot.png")
      .run(forever(sequence(together(scaleTo(0.1f, 2), moveBy(0.1f, {1, 1})), call([] {}))));
  Timer tick([] {});
  tick.every(0.02f);

  const auto allocationsOfASecond = [&] {
    const long before = allocationsSoFar();
    for (int frame = 0; frame < 60; ++frame) {
      director().step(1.0 / 60);
      engine->drawFrame();
    }
    return allocationsSoFar() - before;
  };
  // The first second may allocate while buffers grow to their lasting size. Only the next one is
  // measured.
  allocationsOfASecond();
  EXPECT_EQ(allocationsOfASecond(), 0);
}

struct Unlaunchable final : Application {
  WindowStyle windowStyle() const override { return {}; }
  void launch() override { FAIL(); }
};

TEST(Engine, WithoutAContextItSaysSoInOneLineAndDoesNotLaunch) {
  // Runs in the death test's child process, so neither the changed environment nor the exit
  // touches the other tests.
  const auto startWithoutGraphics = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Unlaunchable app;
    std::_Exit(Engine::start(app, {.windowWidth = 8, .windowHeight = 8}) ? 0 : 1);
  };
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The pattern has to match everything written to stderr, so a second line would fail.
  EXPECT_EXIT(startWithoutGraphics(), testing::ExitedWithCode(1),
              testing::MatchesRegex("[^\n]*no OpenGL ES 2 context[^\n]*\n"));
}

}  // namespace
}  // namespace tovalune::test

// A random child plays every scene until she has been deep into each. For a long run:
//
//     TOVALUNE_SOAK_MINUTES=360 TOVALUNE_SOAK_SEED=7 build/release/tests/soak_tests

#include <fnmatch.h>
#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/scene/Scheduler.hpp"
#include "tests/soak/RandomChild.hpp"
#include "tests/support/OnEachPlatform.hpp"

namespace tovalune::test {
namespace {

struct Goal {
  SceneId scene;
  std::string_view what;
  std::string_view sign;  // a picture's, a sound's or a host method's name, as a shell pattern
};

constexpr auto kGoals = std::to_array<Goal>({
    {SceneMenu, "a trick of the oni's", "chip0?.mp3"},
    {SceneGameSelect, "the choice of quizzes", "btn1up.png"},
    {SceneTrace, "a shape traced", "btnok.mp3"},
    {SceneWriteGana, "a kana written", "correct.mp3"},
    {SceneWriteGana, "a kana miswritten", "wrong.mp3"},
    {SceneWrite123, "animals counted", "btnok.mp3"},
    {SceneWrite123, "a number written", "correct.mp3"},
    {SceneDrawing, "a painting saved", "hsave?_*.png"},
    {SceneDrawing, "a picture exported", "Native_getFilePath"},
    {SceneGameOne, "the memory game won, which ends the cycle", "btnok.mp3"},
    {SceneGameTwo, "animals to find, after the trains", "counttoja.png"},
    {SceneGameTwo, "animals to count, which end the cycle", "animals to count"},
});

constexpr double kLongestVisit = 400;
constexpr int kMostVisitsForAGoal = 40;

long fromEnvironment(const char* name, long fallback) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::atol(value) : fallback;
}

class Soak : public testing::TestWithParam<PlatformType> {
 protected:
  // What is alive on the main menu, once it has come to rest.
  auto census() {
    app.wait(1);
    return std::tuple(Node::liveCount(), Texture::liveCount(), scheduler().pendingTimers(),
                      scheduler().runningActions(), app.sound().preloaded);
  }

  // A fresh main menu: one that has been played with has stars and arrows in flight.
  void renewMenu() {
    app.enter(SceneGameSelect);
    app.enter(SceneMenu);
  }

  void visit(SceneId scene) {
    SCOPED_TRACE(fmt::format("seed {}, scene {}, from {:.0f} s", seed, +scene, app.time()));
    app.enter(scene);
    child.play(scene == SceneGameOne || scene == SceneGameTwo ? kLongestVisit : kLongestVisit / 8);
    app.waitForScene();
    const bool playedOnMenu = app.scene() == SceneMenu;
    ASSERT_TRUE(child.goHome()) << "scene " << app.scene() << " can't be left";
    if (playedOnMenu) renewMenu();
    ASSERT_EQ(census(), atFirst);
    ASSERT_THAT(app.missing(), testing::IsEmpty());
  }

  int timesReached(const Goal& goal) const {
    const std::string pattern = fmt::format("{}/{}", +goal.scene, goal.sign);
    int times = 0;
    for (const auto& [name, count] : child.reached()) {
      if (fnmatch(pattern.c_str(), name.c_str(), 0) == 0) times += count;
    }
    return times;
  }

  std::uint64_t seed = 10 * fromEnvironment("TOVALUNE_SOAK_SEED", 0) + GetParam();
  Pupil app{GetParam(), seed};
  RandomChild child{app, ~seed};
  std::tuple<int, int, int, int, std::set<std::string, std::less<>>> atFirst;
};

INSTANTIATE_TEST_SUITE_P(, Soak, kEachPlatform, platformName);

TEST_P(Soak, NothingAChildDoesBreaksTheApp) {
  renewMenu();  // the loading picture stays in the cache from now on
  atFirst = census();

  for (const Goal& goal : kGoals) {
    for (int visits = 0; timesReached(goal) == 0; ++visits) {
      ASSERT_LT(visits, kMostVisitsForAGoal) << "she never gets to " << goal.what;
      ASSERT_NO_FATAL_FAILURE(visit(goal.scene));
    }
  }
  const long minutes = fromEnvironment("TOVALUNE_SOAK_MINUTES", 0);
  for (std::size_t next = 0; app.time() < 60.0 * minutes; ++next) {
    ASSERT_NO_FATAL_FAILURE(visit(kGoals[next % kGoals.size()].scene));
  }

  fmt::print("{:.1f} minutes of play\n", app.time() / 60);
  for (const Goal& goal : kGoals) fmt::print("{:7} signs of {}\n", timesReached(goal), goal.what);
}

}  // namespace
}  // namespace tovalune::test

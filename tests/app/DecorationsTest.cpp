/*
 * Checks the main menu's moving figures on each platform: the letters, the oni and the ninja. The
 * tests touch a figure, let a set time pass, and then compare the sounds played and the figure's
 * pose with what it had at rest. The times are tight, so a change to an animation's length has to
 * be made here too.
 */
#include <gmock/gmock.h>

#include "tests/support/OnEachPlatform.hpp"

namespace tovalune::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kEmptyGround{10, 10};

class Decorations : public OnEachPlatform {
 protected:
  Decorations() { app.enter(SceneMenu); }

  static bool atRest(const Sprite& sprite) {
    return distance(sprite.scale(), {1, 1}) < 1e-4f && std::abs(sprite.rotation()) < 1e-3f;
  }
};
INSTANTIATE_TEST_SUITE_P(, Decorations, kEachPlatform, platformName);

TEST_P(Decorations, LettersPopInOneAfterAnotherAndSayTheirNames) {
  // At 0.3 seconds the first letter is ahead of the second and the seventh has not begun. By 0.9
  // all of them stand still.
  const auto letters = app.findAll("ani0*");
  ASSERT_EQ(letters.size(), 7);
  app.wait(0.3);
  EXPECT_GT(letters[0]->scale().x, letters[1]->scale().x);
  EXPECT_EQ(letters[6]->scale().x, 0);
  app.wait(0.6);

  for (const Sprite* letter : letters) {
    EXPECT_TRUE(atRest(*letter));
    app.down(letter->position());
    app.wait(0.2);
    EXPECT_FALSE(atRest(*letter));
    // The finger lifts away from the letter, which must still speak and settle.
    app.up(kEmptyGround);
    app.wait(0.4);
    EXPECT_TRUE(atRest(*letter));
  }
  EXPECT_THAT(app.takeEffects(),
              ElementsAre("h27.mp3", "h39.mp3", "ga.mp3", "h21.mp3", "01.mp3", "02.mp3", "03.mp3"));
}

TEST_P(Decorations, TheOniDoesHisTricksInTurnAndEndsWhereHeBegan) {
  const Sprite& oni = app.find("oni*");
  const Vec2 home = oni.position();
  // The fourth round repeats the first, which shows that the three tricks go round in a cycle.
  for (const auto& [sound, seconds] : {std::pair{"chip03.mp3", 1.2},
                                       {"chip01.mp3", 1.5},
                                       {"chip02.mp3", 1.38},
                                       {"chip03.mp3", 1.2}}) {
    app.tap(home);
    app.wait(seconds - 0.02);
    // With 0.02 seconds of the trick left, this tap must neither add a sound nor use up the next
    // trick.
    app.tap(home);
    app.step();
    app.tap(kEmptyGround);
    EXPECT_THAT(app.takeEffects(), ElementsAre(sound));
    EXPECT_TRUE(atRest(oni)) << sound;
    EXPECT_LT(distance(oni.position(), home), 0.01f) << sound;
  }
}

TEST_P(Decorations, TheNinjaShootsAgainOnlyWhenHisArrowIsBack) {
  const Sprite& arrow = app.find("arrow.png");
  const Vec2 home = arrow.position();
  for (int shot = 0; shot < 3; ++shot) {
    app.tap("ninja*");
    app.wait(1.95);
    app.tap("ninja*");
    // The arrow is still far to the left at 1.95 seconds and exactly home at 2, ready for the next
    // round of the loop.
    EXPECT_LT(arrow.position().x, home.x - 700);
    app.wait(0.05);
    EXPECT_EQ(arrow.position(), home);
    EXPECT_EQ(arrow.rotation(), -95);
    EXPECT_THAT(app.takeEffects(), ElementsAre("bow.mp3"));
  }
}

TEST_P(Decorations, NeitherASecondFingerNorACancelledTouchSetsOneOff) {
  const Sprite& oni = app.find("oni*");
  app.down(oni.position(), 1);
  EXPECT_TRUE(atRest(oni));
  app.up(oni.position(), 1);

  app.down(oni.position());
  app.cancel();
  app.wait(0.5);
  app.tap(kEmptyGround);
  EXPECT_TRUE(atRest(oni));
  EXPECT_THAT(app.takeEffects(), IsEmpty());
}

TEST_P(Decorations, WhereTwoOverlapTheLaterSpeaksAndBothComeToRest) {
  // At the height of the pop, neighbours reach into each other.
  const auto letters = app.findAll("ani0*");
  const Vec2 between = midpoint(letters[4]->position(), letters[5]->position());
  // The overlap lasts only for part of the pop, so the test waits for it instead of naming a time.
  ASSERT_TRUE(app.waitUntil(
      [&] { return letters[4]->contains(between) && letters[5]->contains(between); }));
  app.tap(between);
  app.wait(1);
  // Of the two, letters[5] comes later in the list, and its sound is 02.mp3.
  EXPECT_THAT(app.takeEffects(), ElementsAre("02.mp3"));
  EXPECT_TRUE(atRest(*letters[4]) && atRest(*letters[5]));
}

}  // namespace
}  // namespace tovalune::test

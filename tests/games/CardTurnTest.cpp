/*
 * Opens single turns of the card games and checks sounds, pictures and animations after taps. The
 * fixture's tap is for sounds heard at once, while expectHeard compares a whole series with its
 * times, counted from the last tap of the Child. Sprites are found by their names, which also
 * carry the number of the item they show.
 */
#include <gmock/gmock.h>

#include "engine/scene/ParticleSystem.hpp"
#include "games/turns/CountingTurn.hpp"
#include "games/turns/FindTurn.hpp"
#include "games/turns/KanaListeningTurn.hpp"
#include "games/turns/PictureTurn.hpp"
#include "tests/games/Child.hpp"
#include "tests/games/OneTurn.hpp"

namespace tovalune::test {
namespace {

using namespace games;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

class CardTurns : public testing::Test {
 protected:
  // The target comes first among the four items, and the others are fixed, so a test only has to
  // pick a target outside 17 to 19.
  static Choice asking(int target) { return {{target, 17, 18, 19}, 0}; }

  // Taps, and gives what is heard in the next few frames.
  std::vector<std::string> tap(Vec2 point) {
    child.tap(point);
    app.wait(0.05);
    return app.takeEffects();
  }

  Harness app;
  // The Child works on the harness, so it is declared after it and destroyed before it.
  Child child{app};
};

TEST_F(CardTurns, TheQuestionIsSpokenTwiceAndOnlyTheFirstFingerOnACardAnswers) {
  openTurn<KanaListeningTurn>(app, asking(12), Script::hiragana);
  // This tap makes no sound of its own. It sets the moment from which expectHeard counts.
  child.tap(app.centreOf("who.png"));
  app.down({1, 1});
  // Finger 0 is already down on an empty spot, so this second finger must not answer. An answer
  // would add sounds to the two expected.
  app.down(app.centreOf("gh12.png"), 1);
  app.up(app.centreOf("gh12.png"), 1);
  app.up({1, 1});
  app.wait(10);
  child.expectHeard({{0.5, "h12.mp3"}, {2.3, "h12.mp3"}});
}

TEST_F(CardTurns, TheCorrectStampIsDrawnOverTheStarsOfTheTap) {
  // What the scene itself draws, back to front.
  const auto overTheTurn = [] {
    std::vector<std::string> drawn;
    // Only direct children are looked at, so stars or stamps deeper in the tree would not count.
    for (const auto& node : director().scene()->children()) {
      if (dynamic_cast<const ParticleSystem*>(node.get()) != nullptr) drawn.emplace_back("stars");
      if (const auto* sprite = dynamic_cast<const Sprite*>(node.get())) {
        if (sprite->name() == "correct.png") drawn.push_back(sprite->name());
      }
    }
    return drawn;
  };
  openTurn<KanaListeningTurn>(app, asking(12), Script::hiragana);
  app.tap("gh12.png");
  app.wait(1.3);
  EXPECT_EQ(app.find("correct.png").opacity(), Node::kOpaque);
  EXPECT_THAT(overTheTurn(), ElementsAre("stars", "correct.png"));
  child.waitForNextTurn();
  EXPECT_THAT(overTheTurn(), IsEmpty());
}

TEST_F(CardTurns, TheHintStripSpreadsTheTargetsRowInItsScript) {
  using Strip = std::vector<std::pair<std::string, float>>;
  // Five tiles are 75 apart and three are 150 apart, each set centred on 240. In the last row the
  // tiles keep their places: 44 is at 165 and 45 at 315.
  const std::vector<std::pair<int, Strip>> cases{
      {40, {{"k39", 90}, {"who.png", 165}, {"k41", 240}, {"k42", 315}, {"k43", 390}}},
      {38, {{"k36", 90}, {"k37", 240}, {"who.png", 390}}},
      {44, {{"who.png", 165}, {"k45", 315}}},
      {46, {{"who.png", 240}}},
  };
  for (const auto& [target, expected] : cases) {
    openTurn<KanaListeningTurn>(app, asking(target), Script::katakana);
    Strip strip;
    for (const Sprite* tile : app.findAll("[kw]*")) {
      // Undoes an offset of 32 and a scale of 2: a tile at x = 212 gives 90.
      strip.emplace_back(tile->name(), (tile->position().x - 32) / 2);
    }
    EXPECT_EQ(strip, expected);
  }
}

TEST_F(CardTurns, TheWordPictureOnlySwells) {
  openTurn<PictureTurn>(app, asking(2));
  EXPECT_THAT(tap(app.centreOf("p02.png")), IsEmpty());
  EXPECT_GT(app.find("p02.png").scale().x, 1.2f);
  EXPECT_THAT(tap(app.centreOf("gh02.png")), ElementsAre("btngame.mp3", "correct.mp3"));
}

TEST_F(CardTurns, AnimalsToFindSayYesOrNoAndOnlyTheRightOnesPulseInTheEnd) {
  openTurn<FindTurn>(app, FindDeal{4, {4, 1, 1, 1, 1, 1, 1, 1, 1, 4}, {{1, 2, 3, 4}, 1}});
  const auto dogs = app.findAll("anim04b.png");
  const Sprite* bear = &app.find("anim01b.png");
  EXPECT_THAT(tap(centre(dogs.back())), ElementsAre("hw02.mp3"));
  // The first and the last match answer differently: the last gives a single sound without the
  // button click.
  EXPECT_THAT(tap(centre(dogs.front())), ElementsAre("button.mp3", "btngameok01.mp3"));
  EXPECT_THAT(tap(centre(bear)), ElementsAre("button.mp3", MatchesRegex("btngameno0[123].mp3")));

  app.tap("gn01");
  EXPECT_THAT(tap(centre(bear)), IsEmpty());
  // The tap before has already waited 0.05 seconds, so the scales are read 2.5 seconds after the
  // card was tapped.
  app.wait(2.45);
  EXPECT_NEAR(dogs[1]->scale().x, 0.54f, 0.005f);
  EXPECT_FLOAT_EQ(bear->scale().x, 0.48f);
}

TEST_F(CardTurns, EachAnimalIsCountedOnceAndThenStandsStill) {
  openTurn<CountingTurn>(app, asking(3), 5);
  const auto animals = app.findAll("anim05b.png");
  EXPECT_THAT(tap(centre(animals[2])), ElementsAre("01.mp3"));
  EXPECT_THAT(tap(centre(animals[2])), IsEmpty());
  // The numbers follow the order of tapping, not the place in the row: the third animal was 1, and
  // the first is 2.
  EXPECT_THAT(tap(centre(animals[0])), ElementsAre("02.mp3"));
  EXPECT_FLOAT_EQ(animals[2]->scale().x, 0.8f);
  EXPECT_GT(animals[1]->scale().x, 0.8f);

  app.tap("gn03");
  EXPECT_THAT(tap(centre(animals[1])), IsEmpty());
  // Once the answer is given, the animals that had been counted move again.
  EXPECT_GT(animals[2]->scale().x, 0.8f);
}

TEST_F(CardTurns, ZeroIsAnEmptyTray) {
  openTurn<CountingTurn>(app, asking(0), 5);
  EXPECT_FALSE(app.shows("anim*"));
  EXPECT_THAT(tap(app.centreOf("numberbox2048.png")), IsEmpty());
  // The Child taps directly here, because the sounds are left for expectHeard to compare along
  // with their times.
  child.tap(app.centreOf("gn00"));
  child.waitForNextTurn();
  child.expectHeard({{0, "btngame.mp3"}, {0, "btnok.mp3"}, {1.2, "00.mp3"}, {1.9, "correct.mp3"}});
}

}  // namespace
}  // namespace tovalune::test

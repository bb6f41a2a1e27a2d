/*
 * Plays a single memory turn on a known deck, with taps, raw touches and cancelled touches. The
 * fixture opens the turn and notes where the cards lie while all are face down, and the tests use
 * those places as indexes into the deck: 0 and 1 are a pair, 2 and 3 are the next, and 4 belongs
 * to 6.
 */
#include <gmock/gmock.h>

#include "games/turns/MemoryTurn.hpp"
#include "tests/games/Child.hpp"
#include "tests/games/OneTurn.hpp"

namespace tovalune::test {
namespace {

using testing::SizeIs;

class MemoryTurn : public testing::Test {
 protected:
  MemoryTurn() {
    openTurn<games::MemoryTurn>(app, games::MemoryDeal{{1, 1, 2, 2, 3, 4, 3, 4, 5, 6, 5, 6}, 1});
    cards = child.faceDown();
  }

  Harness app;
  Child child{app};
  std::vector<Vec2> cards;
};

TEST_F(MemoryTurn, APairStaysUpAndIsNamedInPlaceOfTheLast) {
  child.turnOver(cards[0]);
  child.turnOver(cards[1]);
  EXPECT_TRUE(app.shows("w01.png"));
  child.turnOver(cards[2]);
  child.expectHeard({{0, "btngame.mp3"}, {0.25, "hw01.mp3"}});

  // Neither a card of a finished pair nor the open card counts as the second pick. Card 3 can
  // therefore still complete the pair, which leaves 8 of 12 face down.
  child.tap(cards[0]);
  child.tap(cards[2]);
  child.turnOver(cards[3]);
  app.wait(2);
  EXPECT_THAT(child.faceDown(), SizeIs(8));
  EXPECT_THAT(app.findAll("w??.png"), SizeIs(1));
  EXPECT_TRUE(app.shows("w02.png"));
}

TEST_F(MemoryTurn, NoCardIsPickedUntilTwoDifferentOnesHaveTurnedBack) {
  child.turnOver(cards[0]);
  child.turnOver(cards[2]);
  app.wait(0.55);
  child.tap(cards[5]);
  app.wait(0.05);
  child.expectHeard({});
  EXPECT_THAT(child.faceDown(), SizeIs(12));
  EXPECT_FALSE(app.shows("sp??"));
  EXPECT_EQ(child.turnOver(cards[2]), 2);
}

TEST_F(MemoryTurn, TheCardUnderTheFingerOpensWhereverItLifts) {
  app.down(cards[4]);
  app.down(cards[0], 1);
  app.up(cards[0], 1);
  app.wait(1);
  EXPECT_FALSE(app.shows("sp??"));
  // The finger went down on card 4 and lifts over card 2, yet picture 3 opens, which is that of
  // card 4.
  app.up(cards[2]);
  app.wait(0.3);
  EXPECT_THAT(app.findAll("sp??"), SizeIs(1));
  EXPECT_TRUE(app.shows("sp03"));
}

TEST_F(MemoryTurn, ACancelledPickIsDroppedSoNoCardMatchesItself) {
  const auto cancelOn = [&](int card) {
    app.down(cards[card]);
    app.cancel();
  };
  cancelOn(0);
  child.turnOver(cards[0]);
  app.wait(1);
  EXPECT_FALSE(app.shows("w??.png"));

  cancelOn(5);
  app.tap(Vec2{1, 1});
  app.wait(0.4);
  // Only card 0 is up, still waiting for its partner. The cancelled card 5 is neither open nor
  // picked.
  EXPECT_THAT(child.faceDown(), SizeIs(11));

  child.turnOver(cards[1]);
  child.findAllPairs();
  EXPECT_LT(child.waitForNextTurn(), 6);
}

}  // namespace
}  // namespace tovalune::test

/*
 * Opens single train turns with a fixed deal and checks where the cars, options and steam are and
 * which taps are heard. The deal leaves the second car empty, so the cars carry 6, nothing and 8,
 * and the missing item is 7. Layout is tested on each platform with all three lengths of train.
 */
#include <gmock/gmock.h>

#include "games/turns/TrainTurn.hpp"
#include "tests/games/Child.hpp"
#include "tests/games/OneTurn.hpp"
#include "tests/support/OnEachPlatform.hpp"

namespace tovalune::test {
namespace {

using namespace games;
using testing::ElementsAre;
using testing::IsEmpty;

// The second car is empty, and the last option belongs there.
TrainDeal trainOf(int cars) { return {{6, cars}, 1, {{1, 2, 3, 7}, 3}, {1, 2, 3, 4, 5}}; }

// Two opposite corners are enough, since the boxes are upright rectangles.
bool encloses(const Rect& outer, const Rect& inner) {
  return outer.contains({inner.left(), inner.bottom()}) &&
         outer.contains({inner.right(), inner.top()});
}

using TrainLayout = OnEachPlatform;
INSTANTIATE_TEST_SUITE_P(, TrainLayout, kEachPlatform, platformName);

TEST_P(TrainLayout, CarsStandCoupledOnTheScreenAndOptionsLandInTheGap) {
  const Size design = kDesignArea.get().size();
  Child child(app);
  for (const auto& [cars, cargo] : {std::pair{3, kanaCargo(Script::katakana)},
                                    std::pair{4, kNumberCargo}, std::pair{5, kPictureCargo}}) {
    SCOPED_TRACE(cars);
    openTurn<TrainTurn>(app, trainOf(cars), cargo);
    ASSERT_EQ(child.solve(), 7);

    const auto bodies = app.findAll("gametrain[1-5].png");
    const auto bars = app.findAll("gametrainbar.png");
    const auto load = child.load();
    Rect ahead = app.find("gameganatrain.png").screenBox();
    for (int i = 0; i < cars; ++i) {
      const Rect body = bodies[i]->screenBox();
      EXPECT_TRUE(encloses({0, 0, design.width, design.height}, body));
      EXPECT_NEAR(body.bottom(), ahead.bottom(), 1);
      // A coupling has to touch both the car and what runs in front of it. That is the engine for
      // the first car and the car before for the others, which is why `ahead` moves on at the end
      // of each round.
      EXPECT_TRUE(bars[i]->screenBox().intersects(ahead) && bars[i]->screenBox().intersects(body));
      EXPECT_TRUE(load[i] == nullptr || encloses(body, load[i]->screenBox()));
      ahead = body;
    }

    // The middle between the first and third cars' loads is where the load of the empty second car
    // belongs.
    const Vec2 gap = midpoint(centre(load[0]), centre(load[2]));
    const Sprite& wrong = child.option(1);
    const Rect home = wrong.screenBox();
    app.tap(home.centre());
    // By 1.3 seconds the wrong option has reached the gap, and 1.4 later it is home again at its
    // old width.
    app.wait(1.3);
    EXPECT_LT(distance(centre(&wrong), gap), 0.1f);
    app.wait(1.4);
    EXPECT_LT(distance(centre(&wrong), home.centre()), 0.1f);
    EXPECT_NEAR(wrong.screenBox().width, home.width, 0.1f);

    const Sprite& right = child.option(7);
    app.tap(centre(&right));
    app.wait(1.4);
    // The option vanishes in the gap, and another sprite with the same picture takes its place as
    // the load of the car.
    EXPECT_EQ(right.opacity(), 0);
    ASSERT_NE(child.load()[1], nullptr);
    EXPECT_EQ(child.load()[1]->name(), right.name());
    EXPECT_LT(distance(centre(&right), gap), 0.1f);
  }
}

TEST(TrainTurn, CarsSpeakOnceTheTrainStandsAndUntilItIsComplete) {
  Harness app;
  Child child(app);
  openTurn<TrainTurn>(app, trainOf(3), kPictureCargo);
  // Taps the three pictures in turn and gives what has sounded since the effects were last taken,
  // including sounds from before these taps.
  const auto tapAll = [&] {
    for (const char* item : {"p06.png", "p07.png", "p08.png"}) {
      app.tap(centre(app.findAll(item).front()));
      app.step();
    }
    return app.takeEffects();
  };

  // The two checks close in on the moment at which the cars begin to answer: not yet at 3.05
  // seconds, but a little over 0.1 later. The tap for 7 stays silent because its car is still
  // empty.
  app.wait(3.05);
  EXPECT_THAT(tapAll(), IsEmpty());
  app.wait(0.1);
  EXPECT_THAT(tapAll(), ElementsAre("hw06.mp3", "hw08.mp3"));
  EXPECT_EQ(app.find("gh07.png").opacity(), 0);

  app.tap(centre(&child.option(7)));
  app.wait(1.5);
  // The one sound is from the tap on the option above. The cars themselves no longer speak.
  EXPECT_THAT(tapAll(), ElementsAre("btngame.mp3"));
  EXPECT_EQ(app.find("gh07.png").opacity(), Node::kOpaque);
}

TEST(TrainTurn, SteamRisesFromWhereThePumpWas) {
  Harness app;
  openTurn<TrainTurn>(app, trainOf(3), kNumberCargo);
  const Sprite* puff = app.findAll("pong*").front();
  app.wait(1.5);
  app.step();
  const Vec2 start = centre(puff);
  EXPECT_LT(distance(start, app.centreOf("gametrainpump.png") + Vec2{0, 60}), 10);
  app.wait(0.9);
  // The puff must not be carried along sideways. It may only rise, by about 100 in 0.9 seconds.
  EXPECT_EQ(centre(puff).x, start.x);
  EXPECT_NEAR(centre(puff).y, start.y + 100, 5);
}

}  // namespace
}  // namespace tovalune::test

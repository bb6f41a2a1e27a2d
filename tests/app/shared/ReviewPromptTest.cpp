/*
 * Tests when the request for a review interrupts the way home, and what each answer does. A small
 * scene with just a home button and the prompt stands in for a real activity, and the tests press
 * home again and again, noting which presses brought up the prompt.
 */
#include <gmock/gmock.h>

#include "app/GameStatus.hpp"
#include "app/shared/Buttons.hpp"
#include "app/shared/ReviewPrompt.hpp"
#include "engine/scene/Director.hpp"
#include "tests/support/Harness.hpp"

namespace tovalune::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Activity final : public CommonS {
 public:
  Activity() : CommonS(SceneWriteGana) {
    addRoundButton(addSceneMenu(1), kHomeButton, {30, 290}, [this] { prompt_.moveToHome(); });
  }

  // Records any touch that gets past the prompt to the scene.
  bool touchBegan(const Touch& /*touch*/) override { return touched = true; }

  bool touched = false;

 private:
  ReviewPrompt prompt_{*this, 2};
};

class Review : public testing::Test {
 protected:
  Activity& openActivity() {
    // A scene change still under way has to finish before the scene is replaced.
    app.waitForScene();
    director().replaceScene(std::make_unique<Activity>());
    app.step();
    return static_cast<Activity&>(*director().scene());
  }

  // The presses of home, counted from 1, that prompt instead of leaving.
  std::vector<int> promptingPresses(int presses, std::string_view answer) {
    std::vector<int> prompting;
    for (int press = 1; press <= presses; ++press) {
      // The activity is opened again only if the last press left it, as the main menu has no home
      // button.
      if (!app.shows("btnhome.png")) openActivity();
      app.tap("btnhome.png");
      app.waitForScene();
      // Reaching the menu means that this press did not prompt.
      if (app.scene() == SceneMenu) continue;
      prompting.push_back(press);
      app.tap(answer);
      EXPECT_FALSE(app.shows("review.png") || app.shows("bgtransblack.png"));
    }
    return prompting;
  }

  int reviewsSent() { return std::ranges::count(app.take(Event::Kind::host), "Native_sendReview"); }

  Harness app{Platform1136x640};
};

TEST_F(Review, PutOffItAsksThreeTimesInEachRun) {
  // The gaps are 7 and then 10 presses, and the 11 that remain bring no fourth request. The count
  // starts again with each run.
  EXPECT_THAT(promptingPresses(30, "btnlater.png"), ElementsAre(2, 9, 19));
  EXPECT_EQ(reviewsSent(), 0);
  app.restart();
  EXPECT_THAT(promptingPresses(3, "btnlater.png"), ElementsAre(2));
}

TEST_F(Review, AcceptedItTellsTheHostAndNeverAsksAgain) {
  EXPECT_THAT(promptingPresses(10, "btnnow.png"), ElementsAre(2));
  EXPECT_EQ(reviewsSent(), 1);
  app.restart();
  EXPECT_THAT(promptingPresses(3, "btnnow.png"), IsEmpty());
}

TEST_F(Review, WhileItShowsNothingElseResponds) {
  // With one press already counted, the next is the second and prompts.
  GameStatus::sharedInstance().reviewCounter = 1;
  const Activity& activity = openActivity();
  app.tap("btnhome.png");
  EXPECT_EQ(app.find("bgtransblack.png").screenBox(), (Rect{0, 0, 1136, 640}));
  EXPECT_EQ(app.centreOf("review.png"), (Vec2{568, 320}));

  app.tap("btnhome.png");
  app.tap("review.png");
  app.wait(1);
  ASSERT_TRUE(app.shows("review.png"));
  EXPECT_FALSE(activity.touched);
  // The one sound is from the first press; the tap on the covered button adds none.
  EXPECT_THAT(app.takeEffects(), ElementsAre("button.mp3"));
  EXPECT_THAT(app.missing(), IsEmpty());
}

}  // namespace
}  // namespace tovalune::test

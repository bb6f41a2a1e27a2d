// The frame loop draws only what has changed. Whatever the child does, each frame that is shown is
// the very frame that drawing everything would have shown.

#include <gtest/gtest.h>

#include <cmath>

#include "tests/soak/RandomChild.hpp"

namespace tovalune::test {
namespace {

class ShownFrames : public testing::Test {
 protected:
  // Every step ends in a comparison, including those inside wait, drag and enter, so the test
  // below has only to lead the app through its scenes.
  void SetUp() override {
    app.afterEachStep([this] { compare(); });
  }

  void compare() {
    if (app.drawChanges()) ++drawn;
    ++frames;
    // After the first mismatch the changes are still drawn and counted, but the costly comparison
    // stops, so one fault gives one failure instead of one a frame.
    if (mismatch) return;
    const Image shown = app.shownFrame();
    const Image whole = app.screenshot();
    if (shown == whole) return;
    int pixels = 0;
    for (int row = 0; row < whole.height(); ++row) {
      for (int column = 0; column < whole.width(); ++column) {
        pixels += shown.at(column, row) == whole.at(column, row) ? 0 : 1;
      }
    }
    mismatch = true;
    ADD_FAILURE() << pixels << " pixels differ at " << app.time() << " s in scene " << app.scene();
  }

  // The seed doesn't matter, as goHome makes no random choices.
  void home() { ASSERT_TRUE(RandomChild(app, 1).goHome()); }

  // A finger circling the middle of the screen for a second.
  void scribble() {
    std::vector<Vec2> points;
    for (int frame = 0; frame < 60; ++frame) {
      // 59 strides of 0.15 radians make 8.85, or about 1.4 turns, so the finger crosses its own
      // trail.
      const float angle = static_cast<float>(frame) * 0.15f;
      points.push_back(Vec2{512, 384} + Vec2{std::cos(angle), std::sin(angle)} * 200);
    }
    app.drag(points);
  }

  void TearDown() override {
    // Both counts go into the test report, where they tell how many of the frames had anything to
    // draw.
    RecordProperty("frames", frames);
    RecordProperty("drawn", drawn);
  }

  Pupil app{Platform1024x768};
  int frames = 0;
  int drawn = 0;
  bool mismatch = false;
};

TEST_F(ShownFrames, AreThoseOfAWholeRedrawInEveryScene) {
  app.enter(SceneMenu);
  app.wait(3);

  app.enter(SceneTrace);
  scribble();
  app.wait(2);
  home();

  app.open({Script::hiragana, 1});
  app.write({Script::hiragana, 1});
  app.wait(3);
  scribble();
  app.wait(2);
  home();

  app.open({Script::numbers, 3});
  scribble();
  app.wait(3);
  home();

  app.enter(SceneDrawing);
  // The first match is the one furthest back; a tap by name would take the frontmost.
  app.tap(app.findAll("frame*").at(0)->screenBox().centre());
  app.wait(1);
  for (int tool = 0; tool < 3; ++tool) {
    scribble();
    app.wait(0.5);
    app.tap("btntool*");
  }
  app.wait(1);
  home();

  app.enter(SceneGameOne);
  app.wait(3);
  app.tap({322, 574});
  app.wait(7);
  home();
  app.enter(SceneGameTwo);
  app.wait(3);
  app.tap({322, 574});
  app.wait(7);
  app.tap({322, 574});
  app.wait(8);
  home();
  app.wait(1);

  EXPECT_EQ(app.scene(), SceneMenu);
}

}  // namespace
}  // namespace tovalune::test

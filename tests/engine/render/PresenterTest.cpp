/*
 * Checks that drawing only what changed leaves the same pixels as drawing the whole scene, both in
 * the engine's own frame and in the window. The tests that go through the engine build a scene and
 * then call frameIsDrawn, which steps the director, lets the engine draw and compares the images.
 * Its result tells whether anything was drawn, so the tests can demand idle frames too. The last
 * test drives a Presenter directly to see which rectangles it copies.
 */
#include <gmock/gmock.h>

#include "engine/render/Presenter.hpp"
#include "engine/render/Viewport.hpp"
#include "engine/scene/ParticleSystem.hpp"
#include "engine/scene/RenderTarget.hpp"
#include "engine/scene/Transition.hpp"
#include "tests/engine/Stage.hpp"

namespace tovalune::test {
namespace {

class Presenting : public Stage {
 protected:
  // Steps a frame and draws what changed, which must be what drawing everything gives, and what
  // the window holds, where it may have been copied only in part.
  bool frameIsDrawn() {
    director().step(1.0 / 60);
    const bool drawn = engine->drawChanges();
    EXPECT_EQ(engine->shownFrame(), engine->screenshot()) << "at frame " << ++frame_;
    EXPECT_EQ(window(), engine->shownFrame()) << "at frame " << frame_;
    return drawn;
  }

  // What the window holds, top row first.
  static Image window() {
    renderer().begin({.viewport = kWindow, .size = kWindow.size()});
    Image pixels = renderer().read(kWindow);
    renderer().end();
    return upright(pixels);
  }

  // Row 0 of the result takes the last row given: with 120 rows, row 0 comes from row 119 and row
  // 119 from row 0.
  static Image upright(const Image& bottomFirst) {
    Image turned(bottomFirst.width(), bottomFirst.height());
    for (int row = 0; row < turned.height(); ++row) {
      std::copy_n(&bottomFirst.at(0, turned.height() - 1 - row), turned.width(),
                  &turned.at(0, row));
    }
    return turned;
  }

  static constexpr PixelRect kWindow{0, 0, 200, 120};

 private:
  int frame_ = 0;
};

TEST_F(Presenting, DrawsNothingWhileNothingChanges) {
  scene().add<Sprite>({.position = {80, 60}}, block(160, 120, kBlue));
  Sprite& dog = scene().add<Sprite>({.position = {20, 20}, .rotation = 10}, block(9, 9, kRed));
  EXPECT_TRUE(frameIsDrawn());
  EXPECT_EQ(window(), engine->shownFrame());
  EXPECT_FALSE(frameIsDrawn());
  EXPECT_FALSE(frameIsDrawn());

  // The half unit moves the edges relative to the pixels, so a changed area that left out partly
  // covered pixels would fail the comparison.
  dog.setPosition({20.5f, 30});
  EXPECT_TRUE(frameIsDrawn());
  EXPECT_EQ(window(), engine->shownFrame());
  EXPECT_FALSE(frameIsDrawn());
  dog.setOpacity(100);
  EXPECT_TRUE(frameIsDrawn());
  dog.setVisible(false);
  EXPECT_TRUE(frameIsDrawn());
  EXPECT_FALSE(frameIsDrawn());

  // No node changes here, yet the return to the foreground has to draw the frame again.
  engine->enterBackground();
  engine->enterForeground();
  EXPECT_TRUE(frameIsDrawn());
}

TEST_F(Presenting, DrawsAgainWhatIsDrawnIntoAndWhatMoves) {
  auto& canvas = scene().add<RenderTarget>({.position = {80, 60}}, 160, 120);
  EXPECT_TRUE(frameIsDrawn());
  EXPECT_FALSE(frameIsDrawn());
  // A stamp alters the target's pixels but none of the node's properties, so a check of position
  // or opacity alone would miss it.
  canvas.stamp(Image(8, 8, kGreen), 30, 40);
  EXPECT_TRUE(frameIsDrawn());
  EXPECT_FALSE(frameIsDrawn());

  Sprite& dog = scene().add<Sprite>({.z = 1, .position = {10, 10}}, block(12, 12, kRed));
  dog.run(sequence(moveBy(0.5f, {130.3f, 91.7f}), rotateBy(0.5f, 200), fadeOut(0.3f)));
  // The sequence lasts 0.5 + 0.5 + 0.3 = 1.3 seconds, which is 78 frames, so it is over within
  // these 80.
  for (int frame = 0; frame < 80; ++frame) frameIsDrawn();
  EXPECT_FALSE(frameIsDrawn());
}

TEST_F(Presenting, ShowsParticlesAndTransitionsAsDrawingEverythingWould) {
  put("star.png", Image(8, 8, {255, 200, 0, 160}));
  putPropertyList("star.plist",
                  "<key>texture</key><string>star.png</string><key>additive</key><true/>"
                  "<key>count</key><integer>40</integer><key>duration</key><real>0.3</real>"
                  "<key>life</key><real>0.5</real><key>speed</key><real>80</real>"
                  "<key>angleVariance</key><real>180</real><key>startSize</key><real>10</real>");
  scene().add<Sprite>({.position = {80, 60}}, block(160, 120, kBlue));
  scene().add<ParticleSystem>({.position = {80, 60}}, particleRecipes().find("star.plist"));
  // Emission for 0.3 seconds and a life of 0.5 end after 0.8 seconds, or 48 frames, so the frame
  // after these 60 must be idle.
  for (int frame = 0; frame < 60; ++frame) frameIsDrawn();
  EXPECT_FALSE(frameIsDrawn());

  for (const TransitionStyle style :
       {TransitionStyle::tilesToTopRight, TransitionStyle::verticalFlip,
        TransitionStyle::throughBlack}) {
    auto next = std::make_unique<Node>();
    next->add<Sprite>({.position = {50, 50}}, block(60, 40, kGreen));
    director().replaceScene(std::move(next), style, 0.3f);
    // The transition takes 0.3 seconds, 18 frames. The next style then starts from the scene this
    // one leaves.
    for (int frame = 0; frame < 30; ++frame) frameIsDrawn();
    EXPECT_FALSE(frameIsDrawn());
  }
}

TEST_F(Presenting, CopiesOnlyWhatChangedToAWindowThatKeepsItsPixels) {
  scene().add<Sprite>({.position = {80, 60}}, block(160, 120, kBlue));
  Sprite& dog = scene().add<Sprite>({.position = {10, 10}}, block(12, 12, kRed));
  dog.run(sequence(moveBy(0.3f, {20.3f, 11.7f}), rotateBy(0.3f, 200)));
  // The cat stays far from the dog, so their changed areas don't meet and can be counted as
  // separate blocks.
  Sprite& cat = scene().add<Sprite>({.position = {150, 110}}, block(12, 12, kGreen));
  cat.run(moveBy(0.5f, {-10, -20}));
  Presenter presenter;
  const Surface screen = Viewport(director().designSize(), kWindow).surface();
  const auto pass = [](const Surface& into) { director().draw(renderer(), into); };

  // The first update has no earlier frame to build on, so it has to copy the whole window.
  ASSERT_TRUE(presenter.update(renderer(), kWindow, screen, pass, true));
  EXPECT_THAT(presenter.copied(), testing::ElementsAre(kWindow));
  // The cat moves for 0.5 seconds, 30 frames, and the dog for 0.6, 36 frames. So frame 20 copies
  // two blocks, frame 33 one, and frame 37 draws nothing.
  for (int frame = 1; frame < 40; ++frame) {
    director().step(1.0 / 60);
    const bool drawn = presenter.update(renderer(), kWindow, screen, pass, true);
    // A block for each that moves, where it was and where it is.
    const std::size_t moving = (frame <= 30 ? 1 : 0) + (frame <= 36 ? 1 : 0);
    EXPECT_EQ(drawn, moving > 0) << "at frame " << frame;
    EXPECT_EQ(presenter.copied().size(), moving) << "at frame " << frame;
    for (const PixelRect& block : presenter.copied()) {
      // The limit is 200 * 120 / 4 = 6000 pixels, so a copy of the whole window doesn't pass as a
      // block.
      EXPECT_LT(block.width * block.height, kWindow.width * kWindow.height / 4);
    }
    EXPECT_EQ(window(), upright(presenter.read(renderer()))) << "at frame " << frame;
  }
  // Nothing has moved since the last update, so only this call can bring about the full copy.
  presenter.drawAllAgain();
  ASSERT_TRUE(presenter.update(renderer(), kWindow, screen, pass, true));
  EXPECT_THAT(presenter.copied(), testing::ElementsAre(kWindow));
}

}  // namespace
}  // namespace tovalune::test

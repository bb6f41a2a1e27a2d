/*
 * Draws small scenes and reads pixels back to check drawing order, blending, filtering, render
 * targets, label outlines and transitions. The expected colours can be worked out by hand from the
 * sprites. Design units, which shownAt takes, count y upwards, while the rows of an Image count
 * down from the top, so some tests name the same pixel both ways. The predicate alike stands in
 * for equality where mixing colours has to round.
 */
#include "engine/render/Viewport.hpp"
#include "engine/scene/Label.hpp"
#include "engine/scene/RenderTarget.hpp"
#include "tests/engine/Stage.hpp"

namespace tovalune::test {
namespace {

using Rendering = Stage;

TEST_F(Rendering, DrawsByZThenByOrderOfAddingAndNeverIntoTheBars) {
  scene().add<Sprite>({.z = 2, .position = {10, 10}}, block(20, 20, kGreen));
  // At 400 units square it reaches past the design area on every side, so black at x = -1 and x =
  // 160 shows that drawing stops at the bars.
  scene().add<Sprite>({.z = 1, .position = {80, 60}}, block(400, 400, kRed));
  // It shares z 1 with the red one and covers it at (25, 25) because it was added later. Green has
  // z 2 and covers it at (15, 15) though it was added first.
  scene().add<Sprite>({.z = 1, .position = {20, 20}}, block(20, 20, kBlue));
  // The highest z would put white over everything if a hidden parent did not hide its children.
  scene().add({.z = 3, .visible = false}).add<Sprite>({}, block(400, 400, kWhite));

  EXPECT_EQ(shownAt(15, 15), kGreen);
  EXPECT_EQ(shownAt(25, 25), kBlue);
  EXPECT_EQ(shownAt(0, 119), kRed);
  EXPECT_EQ(shownAt(159, 0), kRed);
  EXPECT_EQ(shownAt(-1, 60), kBlack);
  EXPECT_EQ(shownAt(160, 60), kBlack);
}

TEST(Viewport, MapsWindowPixelsToDesignUnitsEvenInTheBars) {
  // The scale is the smaller of 480 / 960 = 0.5 and 420 / 640, so the picture is 320 pixels high
  // with bars of 50 above and below. Window y = 0 is 50 pixels above its top edge, which is 100
  // units, hence 740.
  const Viewport viewport({960, 640}, {0, 0, 480, 420});
  EXPECT_EQ(viewport.toDesign({0, 50}), (Vec2{0, 640}));
  EXPECT_EQ(viewport.toDesign({480, 370}), (Vec2{960, 0}));
  EXPECT_EQ(viewport.toDesign({240, 0}), (Vec2{480, 740}));
}

TEST_F(Rendering, PremultipliesFilesAndKeepsOpacityFromTheChildren) {
  put("glass.png", Image(20, 20, {255, 0, 0, 128}));
  scene().add<Sprite>({.position = {80, 60}}, block(160, 120, kBlue));
  scene().add<Sprite>({.position = {10, 10}}, "glass.png");
  // Opacity 128 brings the file's alpha of 128 down to about 64, which leaves 64 red and 255 - 64
  // = 191 blue.
  Sprite& faded = scene().add<Sprite>({.position = {50, 10}, .opacity = 128}, "glass.png");
  // The position counts from the parent's lower left corner at (40, 0), so the child is at (50,
  // 50). It stays pure green because the parent's opacity does not reach it.
  faded.add<Sprite>({.position = {10, 50}}, block(4, 4, kGreen));

  EXPECT_PRED2(alike, shownAt(10, 10), (Color{128, 0, 127}));
  EXPECT_PRED2(alike, shownAt(50, 10), (Color{64, 0, 191}));
  EXPECT_EQ(shownAt(50, 50), kGreen);
}

TEST_F(Rendering, EachSpriteHasItsOwnBlendAndFilter) {
  scene().add<Sprite>({.position = {80, 60}}, block(160, 120, kBlue));
  scene().add<Sprite>({.position = {10, 10}}, block(20, 20, kRed)).setBlend(Blend::add);
  Image halves(2, 1, kRed);
  halves.at(1, 0) = kGreen;
  const Picture shared = Picture::of(halves);
  // Both sprites use one picture, so a filter kept with the picture would change the second sprite
  // as well.
  scene().add<Sprite>({.position = {80, 20}, .scale = 20}, shared).setFilter(Filter::nearest);
  scene().add<Sprite>({.position = {80, 60}, .scale = 20}, shared);

  EXPECT_EQ(shownAt(10, 10), (Color{255, 0, 255}));
  EXPECT_EQ(shownAt(79, 20), kRed);
  // The pixel's centre at 79.5 is 0.475 of the way from the red texel's centre to the green one's:
  // 255 * 0.525 is 134 and 255 * 0.475 is 121.
  EXPECT_PRED2(alike, shownAt(79, 60), (Color{134, 121, 0}));
}

TEST_F(Rendering, AShrunkenPictureLosesNoThinLine) {
  Image lines(64, 64, kWhite);
  for (int row = 0; row < 64; row += 8) std::fill_n(&lines.at(0, row), 64, kBlack);
  scene().add<Sprite>({.position = {4, 4}, .scale = 0.125f}, Picture::of(lines));
  // One row in eight is black and each shown pixel covers eight rows, so the average is 255 * 7 /
  // 8 = 223. Sampling single rows would give plain black or white.
  EXPECT_PRED2(alike, shownAt(4, 4), (Color{223, 223, 223}));
}

TEST_F(Rendering, ATargetHasItsOwnUprightSpace) {
  auto& target = scene().add<RenderTarget>({.position = {120, 60}}, 40, 30, kWhite);
  Sprite corner(block(2, 2, kRed));
  corner.setPosition({1, 1});
  // Painting counts y upwards, so the square fills the two lowest rows, 28 and 29 of 30.
  target.paint(corner);
  Image flag(3, 2, kBlue);
  flag.at(1, 0) = kGreen;
  // Stamping counts from the top left. The flag's third column would be column 40 and is cut off,
  // so its green pixel lands in the last column.
  target.stamp(flag, 38, 0);

  const Image pixels = target.read();
  EXPECT_EQ(pixels.at(1, 28), kRed);
  EXPECT_EQ(pixels.at(2, 28), kWhite);
  EXPECT_EQ(pixels.at(39, 0), kGreen);
  EXPECT_EQ(pixels.at(39, 1), kBlue);
  EXPECT_EQ(pixels.at(39, 2), kWhite);
  // The rectangle is five wide but only column 39 exists, so the result is cut to one pixel.
  EXPECT_EQ(target.read({39, 0, 5, 1}), Image(1, 1, kGreen));
  EXPECT_EQ(shownAt(100, 45), kRed);
  EXPECT_EQ(shownAt(139, 74), kGreen);

  ASSERT_TRUE(target.savePng(writablePath("saved.png")));
  EXPECT_EQ(Image::decodePng(*fileSystem().read(folder / "saved.png")), pixels);
  EXPECT_FALSE(target.savePng(writablePath("no such folder/saved.png")));
}

TEST_F(Rendering, ATargetShowsEveryStampAndWhatLiesBehindItOnceItIsCleared) {
  scene().add<Sprite>({.position = {80, 60}}, block(160, 120, kBlue));
  auto& target = scene().add<RenderTarget>({.anchor = {0, 0}}, 160, 120, kWhite);
  target.clear();
  target.stamp(Image(2, 2, kRed), 10, 20);
  target.stamp(Image(2, 2, kGreen), 100, 90);
  // Row 20 from the top is y = 119 - 20 = 99, and row 91 is y = 28.
  EXPECT_EQ(shownAt(10, 99), kRed);
  EXPECT_EQ(shownAt(101, 28), kGreen);
  EXPECT_EQ(shownAt(50, 60), kBlue);
}

TEST_F(Rendering, TheSaturatingBlendAddsColourOnlyWhereTheTargetIsStillClear) {
  RenderTarget target(1, 1);
  const Image wax(1, 1, {200, 100, 0, 204});
  target.stamp(wax, 0, 0, Blend::saturate);
  EXPECT_PRED2(alike, target.read().at(0, 0), (Color{160, 80, 0, 204}));
  // The first stamp leaves alpha 204, so there is room for 51 more. The second adds 40 red, 20
  // green and 51 alpha, and the others find no room.
  for (int again = 0; again < 3; ++again) target.stamp(wax, 0, 0, Blend::saturate);
  EXPECT_PRED2(alike, target.read().at(0, 0), (Color{200, 100, 0, 255}));
}

TEST_F(Rendering, ALabelHasItsOutlineAroundItsLetters) {
  TextStyle style{.font = "Some System Font", .size = 80, .color = kRed};
  const Label plain("ー", style);
  style.outlineWidth = 4;
  const Label& outlined = scene().add<Label>({.position = {80, 60}}, "ー", style);
  EXPECT_EQ(outlined.size().width, plain.size().width + 8);

  std::vector<Color> crossed;
  const Image shot = engine->screenshot();
  for (int row = 0; row < shot.height(); ++row) {
    const Color pixel = shot.at(100, row);
    const bool pure = pixel == kBlack || pixel == kWhite || pixel == kRed;
    // Blended edge pixels are skipped and runs of one colour count once, so only the order of the
    // pure colours remains.
    if (pure && (crossed.empty() || crossed.back() != pixel)) crossed.push_back(pixel);
  }
  EXPECT_EQ(crossed, (std::vector{kBlack, kWhite, kRed, kWhite, kBlack}));
}

TEST_F(Rendering, TransitionsShowWhatTheyShouldOnTheWay) {
  struct Case {
    TransitionStyle style;
    double after;
    Color bottomLeft, middle, topRight;
  };
  for (const Case& c : {
           Case{TransitionStyle::tilesToTopRight, 0.3, kBlue, kBlue, kRed},
           Case{TransitionStyle::tilesToBottomLeft, 0.3, kRed, kBlue, kBlue},
           Case{TransitionStyle::verticalFlip, 0.15, kBlack, kRed, kBlack},
           Case{TransitionStyle::verticalFlip, 0.25, kBlack, kBlue, kBlack},
           Case{TransitionStyle::throughBlack, 0.1, {128, 0, 0}, {128, 0, 0}, {128, 0, 0}},
           Case{TransitionStyle::throughBlack, 0.3, {0, 0, 128}, {0, 0, 128}, {0, 0, 128}},
       }) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.style) << " after " << c.after);
    // From the second round on, this covers the blue scene that the round before left behind.
    scene().add<Sprite>({.position = {80, 60}}, block(160, 120, kRed));
    auto next = std::make_unique<Node>();
    next->add<Sprite>({.position = {80, 60}}, block(160, 120, kBlue));
    director().replaceScene(std::move(next), c.style, 0.4f);
    // A step of no length comes first, so that c.after is counted from the same point in each
    // case.
    director().step(0);

    play(director(), c.after);
    EXPECT_PRED2(alike, shownAt(5, 5), c.bottomLeft);
    EXPECT_PRED2(alike, shownAt(80, 60), c.middle);
    EXPECT_PRED2(alike, shownAt(155, 115), c.topRight);
    play(director(), 0.4 - c.after);
    EXPECT_FALSE(director().transitionStyle());
  }
}

}  // namespace
}  // namespace tovalune::test

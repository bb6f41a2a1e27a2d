/*
 * Checks what Stamper paints by looking at single pixels of the stamps it returns. Each test turns
 * canvas pixels into design points with over(), lets the fixture's stamper draw a dot or a
 * stretch, and reads the result back through alphaAt(). One stamper serves all the calls of a test
 * and remembers the strokes so far, so the order of calls within a test matters.
 */
#include <gtest/gtest.h>

#include <array>

#include "drawing/Stamper.hpp"

namespace tovalune::drawing {
namespace {

// Design y runs upwards and canvas rows run downwards from y 768, so pixel (0, 0) has its middle
// at (128.5, 767.5).
constexpr CanvasPlace kPlace{.side = kPadMapSide, .canvasLeft = 128, .canvasTop = 768};
constexpr Color kRed{237, 28, 36};

/// The middle of a canvas pixel, in design units.
constexpr Vec2 over(int column, int row) { return {128.5f + column, 767.5f - row}; }

// No stamp, a pixel outside the stamp's area and a clear pixel all give 0, so 0 means that nothing
// was painted there.
int alphaAt(const std::optional<Stamp>& stamp, int column, int row) {
  if (!stamp || overlap(stamp->area, {column, row, 1, 1}).empty()) return 0;
  return stamp->bitmap.at(column - stamp->area.left, row - stamp->area.top).a;
}

/// Paints only at its centre and in its top left corner.
Image sprayImage() {
  // The tests expect 154 to paint and 155 not to, so these values sit on either side of the
  // threshold.
  Image grey(40, 40, {155, 0, 0});
  grey.at(20, 20).r = 154;
  grey.at(0, 0).r = 0;
  return grey;
}

class StamperTest : public testing::Test {
 protected:
  Paint paint(Tool tool) const { return {tool, kRed, shapes, dotSize(1), 20}; }

  std::optional<Stamp> stretch(Tool tool, Vec2 from, Vec2 to) {
    return stamper.drawDots(paint(tool), std::array{from, from, to}, random);
  }

  // Members are built in the order of declaration, and the stamper is handed the map, so the map
  // has to come first.
  StampShapes shapes{20, sprayImage(), Image(41, 41, {0, 0, 0, 201})};
  RegionMap map{kPadMapSide};
  Stamper stamper{kPlace, map, RegionMap::kUnnumbered};
  SeededRandom random{1};
};

TEST_F(StamperTest, TheBrushIsAStrictDiscRoundThePixelTouched) {
  // Both nudges stay within the same pixel, so they must give the same block: 100 - 20 = 80 and
  // 200 - 20 = 180.
  for (const Vec2 nudge : {Vec2{-0.49f, 0.49f}, Vec2{0.49f, -0.49f}}) {
    const auto dot = stamper.drawDot(paint(Tool::brush), over(100, 200) + nudge);
    EXPECT_EQ(dot.value().area, (PixelRect{80, 180, 41, 41}));
    EXPECT_EQ(dot->bitmap.at(39, 20), kRed);
    EXPECT_EQ(dot->bitmap.at(40, 20), kTransparent);
    // 12 across and 16 down is exactly 20 from the middle, and the disc takes in only what is
    // nearer than that.
    EXPECT_EQ(alphaAt(dot, 112, 216), 0);
  }
}

TEST_F(StamperTest, SkipsPointsThatLieWithinTheToolsSpacing) {
  // Spacing counts along each axis: 5 and 5 is skipped though it is 7.07 in a straight line, while
  // 6 along one axis draws. Column 124 is 19 from the second point but 24 from the first, so only
  // a second dot could reach it.
  EXPECT_EQ(alphaAt(stretch(Tool::brush, over(100, 100), over(105, 105)), 124, 105), 0);
  EXPECT_EQ(alphaAt(stretch(Tool::brush, over(100, 100), over(106, 100)), 125, 100), 255);
  EXPECT_EQ(alphaAt(stretch(Tool::spray, over(100, 100), over(120, 120)), 120, 120), 0);
  EXPECT_EQ(alphaAt(stretch(Tool::spray, over(100, 100), over(100, 121)), 100, 121), 255);

  stamper.drawDot(paint(Tool::crayon), over(300, 300));
  EXPECT_FALSE(stretch(Tool::crayon, over(303, 300), over(306, 306)));
  EXPECT_TRUE(stretch(Tool::crayon, over(300, 300), over(300, 320)));
}

TEST_F(StamperTest, OnlyTheSpraysFirstDotIsCutToTheDisc) {
  const auto dot = stamper.drawDot(paint(Tool::spray), over(100, 100));
  EXPECT_EQ(alphaAt(dot, 100, 100), 255);
  EXPECT_EQ(alphaAt(dot, 101, 100), 0);
  EXPECT_EQ(alphaAt(dot, 80, 80), 0);
  // The corner is 28 pixels from the middle, outside the disc of 20, yet a stretch stamps it.
  EXPECT_EQ(alphaAt(stretch(Tool::spray, over(100, 100), over(101, 100)), 80, 80), 255);
}

TEST_F(StamperTest, TheCrayonAddsNothingWhereItsStrokeHasBeen) {
  EXPECT_EQ(alphaAt(stamper.drawDot(paint(Tool::crayon), over(100, 100)), 100, 100), 180);
  const auto onward = stretch(Tool::crayon, over(100, 100), over(130, 100));
  // The first dot covers columns 80 to 120, so 121 is the first that is new.
  EXPECT_EQ(alphaAt(onward, 120, 100), 0);
  EXPECT_EQ(alphaAt(onward, 121, 100), 180);
  EXPECT_FALSE(stretch(Tool::crayon, over(130, 100), over(100, 100)));
}

TEST_F(StamperTest, WhatLiesAboveTheCanvasIsNotMirroredIntoIt) {
  // Half a unit above the top edge is row -0.5. Rounding towards zero would make that row 0, so it
  // has to be rounded down.
  EXPECT_FALSE(kPlace.contains(kPlace.pixelAt({500, 768.5f})));
  EXPECT_TRUE(kPlace.contains(kPlace.pixelAt({128, 768})));
  EXPECT_FALSE(stretch(Tool::brush, over(100, -30), over(100, -90)));
  // These coordinates are far beyond the range of an int and must still give nothing.
  EXPECT_FALSE(stretch(Tool::brush, {1e20f, -1e20f}, {1e20f, 1e20f}));
  // The block runs from column -20 to 20 and from row -30 to 10. Cut at the canvas edge, 21
  // columns and 11 rows are left.
  EXPECT_EQ(stretch(Tool::brush, over(0, -10), over(0, -10)).value().area,
            (PixelRect{0, 0, 21, 11}));
}

}  // namespace
}  // namespace tovalune::drawing

/*
 * Feeds touches to a StrokeSmoother and compares the points that come out with values worked out
 * by hand. A stroke runs from start through add to finish, and calcSmoothPoints hands out what has
 * become ready since it was last called. The order of the calls matters, as the smoother keeps its
 * state between them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/shared/Smoothing.hpp"

namespace tovalune::test {
namespace {

TEST(Smoothing, AFingerThatHardlyMovesMakesNoCurve) {
  StrokeSmoother stroke;
  stroke.start({10, 10});
  // The distance counts from the last point kept: 11.5 is refused, so 11.6 is 1.6 away from 10,
  // not 0.1 away from 11.5.
  EXPECT_FALSE(stroke.add({11.5f, 10}));
  EXPECT_TRUE(stroke.calcSmoothPoints().empty());
  EXPECT_TRUE(stroke.add({11.6f, 10}));
  EXPECT_EQ(stroke.lastPoint(), (Vec2{11.6f, 10}));
}

TEST(Smoothing, PiecesAreDenseButBounded) {
  for (const auto& [length, points] : {std::pair{10.0f, 33u}, {101, 51}, {300, 129}}) {
    StrokeSmoother stroke;
    stroke.start({0, 0});
    stroke.add({2 * length, 0});
    EXPECT_EQ(stroke.calcSmoothPoints().size(), points) << length;
  }
}

TEST(Smoothing, EachStretchGoesOnFromTheLastAndRoundsTheCorner) {
  StrokeSmoother stroke;
  // A touch before start must leave no trace in the stroke that follows.
  stroke.add({500, 500});
  stroke.start({0, 0});
  stroke.add({40, 0});
  const std::vector<Vec2> first = stroke.calcSmoothPoints();
  EXPECT_TRUE(stroke.calcSmoothPoints().empty());
  stroke.add({40, 40});
  const std::vector<Vec2> second = stroke.calcSmoothPoints();

  EXPECT_EQ(first.front(), (Vec2{0, 0}));
  EXPECT_EQ(first.back(), (Vec2{20, 0}));
  EXPECT_EQ(second.front(), first.back());
  // Half way along the curve from (20, 0) to (40, 20) that bends towards (40, 0): 20/4 + 40/2 +
  // 40/4 = 35 across and 20/4 = 5 down.
  EXPECT_EQ(second[16], (Vec2{35, 5}));
  EXPECT_EQ(second.back(), (Vec2{40, 20}));
}

// Whatever the ticks have left, and a lift too near the last point to have counted; but a tap is
// its first dot alone.
TEST(Smoothing, AFinishedCurveEndsAtTheLift) {
  StrokeSmoother stroke;
  stroke.start({0, 0});
  stroke.add({40, 0});
  stroke.add({80, 0});
  // Until the lift the curve stops midway between the last two touches, at (40 + 80) / 2, so
  // finish still has 60 to 81 to give.
  ASSERT_EQ(stroke.calcSmoothPoints().back(), (Vec2{60, 0}));
  EXPECT_FALSE(stroke.add({81, 0}));
  const std::vector<Vec2> rest = stroke.finish({81, 0});
  EXPECT_EQ(rest.front(), (Vec2{60, 0}));
  EXPECT_EQ(rest.back(), (Vec2{81, 0}));
  EXPECT_TRUE(std::ranges::all_of(rest, [](Vec2 point) { return point.y == 0; }));
  EXPECT_EQ(stroke.lastPoint(), (Vec2{81, 0}));

  stroke.start({5, 5});
  EXPECT_TRUE(stroke.finish({5, 5}).empty());
  stroke.start({5, 5});
  EXPECT_EQ(stroke.finish({6, 5}).back(), (Vec2{6, 5}));
}

}  // namespace
}  // namespace tovalune::test

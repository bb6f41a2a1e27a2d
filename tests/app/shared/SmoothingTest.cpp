#include <gtest/gtest.h>

#include "app/shared/Smoothing.hpp"

namespace tovalune::test {
namespace {

TEST(Smoothing, AFingerThatHardlyMovesMakesNoCurve) {
  StrokeSmoother stroke;
  stroke.start({10, 10});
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
  EXPECT_EQ(second[16], (Vec2{35, 5}));
  EXPECT_EQ(second.back(), (Vec2{40, 20}));
}

}  // namespace
}  // namespace tovalune::test

/*
 * Checks that a Transform can be undone, and that one without area maps no point back into a
 * rectangle.
 */
#include <gtest/gtest.h>

#include "engine/Geometry.hpp"

namespace tovalune {
namespace {

TEST(Transform, InverseUndoesTheMapAndAFlatMapHitsNothing) {
  const Transform turnedAndDoubled{{0, 2}, {-2, 0}, {10, 20}};
  EXPECT_EQ(turnedAndDoubled.inverse()(turnedAndDoubled({3, 4})), (Vec2{3, 4}));
  // The corner (3, 4) maps to (10 - 8, 20 + 6) = (2, 26), and the origin to (10, 20).
  EXPECT_EQ(turnedAndDoubled.bounds({0, 0, 3, 4}), (Rect{2, 20, 8, 6}));

  const Transform flat{{0, 0}, {0, 0}, {5, 5}};
  EXPECT_FALSE((Rect{-1e9f, -1e9f, 2e9f, 2e9f}.contains(flat.inverse()({5, 5}))));
}

}  // namespace
}  // namespace tovalune

/*
 * Tests where the counting activities put their animals, how large they are, and which kind is
 * drawn next. The first test compares chosen positions with fixed points, the second tries each
 * count from 1 to 20 on each platform in both grids, and the third draws from a seeded source, so
 * its result repeats.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "app/Layout.hpp"
#include "app/shared/CountingGrid.hpp"

namespace tovalune::test {
namespace {

using enum CountingGrid;

TEST(CountingGrid, PlacesAnimalsInTheOrderOfTheirNumbers) {
  struct Case {
    CountingGrid grid;
    int count;
    PlatformType type;
    std::vector<LayoutPoint> last;  // the final few
  };
  const std::vector<Case> cases{
      {writing, 1, Platform960x640, {{240, 175}}},
      {writing, 4, Platform1024x768, {{150, 265}, {330, 265}, {150, 135}, {330, 135}}},
      {writing, 6, Platform1024x640, {{130, 135}, {350, 135}, {240, 245}, {240, 135}}},
      {writing, 12, Platform1136x640, {{430, 190}, {70, 120}, {160, 120}}},
      {writing, 16, Platform1136x640, {{70, 110}}},
      {writing, 20, Platform1024x768, {{346, 95}, {433, 95}}},
      {quiz, 1, Platform1024x768, {{240, 190}}},
      {quiz, 5, Platform1024x768, {{115, 260}, {365, 260}, {115, 124}, {365, 124}, {240, 192}}},
      {quiz, 9, Platform1024x768, {{425, 253}, {85, 138}, {170, 138}, {255, 138}, {340, 138}}},
      {quiz, 16, Platform1136x640, {{430, 178}, {70, 129}}},
      {quiz, 17, Platform1136x640, {{70, 111}, {160, 111}}},
  };
  for (const auto& [grid, count, type, last] : cases) {
    const std::vector<Vec2> positions = animalPositions(grid, count, type);
    // Has to stop the test on a mismatch, since the indexing below relies on the size.
    ASSERT_EQ(std::ssize(positions), count);
    for (std::size_t i = 0; i < last.size(); ++i) {
      // Lines the short list up with the end of the long one: for 12 animals and 3 points, it
      // compares indices 9 to 11.
      EXPECT_EQ(positions[count - last.size() + i], last[i].on(type)) << count << " animals";
    }
  }
  // Counts outside 1 to 20 give no positions at all.
  for (const int none : {0, 21, -1}) {
    EXPECT_TRUE(animalPositions(quiz, none, Platform960x640).empty()) << none << " animals";
  }
}

TEST(CountingGrid, EveryAnimalIsOnTheScreenAndCanBeTappedAlone) {
  constexpr float kPictureSide = 300;
  for (const PlatformType type : kPlatformTypes) {
    const Size design = kDesignArea.on(type).size();
    for (const CountingGrid grid : {writing, quiz}) {
      for (int count = 1; count <= 20; ++count) {
        const float side = kPictureSide * animalScale(count, type);
        const std::vector<Vec2> positions = animalPositions(grid, count, type);
        for (const Vec2 position : positions) {
          const Rect box = Rect::around(position, {side, side});
          EXPECT_TRUE(box.left() >= 0 && box.right() <= design.width && box.bottom() >= 0 &&
                      box.top() <= design.height);
          // The one centre inside the box is the animal's own. Boxes may overlap, but none reaches
          // the middle of a neighbour.
          EXPECT_EQ(std::ranges::count_if(positions, [&](Vec2 p) { return box.contains(p); }), 1);
        }
      }
    }
  }
}

TEST(CountingGrid, DrawsEveryKindButNeverTheSameTwiceRunning) {
  SeededRandom random(1);
  std::set<int> seen;
  for (int draw = 0, kind = 0; draw < 500; ++draw) {
    // The new kind is drawn from the old one before the exchange stores it. The first draw is
    // given 0, which is no kind, so it excludes nothing.
    const int previous = std::exchange(kind, drawAnimalKind(random, kind));
    EXPECT_NE(kind, previous);
    seen.insert(kind);
  }
  // Twenty different values with 1 as the least and 20 as the greatest can only be 1 to 20.
  EXPECT_EQ(seen.size(), 20);
  EXPECT_EQ(*seen.begin(), 1);
  EXPECT_EQ(*seen.rbegin(), 20);
}

}  // namespace
}  // namespace tovalune::test

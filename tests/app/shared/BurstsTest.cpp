/*
 * Checks the recipes for star bursts by their numbers alone, without drawing any: first how size
 * and spread fall with strength or the number of animals, then where the colours come from.
 */
#include <gmock/gmock.h>

#include <set>

#include "app/shared/Bursts.hpp"
#include "tests/support/Harness.hpp"

namespace tovalune::test {
namespace {

using testing::Pair;

std::pair<float, float> sizeOf(const ParticleRecipe& burst) {
  return {burst.startSize, burst.speedVariance};
}

TEST(Bursts, ShrinkWithTheStrengthAndWithTheNumberOfAnimals) {
  const Harness app;
  EXPECT_THAT(sizeOf(starBurst(0)), Pair(30, 800));
  EXPECT_THAT(sizeOf(starBurst(3)), Pair(5, 400));
  // Strength 5 is past the weakest, 4, and gives the same burst as 0.
  EXPECT_THAT(sizeOf(starBurst(5)), Pair(30, 800));

  const auto over = [](int animals) { return countingBurst(animals, 0, CountingMoment::tap); };
  EXPECT_THAT(sizeOf(over(1)), Pair(30, 800));
  EXPECT_THAT(sizeOf(over(8)), Pair(10, 500));
  EXPECT_THAT(sizeOf(over(9)), Pair(5, 400));
  EXPECT_THAT(sizeOf(over(20)), Pair(0, 200));
  EXPECT_GT(over(20).count, 0);
}

TEST(Bursts, TakeTheirColoursFromThePalette) {
  const Harness app;
  const auto entry = [](int index) { return countingBurst(5, index, CountingMoment::completion); };
  EXPECT_EQ(entry(7).startColor, particleColor({255, 36, 36}, 0.8f));
  EXPECT_EQ(entry(-1).endColor, particleColor({113, 18, 255}, 1));

  std::set<ParticleColor> seen;
  // A hundred random draws should meet each palette entry, and the sizes match only if no two
  // entries share an end colour.
  for (int burst = 0; burst < 100; ++burst) seen.insert(starBurst(1).endColor);
  EXPECT_EQ(seen.size(), kBurstPalette.size());
}

}  // namespace
}  // namespace tovalune::test

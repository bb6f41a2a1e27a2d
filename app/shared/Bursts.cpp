/*
 * Makes the star recipes for taps and for counting. Both start in burst, which copies one shared
 * recipe, colours it and sets its size from a table; the callers then add their own speed and
 * spread of lifetimes. Changes go to the copy, so one burst doesn't affect the next.
 */
#include "app/shared/Bursts.hpp"

#include <span>

#include "engine/Random.hpp"

namespace tovalune {
namespace {

struct BurstSize {
  float startSize;
  float speedVariance;
};

// A size for the values from `first` to `last`.
struct SizeRow {
  int first;
  int last;
  BurstSize size;
};

// For any value that its table leaves out.
constexpr BurstSize kLargest{30, 800};

// Strength 0 has no row and so gets kLargest.
constexpr std::array<SizeRow, 4> kSizeByStrength{{
    {1, 1, {20, 700}},
    {2, 2, {15, 600}},
    {3, 3, {5, 400}},
    {4, 4, {0, 250}},
}};

// One animal, or more than 20, also falls back to kLargest. Seven animals match the row from 6 to
// 8 and get size 10.
constexpr std::array<SizeRow, 6> kSizeByAnimals{{
    {2, 3, {20, 700}},
    {4, 5, {15, 600}},
    {6, 8, {10, 500}},
    {9, 10, {5, 400}},
    {11, 15, {0, 250}},
    {16, 20, {0, 200}},
}};

BurstSize sizeFor(int value, std::span<const SizeRow> table) {
  for (const SizeRow& row : table) {
    // Both ends count as inside, so rows must not overlap: the first match wins.
    if (row.first <= value && value <= row.last) return row.size;
  }
  return kLargest;
}

ParticleRecipe burst(BurstSize size, int paletteEntry) {
  ParticleRecipe recipe = particleRecipes().find("star5.plist");
  colorParticles(recipe, particleColor(burstColor(paletteEntry), 0.8f));
  recipe.startSize = size.startSize;
  recipe.speedVariance = size.speedVariance;
  return recipe;
}

}  // namespace

ParticleRecipe starBurst(int strength) {
  ParticleRecipe recipe =
      burst(sizeFor(strength, kSizeByStrength), randomSource().below(kBurstPalette.size()));
  recipe.speed = 200;
  recipe.lifeVariance = 0.8f;
  return recipe;
}

ParticleRecipe countingBurst(int animals, int paletteEntry, CountingMoment moment) {
  ParticleRecipe recipe = burst(sizeFor(animals, kSizeByAnimals), paletteEntry);
  recipe.speed = 100;
  recipe.lifeVariance = moment == CountingMoment::tap ? 0.8f : 1.0f;
  return recipe;
}

void colorParticles(ParticleRecipe& recipe, ParticleColor color) {
  recipe.startColor = recipe.endColor = color;
  // Has to follow the assignment above, which gives both ends the same alpha.
  recipe.endColor.back() = 1;
  recipe.startColorVariance = recipe.endColorVariance = {0.2f, 0.2f, 0.2f, 0.3f};
}

}  // namespace tovalune

#pragma once

#include <array>

#include "engine/Color.hpp"
#include "engine/render/ParticleRecipe.hpp"

// The coloured stars that reward a tap:
//
//     add<ParticleSystem>({.z = kBurstZ, .position = finger}, starBurst(4));

namespace tovalune {

inline constexpr std::array<Color, 7> kBurstPalette{{
    {255, 36, 36},
    {255, 112, 18},
    {244, 218, 0},
    {49, 138, 42},
    {0, 84, 255},
    {0, 0, 147},
    {113, 18, 255},
}};

/// The palette repeats both ways: entry 7 is entry 0, and entry -1 is entry 6.
constexpr Color burstColor(int entry) {
  constexpr int kCount = kBurstPalette.size();
  return kBurstPalette[(entry % kCount + kCount) % kCount];
}

/// In a random colour. Strength 0 is the largest and 4 the smallest.
[[nodiscard]] ParticleRecipe starBurst(int strength);

/// When a counting burst comes: as one animal is tapped, or over them all at the end.
enum class CountingMoment { tap, completion };

/// Over one of `animals` animals; the more there are, the smaller it is.
[[nodiscard]] ParticleRecipe countingBurst(int animals, int paletteEntry, CountingMoment moment);

/// Gives particles shades of one colour, growing from its alpha to opaque.
void colorParticles(ParticleRecipe& recipe, ParticleColor color);

}  // namespace tovalune

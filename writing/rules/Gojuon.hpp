#pragma once

#include <array>

#include "app/Layout.hpp"
#include "app/content/Kana.hpp"

// The table of the kana: a column for each consonant, and in it five slots for a, i, u, e and o.

namespace tovalune::writing {

/// The kana that share a consonant. It is called a row although the table shows it upright.
struct KanaRow {
  int first;
  int last;
  int slotStep = 1;  ///< a short row is spread out, to keep each kana at its vowel
};

inline constexpr std::array<KanaRow, 11> kKanaRows{{
    {1, 5},
    {6, 10},
    {11, 15},
    {16, 20},
    {21, 25},
    {26, 30},
    {31, 35},
    {36, 38, 2},
    {39, 43},
    {44, 45, 4},
    {46, 46},
}};

/// In layout units.
struct GojuonSpacing {
  float left;
  float columnStep;
  float top;
  float slotStep;
};

inline constexpr ByEachPlatform<GojuonSpacing> kGojuonSpacing{.pad = {30, 42, 249, 45},
                                                              .phone1136 = {10, 46, 240, 44},
                                                              .phone1024 = {30, 42, 240, 44},
                                                              .phone960 = {30, 42, 240, 44}};

inline constexpr float kTileScale = 0.4f;

constexpr int columnOf(int kanaNumber) {
  int column = 0;
  while (kKanaRows[column].last < kanaNumber) ++column;
  return column;
}

constexpr const KanaRow& rowOf(int kanaNumber) { return kKanaRows[columnOf(kanaNumber)]; }

/// Where the kana's tile stands in the table.
constexpr LayoutPoint gojuonPlace(int kanaNumber, PlatformType type) {
  const GojuonSpacing& spacing = kGojuonSpacing.on(type);
  const KanaRow& row = rowOf(kanaNumber);
  const int slot = (kanaNumber - row.first) * row.slotStep;
  return {spacing.left + columnOf(kanaNumber) * spacing.columnStep,
          spacing.top - slot * spacing.slotStep};
}

}  // namespace tovalune::writing

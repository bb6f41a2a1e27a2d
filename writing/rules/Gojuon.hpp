#pragma once

#include "app/Layout.hpp"
#include "app/content/Gojuon.hpp"
#include "app/content/Kana.hpp"

// Where the table of the kana stands on the screen.

namespace tovalune::writing {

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

/// Where the kana's tile stands in the table.
constexpr LayoutPoint gojuonPlace(int kanaNumber, PlatformType type) {
  const GojuonSpacing& spacing = kGojuonSpacing.on(type);
  const KanaRow& row = rowOf(kanaNumber);
  const int slot = (kanaNumber - row.first) * row.slotStep;
  return {spacing.left + columnOf(kanaNumber) * spacing.columnStep,
          spacing.top - slot * spacing.slotStep};
}

}  // namespace tovalune::writing

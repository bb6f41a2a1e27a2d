#pragma once

#include "app/Layout.hpp"
#include "writing/rules/Item.hpp"

// Where things stand while an item is written. The marker lists are made to fit this.

namespace tovalune::writing {

inline constexpr LayoutPoint kHomePlace{28, 292, {{14, 116}, {10, 0}, {10, 0}}};
inline constexpr LayoutPoint kResetPlace{452, 292, {{50, 116}, {166, 0}, {54, 0}}};
inline constexpr LayoutPoint kCrayonPlace{452, 237, {{50, 86}, {166, 0}, {54, 0}}};
inline constexpr LayoutPoint kSoundPlace{452, 182, {{50, 56}, {166, 0}, {54, 0}}};

/// A picture's centre in design units, and its scale.
struct Spot {
  Vec2 position;
  float scale = 1;
};

/// Of the two pictures that the child writes between.
Spot guideSpot(Item item, PlatformType type);

/// The picture word as it stands beside a hiragana.
struct SideLayout {
  Spot picture;
  Spot word;
  Vec2 label;
};

SideLayout sideLayout(int kanaNumber, PlatformType type);

/// One kana of the row that runs down the left edge.
struct StripLayout {
  Vec2 tile;
  Vec2 labelLeft;  ///< the middle of the label's left edge
};

StripLayout stripLayout(Item kana, PlatformType type);

}  // namespace tovalune::writing

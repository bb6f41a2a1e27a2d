#pragma once

#include "app/Layout.hpp"

namespace tovalune::games {

/// A place on the bar along the bottom of the screen, by its x in the layout grid.
inline Vec2 onGameBar(float x = kScreenCentre.x) {
  constexpr ByPlatform<float> kHeight{.pad = -2, .phone = 30};
  return uccp(x, kHeight.get());
}

}  // namespace tovalune::games

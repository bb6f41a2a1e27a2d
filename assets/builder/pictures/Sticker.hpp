#pragma once

#include <string>

#include "assets/builder/svg/Compose.hpp"

namespace tovalune::builder {

inline constexpr const char* kSticker = "words/sticker.svg";

/// The values that make `kSticker` show a subject, leaving a share of its height empty at the foot.
inline Values sticker(const std::string& subject, float emptyFoot = 0) {
  constexpr float kSide = 340;
  constexpr float kRoomForRim = 12;
  return {{"subject", subject}, {"height", std::to_string(kSide * (1 - emptyFoot) - kRoomForRim)}};
}

}  // namespace tovalune::builder

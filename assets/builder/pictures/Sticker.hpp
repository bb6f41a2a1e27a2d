#pragma once

#include <string>

#include "assets/builder/svg/Compose.hpp"

namespace tovalune::builder {

inline constexpr const char* kSticker = "words/sticker.svg";

/// The shares of a sticker's height that stay empty.
struct Margins {
  float head = 0;
  float foot = 0;
};

/// The values that make `kSticker` show a subject.
inline Values sticker(const std::string& subject, Margins empty = {}) {
  constexpr float kSide = 340;
  constexpr float kRoomForRim = 12;
  constexpr float kRimAbove = 4;
  return {{"subject", subject},
          {"top", std::to_string(kSide * empty.head + kRimAbove)},
          {"height", std::to_string(kSide * (1 - empty.head - empty.foot) - kRoomForRim)}};
}

}  // namespace tovalune::builder

#pragma once

#include <array>
#include <string>
#include <string_view>

#include "assets/builder/svg/Compose.hpp"

namespace tovalune::builder {

/// A colour, and a deeper tone of it that can be read on paper.
struct Hue {
  std::string_view base;
  std::string_view deep;
};

/// In the order of the app's star bursts, so that a badge and its stars agree.
inline constexpr std::array<Hue, 7> kRainbow{{
    {"#F7868A", "#E44D58"},
    {"#FFAE57", "#EE7F1B"},
    {"#FFD24A", "#E0A100"},
    {"#7ACB7A", "#389F4A"},
    {"#68B6F0", "#2A88D8"},
    {"#8C98E8", "#5560C8"},
    {"#BC97E6", "#925BD0"},
}};

/// The values of a drawing that shows `text` in the rainbow's hue at `index`, counted round and
/// round.
inline Values colored(std::string_view text, int index) {
  const Hue& hue = kRainbow.at(index % kRainbow.size());
  return {{"text", std::string(text)},
          {"base", std::string(hue.base)},
          {"deep", std::string(hue.deep)}};
}

}  // namespace tovalune::builder

#pragma once

#include <array>
#include <string>
#include <string_view>

#include "assets/builder/svg/Compose.hpp"

namespace tovalune::builder {

/// A colour in three tones. A yellow dark enough to read on paper is mustard, so letters are filled
/// with `deep` and owe their contrast to a line of `edge` around them.
struct Hue {
  std::string_view base;
  std::string_view deep;
  std::string_view edge;
};

/// In the order of the app's star bursts, so that a badge and its stars agree.
inline constexpr std::array<Hue, 7> kRainbow{{
    {"#F7868A", "#F2545F", "#C2303E"},
    {"#FFAE57", "#FF8C26", "#C95C0A"},
    {"#FFE04D", "#FFCB1F", "#C9740A"},
    {"#7ACB7A", "#45B556", "#237D36"},
    {"#68B6F0", "#3598EC", "#1A66B0"},
    {"#8C98E8", "#606CDC", "#3B44A0"},
    {"#BC97E6", "#A068E0", "#6E3CAA"},
}};

/// The values of a drawing that shows `text` in the rainbow's hue at `index`, counted round and
/// round.
inline Values colored(std::string_view text, int index) {
  const Hue& hue = kRainbow.at(index % kRainbow.size());
  return {{"text", std::string(text)},
          {"base", std::string(hue.base)},
          {"deep", std::string(hue.deep)},
          {"edge", std::string(hue.edge)}};
}

}  // namespace tovalune::builder

/*
 * Pairs the crayons' colours with their picture names and looks them up by a number that starts at
 * one.
 */
#pragma once

#include <array>
#include <string_view>

#include "engine/Color.hpp"

namespace tovalune::writing {

struct Crayon {
  Color color;
  std::string_view picture;
};

inline constexpr int kCrayonCount = 7;

// The order is the numbering: crayon 1 is index 0. A number outside 1..7 makes at() throw.
inline constexpr std::array<Crayon, kCrayonCount> kCrayons{{
    {{255, 36, 36}, "cred.png"},
    {{255, 130, 36}, "corange.png"},
    {{255, 255, 36}, "cyellow.png"},
    {{47, 237, 40}, "cgreen.png"},
    {{18, 102, 255}, "cblue.png"},
    {{70, 65, 217}, "cdark.png"},
    {{131, 36, 255}, "cviolet.png"},
}};

/// The crayon numbered 1..7, as the settings count them.
constexpr const Crayon& crayon(int number) { return kCrayons.at(number - 1); }

}  // namespace tovalune::writing

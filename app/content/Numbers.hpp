#pragma once

#include <array>
#include <string_view>

namespace tovalune {

/// How a number is said when counting.
struct NumberWord {
  std::string_view hiragana;
  std::string_view romaji;  ///< Spaced as the caption shows it. Zero has no such caption.
};

inline constexpr int kHighestNumber = 20;

/// Indexed by the number itself.
inline constexpr std::array<NumberWord, kHighestNumber + 1> kNumberWords{{
    {"ぜろ", ""},
    {"いち", "ichi"},
    {"に", "ni"},
    {"さん", "san"},
    {"よん", "yo n"},
    {"ご", "go"},
    {"ろく", "ro ku"},
    {"なな", "na na"},
    {"はち", "ha chi"},
    {"きゅう", "kyū"},
    {"じゅう", "jū"},
    {"じゅういち", "jū ichi"},
    {"じゅうに", "jū ni"},
    {"じゅうさん", "jū san"},
    {"じゅうよん", "jū yo n"},
    {"じゅうご", "jū go"},
    {"じゅうろく", "jū ro ku"},
    {"じゅうなな", "jū na na"},
    {"じゅうはち", "jū ha chi"},
    {"じゅうきゅう", "jū kyū"},
    {"にじゅう", "ni jū"},
}};

}  // namespace tovalune

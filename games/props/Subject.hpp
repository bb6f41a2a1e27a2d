#pragma once

#include <string>

#include "app/Sound.hpp"
#include "app/content/PictureNames.hpp"
#include "games/rules/Deals.hpp"

namespace tovalune::games {

/// What a turn is about: how its items look and how they sound.
struct Subject {
  std::string (*picture)(int item);
  std::string (*sound)(int item);
};

inline constexpr Subject kHiragana{hiraganaPicture, kanaSound};
inline constexpr Subject kKatakana{katakanaPicture, kanaSound};
inline constexpr Subject kWords{wordPicture, wordSound};
inline constexpr Subject kNumbers{numberPicture, numberSound};

constexpr Subject kanaIn(Script script) {
  return script == Script::hiragana ? kHiragana : kKatakana;
}

}  // namespace tovalune::games

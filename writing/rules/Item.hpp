#pragma once

#include "app/content/Kana.hpp"
#include "app/content/Numbers.hpp"

namespace tovalune::writing {

enum class Script { hiragana, katakana, numbers };

/// One value for each script.
template <class T>
struct ByScript {
  T hiragana;
  T katakana;
  T numbers;

  constexpr const T& of(Script script) const {
    if (script == Script::numbers) return numbers;
    return script == Script::katakana ? katakana : hiragana;
  }
};

/// Something to write.
struct Item {
  Script script = Script::hiragana;
  int number = 0;  ///< the kana's number 1..46, or the number 0..20 itself

  constexpr bool isLast() const {
    return number == (script == Script::numbers ? kHighestNumber : kKanaCount);
  }

  friend constexpr bool operator==(Item, Item) = default;
};

}  // namespace tovalune::writing

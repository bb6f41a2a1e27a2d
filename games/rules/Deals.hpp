#pragma once

#include <array>

#include "engine/Random.hpp"

// What a turn asks, drawn at random. An item is a kana number, 1..46, or a number, 0..20.

namespace tovalune::games {

inline constexpr int kOptionCount = 4;
inline constexpr int kFindGridSize = 10;
inline constexpr int kMemoryCardCount = 12;

enum class Script { hiragana, katakana };

/// Four different items, one of which is the answer.
struct Choice {
  std::array<int, kOptionCount> options{};
  int rightOption = 0;

  constexpr int target() const { return options.at(rightOption); }
};

/// A run of consecutive items.
struct Row {
  int start = 0;
  int length = 0;

  constexpr bool holds(int item) const { return start <= item && item < start + length; }
};

/// A row with one item missing. Of the options, only that one is on the train.
struct TrainDeal {
  Row row;
  int gapIndex = 0;
  Choice choice;
  std::array<int, 5> carColors{};  ///< 1..5, all different; one for each car
};

/// Mixed animals. The answer is how many of them are of `targetKind`.
struct FindDeal {
  int targetKind = 0;
  std::array<int, kFindGridSize> gridKinds{};
  Choice choice;
};

/// Six pairs, shuffled.
struct MemoryDeal {
  std::array<int, kMemoryCardCount> memorySymbols{};
  int cardDesign = 0;  ///< 1..15
};

Script dealScript(Random& random);

/// Kana from four different columns of the seven-wide table.
Choice dealKana(Random& random);
/// Any four kana.
Choice dealWords(Random& random);
/// Numbers from four different columns, with now and then a zero.
Choice dealNumbers(Random& random);

TrainDeal dealKanaTrain(Random& random);
TrainDeal dealNumberTrain(Random& random);

FindDeal dealFind(Random& random);
MemoryDeal dealMemory(Random& random);

}  // namespace tovalune::games

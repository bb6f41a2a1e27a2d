#pragma once

#include <bitset>
#include <optional>

#include "games/rules/Deals.hpp"

namespace tovalune::games {

/// Which cards of the memory game are face up, and which two are in play. A card is picked when
/// the finger comes down and opened when it lifts.
class MemoryBoard {
 public:
  struct Pair {
    int first;
    int second;
  };

  /// False if the card is face up, or two are in play already.
  bool pick(int card);

  /// Forgets a pick that was never opened, because its touch was cancelled.
  void dropUnopenedPick() { picked_.reset(); }

  /// Turns the picked card face up and gives it, if there is one.
  std::optional<int> open();

  /// The cards in play, once both are open.
  std::optional<Pair> pair() const;

  /// Each of these ends the play of a pair, so that the next can be picked.
  void keepPair();
  void resetTouched();

  bool allUp() const { return cardUp_.all(); }

 private:
  std::bitset<kMemoryCardCount> cardUp_;
  std::optional<int> picked_;
  std::optional<int> firstPick_;
  std::optional<int> secondPick_;
};

}  // namespace tovalune::games

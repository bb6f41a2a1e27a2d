/*
 * Follows the play of a pair: pick() only notes a card, open() turns it up and puts it in the
 * first free place of two, and keepPair() or resetTouched() empties both places. Until one of
 * these is called, a third card is refused.
 */
#include "games/rules/MemoryBoard.hpp"

#include <utility>

namespace tovalune::games {

bool MemoryBoard::pick(int card) {
  if (cardUp_[card] || secondPick_) return false;
  picked_ = card;
  return true;
}

std::optional<int> MemoryBoard::open() {
  // Taking the pick out means that a second call without a new pick opens nothing.
  const std::optional<int> card = std::exchange(picked_, std::nullopt);
  if (card) {
    cardUp_.set(*card);
    (firstPick_ ? secondPick_ : firstPick_) = card;
  }
  return card;
}

std::optional<MemoryBoard::Pair> MemoryBoard::pair() const {
  if (!firstPick_ || !secondPick_) return std::nullopt;
  return Pair{*firstPick_, *secondPick_};
}

void MemoryBoard::keepPair() { firstPick_ = secondPick_ = std::nullopt; }

void MemoryBoard::resetTouched() {
  if (const auto cards = pair()) cardUp_.reset(cards->first).reset(cards->second);
  firstPick_ = secondPick_ = std::nullopt;
}

}  // namespace tovalune::games

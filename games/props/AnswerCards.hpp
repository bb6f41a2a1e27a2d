#pragma once

#include <array>
#include <optional>

#include "engine/scene/Sprite.hpp"
#include "games/props/Subject.hpp"

namespace tovalune::games {

enum class CardLayout {
  square,      ///< two by two, filling the screen
  onGameBar,   ///< in a row
  underTrain,  ///< likewise
};

/// The four cards from which the child chooses, each with an option on it.
class AnswerCards final : public Node {
 public:
  AnswerCards(const Choice& choice, const Subject& subject, CardLayout layout, float cardScale,
              float contentScale);

  std::optional<int> cardAt(Vec2 point) const;

  /// The sound and the pulse of a card that is tapped.
  void choose(int card, float growth);

  Vec2 positionOf(int card) const { return cards_.at(card)->position(); }
  Sprite& content(int card) { return *contents_.at(card); }

 private:
  float cardScale_;
  std::array<Sprite*, kOptionCount> cards_{};
  std::array<Sprite*, kOptionCount> contents_{};
};

}  // namespace tovalune::games

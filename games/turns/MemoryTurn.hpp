#pragma once

#include <vector>

#include "games/props/MemoryCard.hpp"
#include "games/rules/MemoryBoard.hpp"
#include "games/turns/Turn.hpp"

namespace tovalune::games {

/// Twelve cards lie face down, and the child turns up two at a time to find the six pairs.
class MemoryTurn final : public Turn {
 public:
  MemoryTurn(const Stage& stage, const MemoryDeal& deal);

  void press(Vec2 point) override;
  void tap(Vec2 point) override;

 private:
  void checkTouched(MemoryCard& first, MemoryCard& second);
  void keep(MemoryCard& first, MemoryCard& second);
  void turnBack(MemoryCard& first, MemoryCard& second);
  void isSuccess();

  void after(float seconds, std::function<void()> step);

  MemoryBoard board_;
  std::vector<MemoryCard> cards_;
  NodeRef<Sprite> wordLabel_;
};

}  // namespace tovalune::games

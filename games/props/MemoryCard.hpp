#pragma once

#include "engine/scene/Sprite.hpp"

namespace tovalune::games {

/// One card of the memory game. It turns over by narrowing to nothing and widening again.
class MemoryCard {
 public:
  /// The time of half a turn.
  static constexpr float kFlipSeconds = 0.15f;

  /// Its pictures go into `table`, so that a symbol that swells lies over the neighbouring cards.
  MemoryCard(Node& table, Vec2 position, int design, int symbol);

  int symbol() const { return kanaNumber_; }
  Vec2 position() const { return back_.position(); }
  bool contains(Vec2 point) const { return back_.contains(point); }

  void open();
  /// The face narrows in the given time.
  void close(float seconds);

  // The symbol's joy at a pair, and at the last pair.
  void pop();
  void cheer();

 private:
  int kanaNumber_;
  Sprite& back_;
  Sprite& front_;
  Sprite& symbol_;
};

}  // namespace tovalune::games

/*
 * Finds the sprite under a finger and builds the movements that answer it. The caller runs them on
 * a node.
 */
#include "games/props/Reactions.hpp"

#include "app/Sound.hpp"
#include "app/shared/Motions.hpp"

namespace tovalune::games {

std::optional<int> firstHit(std::span<Sprite* const> sprites, Vec2 point) {
  for (int i = 0; i < std::ssize(sprites); ++i) {
    if (sprites[i]->contains(point)) return i;
  }
  return std::nullopt;
}

void playChooseSound() { playEffect("btngame.mp3"); }

Action tapPulse(float rest, float growth) { return swell(rest, growth, 0.1f, 0.15f); }

Action shake(int times, float degrees, float seconds) {
  // With 3 times and 0.05 seconds this makes seven swings, 0.35 seconds in all.
  return sequence(repeat(times, sequence(rotateTo(seconds, degrees), rotateTo(seconds, -degrees))),
                  rotateTo(seconds, 0));
}

Action answerWobble(float rest, float growth) { return wobble(0.3f, rest, rest + growth); }

void settle(Node& node, float rest) {
  node.stopActions();
  // After the stop, as a running action could overwrite the scale.
  node.setScale(rest);
}

}  // namespace tovalune::games

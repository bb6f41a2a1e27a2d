/*
 * Makes the actions for an option's curved way to the gap and its straight way back. The flourish
 * is drawn once, in the constructor, so both ways share it.
 */
#include "games/props/OptionFlight.hpp"

#include <array>
#include <cmath>

#include "games/props/Reactions.hpp"

namespace tovalune::games {
namespace {

constexpr float kThereSeconds = 1;
constexpr float kBackSeconds = 0.8f;

// The option either spins, or swells and shrinks again.
struct Flourish {
  float spin = 0;
  Vec2 growth;
  float swellSecondsThere = 0;
  float swellSecondsBack = 0;
};

constexpr std::array<Flourish, 4> kFlourishes{{
    {0, {0.192f, 0.192f}, 0.85f, 0.2f},
    {.spin = 720},
    {0, {0.192f, 0.096f}, 0.6f, 0.3f},
    {0, {0.096f, 0.192f}, 0.6f, 0.3f},
}};

}  // namespace

OptionFlight::OptionFlight(Vec2 card, Vec2 gap, float scale, Random& random)
    : card_(card), gap_(gap), scale_(scale), flourish_(random.below(kFlourishes.size())) {}

Action OptionFlight::there() const {
  const Vec2 sum = card_ + gap_;
  // Half the sum would be the midpoint; these factors bend the way towards the card's side and
  // upwards. A card at (400, 100) and a gap at (200, 300) give (360, 260).
  const Vec2 bend{std::trunc(sum.x * (fromTheRight() ? 0.6f : 0.4f)), std::trunc(sum.y * 0.65f)};
  return sequence(tapPulse(scale_, 0.024f),
                  together(curveTo(kThereSeconds, {card_, bend, gap_}),
                           flourish(kThereSeconds, kFlourishes[flourish_].swellSecondsThere,
                                    fromTheRight() ? -1 : 1)));
}

// Spins against the direction of `there`, so the two full turns are undone.
Action OptionFlight::back() const {
  return together(
      moveTo(kBackSeconds, card_),
      flourish(kBackSeconds, kFlourishes[flourish_].swellSecondsBack, fromTheRight() ? 1 : -1));
}

Action OptionFlight::flourish(float seconds, float swellSeconds, float spinDirection) const {
  const Flourish& kind = kFlourishes[flourish_];
  if (kind.spin != 0) return rotateBy(seconds, spinDirection * kind.spin);
  // The two parts add up to `seconds`, so the flourish ends with the flight: the first kind swells
  // for 0.85 and shrinks for 0.15 on the way there.
  return sequence(scaleTo(swellSeconds, scale_ + kind.growth.x, scale_ + kind.growth.y),
                  scaleTo(seconds - swellSeconds, scale_));
}

}  // namespace tovalune::games

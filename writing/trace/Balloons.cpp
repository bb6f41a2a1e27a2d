/*
 * Places the balloons of one shape and animates them under the finger. balAni and balAni2 both go
 * through restingAt, which passes over a balloon in flight. The popped flag is set when the flight
 * starts and cleared by its last step, so a balloon can't be launched twice at once.
 */
#include "writing/trace/Balloons.hpp"

#include <fmt/core.h>

#include "app/Sound.hpp"
#include "app/shared/Motions.hpp"

namespace tovalune::writing {
namespace {

constexpr ByPlatform<float> kBumpGrowth{.pad = 0.16f, .phone = 0.08f};
constexpr ByPlatform<float> kWobbleGrowth{.pad = 0.12f, .phone = 0.1f};
constexpr Vec2 kFlight = layoutVector(0, 400);

}  // namespace

Balloons::Balloons(const ShapeLayout& layout, ColorCycle& colors)
    : restScale_(layout.balloonScale.get()) {
  std::string picture;
  for (const LayoutPoint& place : layout.balloons) {
    // With two balloons to a colour, 0 and 1 share a picture and 2 takes the next colour.
    if (balloons_.size() % layout.balloonsPerColor == 0) {
      picture = fmt::format("b{}.png", colors.next());
    }
    balloons_.push_back({add<Sprite>({.position = place.get(), .scale = restScale_}, picture)});
  }
}

void Balloons::balAni(Vec2 point) {
  if (Balloon* balloon = restingAt(point)) {
    balloon->sprite.run(swell(restScale_, kBumpGrowth.get(), 0.05f, 0.1f));
  }
}

void Balloons::balAni2(Vec2 point) {
  Balloon* balloon = restingAt(point);
  if (balloon == nullptr) return;
  balloon->popped = true;
  // A bump may still be running, and the flight should start at the resting size.
  balloon->sprite.stopActions();
  balloon->sprite.setScale(restScale_);
  playEffect("effect05.mp3");
  // The balloon drops back while its scale is 0, so the return isn't seen. The captured pointer
  // holds because balloons_ doesn't grow after the constructor.
  balloon->sprite.run(sequence(moveBy(0.5f, kFlight), delay(0.5f), scaleTo(0, 0),
                               moveBy(0, -kFlight), scaleTo(0.2f, restScale_),
                               call([balloon] { balloon->popped = false; })));
}

void Balloons::successbalAction() {
  for (const Balloon& balloon : balloons_) {
    balloon.sprite.run(wobble(0.4f, restScale_, restScale_ + kWobbleGrowth.get()));
  }
}

Balloons::Balloon* Balloons::restingAt(Vec2 point) {
  for (Balloon& balloon : balloons_) {
    if (!balloon.popped && balloon.sprite.contains(point)) return &balloon;
  }
  return nullptr;
}

}  // namespace tovalune::writing

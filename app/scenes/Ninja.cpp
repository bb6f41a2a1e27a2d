/*
 * Draws a ninja and a separate arrow, and sends the arrow along a random curve when he performs.
 * perform marks him busy, and the callback at the end of the flight puts the arrow back and frees
 * him. The arrow is a child of the layer, so his own movements don't carry it along.
 */
#include "app/scenes/Ninja.hpp"

#include <array>

#include "app/Layout.hpp"
#include "app/Sound.hpp"
#include "engine/Random.hpp"

namespace tovalune {
namespace {

constexpr ByPlatform<std::string_view> kPicture{.pad = "ninja2048.png", .phone = "ninja960.png"};

constexpr LayoutPoint kArrowHome{272, 132, {{32, 40}, {104, 0}, {48, 0}}};
constexpr ByPlatform<float> kArrowScale{.pad = 1, .phone = 0.5f};
constexpr float kRestingRotation = -95;
constexpr float kFlyingRotation = 50;

constexpr std::array<Curve, 3> kFlights{{
    {layoutVector(-50, 50), layoutVector(-50, 50), layoutVector(-500, -150)},
    {layoutVector(-100, 80), layoutVector(-100, 80), layoutVector(-500, -150)},
    {layoutVector(-80, 20), layoutVector(-80, 80), layoutVector(-400, -150)},
}};

}  // namespace

Ninja::Ninja(Node& layer)
    : Decoration(kPicture.get()),
      arrow_(layer.add<Sprite>({.z = 1, .scale = kArrowScale.get()}, "arrow.png")) {
  // The first reset also gives the arrow its starting place and angle, which its construction
  // leaves out.
  ninjaActionReset();
}

void Ninja::perform() {
  ninjaBusy_ = true;
  playEffect("bow.mp3");
  arrow_.setRotation(kFlyingRotation);
  const Curve& flight = kFlights[randomSource().below(kFlights.size())];
  arrow_.run(sequence(curveBy(2, flight), call([this] { ninjaActionReset(); })));
  settle();
}

void Ninja::ninjaActionReset() {
  arrow_.setRotation(kRestingRotation);
  // The flight is relative to where the arrow stands, so it must be home again before the next
  // one.
  arrow_.setPosition(kArrowHome.get());
  ninjaBusy_ = false;
}

}  // namespace tovalune

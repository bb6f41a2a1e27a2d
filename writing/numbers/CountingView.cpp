/*
 * Lets animals be counted by tapping them, then takes the view away. Each newly counted animal
 * gets the next number, a second picture and a badge on top, and a new caption. An animal's
 * countOrder is 0 until it is counted and then holds its place in the count, which also guards
 * against counting it twice. When the count is full, countingTap arms three timers; the departure
 * itself is split between moveWrite, which warns the owner, and resetAnimalLayer, which plays a
 * random exit.
 */
#include "writing/numbers/CountingView.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "app/Layout.hpp"
#include "app/Sound.hpp"
#include "app/shared/CountingGrid.hpp"
#include "app/shared/Motions.hpp"
#include "engine/scene/ParticleSystem.hpp"
#include "writing/Depth.hpp"
#include "writing/Nudge.hpp"

namespace tovalune::writing {
namespace {

constexpr int kCountedPictureZ = 1;
constexpr int kBadgeZ = 2;
constexpr ByPlatform<float> kBadgeScale{.pad = 0.95f, .phone = 0.85f};
constexpr float kBadgePeak = 1.4f;

// Gives the shrink the same signature as fadeOut, so that both fit the vanish pointer.
Action shrinkAway(float seconds) { return scaleBy(seconds, 0); }

// Either the whole view slides off, or each thing in it vanishes where it stands.
struct Exit {
  std::string_view sound;
  float seconds;
  float direction = 0;
  Action (*vanish)(float seconds) = nullptr;
};

// An entry sets either direction or vanish. The default direction of 0 matters for the vanishing
// ones, as the final move uses it.
constexpr std::array<Exit, 4> kExits{{
    {.sound = "effect1.mp3", .seconds = 0.8f, .direction = -1},
    {.sound = "effect2.mp3", .seconds = 0.8f, .direction = 1},
    {.sound = "effect4.mp3", .seconds = 0.5f, .vanish = fadeOut},
    {.sound = "effect3.mp3", .seconds = 0.5f, .vanish = shrinkAway},
}};

}  // namespace

CountingView::CountingView(int number, int animalKind, std::function<void()> onLeaving)
    : animalKind_(animalKind),
      animalScale_(animalScale(number, platformType())),
      onLeaving_(std::move(onLeaving)) {
  for (const Vec2 position : animalPositions(CountingGrid::writing, number, platformType())) {
    auto& picture =
        add<Sprite>({.position = position, .scale = animalScale_}, animalPicture(animalKind));
    picture.run(iconAction());
    animals_.push_back({picture});
  }
}

Action CountingView::iconAction() const { return breathe(animalScale_); }

void CountingView::countingTap(Vec2 point) {
  // Taps after the last count are ignored, so the timers below are armed only once.
  if (count_ == number()) return;
  for (Animal& animal : animals_) {
    // The loop goes on after a hit, so one tap can count several overlapping animals.
    if (animal.countOrder != 0 || !animal.picture.contains(point)) continue;
    countAnimal(animal);
    setParticle4(point);
  }
  if (countCaption_ && countCaption_->covers(point)) tapCaption();
  if (count_ == number()) {
    // Three steps spaced from the last count: 1.0, 2.6 and 4.1 later.
    bursts_.after(1.0f);
    encore_.after(2.6f);
    leave_.after(4.1f);
  }
}

void CountingView::countAnimal(Animal& animal) {
  // Raised before it is stored, so the first animal gets 1 and 0 keeps meaning uncounted.
  animal.countOrder = ++count_;
  // Stopped and set back to its resting scale, or the counted picture laid over it would not match
  // its size.
  animal.picture.stopActions();
  animal.picture.setScale(animalScale_);

  const Vec2 position = animal.picture.position();
  animal.countedPicture.replace(
      add<Sprite>({.z = kCountedPictureZ, .position = position, .scale = animalScale_},
                  fmt::format("anim{:02}f.png", animalKind_)));
  animal.countBadge = &add<Sprite>({.z = kBadgeZ, .position = position, .scale = kBadgeScale.get()},
                                   fmt::format("count{:02}.png", count_));
  countCaption_.replace(add<CountCaption>({}, count_));
  speech_.restart(0);
}

void CountingView::tapCaption() {
  animationone();
  // There is a match whenever this runs: the caption exists only once something is counted, and
  // one animal holds the latest number.
  const Animal& latest = *std::ranges::find(animals_, count_, &Animal::countOrder);
  latest.countBadge->run(nudge(kBadgeScale.get(), kBadgePeak));
}

void CountingView::setParticle4(Vec2 point) {
  for (const Animal& animal : animals_) {
    if (animal.picture.contains(point)) addBurst(animal, point, CountingMoment::tap);
  }
}

void CountingView::addBurst(const Animal& animal, Vec2 position, CountingMoment moment) {
  // The order is passed counted from zero: the third animal counted gives 2.
  parent()->add<ParticleSystem>({.z = kRewardZ, .position = position},
                                countingBurst(number(), animal.countOrder - 1, moment));
}

void CountingView::playSound3() const { speakNumber(count_); }

// Needs a finished count, since every animal's badge is used. The counted pictures go at once, the
// badges shrink or fade at even odds, and the animals underneath breathe again.
void CountingView::setParticle3() {
  playEffect("btnok.mp3");
  for (Animal& animal : animals_) {
    addBurst(animal, animal.countBadge->position(), CountingMoment::completion);
    animal.countedPicture.remove();
    animal.countBadge->run(randomSource().below(2) == 1 ? shrinkAway(0.3f) : fadeOut(0.3f));
    animal.picture.run(iconAction());
  }
}

void CountingView::animationone() {
  countCaption_->swell();
  speech_.restart(0);
}

// The owner is told at once, while the exit waits another 0.6.
void CountingView::moveWrite() {
  exit_.after(0.6f);
  onLeaving_();
}

void CountingView::resetAnimalLayer() {
  const Exit& exit = kExits[randomSource().below(kExits.size())];
  playEffect(exit.sound);
  // The vanishing action is given to the animals and the caption's parts one by one, not to the
  // view as a whole.
  if (exit.vanish != nullptr) {
    for (const Animal& animal : animals_) animal.picture.run(exit.vanish(exit.seconds));
    for (const auto& part : countCaption_->children()) part->run(exit.vanish(exit.seconds));
  }
  // A sliding exit moves the view by a full design width. For a vanishing one the distance is 0,
  // so the move only waits until the actions above are over before the layer is removed.
  run(sequence(moveBy(exit.seconds, layoutVector(exit.direction * kDesignArea.get().width, 0)),
               call([this] { removeAnimalLayer(); })));
}

}  // namespace tovalune::writing

/*
 * Places the letters, an Oni and a Ninja in one list and passes touches on to them. The letters
 * begin at scale 0, and setAni makes one of them appear per call. A touch gathers the decorations
 * under the finger in touched_ and sets the idle ones fidgeting. Lifting it lets the last of them
 * perform and settles the others; cancelling settles them all.
 */
#include "app/scenes/Decorations.hpp"

#include <array>

#include "app/Layout.hpp"
#include "app/Sound.hpp"
#include "app/scenes/Ninja.hpp"
#include "app/scenes/Oni.hpp"
#include "app/shared/Motions.hpp"
#include "engine/Random.hpp"

namespace tovalune {
namespace {

struct LetterLook {
  ByPlatform<std::string_view> picture;
  // The first letter stands at 2 * 52 + 16 = 120 and 2 * 284 + 118 = 686 on the pad, and at 104
  // and 568 on the 960 x 640 phone.
  LayoutPoint place;
  std::string_view voice;
};

// ひ ら が な, 1 2 3
constexpr std::array<LetterLook, 7> kLetters{{
    {{"ani042048.png", "ani04.png"}, {52, 284, {{16, 118}, {-4, 0}, {0, 0}}}, "h27.mp3"},
    {{"ani052048.png", "ani05.png"}, {124, 284, {{26, 118}, {-4, 0}, {0, 0}}}, "h39.mp3"},
    {{"ani062048.png", "ani06.png"}, {196, 284, {{36, 118}, {-4, 0}, {0, 0}}}, "ga.mp3"},
    {{"ani072048.png", "ani07.png"}, {268, 284, {{46, 118}, {-4, 0}, {0, 0}}}, "h21.mp3"},
    {{"ani012048.png", "ani01.png"}, {73, 224, {{44, 98}, {30, 0}, {0, 0}}}, "01.mp3"},
    {{"ani022048.png", "ani02.png"}, {123, 224, {{54, 98}, {30, 0}, {0, 0}}}, "02.mp3"},
    {{"ani032048.png", "ani03.png"}, {173, 224, {{64, 98}, {30, 0}, {0, 0}}}, "03.mp3"},
}};

constexpr LayoutPoint kOniPlace{116, 53, {{44, 12}, {88, 0}, {32, 0}}};
constexpr LayoutPoint kNinjaPlace{320, 112, {{32, 40}, {104, 0}, {48, 0}}};

class Letter final : public Decoration {
 public:
  explicit Letter(const LetterLook& look) : Decoration(look.picture.get()), voice_(look.voice) {}

  void fidget() override {
    switch (randomSource().below(5)) {
      case 0: return start({kPressed, kPressed}, pulse(0.4f, kPressed, 1));
      case 1: return start({1, kPressed}, wobble(0.4f, 1, kPressed));
      case 2: return start({kPressed, 1}, wobble(0.4f, kPressed, 1));
      case 3: return wiggle(15);
      default: return wiggle(-15);
    }
  }

  void perform() override {
    playEffect(voice_);
    settle();
  }

 private:
  static constexpr float kPressed = 0.92f;

  void start(Vec2 scale, Action motion) {
    setScale(scale);
    run(std::move(motion));
  }

  void wiggle(float degrees) {
    // The tilt starts on the side opposite to the angle given to rock: wiggle(15) begins at -15.
    setRotation(-degrees);
    start({kPressed, kPressed}, rock(0.05f, degrees));
  }

  // Views a literal from kLetters, which lasts as long as the program.
  std::string_view voice_;
};

}  // namespace

Decorations::Decorations() {
  // The letters must go in first, because setAni uses its count as an index into the list.
  for (const LetterLook& look : kLetters) {
    decorations_.push_back(&add<Letter>({.position = look.place.get(), .scale = 0}, look));
  }
  decorations_.push_back(&add<Oni>({.position = kOniPlace.get()}));
  decorations_.push_back(&add<Ninja>({.position = kNinjaPlace.get()}, *this));
  popIn_.every(0.05f);
}

void Decorations::setAni() {
  decorations_[popInCount_]->run(sequence(scaleTo(0.3f, 1.2f), scaleTo(0.2f, 1)));
  // The call that brings the count to seven ends the timer, so the Oni and the Ninja, next in the
  // list, are left out.
  if (++popInCount_ == kLetters.size()) popIn_.cancel();
}

void Decorations::startImageAction(Vec2 finger) {
  for (Decoration* decoration : decorations_) {
    if (!decoration->contains(finger)) continue;
    // A busy one is noted too: if its trick is over when the finger lifts, it can still perform.
    touched_.push_back(decoration);
    if (!decoration->isBusy()) decoration->fidget();
  }
}

void Decorations::endImageAction() {
  if (touched_.empty()) return;
  // Where decorations overlap, the one added last performs.
  if (!touched_.back()->isBusy()) touched_.back()->perform();
  // It leaves the list before the others are settled, since settling would stop the trick that it
  // has just begun.
  touched_.pop_back();
  cancelImageAction();
}

void Decorations::cancelImageAction() {
  for (Decoration* decoration : touched_) {
    if (!decoration->isBusy()) decoration->settle();
  }
  touched_.clear();
}

}  // namespace tovalune

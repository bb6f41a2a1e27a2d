/*
 * Plays three tricks in turn, each with its own sound. perform takes the current trick, moves
 * oniState_ on, and runs the motion with a callback at its end that clears oniBusy_. The motions
 * are built afresh for each performance.
 */
#include "app/scenes/Oni.hpp"

#include <array>

#include "app/Layout.hpp"
#include "app/Sound.hpp"

namespace tovalune {
namespace {

constexpr ByEachPlatform<std::string_view> kPicture{.pad = "oni2048.png",
                                                    .phone1136 = "oni1136.png",
                                                    .phone1024 = "oni960.png",
                                                    .phone960 = "oni960.png"};

}  // namespace

Oni::Oni() : Decoration(kPicture.get()) {}

void Oni::perform() {
  struct Trick {
    std::string_view sound;
    Action (*motion)();
  };
  static constexpr std::array<Trick, 3> kTricks{
      {{"chip03.mp3", hop}, {"chip01.mp3", tremble}, {"chip02.mp3", bounce}}};

  const Trick& trick = kTricks[oniState_];
  // Goes 0, 1, 2 and back to 0.
  oniState_ = (oniState_ + 1) % std::ssize(kTricks);
  oniBusy_ = true;
  playEffect(trick.sound);
  // Must come before run, or it would stop the new trick as well.
  stopActions();
  run(sequence(trick.motion(), call([this] { oniActionReset(); })));
}

// The two moves cancel out, so he lands where he started.
Action Oni::hop() {
  return sequence(straighten(0.2f), moveBy(0.5f, layoutVector(0, 25)),
                  moveBy(0.5f, layoutVector(0, -25)));
}

Action Oni::tremble() {
  // Two halves of 0.05 seconds last as long as the move of 0.1 beside them. Nine rounds lift him
  // by 9 * 2 = 18 units, which the last step takes back; change one and the other must follow.
  Action shiver = sequence(scaleTo(0.05f, 1), scaleTo(0.05f, 0.96f));
  return sequence(straighten(0.2f, 0.96f),
                  repeat(9, together(std::move(shiver), moveBy(0.1f, layoutVector(0, 2)))),
                  together(straighten(0.4f), moveBy(0.4f, layoutVector(0, -18))));
}

Action Oni::bounce() {
  // Squashes and turns almost at once, then recovers slowly. The three turns add up to 10 - 10 + 5
  // = 5 degrees when the last step begins.
  const auto once = [](float squashed, float degrees, float recovered) {
    return sequence(together(scaleTo(0.01f, squashed), rotateBy(0.01f, degrees)),
                    scaleTo(0.25f, recovered));
  };
  return sequence(straighten(0.2f, 1.15f), once(0.9f, 10, 1), once(0.8f, -10, 0.9f),
                  once(0.7f, 5, 0.8f), straighten(0.4f));
}

}  // namespace tovalune

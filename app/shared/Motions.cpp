/*
 * Composes the scaling and turning motions that scenes run on their nodes.
 */
#include "app/shared/Motions.hpp"

namespace tovalune {

Action swell(float rest, float growth, float secondsUp, float secondsDown) {
  return sequence(scaleTo(secondsUp, rest + growth), scaleTo(secondsDown, rest));
}

Action pulse(float seconds, float rest, float peak) {
  return forever(sequence(scaleTo(seconds, peak), scaleTo(seconds, rest)));
}

Action wobble(float seconds, float rest, float peak) {
  // The two scales swap axes, so one grows while the other shrinks.
  return forever(sequence(scaleTo(seconds, peak, rest), scaleTo(seconds, rest, peak)));
}

Action rock(float seconds, float degrees) {
  // Equal and opposite turns, so the angle doesn't drift however long it runs.
  return forever(sequence(rotateBy(seconds, degrees), rotateBy(seconds, -degrees)));
}

Action breathe(float rest) { return pulse(0.5f, rest, rest + 0.06f); }

}  // namespace tovalune

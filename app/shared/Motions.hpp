#pragma once

#include "engine/scene/Action.hpp"

namespace tovalune {

/// Grows from its resting scale by `growth`, once, and shrinks back.
[[nodiscard]] Action swell(float rest, float growth, float secondsUp, float secondsDown);

// The others are endless. `seconds` is the time of one way, there or back.

/// Scales to the peak, then to the rest.
[[nodiscard]] Action pulse(float seconds, float rest, float peak);

/// Wide, then tall: scales to (peak, rest), then to (rest, peak).
[[nodiscard]] Action wobble(float seconds, float rest, float peak);

/// Turns by so many degrees, then back.
[[nodiscard]] Action rock(float seconds, float degrees);

/// The slow, slight pulse of an animal that waits to be counted.
[[nodiscard]] Action breathe(float rest);

}  // namespace tovalune

#pragma once

#include "engine/scene/Action.hpp"

// Endless motions. `seconds` is the time of one way, there or back.

namespace tovalune {

/// Scales to the peak, then to the rest.
[[nodiscard]] Action pulse(float seconds, float rest, float peak);

/// Wide, then tall: scales to (peak, rest), then to (rest, peak).
[[nodiscard]] Action wobble(float seconds, float rest, float peak);

/// Turns by so many degrees, then back.
[[nodiscard]] Action rock(float seconds, float degrees);

/// The slow, slight pulse of an animal that waits to be counted.
[[nodiscard]] Action breathe(float rest);

}  // namespace tovalune

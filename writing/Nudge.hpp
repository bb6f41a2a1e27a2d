#pragma once

#include "engine/scene/Action.hpp"

namespace tovalune::writing {

inline constexpr float kNudgeSeconds = 0.2f;

/// How a picture answers a tap: it swells once and comes back to rest.
[[nodiscard]] inline Action nudge(float rest, float peak) {
  return sequence(scaleTo(kNudgeSeconds, peak), scaleTo(kNudgeSeconds, rest));
}

}  // namespace tovalune::writing

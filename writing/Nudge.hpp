#pragma once

#include "app/shared/Motions.hpp"

namespace tovalune::writing {

inline constexpr float kNudgeSeconds = 0.2f;

/// How a picture answers a tap: it swells once and comes back to rest.
[[nodiscard]] inline Action nudge(float rest, float peak) {
  return swell(rest, peak - rest, kNudgeSeconds, kNudgeSeconds);
}

}  // namespace tovalune::writing

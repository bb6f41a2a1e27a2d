#pragma once

#include <optional>
#include <span>

#include "app/shared/Motions.hpp"
#include "engine/scene/Sprite.hpp"

// How things on the screen answer a finger.

namespace tovalune::games {

/// The index of the first of the sprites that lies under the point.
std::optional<int> firstHit(std::span<Sprite* const> sprites, Vec2 point);

void playChooseSound();

/// The quick swell of what has just been tapped.
[[nodiscard]] Action tapPulse(float rest, float growth);

/// Says no: right and left so many times, then upright. `seconds` is the time of one swing.
[[nodiscard]] Action shake(int times, float degrees, float seconds);

/// Says yes, without end.
[[nodiscard]] Action answerWobble(float rest, float growth);

/// Breaks off whatever the node is doing and puts it back to its resting scale.
void settle(Node& node, float rest);

}  // namespace tovalune::games

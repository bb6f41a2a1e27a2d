#pragma once

#include "app/shared/Bursts.hpp"
#include "engine/scene/ParticleSystem.hpp"
#include "writing/Depth.hpp"

namespace tovalune::writing {

/// Stars at a tap. They belong to the scene, so they outlast what was tapped.
inline void setParticle4(Node& scene, Vec2 point, int strength) {
  scene.add<ParticleSystem>({.z = kRewardZ, .position = point}, starBurst(strength));
}

}  // namespace tovalune::writing

#include "games/turns/Turn.hpp"

#include "app/shared/Bursts.hpp"
#include "engine/scene/ParticleSystem.hpp"

namespace tovalune::games {
namespace {

constexpr int kBurstZ = 900;

}  // namespace

void Turn::setParticle4(Vec2 point, int strength) { burst(point, starBurst(strength)); }

void Turn::burst(Vec2 point, const ParticleRecipe& recipe) {
  stage_.scene.add<ParticleSystem>({.z = kBurstZ, .position = point}, recipe);
}

}  // namespace tovalune::games

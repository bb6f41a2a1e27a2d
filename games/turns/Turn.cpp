#include "games/turns/Turn.hpp"

#include "app/shared/Bursts.hpp"
#include "engine/scene/ParticleSystem.hpp"

namespace tovalune::games {
namespace {

// The stamp is laid on the bursts that came before it, and under those that come after.
constexpr int kBurstZ = 900;
constexpr int kStampZ = kBurstZ;

}  // namespace

void Turn::setParticle4(Vec2 point, int strength) { burst(point, starBurst(strength)); }

void Turn::burst(Vec2 point, const ParticleRecipe& recipe) {
  stage_.scene.add<ParticleSystem>({.z = kBurstZ, .position = point}, recipe);
}

void Turn::fadeInCorrectStamp(Vec2 point, float scale) {
  stage_.correctStamp
      .replace(stage_.scene.add<Sprite>(
          {.z = kStampZ, .position = point, .scale = scale, .opacity = 0}, "correct.png"))
      .run(sequence(delay(0.3f), fadeIn(1)));
}

}  // namespace tovalune::games

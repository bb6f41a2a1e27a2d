/*
 * Plays a burst of particles whose flights are worked out in full at construction. A timer adds
 * each frame's length to one shared clock, and draw derives a particle's place, size, turn and
 * colour from that clock without changing anything. Once the last particle has run out, the node
 * takes itself out of the tree.
 */
#include "engine/scene/ParticleSystem.hpp"

#include <algorithm>
#include <numbers>

#include "engine/Random.hpp"
#include "engine/render/Pictures.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/scene/Scheduler.hpp"

namespace tovalune {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

float vary(float value, float variance) { return value + variance * randomSource().spread(); }

// Clamped, so that a mix of two such colours stays within 0 to 1 and tintBetween can fit it into a
// byte.
ParticleColor vary(ParticleColor color, const ParticleColor& variance) {
  for (std::size_t i = 0; i < color.size(); ++i) {
    color[i] = std::clamp(vary(color[i], variance[i]), 0.0f, 1.0f);
  }
  return color;
}

Vec2 towards(float radians) { return {std::cos(radians), std::sin(radians)}; }

Color tintBetween(const ParticleColor& from, const ParticleColor& to, float t) {
  const auto channel = [&](std::size_t i) {
    return static_cast<std::uint8_t>(std::lround(255 * std::lerp(from[i], to[i], t)));
  };
  return premultiplied({channel(0), channel(1), channel(2), channel(3)});
}

}  // namespace

ParticleSystem::ParticleSystem(const ParticleRecipe& recipe)
    : additive_(recipe.additive), gravity_(recipe.gravity) {
  if (recipe.count > 0) picture_ = pictures().find(recipe.texture);
  particles_.reserve(recipe.count);
  // Births are spread evenly over the duration: 4 particles in 8 seconds start at 0, 2, 4 and 6.
  // With no particles end_ stays 0, and the first tick already asks for removal.
  for (int i = 0; i < recipe.count; ++i) {
    const Particle& particle =
        particles_.emplace_back(launch(recipe, recipe.duration * i / recipe.count));
    end_ = std::max(end_, particle.birth + particle.life);
  }
  clock_.everyFrame();
}

ParticleSystem::Particle ParticleSystem::launch(const ParticleRecipe& recipe, float birth) {
  const Vec2 direction = towards(vary(recipe.angle, recipe.angleVariance) * kRadiansPerDegree);
  return {.birth = birth,
          .life = vary(recipe.life, recipe.lifeVariance),
          .start = {vary(0, recipe.positionVariance.x), vary(0, recipe.positionVariance.y)},
          .velocity = direction * vary(recipe.speed, recipe.speedVariance),
          .startSize = std::max(0.0f, vary(recipe.startSize, recipe.startSizeVariance)),
          .endSize = std::max(0.0f, vary(recipe.endSize, recipe.endSizeVariance)),
          .spin = vary(0, recipe.spinVariance) * kRadiansPerDegree,
          .startColor = vary(recipe.startColor, recipe.startColorVariance),
          .endColor = vary(recipe.endColor, recipe.endColorVariance)};
}

void ParticleSystem::age() {
  elapsed_ += scheduler().frameSeconds();
  // Destroys this object along with clock_, whose callback is running, so nothing may follow it.
  if (elapsed_ >= end_) removeFromParent();
}

void ParticleSystem::draw(Renderer& renderer, const Transform& toSurface) const {
  for (const Particle& particle : particles_) {
    const float age = elapsed_ - particle.birth;
    // A life of zero or less is skipped here as well, so the division below has a positive
    // divisor.
    if (age < 0 || age >= particle.life) continue;

    const float t = age / particle.life;
    // Computed from the age alone, so frame length doesn't bend the path. Velocity (10, 0) and
    // gravity (0, -20) put age 2 at (20, -40) from the start.
    const Vec2 centre = particle.start + particle.velocity * age + gravity_ * (age * age / 2);
    // Half a side of the square, turned by the spin so far: size 8 unturned gives right (4, 0) and
    // up (0, 4).
    const Vec2 right =
        towards(particle.spin * age) * (std::lerp(particle.startSize, particle.endSize, t) / 2);
    const Vec2 up{-right.y, right.x};
    renderer.draw(picture_,
                  Corners{toSurface(centre - right - up), toSurface(centre + right - up),
                          toSurface(centre - right + up), toSurface(centre + right + up)},
                  {.tint = tintBetween(particle.startColor, particle.endColor, t),
                   .blend = additive_ ? Blend::add : Blend::over});
  }
}

}  // namespace tovalune

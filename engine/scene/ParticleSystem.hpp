#pragma once

#include <vector>

#include "engine/render/ParticleRecipe.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/Node.hpp"
#include "engine/scene/Timer.hpp"

namespace tovalune {

/// Plays a recipe once, from the node's position, and then removes itself:
///
///     add<ParticleSystem>({.z = 900, .position = finger}, particleRecipes().find("star.plist"));
class ParticleSystem final : public Node {
 public:
  explicit ParticleSystem(const ParticleRecipe& recipe);

 private:
  // A particle's whole flight is settled beforehand; what is shown follows from its age.
  struct Particle {
    float birth;
    float life;
    Vec2 start;
    Vec2 velocity;
    float startSize;
    float endSize;
    float spin;
    ParticleColor startColor;
    ParticleColor endColor;
  };

  static Particle launch(const ParticleRecipe& recipe, float birth);

  void age();
  void draw(Renderer& renderer, const Transform& toSurface) const override;

  Picture picture_;
  bool additive_;
  Vec2 gravity_;
  std::vector<Particle> particles_;
  float elapsed_ = 0;
  float end_ = 0;
  Timer clock_{[this] { age(); }};
};

}  // namespace tovalune

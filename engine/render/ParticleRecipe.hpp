#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Color.hpp"
#include "engine/Geometry.hpp"
#include "engine/io/PropertyList.hpp"

namespace tovalune {

class Assets;

/// Red, green, blue and alpha, from 0 to 1. Values beyond that are clamped when they are shown.
using ParticleColor = std::array<float, 4>;

constexpr ParticleColor particleColor(Color color, float alpha) {
  return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, alpha};
}

/// What a particle system emits. Each particle draws its own values, anywhere within the variance
/// on either side.
///
/// The file is a property list whose keys are these members' names. Points are written "{x,y}",
/// colours "{r,g,b,a}"; `texture` and `count` are needed, and the rest default as here.
struct ParticleRecipe {
  std::string texture;
  bool additive = false;
  int count = 0;       ///< particles in all
  float duration = 0;  ///< seconds over which they come; with 0 they all come at once
  float life = 1;
  float lifeVariance = 0;
  Vec2 positionVariance;
  float angle = 90;  ///< of flight, in degrees anticlockwise from the right
  float angleVariance = 180;
  float speed = 0;
  float speedVariance = 0;
  Vec2 gravity;
  float startSize = 0;
  float startSizeVariance = 0;
  float endSize = 0;
  float endSizeVariance = 0;
  float spinVariance = 0;  ///< degrees a second, either way
  ParticleColor startColor{1, 1, 1, 1};
  ParticleColor startColorVariance{};
  ParticleColor endColor{1, 1, 1, 1};
  ParticleColor endColorVariance{};

  [[nodiscard]] static std::optional<ParticleRecipe> from(const PropertyList& list);
};

/// Parses each particle file once: a trail asks for its recipe a hundred times a second.
class ParticleRecipes {
 public:
  explicit ParticleRecipes(Assets& assets) : assets_(assets) {}

  /// A copy for the caller to adjust. If the file can't be loaded, a recipe of no particles.
  [[nodiscard]] ParticleRecipe find(std::string_view file);

 private:
  Assets& assets_;
  std::map<std::string, ParticleRecipe, std::less<>> parsed_;
};

/// The running engine's recipes.
ParticleRecipes& particleRecipes();

}  // namespace tovalune

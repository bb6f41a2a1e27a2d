/*
 * Reads particle recipes from property lists and caches them by file name. Tables pair each
 * optional key with the member it fills, so one loop for each kind of value does the parsing. A
 * bad optional value leaves its default in place, while a bad texture or count rejects the whole
 * recipe.
 */
#include "engine/render/ParticleRecipe.hpp"

#include <algorithm>

#include "engine/io/Assets.hpp"

namespace tovalune {
namespace {

// A larger count is refused, not cut down to this.
constexpr int kMostParticles = 2000;

// A key and a pointer to the member it sets. A new optional member needs a row in the table of its
// type, or the file can't set it.
template <class Value>
struct Field {
  std::string_view key;
  Value ParticleRecipe::*member;
};

constexpr Field<float> kNumbers[] = {
    {"duration", &ParticleRecipe::duration},
    {"life", &ParticleRecipe::life},
    {"lifeVariance", &ParticleRecipe::lifeVariance},
    {"angle", &ParticleRecipe::angle},
    {"angleVariance", &ParticleRecipe::angleVariance},
    {"speed", &ParticleRecipe::speed},
    {"speedVariance", &ParticleRecipe::speedVariance},
    {"startSize", &ParticleRecipe::startSize},
    {"startSizeVariance", &ParticleRecipe::startSizeVariance},
    {"endSize", &ParticleRecipe::endSize},
    {"endSizeVariance", &ParticleRecipe::endSizeVariance},
    {"spinVariance", &ParticleRecipe::spinVariance},
};
constexpr Field<Vec2> kPoints[] = {
    {"positionVariance", &ParticleRecipe::positionVariance},
    {"gravity", &ParticleRecipe::gravity},
};
constexpr Field<ParticleColor> kColors[] = {
    {"startColor", &ParticleRecipe::startColor},
    {"startColorVariance", &ParticleRecipe::startColorVariance},
    {"endColor", &ParticleRecipe::endColor},
    {"endColorVariance", &ParticleRecipe::endColorVariance},
};

}  // namespace

std::optional<ParticleRecipe> ParticleRecipe::from(const PropertyList& list) {
  ParticleRecipe recipe{.texture = list["texture"].text(),
                        .additive = list["additive"].text() == "true",
                        .count = list["count"].integer()};
  if (recipe.texture.empty() || recipe.count < 1 || recipe.count > kMostParticles) {
    return std::nullopt;
  }
  for (const auto& [key, member] : kNumbers) {
    // Anything but exactly one number is ignored, and the member keeps its default.
    if (const auto numbers = list[key].numbers(); numbers.size() == 1) recipe.*member = numbers[0];
  }
  for (const auto& [key, member] : kPoints) {
    recipe.*member = list[key].point().value_or(recipe.*member);
  }
  for (const auto& [key, member] : kColors) {
    const std::vector<float> channels = list[key].numbers();
    // The destination holds four floats, so a longer list would be written past its end and a
    // shorter one would leave a half-set colour.
    if (channels.size() == 4) std::ranges::copy(channels, (recipe.*member).begin());
  }
  return recipe;
}

ParticleRecipe ParticleRecipes::find(std::string_view file) {
  if (const auto found = parsed_.find(file); found != parsed_.end()) return found->second;
  std::optional<ParticleRecipe> recipe;
  if (const std::optional<PropertyList> list = assets_.propertyList(file)) {
    recipe = ParticleRecipe::from(*list);
    if (!recipe) assets_.reportUnusable(file);
  }
  // Failures are stored too, as a recipe with count 0, so a broken file is read and reported only
  // once. The caller gets a copy, and its changes don't reach the cache.
  return parsed_[std::string(file)] = recipe.value_or(ParticleRecipe{});
}

}  // namespace tovalune

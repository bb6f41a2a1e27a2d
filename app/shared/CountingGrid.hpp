#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/Platform.hpp"
#include "engine/Random.hpp"

// Where the animals stand that a child counts.

namespace tovalune {

/// The two grids have the same columns, but their rows differ in height.
enum class CountingGrid { writing, quiz };

/// The design positions of 0..20 animals, in the order in which they are numbered: row by row,
/// except that five and six begin with the corners. Any other count has no places.
[[nodiscard]] std::vector<Vec2> animalPositions(CountingGrid grid, int count, PlatformType type);

/// The scale of each of 1..20 animals; 1 for any other count, which shows none.
float animalScale(int count, PlatformType type);

/// One of the kinds 1..20, other than the previous one; 0 if there was none.
int drawAnimalKind(Random& random, int previous);

std::string animalPicture(int kind);

/// What stands in place of no animals.
inline constexpr ByPlatform<std::string_view> kNumberBoxPicture{.pad = "numberbox2048.png",
                                                                .phone = "numberbox.png"};

}  // namespace tovalune

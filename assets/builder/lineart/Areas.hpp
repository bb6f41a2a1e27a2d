#pragma once

#include <vector>

#include "drawing/RegionMap.hpp"
#include "engine/io/Image.hpp"

namespace tovalune::builder {

/// Fills with ink each area of the line art that is too thin to be seen as one.
void inkSlivers(Image& lineArt);

/// Seeds that give each area a label of its own on the pad's map and on the phones'. Lines grow on
/// the smaller map and may cut an area into pieces; each piece then has a seed with that label.
std::vector<drawing::Seed> findSeeds(const Image& lineArt);

}  // namespace tovalune::builder

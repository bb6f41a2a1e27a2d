#pragma once

#include <vector>

#include "engine/io/Image.hpp"

namespace tovalune {

/// The smaller versions of a picture, from half its size down to a single pixel, each side halved
/// and rounded down. Each is filtered from the one before as the software renderer's own mipmaps
/// are: the two nearest pixels across, then down, weighted in 256ths with rounding.
std::vector<Image> mipmapsOf(const Image& picture);

}  // namespace tovalune

#pragma once

#include "engine/io/Image.hpp"

namespace tovalune {

/// Paint for exactly the pixels of `area` on a canvas. Its colours are not weighted by their alpha.
struct Stamp {
  PixelRect area;
  Image bitmap;
};

}  // namespace tovalune

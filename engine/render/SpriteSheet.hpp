#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/Geometry.hpp"
#include "engine/io/PropertyList.hpp"

namespace tovalune {

/// Where each frame lies in a sheet's picture. The file is a property list:
///
///     texture   the picture's file name
///     frames    a dictionary from frame name ("h01", with no ending) to
///               "{{left,top},{width,height}}" in pixels
struct SpriteSheet {
  std::string texture;
  std::map<std::string, PixelRect, std::less<>> frames;

  [[nodiscard]] static std::optional<SpriteSheet> from(const PropertyList& list);
};

}  // namespace tovalune

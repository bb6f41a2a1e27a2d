#pragma once

#include <string_view>

#include "engine/render/Fonts.hpp"
#include "engine/scene/Sprite.hpp"

namespace tovalune {

/// One line of UTF-8 text. Its size takes in the outline. Empty if the font can't be loaded.
class Label : public Sprite {
 public:
  Label(std::string_view text, const TextStyle& style);
};

}  // namespace tovalune

/*
 * Renders the text once, at construction, and hands the picture to the sprite; failed rendering
 * gives one without a texture.
 */
#include "engine/scene/Label.hpp"

namespace tovalune {
namespace {

Picture pictureOf(std::string_view text, const TextStyle& style) {
  const std::optional<Image> line = fonts().render(std::string(text), style);
  return line ? Picture::of(*line) : Picture{};
}

}  // namespace

Label::Label(std::string_view text, const TextStyle& style)
    : Sprite(pictureOf(text, style), text) {}

}  // namespace tovalune

/*
 * Shows a picture at its own size, tinted by the node's opacity.
 */
#include "engine/scene/Sprite.hpp"

#include "engine/render/Pictures.hpp"

namespace tovalune {

Sprite::Sprite(std::string_view name, PixelRect part)
    : Sprite(pictures().find(name).cut(part), name) {}

void Sprite::show(std::string_view name) { show(pictures().find(name), name); }

void Sprite::show(Picture picture, std::string_view name) {
  picture_ = std::move(picture);
  name_ = name;
  setSize(picture_.area.size());
}

void Sprite::draw(Renderer& renderer, const Transform& toSurface) const {
  renderer.draw(picture_, toSurface, ink());
}

// White premultiplied by the opacity fades all four channels alike: 128 gives 128 in each. The
// cast keeps just eight bits, so opacity has to stay within 0 to 255.
Ink Sprite::ink() const {
  return {premultiplied(withAlpha(kWhite, static_cast<std::uint8_t>(opacity()))), blend_, filter_};
}

}  // namespace tovalune

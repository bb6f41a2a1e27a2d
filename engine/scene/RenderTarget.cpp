/*
 * Lets a sprite's picture be drawn into, by pointing the sprite at the texture of its own
 * framebuffer. Each operation brackets its work with the renderer's begin and end on that surface.
 * Those that change pixels also update used_, the part that draw has to put on the screen.
 */
#include "engine/scene/RenderTarget.hpp"

#include "engine/io/FileSystem.hpp"

namespace tovalune {

RenderTarget::RenderTarget(int width, int height, Color fill)
    : Sprite(Picture{}), framebuffer_(width, height) {
  // The base was built before framebuffer_ and so got an empty picture; clear needs the real one
  // in place.
  show(framebuffer_.picture());
  clear(fill);
}

void RenderTarget::clear(Color fill) {
  renderer().begin(framebuffer_.surface());
  renderer().clear(premultiplied(fill));
  renderer().end();
  picture().texture->setOpaque(fill.a == 255);
  used_ = fill.a == 0 ? PixelRect{} : picture().area;
}

void RenderTarget::paint(const Node& node) {
  renderer().begin(framebuffer_.surface());
  node.visit(renderer());
  renderer().end();
  // The node's extent isn't worked out, so the whole target counts as used.
  used_ = picture().area;
}

void RenderTarget::stamp(const Image& bitmap, int left, int top, Blend blend) {
  if (bitmap.area().empty()) return;
  const Picture stamped = Picture::of(bitmap);
  const PixelRect block{left, top, bitmap.width(), bitmap.height()};
  renderer().begin(framebuffer_.surface());
  renderer().draw(stamped, placing(block), {.blend = blend, .filter = Filter::nearest});
  renderer().end();
  // Filtering carries a pixel's colour into its neighbours.
  used_ = enclosing(used_, overlap(block.grownBy(1), picture().area));
}

Image RenderTarget::read(PixelRect block) const {
  renderer().begin(framebuffer_.surface());
  Image image = renderer().read(overlap(block, framebuffer_.picture().area));
  renderer().end();
  return image;
}

bool RenderTarget::savePng(const std::string& path) const {
  Image image = read();
  // PNG stores colours that are not multiplied by alpha.
  image.unpremultiply();
  const std::optional<Bytes> file = image.encodePng();
  return file && fileSystem().save(path, *file);
}

void RenderTarget::draw(Renderer& renderer, const Transform& toSurface) const {
  if (!used_.empty()) renderer.draw(picture().cut(used_), toSurface * placing(used_), ink());
}

// Moves a picture from the target's bottom left corner onto the block.
Transform RenderTarget::placing(PixelRect block) const {
  // Blocks count from the top, units from the bottom: in a target 100 high, a block at top 10 and
  // 20 high gets y 70.
  return {.origin = {static_cast<float>(block.left), size().height - (block.top + block.height)}};
}

}  // namespace tovalune

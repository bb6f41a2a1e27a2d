#include "engine/scene/RenderTarget.hpp"

#include "engine/io/FileSystem.hpp"

namespace tovalune {

RenderTarget::RenderTarget(int width, int height, Color fill)
    : Sprite(Picture{}), framebuffer_(width, height) {
  show(framebuffer_.picture());
  clear(fill);
}

void RenderTarget::clear(Color fill) {
  renderer().begin(framebuffer_.surface());
  renderer().clear(premultiplied(fill));
  renderer().end();
}

void RenderTarget::paint(const Node& node) {
  renderer().begin(framebuffer_.surface());
  node.visit(renderer());
  renderer().end();
}

void RenderTarget::stamp(const Image& bitmap, int left, int top, Blend blend) {
  if (bitmap.area().empty()) return;
  const Picture picture = Picture::of(bitmap);
  const Vec2 corner{static_cast<float>(left), size().height - (top + bitmap.height())};
  renderer().begin(framebuffer_.surface());
  renderer().draw(picture, Transform{.origin = corner},
                  {.blend = blend, .filter = Filter::nearest});
  renderer().end();
}

Image RenderTarget::read(PixelRect block) const {
  renderer().begin(framebuffer_.surface());
  Image image = renderer().read(overlap(block, framebuffer_.picture().area));
  renderer().end();
  return image;
}

bool RenderTarget::savePng(const std::string& path) const {
  Image image = read();
  image.unpremultiply();
  const std::optional<Bytes> file = image.encodePng();
  return file && fileSystem().save(path, *file);
}

}  // namespace tovalune

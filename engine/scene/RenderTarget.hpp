#pragma once

#include <string>

#include "engine/render/Framebuffer.hpp"
#include "engine/scene/Sprite.hpp"

namespace tovalune {

/// A sprite whose picture is drawn into. Drawing happens at once and in the target's own space: one
/// unit to a pixel, the origin at its bottom left corner, wherever it stands and whatever the
/// window's size. It need not be part of a scene. Its pixels are premultiplied.
class RenderTarget : public Sprite {
 public:
  RenderTarget(int width, int height, Color fill = kTransparent);

  void clear(Color fill = kTransparent);

  /// Draws a node and its children at the node's own position, as if the target were its parent.
  void paint(const Node& node);

  /// Lays bytes, as they are, onto exactly the pixels from (left, top) on, counted from the top
  /// left corner. What falls outside the target is dropped.
  void stamp(const Image& bitmap, int left, int top, Blend blend = Blend::over);

  /// The bytes as they are, top row first.
  Image read() const { return read(framebuffer_.picture().area); }
  /// The part of the block that lies in the target.
  Image read(PixelRect block) const;

  /// Writes a PNG file with alpha by `FileSystem::save`.
  [[nodiscard]] bool savePng(const std::string& path) const;

 private:
  void draw(Renderer& renderer, const Transform& toSurface) const override;
  Transform placing(PixelRect block) const;

  Framebuffer framebuffer_;
  PixelRect used_;  // all else is transparent, and needn't be drawn
};

}  // namespace tovalune

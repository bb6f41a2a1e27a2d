#pragma once

#include "engine/render/Renderer.hpp"

namespace tovalune {

/// A texture that the renderer can draw into.
class Framebuffer {
 public:
  Framebuffer(int width, int height);
  Framebuffer(const Framebuffer&) = delete;
  Framebuffer& operator=(const Framebuffer&) = delete;
  ~Framebuffer();

  const Picture& picture() const { return picture_; }
  Surface surface() const {
    return {id_, picture_.area, picture_.area.size(), picture_.texture.get()};
  }

 private:
  Picture picture_;
  unsigned id_ = 0;
};

}  // namespace tovalune

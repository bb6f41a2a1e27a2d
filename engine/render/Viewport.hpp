#pragma once

#include <algorithm>

#include "engine/Geometry.hpp"
#include "engine/render/Renderer.hpp"

namespace tovalune {

/// The design area as large as it fits in the middle of a window, with bars where the shapes
/// differ.
class Viewport {
 public:
  Viewport(Size design, PixelRect window) : design_(design), windowHeight_(window.height) {
    const float scale = std::min(window.width / design.width, window.height / design.height);
    shown_.width = std::max(1, static_cast<int>(std::lround(design.width * scale)));
    shown_.height = std::max(1, static_cast<int>(std::lround(design.height * scale)));
    shown_.left = (window.width - shown_.width) / 2;
    shown_.top = (window.height - shown_.height) / 2;
  }

  /// The design point under a window position. In the bars it lies outside the design area.
  Vec2 toDesign(Vec2 pixel) const {
    return {(pixel.x - shown_.left) * design_.width / shown_.width,
            design_.height - (pixel.y - shown_.top) * design_.height / shown_.height};
  }

  Surface surface() const {
    PixelRect fromBottom = shown_;
    fromBottom.top = windowHeight_ - shown_.top - shown_.height;
    return {.viewport = fromBottom, .size = design_};
  }

 private:
  Size design_;
  int windowHeight_;
  PixelRect shown_;
};

}  // namespace tovalune

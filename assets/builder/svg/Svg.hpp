#pragma once

#include <memory>
#include <string_view>

#include "engine/Geometry.hpp"
#include "engine/io/Image.hpp"

namespace tovalune::builder {

/// An SVG document that needs no other file, ready to be turned into pixels.
class Svg {
 public:
  explicit Svg(std::string_view text);

  /// In the drawing's own units.
  Size size() const { return size_; }

  /// The drawing stretched to fill a picture.
  Image render(int width, int height) const;

  /// A picture on which the drawing fills `area`, which is measured from the top left and may
  /// reach beyond the edges.
  Image render(int width, int height, const Rect& area) const;

 private:
  std::unique_ptr<void, void (*)(void*)> handle_;
  Size size_;
};

}  // namespace tovalune::builder

#pragma once

#include <optional>
#include <span>
#include <vector>

#include "app/shared/Stamp.hpp"
#include "engine/io/Image.hpp"

namespace tovalune::writing {

/// A square brush. It paints where its picture is dark.
class Brush {
 public:
  /// A point is stamped only if it is farther than this from the last stamp, across or down.
  static constexpr float kStampSpacing = 20;
  /// A pixel of the picture paints if it is darker than this, from 0 for white to 255.
  static constexpr int kMaskThreshold = 100;

  /// It paints nothing until it has a picture.
  explicit Brush(int brushSize) : brushSize_(brushSize) {}

  /// Takes the brush's shape from a grey picture. False if that is not of the brush's size.
  [[nodiscard]] bool setGray(const Image& picture);

  /// One bitmap for all the stamps along the points, which are in design units, cut to the canvas.
  /// Nothing if none of them reaches the canvas.
  std::optional<Stamp> stampAlong(std::span<const Vec2> points, Color color,
                                  const PixelRect& canvas) const;
  /// The stamp where a stroke begins, centred on the point with its fractions cut off.
  std::optional<Stamp> stampAt(Vec2 point, Color color, const PixelRect& canvas) const;

 private:
  std::vector<PixelRect> squaresAlong(std::span<const Vec2> points, int flipHeight) const;
  std::optional<Stamp> paint(std::span<const PixelRect> squares, Color color,
                             const PixelRect& canvas) const;

  int brushSize_;
  /// The runs of painting pixels, each one row high.
  std::vector<PixelRect> brushMask_;
};

}  // namespace tovalune::writing

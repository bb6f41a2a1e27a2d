#pragma once

#include "drawing/CanvasPlace.hpp"
#include "drawing/Stamper.hpp"
#include "engine/scene/RenderTarget.hpp"

namespace tovalune::drawing {

/// The painting, and above it the crayon stroke that has not been merged into it yet. They are
/// hidden while no picture is open.
class Canvases {
 public:
  Canvases(Node& scene, CanvasPlace place);

  /// Shows the canvases, with the painting laid onto the middle.
  void open(const Picture& painting);
  /// Hides and wipes them.
  void close();

  /// Leaves a white painting and no stroke.
  void wipe();

  /// The crayon's grain is shown unsmoothed.
  void filterFor(Tool tool);

  void lay(Tool tool, const Stamp& stamp);

  /// Moves the crayon stroke, as far as it has come, into the painting.
  void mergeCrayon();

  const RenderTarget& paintLayer() const { return paintLayer_; }

 private:
  void setVisible(bool visible);
  void clearStroke();

  RenderTarget& paintLayer_;
  RenderTarget& strokeLayer_;
  PixelRect crayonDirtyRect_;
};

}  // namespace tovalune::drawing

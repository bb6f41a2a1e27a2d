#pragma once

#include <functional>
#include <memory>

#include "engine/scene/RenderTarget.hpp"

namespace tovalune::drawing {

/// The line art of a picture, or an empty image if it can't be read, has the wrong size or has no
/// alpha.
[[nodiscard]] Image loadLineArt(int picture);

/// The picture that is being coloured: its line art over its painting as last saved. It zooms from
/// its thumbnail to the canvas, where the canvases stand in for the painting, and back.
class OpenPicture final : public Node {
 public:
  OpenPicture(int pictureNumber, Image lineArt);

  int pictureNumber() const { return pictureNumber_; }
  const Picture& painting() const { return painting_.picture(); }

  /// Replaces the painting by a copy of the canvas, and says whether that could be saved too.
  bool keep(const RenderTarget& paintLayer);

  void zoomIn(std::function<void()> whenDone);
  void zoomOut(Vec2 thumbnail, std::function<void()> whenDone);

  /// White, the painting and the line art, in a square of that side.
  [[nodiscard]] std::unique_ptr<RenderTarget> compose(int side) const;

 private:
  Sprite& addPainting();

  int pictureNumber_;
  bool beganBlank_ = false;  // and has not been saved since
  Sprite& painting_;
  Sprite& lineArt_;
};

}  // namespace tovalune::drawing

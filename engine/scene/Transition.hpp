#pragma once

#include <memory>

#include "engine/render/Framebuffer.hpp"
#include "engine/scene/Node.hpp"

namespace tovalune {

enum class TransitionStyle {
  verticalFlip,       ///< the old scene on the front of a card, the new one on its back
  tilesToTopRight,    ///< the old scene shrinks away tile by tile, towards that corner
  tilesToBottomLeft,  ///< likewise
  throughBlack,
};

/// The change from one scene to the next. It keeps the outgoing scene until it is over.
class Transition {
 public:
  Transition(TransitionStyle style, float seconds, std::unique_ptr<Node> outgoing, Size design);

  TransitionStyle style() const { return style_; }

  void advance(double seconds) { elapsed_ += seconds; }
  bool isOver() const;

  /// Draws the whole frame.
  void draw(Renderer& renderer, const Surface& screen, const Node& incoming) const;

 private:
  void drawFlip(Renderer& renderer, float progress) const;
  void drawTiles(Renderer& renderer, float progress) const;
  void drawDimmed(Renderer& renderer, float progress) const;

  TransitionStyle style_;
  double duration_;
  double elapsed_ = 0;
  std::unique_ptr<Node> outgoing_;
  Framebuffer face_;  // the scene that is being turned, cut up or dimmed
};

}  // namespace tovalune

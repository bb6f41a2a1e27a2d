#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "app/shared/Smoothing.hpp"
#include "engine/scene/RenderTarget.hpp"
#include "engine/scene/Timer.hpp"
#include "writing/canvas/Brush.hpp"

namespace tovalune::writing {

struct CanvasStyle {
  std::string_view brushPicture;
  int brushSize;
  int trailZ;  ///< of the sparkles, among the canvas's siblings
};

/// What the scene does with a stroke while it is drawn.
struct StrokeListener {
  /// Gets every smoothed point, in design units, before it is painted, up to the lift.
  std::function<void(Vec2)> testPoint;
  /// If given, follows each batch of points that reached the canvas.
  std::function<void()> afterBatch;
};

/// Covers the screen and paints the strokes of one finger, with sparkles trailing it. The scene
/// decides which touches are strokes.
class StrokeCanvas final : public Node {
 public:
  StrokeCanvas(const CanvasStyle& style, StrokeListener listener);

  /// Paints with crayon 1..7 from now on.
  void setColor(int crayonNumber);

  void beginStroke(Vec2 point);
  void extendStroke(Vec2 point) { smoother_.add(point); }
  /// The finger has lifted there. A stroke that is still being drawn is tested and painted up to
  /// that point, as a tick would, and ends.
  void liftStroke(Vec2 point);
  /// Stops drawing where the last tick left off, as when the finger is lost or the stroke has gone
  /// wrong.
  void endStroke();

  /// Doubles the sparkles for the rest of the stroke.
  void quickenTrail();
  Vec2 lastPoint() const { return smoother_.lastPoint(); }

  /// A stroke that is under way goes on from where the finger is.
  void clear();

  /// The drawing tick, which runs by itself during a stroke: paints the curve since the last tick.
  void drawsch();

  const RenderTarget& canvas() const { return canvas_; }

 private:
  /// One batch of the curve: tests each point, paints them all, and tells the scene if any paint
  /// reached the canvas.
  void drawDots(std::span<const Vec2> points);
  /// False if the points lie off the canvas.
  bool paint(std::span<const Vec2> points);
  void drawDot(Vec2 point);
  /// One sparkle of the trail.
  void setParticle();

  StrokeListener listener_;
  int trailZ_;
  RenderTarget& canvas_;
  Brush brush_;
  Color brushColor_;
  StrokeSmoother smoother_;
  Timer trail_{[this] { setParticle(); }};
  Timer drawingTick_{[this] { drawsch(); }};
};

}  // namespace tovalune::writing

/*
 * Paints a stroke in batches: touch points feed the smoother, and a repeating tick takes the new
 * piece of curve from it, shows it to the listener and stamps it on the render target. Starting a
 * stroke sets both timers going and ending it cancels them. The drawing timer's pending state also
 * serves as the mark that a stroke is under way.
 */
#include "writing/canvas/StrokeCanvas.hpp"

#include "app/Platform.hpp"
#include "engine/io/Assets.hpp"
#include "engine/scene/ParticleSystem.hpp"
#include "writing/canvas/Crayons.hpp"

namespace tovalune::writing {
namespace {

constexpr float kTickInterval = 0.02f;
constexpr float kTrailInterval = 0.02f;
constexpr float kQuickTrailInterval = 0.01f;

constexpr ByPlatform<std::string_view> kSparkle{.pad = "star2048.plist", .phone = "star.plist"};

}  // namespace

StrokeCanvas::StrokeCanvas(const CanvasStyle& style, StrokeListener listener)
    : listener_(std::move(listener)),
      trailZ_(style.trailZ),
      canvas_(
          add<RenderTarget>({.anchor = {0, 0}}, kDesignArea.get().width, kDesignArea.get().height)),
      brush_(style.brushSize) {
  // A missing picture is not reported here, only one that loads but is refused by the brush.
  // Either way the brush has no runs to paint with.
  const std::optional<Image> picture = assets().image(style.brushPicture);
  if (picture && !brush_.setGray(*picture)) assets().reportUnusable(style.brushPicture);
}

void StrokeCanvas::setColor(int crayonNumber) { brushColor_ = crayon(crayonNumber).color; }

void StrokeCanvas::beginStroke(Vec2 point) {
  smoother_.start(point);
  drawDot(point);
  trail_.every(kTrailInterval);
  drawingTick_.every(kTickInterval);
}

void StrokeCanvas::liftStroke(Vec2 point) {
  // A stroke that was ended early gets no final batch when the finger lifts later.
  if (!drawingTick_.pending()) return;
  endStroke();
  drawDots(smoother_.finish(point));
}

void StrokeCanvas::endStroke() {
  trail_.cancel();
  drawingTick_.cancel();
}

void StrokeCanvas::quickenTrail() {
  // Without the check, a call between strokes would start a trail with no finger to follow.
  if (trail_.pending()) trail_.every(kQuickTrailInterval);
}

void StrokeCanvas::clear() {
  canvas_.clear();
  smoother_.start(lastPoint());  // or the next tick would leave a blot on the clean canvas
}

void StrokeCanvas::drawsch() { drawDots(smoother_.calcSmoothPoints()); }

void StrokeCanvas::drawDots(std::span<const Vec2> points) {
  // The whole batch is tested before any of it is painted. testPoint is called unchecked, so it
  // must be set; afterBatch may be empty.
  for (const Vec2 point : points) listener_.testPoint(point);
  if (paint(points) && listener_.afterBatch) listener_.afterBatch();
}

bool StrokeCanvas::paint(std::span<const Vec2> points) {
  const std::optional<Stamp> stamp = brush_.stampAlong(points, brushColor_, kDesignArea.get());
  if (stamp) canvas_.stamp(stamp->bitmap, stamp->area.left, stamp->area.top);
  return stamp.has_value();
}

// The opening dot goes straight to the canvas, without a call to the listener.
void StrokeCanvas::drawDot(Vec2 point) {
  if (const auto stamp = brush_.stampAt(point, brushColor_, kDesignArea.get())) {
    canvas_.stamp(stamp->bitmap, stamp->area.left, stamp->area.top);
  }
}

void StrokeCanvas::setParticle() {
  // Added to the parent, so the canvas must already be in a scene when the trail timer fires.
  parent()->add<ParticleSystem>({.z = trailZ_, .position = lastPoint()},
                                particleRecipes().find(kSparkle.get()));
}

}  // namespace tovalune::writing

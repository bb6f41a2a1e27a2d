/*
 * Turns the finger's path into stamps on the canvases, driven by timers. startStroke opens a
 * stamper for the region touched, continueStroke feeds points to the smoother, and each tick
 * stamps the curve gathered since the last, while the trail timer adds sparkles. A pending tick_
 * is the sign that the finger is still painting. A crayon's stroke_ outlives the finger until its
 * merge, and startStroke refuses a new stroke until then.
 */
#include "drawing/Painter.hpp"

#include "app/shared/Bursts.hpp"
#include "drawing/Depth.hpp"
#include "drawing/Dimensions.hpp"
#include "engine/io/Assets.hpp"
#include "engine/scene/ParticleSystem.hpp"

namespace tovalune::drawing {
namespace {

constexpr float kTickSeconds = 0.02f;
constexpr float kTrailSeconds = 0.026f;
constexpr float kMergeDelay = 0.05f;

/// By dot size.
constexpr ByPlatform<std::array<float, 3>> kSpraySpacing{.pad = {20, 20, 20},
                                                         .phone = {12, 20, 20}};

constexpr ByPlatform<std::string_view> kSparkles{.pad = "star32048.plist", .phone = "star3.plist"};

StampShapes loadShapes(const DotSize& size) {
  return {size.stampRadius, assets().image(size.sprayImage).value_or(Image{}),
          assets().image(size.crayonImage).value_or(Image{})};
}

ParticleRecipe sparklesOf(const PaintColor& color) {
  ParticleRecipe recipe = particleRecipes().find(kSparkles.get());
  if (platformType() != Platform1024x768) {
    recipe.startSize = 30;
    recipe.startSizeVariance = 10;
  }
  colorParticles(recipe, {color.red / 255.0f, color.green / 255.0f, color.blue / 255.0f, 0.5f});
  return recipe;
}

}  // namespace

// regionMap_ takes its side from place_, which is declared, and so initialised, before it.
Painter::Painter(Node& scene, Canvases& canvases, const Selection& selection)
    : scene_(scene),
      canvases_(canvases),
      selection_(selection),
      place_(kCanvasPlace.get()),
      regionMap_(place_.side),
      shapes_(loadShapes(selection.size())) {}

void Painter::setDotSize() { shapes_ = loadShapes(selection_.size()); }

bool Painter::startStroke(Vec2 point) {
  const int region = regionAt(point);
  if (stroke_ || region == RegionMap::kLine) return false;

  stroke_.emplace(place_, regionMap_, region);
  fingerPoint_ = point;
  smoother_.start(point);
  lay(stroke_->drawDot(paint(), point));
  trail_.every(kTrailSeconds);
  tick_.every(kTickSeconds);
  return true;
}

void Painter::continueStroke(Vec2 point) {
  if (!tick_.pending()) return;
  fingerPoint_ = point;
  smoother_.add(point);
}

void Painter::liftStroke(Vec2 point) {
  // The rest of the curve has to be stamped before endStroke, which stops the ticks and may drop
  // the stamper.
  if (tick_.pending()) drawDots(smoother_.finish(point));
  endStroke();
}

void Painter::endStroke() {
  if (!tick_.pending()) return;
  trail_.cancel();
  tick_.cancel();
  if (selection_.tool() == Tool::crayon) {
    merge_.after(kMergeDelay);
  } else {
    // Without a crayon merge to wait for, the stamper goes at once and the next stroke may start.
    stroke_.reset();
  }
}

void Painter::finishStroke() {
  endStroke();
  // endStroke may have just started this timer. Left running, it would fire after the merge below
  // and could reset a stroke begun in the meantime.
  merge_.cancel();
  makeBackAndRenderClear();
}

Paint Painter::paint() const {
  // dotParam counts from 1, so on a phone 1 gives a spacing of 12, and 2 or 3 gives 20.
  return {selection_.tool(), selection_.color().pixel(), shapes_, selection_.size(),
          kSpraySpacing.get().at(selection_.dotParam() - 1)};
}

// What lies outside the canvas is as unpaintable as a line.
int Painter::regionAt(Vec2 point) const {
  const CanvasPixel pixel = place_.pixelAt(point);
  return place_.contains(pixel) ? regionMap_.at(pixel.column, pixel.row) : RegionMap::kLine;
}

void Painter::lay(const std::optional<Stamp>& stamp) {
  if (stamp) canvases_.lay(selection_.tool(), *stamp);
}

void Painter::drawsch() { drawDots(smoother_.calcSmoothPoints()); }

void Painter::drawDots(std::span<const Vec2> curve) {
  lay(stroke_->drawDots(paint(), curve, randomSource()));
}

void Painter::setParticle() {
  // Tests where the finger is now, not the region being painted, so sparkles also appear over
  // neighbouring regions, but not on lines or off the canvas.
  if (regionAt(fingerPoint_) == RegionMap::kLine) return;
  scene_.add<ParticleSystem>({.z = depth::kSparkles, .position = fingerPoint_},
                             sparklesOf(selection_.color()));
}

void Painter::makeBackAndRenderClear() {
  canvases_.mergeCrayon();
  stroke_.reset();
}

}  // namespace tovalune::drawing

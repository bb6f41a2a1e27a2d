/*
 * Keeps the painting and the unmerged crayon stroke on two layers of the same place and size.
 * Crayon stamps go to the stroke layer, those of other tools straight to the paint layer, and
 * mergeCrayon later copies the stroke down. crayonDirtyRect_ bounds what the stroke layer holds,
 * so the two must be cleared together, as clearStroke does.
 */
#include "drawing/Canvases.hpp"

#include "drawing/Depth.hpp"

namespace tovalune::drawing {
namespace {

RenderTarget& addCanvas(Node& scene, CanvasPlace place, int z, Color fill) {
  return scene.add<RenderTarget>({.z = z, .position = place.centre(), .visible = false}, place.side,
                                 place.side, fill);
}

}  // namespace

Canvases::Canvases(Node& scene, CanvasPlace place)
    : paintLayer_(addCanvas(scene, place, depth::kPaintLayer, kWhite)),
      strokeLayer_(addCanvas(scene, place, depth::kStrokeLayer, kTransparent)) {}

void Canvases::open(const Picture& painting) {
  Sprite ground(painting);
  ground.setPosition({paintLayer_.size().width / 2, paintLayer_.size().height / 2});
  ground.setFilter(Filter::nearest);  // no pixel may bleed into its neighbour across a line
  paintLayer_.paint(ground);
  setVisible(true);
}

void Canvases::close() {
  setVisible(false);
  wipe();
}

void Canvases::wipe() {
  paintLayer_.clear(kWhite);
  clearStroke();
}

void Canvases::filterFor(Tool tool) {
  const Filter filter = tool == Tool::crayon ? Filter::nearest : Filter::linear;
  paintLayer_.setFilter(filter);
  strokeLayer_.setFilter(filter);
}

void Canvases::lay(Tool tool, const Stamp& stamp) {
  if (tool == Tool::crayon) {
    strokeLayer_.stamp(stamp.bitmap, stamp.area.left, stamp.area.top, Blend::saturate);
    // Grows to take in each stamp, so that the merge reads back only this part: stamps over
    // columns 10 to 20 and 40 to 50 give 10 to 50.
    crayonDirtyRect_ = enclosing(crayonDirtyRect_, stamp.area);
  } else {
    paintLayer_.stamp(stamp.bitmap, stamp.area.left, stamp.area.top);
  }
}

void Canvases::mergeCrayon() {
  if (crayonDirtyRect_.empty()) return;
  paintLayer_.stamp(strokeLayer_.read(crayonDirtyRect_), crayonDirtyRect_.left,
                    crayonDirtyRect_.top);
  // Otherwise the stroke would lie over its own copy and be merged again next time.
  clearStroke();
}

void Canvases::setVisible(bool visible) {
  paintLayer_.setVisible(visible);
  strokeLayer_.setVisible(visible);
}

void Canvases::clearStroke() {
  strokeLayer_.clear();
  crayonDirtyRect_ = {};
}

}  // namespace tovalune::drawing

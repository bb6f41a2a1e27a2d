#pragma once

#include <optional>
#include <span>

#include "app/shared/Smoothing.hpp"
#include "drawing/Canvases.hpp"
#include "drawing/RegionMap.hpp"
#include "drawing/Selection.hpp"
#include "drawing/Stamper.hpp"
#include "engine/scene/Timer.hpp"

namespace tovalune::drawing {

/// Follows the finger over the canvas, and paints the region in which it came down.
class Painter {
 public:
  /// The sparkles appear in `scene`. All three must outlive the painter.
  Painter(Node& scene, Canvases& canvases, const Selection& selection);

  /// For the picture that is about to be painted. No stroke may be under way.
  void setRegionMap(RegionMap regionMap) { regionMap_ = std::move(regionMap); }

  /// Takes on the selection's dot size.
  void setDotSize();

  /// False on a line, outside the canvas, and while the stroke before is still to be merged.
  bool startStroke(Vec2 point);
  void continueStroke(Vec2 point);
  /// The finger has lifted there: the stroke is painted up to that point, and ends.
  void liftStroke(Vec2 point);
  /// The finger has gone, and the stroke stays as the last tick left it. A crayon stroke is merged
  /// a moment later.
  void endStroke();
  /// Ends the stroke, if there is one, and leaves all its paint in the painting at once.
  void finishStroke();

 private:
  Paint paint() const;
  int regionAt(Vec2 point) const;
  void lay(const std::optional<Stamp>& stamp);

  /// Stamps a stretch of the curve with the tool: a tick's, or the rest of it at the lift.
  void drawDots(std::span<const Vec2> curve);
  void drawsch();                 // stamps what the finger has covered since the last tick
  void setParticle();             // one puff of the sparkle trail
  void makeBackAndRenderClear();  // the crayon's merge

  Node& scene_;
  Canvases& canvases_;
  const Selection& selection_;
  CanvasPlace place_;
  RegionMap regionMap_;
  StampShapes shapes_;

  std::optional<Stamper> stroke_;  // from a stroke's start until its paint is in the painting
  StrokeSmoother smoother_;
  Vec2 fingerPoint_;
  Timer trail_{[this] { setParticle(); }};
  Timer tick_{[this] { drawsch(); }};
  Timer merge_{[this] { makeBackAndRenderClear(); }};
};

}  // namespace tovalune::drawing

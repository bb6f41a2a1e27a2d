#pragma once

#include <memory>

#include "app/CommonS.hpp"
#include "engine/scene/Timer.hpp"
#include "writing/canvas/StrokeCanvas.hpp"
#include "writing/trace/Balloons.hpp"
#include "writing/trace/Doremi.hpp"
#include "writing/trace/Dots.hpp"
#include "writing/trace/ShapeIcons.hpp"

namespace tovalune::writing {

/// The tracing activity. The child draws along a shape's roads from dot to dot, and each dot plays
/// the next note of a scale. Nothing she does is wrong.
class TRACE final : public CommonS {
 public:
  static std::unique_ptr<Node> scene() { return std::make_unique<TRACE>(); }

  TRACE();

  bool touchBegan(const Touch& touch) override;
  void touchMoved(const Touch& touch) override;
  void touchEnded(const Touch& touch) override;
  void touchCancelled(const Touch& touch) override;

 private:
  void displayMainMenu();
  static void moveToHome();

  /// Leaves the present shape, however far it has got.
  void loadShape(int shapeNumber);
  void displayShape();
  void displayBackground();
  /// The roads, and on them the dots.
  void setscLayer();
  void displaySequence();
  void setbalLayer();

  void setBrush() { canvas_.setColor(brushColor_.next()); }
  void testStrokePoint(Vec2 point);
  void dotReached(Vec2 finger);
  /// The stars at a reached dot.
  void setParticle2(Vec2 finger);

  // What follows the last dot, in this order.
  void isSuccess();
  /// One step of the replay, which runs from the last dot back to the first.
  void dotAction();
  /// Stars on every dot.
  void doLastPong();
  void successAfter();

  SceneMusic music_{"bearsong.mp3"};
  Doremi notes_;
  StrokeCanvas& canvas_;
  ShapeIcons& iconLayer_;

  int shapeNumber_ = 1;
  NodeRef<Sprite> background_;
  NodeRef<Node> guideBackLayer_;
  NodeRef<Node> guideFrontLayer_;
  NodeRef<Dots> dotLayer_;
  NodeRef<Balloons> balloonLayer_;

  // These run on from shape to shape.
  ColorCycle dotColor_;
  ColorCycle balloonColor_;
  ColorCycle brushColor_;

  int dotsToReplay_ = 0;
  Timer success_{[this] { isSuccess(); }};
  Timer replay_{[this] { dotAction(); }};
  Timer finale_{[this] { doLastPong(); }};
  Timer nextShape_{[this] { successAfter(); }};
};

}  // namespace tovalune::writing

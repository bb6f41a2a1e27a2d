/*
 * Runs the tracing scene, from laying out a shape to the celebration that leads on to the next.
 * Touches go to the icons first, then to the dots, balloons and canvas, and the canvas passes
 * stroke points back through testStrokePoint. Both ways of reaching a dot meet in dotReached,
 * which starts a chain of timers at the last dot: success, replay, finale, next shape. Loading a
 * shape cancels that chain before it replaces the layers the timers work on.
 */
#include "writing/trace/TRACE.hpp"

#include <fmt/core.h>

#include "app/shared/Buttons.hpp"
#include "engine/io/Assets.hpp"
#include "engine/render/Pictures.hpp"
#include "engine/scene/ParticleSystem.hpp"

namespace tovalune::writing {
namespace {

constexpr int kBackgroundZ = 0;
// The canvas lies between the two guide layers, so strokes cover the roads but stay beneath their
// edges.
constexpr int kGuideBackZ = 700;
constexpr int kCanvasZ = 800;
constexpr int kGuideFrontZ = 900;
constexpr int kDotsZ = 1000;
constexpr int kBalloonsZ = 1100;
constexpr int kIconsZ = 1200;
constexpr int kMenuZ = 1300;
constexpr int kStarsZ = 1300;

constexpr CanvasStyle kCanvasStyle{
    .brushPicture = "dotgray70.png", .brushSize = 70, .trailZ = kStarsZ};
constexpr LayoutPoint kHomePlace{25, 294, {{16, 112}, {10, -6}, {10, -10}}};

constexpr int kBackgroundVariants = 4;
constexpr ByEachPlatform<std::string_view> kBackgroundName{
    .pad = "tbg2048", .phone1136 = "tbg1136", .phone1024 = "tbg102464", .phone960 = "tbg"};
constexpr ByPlatform<std::string_view> kStars{.pad = "star42048.plist", .phone = "star4.plist"};

constexpr float kSuccessDelay = 0.1f;
constexpr float kReplayStep = 0.15f;
constexpr float kFinaleDelay = 1.0f;  // this and the next count from the replay's last step
// Leaves the finale 2.6 to itself, as that starts at 1.0 on the same count.
constexpr float kNextShapeDelay = 3.6f;
constexpr float kFinaleLifeVariance = 0.8f;

/// Without dots if the file doesn't give the shape.
DotPath loadDotPath(int shapeNumber) {
  const std::optional<PropertyList> file = assets().propertyList(kDotPathFile.get());
  if (!file) return {};
  if (std::optional<DotPath> path = readDotPath(*file, shapeNumber)) return std::move(*path);
  // Reached only when the file was found but gave no path for this shape.
  assets().reportUnusable(kDotPathFile.get());
  return {};
}

/// `side` is 'b' for the roads themselves and 'f' for their edges.
void addRoads(Node& layer, int shapeNumber, char side) {
  const ShapeLayout& layout = shapeLayout(shapeNumber);
  for (const LayoutPoint& place : layout.copies) {
    // Shape 3 with side 'b' gives "trace03b.png".
    layer.add<Sprite>({.position = place.get(), .scale = layout.roadScale.get()},
                      fmt::format("trace{:02}{}.png", shapeNumber, side));
  }
}

}  // namespace

// The first shape goes straight to displayShape, as there are no timers, strokes or layers to
// clear yet, and so it appears without the choosing sound.
TRACE::TRACE()
    : CommonS(SceneTrace),
      canvas_(add<StrokeCanvas>(
          {.z = kCanvasZ}, kCanvasStyle,
          StrokeListener{.testPoint = [this](Vec2 point) { testStrokePoint(point); }})),
      iconLayer_(add<ShapeIcons>({.z = kIconsZ})) {
  displayMainMenu();
  displayShape();
}

void TRACE::displayMainMenu() {
  addRoundButton(addSceneMenu(kMenuZ), kHomeButton, kHomePlace, moveToHome);
}

void TRACE::moveToHome() {
  playButtonSound();
  leaveFor(SceneMenu);
}

void TRACE::loadShape(int shapeNumber) {
  // An icon can be tapped in mid-celebration. A timer left running would then replay dots on the
  // new shape or move on from it too early.
  for (Timer* step : {&success_, &replay_, &finale_, &nextShape_}) step->cancel();
  shapeNumber_ = shapeNumber;
  notes_.reset();
  playEffect("btnchoose.mp3");
  canvas_.clear();
  displayShape();
  // Comes last, once the new layers have replaced the old ones, so that the old shape's pictures
  // can count as unused.
  pictures().purgeUnusedTextures();
}

void TRACE::displayShape() {
  iconLayer_.setMenuSize(shapeNumber_);
  displayBackground();
  setscLayer();
  setbalLayer();
}

void TRACE::displayBackground() {
  // Shapes 1 to 4 take variants 1 to 4, shape 5 starts again at 1, and shape 11 gets (10 % 4) + 1
  // = 3.
  const int variant = (shapeNumber_ - 1) % kBackgroundVariants + 1;
  background_.replace(add<Sprite>({.z = kBackgroundZ, .position = kScreenCentre.get()},
                                  fmt::format("{}{:02}.png", kBackgroundName.get(), variant)));
}

void TRACE::setscLayer() {
  addRoads(guideBackLayer_.replace(add({.z = kGuideBackZ})), shapeNumber_, 'b');
  addRoads(guideFrontLayer_.replace(add({.z = kGuideFrontZ})), shapeNumber_, 'f');
  displaySequence();
}

void TRACE::displaySequence() {
  dotLayer_.replace(add<Dots>({.z = kDotsZ}, loadDotPath(shapeNumber_), dotColor_));
}

void TRACE::setbalLayer() {
  balloonLayer_.replace(add<Balloons>({.z = kBalloonsZ}, shapeLayout(shapeNumber_), balloonColor_));
}

bool TRACE::touchBegan(const Touch& touch) {
  if (touch.id != 0) return false;
  // Tested before shapeComplete, so that another shape can be chosen even during the celebration.
  // A tap on the present shape's icon is used up without effect.
  if (const std::optional<int> shape = iconLayer_.shapeAt(touch.point)) {
    if (*shape != shapeNumber_) loadShape(*shape);
    return true;
  }
  if (dotLayer_->shapeComplete()) return true;

  balloonLayer_->balAni(touch.point);
  if (dotLayer_->reach(touch.point)) dotReached(touch.point);
  // Asked a second time because this very touch may have reached the last dot, and then no new
  // stroke should begin.
  if (!dotLayer_->shapeComplete()) {
    setBrush();
    canvas_.beginStroke(touch.point);
  }
  return true;
}

void TRACE::touchMoved(const Touch& touch) { canvas_.extendStroke(touch.point); }

void TRACE::touchEnded(const Touch& touch) {
  canvas_.liftStroke(touch.point);
  if (!dotLayer_->shapeComplete()) balloonLayer_->balAni2(touch.point);
}

void TRACE::touchCancelled(const Touch& /*touch*/) { canvas_.endStroke(); }

void TRACE::testStrokePoint(Vec2 point) {
  if (!dotLayer_->reach(point)) return;
  // The stars go to the canvas's last point, not to the point that was tested.
  dotReached(canvas_.lastPoint());
  if (!dotLayer_->shapeComplete()) canvas_.quickenTrail();
}

void TRACE::dotReached(Vec2 finger) {
  setParticle2(finger);
  notes_.setDoremi();
  // The delay lets the last dot's stars and note start before the balloons and the replay.
  if (dotLayer_->shapeComplete()) success_.after(kSuccessDelay);
}

void TRACE::setParticle2(Vec2 finger) {
  add<ParticleSystem>({.z = kStarsZ, .position = finger}, particleRecipes().find(kStars.get()));
}

void TRACE::isSuccess() {
  balloonLayer_->successbalAction();
  dotsToReplay_ = dotLayer_->count();
  replay_.every(kReplayStep);
}

void TRACE::dotAction() {
  // Counts down before use: with 5 dots the steps show 4, 3, 2, 1, 0, and the step for 0 ends the
  // replay. The count must start at 1 or more, which holds because a reached dot sets off the
  // chain.
  dotLayer_->setAni2(--dotsToReplay_);
  notes_.setDoremi2();
  if (dotsToReplay_ > 0) return;
  replay_.cancel();
  finale_.after(kFinaleDelay);
  nextShape_.after(kNextShapeDelay);
}

void TRACE::doLastPong() {
  playEffect("btnok.mp3");
  // A copy, so the changed life variance stays out of the stars that setParticle2 makes.
  ParticleRecipe stars = particleRecipes().find(kStars.get());
  stars.lifeVariance = kFinaleLifeVariance;
  for (int dot = 0; dot < dotLayer_->count(); ++dot) {
    add<ParticleSystem>({.z = kStarsZ, .position = dotLayer_->positionOf(dot)}, stars);
  }
}

// Shape 10 leads to 11, and 11 wraps round to 1, since 11 % 11 + 1 = 1.
void TRACE::successAfter() { loadShape(shapeNumber_ % kShapeCount + 1); }

}  // namespace tovalune::writing

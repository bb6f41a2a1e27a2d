/*
 * Runs the colouring scene as a cycle of three modes. A tap in the list zooms a picture in, the
 * drawing mode hands touches to the palettes, the camera or the painter, and the check button
 * stores the result and zooms back to the list. Mode::zooming covers both journeys, and the
 * callback at the end of each sets the next mode. picture_ is there only from setDrawingMode to
 * checkedAfter. canvasDirty_ tells whether the open painting has been changed, and so whether it
 * needs storing.
 */
#include "drawing/HDrawing.hpp"

#include <fmt/core.h>

#include "app/Layout.hpp"
#include "drawing/Depth.hpp"
#include "drawing/Dimensions.hpp"
#include "drawing/SavedPaintings.hpp"
#include "engine/io/Assets.hpp"
#include "engine/render/Pictures.hpp"

namespace tovalune::drawing {
namespace {

constexpr float kExportDelay = 0.25f;
constexpr float kExportDelayAfterSave = 0.3f;

// A picture without a readable list gets an empty one.
PropertyList loadSeedList(int picture) {
  return assets().propertyList(fmt::format("dict{}.plist", picture)).value_or(PropertyList{});
}

}  // namespace

std::unique_ptr<Node> HDrawing::scene() { return std::make_unique<HDrawing>(); }

HDrawing::HDrawing()
    : CommonS(SceneDrawing),
      canvases_(*this, kCanvasPlace.get()),
      painter_(*this, canvases_, selection_),
      toolbar_(*this, addSceneMenu(depth::kButtons), selection_, buttonHandlers()),
      camera_(*this, [this] { captureImage(); }),
      palettes_(*this, selection_),
      list_(*this),
      reviewPrompt_(*this, depth::kReviewPrompt) {
  displayBackground();
  canvases_.filterFor(selection_.tool());
}

void HDrawing::displayBackground() {
  add<Sprite>({.z = depth::kBackground, .position = kScreenCentre.get()}, "drawbg.png",
              kDesignArea.get());
}

Toolbar::Handlers HDrawing::buttonHandlers() {
  return {.home = [this] { moveToHome(); },
          .next = [this] { list_.moveToNext(); },
          .prev = [this] { list_.moveToPrev(); },
          .check = [this] { checked(); },
          .eraser = [this] { doErase(); },
          .size = [this] { checkDotSize(); },
          .tool = [this] { checkTool(); }};
}

void HDrawing::moveToHome() {
  list_.touchCancel();  // a finger still on the list must not open a picture under the prompt
  reviewPrompt_.moveToHome();
}

bool HDrawing::touchBegan(const Touch& touch) {
  // Only touch 0 is taken up. It is accepted while zooming as well, although neither branch below
  // then applies.
  if (touch.id != 0) return false;
  if (mode_ == Mode::list) list_.touchStart(touch.point);
  if (mode_ == Mode::drawing) beginDrawingTouch(touch.point);
  return true;
}

// The list, the camera and the painter each ignore a touch that didn't begin with them.
void HDrawing::touchMoved(const Touch& touch) {
  list_.touchMove(touch.point);
  camera_.continueHold(touch.point);
  painter_.continueStroke(touch.point);
}

void HDrawing::touchEnded(const Touch& touch) {
  camera_.endHold();
  painter_.liftStroke(touch.point);
  if (const std::optional<int> tapped = list_.touchEnd(touch.point)) setDrawingMode(*tapped);
}

void HDrawing::touchCancelled(const Touch& /*touch*/) {
  camera_.endHold();
  painter_.endStroke();
  list_.touchCancel();
}

void HDrawing::setDrawingMode(int pictureNumber) {
  playButtonSound();
  mode_ = Mode::zooming;
  canvasDirty_ = false;

  // Used twice: the region map is built from it before it is moved into the picture, so that order
  // must stay.
  Image lineArt = loadLineArt(pictureNumber);
  painter_.setRegionMap({kCanvasPlace.get().side, lineArt, loadSeedList(pictureNumber)});
  picture_.replace(add<OpenPicture>(
      {.z = depth::kOpenPicture, .position = list_.thumbnailPosition(pictureNumber)}, pictureNumber,
      std::move(lineArt)));
  picture_->zoomIn([this] { drawingModeAfter(); });
  list_.takeOut(pictureNumber);
  slideTools(Slide::in);
}

void HDrawing::drawingModeAfter() {
  canvases_.open(picture_->painting());
  toolbar_.enableToolButtons();
  mode_ = Mode::drawing;
}

void HDrawing::checked() {
  playButtonSound();
  mode_ = Mode::zooming;
  // A capture still pending would fire during the zoom or after it, when picture_ may be gone.
  camera_.endHold();

  // A thumbnail must never show a painting that could not be kept.
  const int number = picture_->pictureNumber();
  if (canvasDirty_ && keepPainting() && saveThumbnail(number, *picture_->compose(kThumbnailSide))) {
    list_.reloadThumbnail(number);
  }
  // This wipes the paint layer, so the painting has to be kept before it.
  canvases_.close();
  picture_->zoomOut(list_.thumbnailPosition(number), [this] { checkedAfter(); });
  slideTools(Slide::out);
}

void HDrawing::checkedAfter() {
  // The number comes from picture_, so this must precede its removal.
  list_.putBack(picture_->pictureNumber());
  picture_.remove();
  pictures().purgeUnusedTextures();
  toolbar_.enableListButtons();
  mode_ = Mode::list;
}

void HDrawing::slideTools(Slide slide) {
  toolbar_.slide(slide);
  camera_.slide(slide);
  palettes_.slide(slide);
}

// The first taker gets the touch: a crayon, then the camera button, then the painter. A press on
// the camera therefore never leaves paint.
void HDrawing::beginDrawingTouch(Vec2 point) {
  if (const std::optional<int> crayon = palettes_.crayonAt(point)) {
    pickCrayon(*crayon);
  } else if (!camera_.startHold(point) && painter_.startStroke(point)) {
    canvasDirty_ = true;
  }
}

void HDrawing::pickCrayon(int index) {
  if (index == selection_.crayonIndex()) return;
  playEffect("selectcolor.mp3");
  selection_.setColor(index);
  showSelection();
}

void HDrawing::doErase() {
  playButtonSound();
  // Wiping counts as a change, so that the empty painting replaces the stored one.
  canvasDirty_ = true;
  canvases_.wipe();
}

void HDrawing::checkDotSize() {
  playButtonSound();
  selection_.nextDotSize();
  // Takes no argument, as the painter shares selection_, so the size must have been advanced
  // already.
  painter_.setDotSize();
  showSelection();
}

void HDrawing::checkTool() {
  playButtonSound();
  // The stroke layer lies above the paint, so an unmerged crayon stroke would cover whatever the
  // next tool lays down.
  canvases_.mergeCrayon();
  selection_.nextTool();
  canvases_.filterFor(selection_.tool());
  showSelection();
}

void HDrawing::showSelection() {
  toolbar_.showSelection();
  palettes_.showSelection();
}

void HDrawing::captureImage() {
  playEffect("shutter.mp3");
  // canvasDirty_ stays set, because the thumbnail is renewed only in checked.
  if (canvasDirty_) keepPainting();
  exporter_.exportAfter(canvasDirty_ ? kExportDelayAfterSave : kExportDelay,
                        *picture_->compose(kCanvasPlace.get().side));
}

bool HDrawing::keepPainting() {
  // A stroke still under way must be finished before the paint layer is handed over.
  painter_.finishStroke();
  return picture_->keep(canvases_.paintLayer());
}

}  // namespace tovalune::drawing

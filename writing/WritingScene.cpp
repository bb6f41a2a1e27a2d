/*
 * Runs an item from its opening to its result: it takes the touches, draws them on the canvas and
 * has them judged against the item's stroke order. Touches feed `canvas_`, which reports back
 * through `testPoint` and `followUpFailure`; a release while writing goes to `testRelease`. The
 * outcome goes to `result_`, whose timers lead to `reloadWrite` or `afterSuccess`. `writeEnabled_`
 * and the crayon panel decide whether strokes are taken, and `leaveItem` clears up before another
 * item or the chooser appears.
 */
#include "writing/WritingScene.hpp"

#include <fmt/core.h>

#include "app/GameStatus.hpp"
#include "app/shared/Buttons.hpp"
#include "engine/io/Assets.hpp"
#include "engine/render/Pictures.hpp"
#include "writing/Depth.hpp"
#include "writing/rules/MarkerList.hpp"
#include "writing/rules/WritingLayout.hpp"

namespace tovalune::writing {
namespace {

constexpr int kBackgroundVariants = 4;
constexpr ByEachPlatform<std::string_view> kBackgroundName{.pad = "writingback2048",
                                                           .phone1136 = "writingback1136",
                                                           .phone1024 = "writingback10246400",
                                                           .phone960 = "writingback960"};

// Without an order the item can still be drawn, but is never judged. A list that loads but yields
// no markers for the item is also reported.
std::optional<StrokeOrder> loadStrokeOrder(Item item) {
  const std::string_view file = markerListFile(item.script, platformType());
  const std::optional<PropertyList> list = assets().propertyList(file);
  if (!list) return std::nullopt;
  if (auto markers = readMarkers(*list, item, platformType())) {
    return StrokeOrder(std::move(*markers));
  }
  assets().reportUnusable(file);
  return std::nullopt;
}

}  // namespace

// `item()` is pure virtual, so nothing called from this constructor may ask for it.
WritingScene::WritingScene(SceneId id, std::string_view music, const CanvasStyle& canvasStyle)
    : CommonS(id),
      music_(music),
      canvas_(
          add<StrokeCanvas>({.z = kCanvasZ}, canvasStyle,
                            StrokeListener{.testPoint = [this](Vec2 point) { testPoint(point); },
                                           .afterBatch = [this] { followUpFailure(); }})),
      review_(*this, kReviewZ) {
  displayBackground();
  displayMainMenu();
  setColor();
}

WritingScene::~WritingScene() {
  int& variant = GameStatus::sharedInstance().backgroundVariant;
  // Each scene that closes moves the background on for the next: 1 becomes 2, and 4 becomes 4 % 4
  // + 1 = 1.
  variant = variant % kBackgroundVariants + 1;
}

void WritingScene::displayBackground() {
  const int variant = GameStatus::sharedInstance().backgroundVariant;
  add<Sprite>({.z = kBackgroundZ, .position = kScreenCentre.get()},
              fmt::format("{}{}.png", kBackgroundName.get(), variant));
}

void WritingScene::displayMainMenu() {
  Menu& menu = addSceneMenu(kMenuZ);
  homeItem_ = &addRoundButton(menu, kHomeButton, kHomePlace, [this] { review_.moveToHome(); });
  backItem_ = &addRoundButton(menu, kBackButton, kHomePlace, [this] { moveWriteMain(); });
  resetItem_ = &addRoundButton(menu, kResetButton, kResetPlace, [this] { resetBtn(); });
  crayonItem_ = &addRoundButton(menu, kCrayonButton, kCrayonPlace, [this] { moveCrayonLayer(); });
  soundItem_ = &addRoundButton(menu, kSoundButton, kSoundPlace, [this] { playSound(); });
  showButtonsOf(View::chooser);
}

void WritingScene::showButtonsOf(View view) {
  // Home and back share one place, so exactly one of them may show in any view.
  homeItem_->setVisible(view == View::chooser);
  backItem_->setVisible(view != View::chooser);
  for (Button* tool : {resetItem_, crayonItem_, soundItem_}) {
    tool->setVisible(view == View::writing);
  }
}

void WritingScene::openWritingView(std::function<void()> onGuideShown) {
  guide_.show(item(), std::move(onGuideShown));
  reloadWrite();
  showButtonsOf(View::writing);
}

void WritingScene::moveCrayonLayer() {
  if (!crayonPanel_) {
    crayonPanel_.replace(add<CrayonPanel>({.z = kCrayonPanelZ}, [this] { setColor(); }));
  }
  crayonPanel_->moveCrayonLayer();
}

bool WritingScene::touchBegan(const Touch& touch) {
  if (touch.id != 0) return false;
  if (takesStrokes() && !isBesideGuide(touch.point)) {
    canvas_.beginStroke(touch.point);
    if (order_) order_->testStart(touch.point);
  }
  // Taken even where no stroke begins, since the release may be a tap or the pick of a crayon.
  return true;
}

void WritingScene::touchMoved(const Touch& touch) {
  if (takesStrokes()) canvas_.extendStroke(touch.point);
}

// The lift is taken as the moves are, and the stroke is judged up to it before the release is.
void WritingScene::touchEnded(const Touch& touch) {
  if (takesStrokes()) {
    canvas_.liftStroke(touch.point);
  } else {
    canvas_.endStroke();
  }
  // The order decides who gets the release: the popup swallows it, then an open crayon panel
  // picks, then writing is judged, and only what is left is a tap.
  if (review_.reviewPopupShown()) return;
  if (crayonPanelOpen()) return crayonPanel_->pick(touch.point);
  if (writeEnabled_) return testRelease(touch.point);
  tap(touch.point);
}

void WritingScene::touchCancelled(const Touch& /*touch*/) { canvas_.endStroke(); }

void WritingScene::displaySequence() { order_ = loadStrokeOrder(item()); }

void WritingScene::testPoint(Vec2 point) {
  if (order_ && !result_.resultShown()) order_->testPoint(point);
}

void WritingScene::followUpFailure() {
  if (!order_ || !order_->wrongOrder() || result_.resultShown()) return;
  isFailure();
  canvas_.endStroke();
}

void WritingScene::testRelease(Vec2 point) {
  // A completed stroke counts as success even if the finger lifts beside the guide; otherwise a
  // release there is a tap.
  if (order_ && order_->strokeComplete()) return isSuccess();
  if (isBesideGuide(point)) return tapBesideGuide(point);
  const Verdict verdict = order_ ? order_->testRelease(point) : Verdict::undecided;
  if (verdict == Verdict::success) isSuccess();
  if (verdict == Verdict::failure) isFailure();
}

void WritingScene::isSuccess() {
  if (result_.resultShown()) return;
  result_.showSuccess(item());
  celebrate();
}

void WritingScene::isFailure() {
  if (!result_.resultShown()) result_.showFailure(item());
}

void WritingScene::reloadWrite() {
  canvas_.clear();
  displaySequence();
  result_.flagReset();
}

void WritingScene::resetBtn() {
  playButtonSound();
  // Without this a pending success would still move on to the next item after the reset.
  result_.cancel();
  reloadWrite();
}

void WritingScene::afterSuccess() {
  if (item().isLast()) return moveWriteMain();
  // One katakana follows another without an introduction, so the tools stay at hand.
  if (item().script != Script::katakana) {
    crayonPanel_.remove();
    showButtonsOf(View::introduction);
  }
  // The order matters: `leaveItem` clears the old item, `openNextItem` changes what `item()`
  // returns, and `playSound` then says the new name.
  leaveItem();
  openNextItem();
  playSound();
}

void WritingScene::moveWriteMain() {
  playButtonSound();
  canvas_.endStroke();
  crayonPanel_.remove();
  leaveItem();
  showChooser();
  showButtonsOf(View::chooser);
}

// Leaves the crayon panel to its callers, as it may stay from one katakana to the next.
void WritingScene::leaveItem() {
  writeEnabled_ = false;
  order_.reset();
  result_.cancel();
  canvas_.clear();
  guide_.remove();
  dropIntroduction();
  // Comes last, once the guide and the introduction have let go of their pictures.
  pictures().purgeUnusedTextures();
}

}  // namespace tovalune::writing

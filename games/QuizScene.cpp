/*
 * Shows one turn after another over a coloured backdrop. The constructor sets up what stays, and
 * `setGame` swaps the turn: the derived constructor runs it first, and after that the timer
 * nextTurn_, which each turn receives in its Stage. Touches go to the current turn unless its
 * answer is locked.
 */
#include "games/QuizScene.hpp"

#include <array>

#include "app/shared/Buttons.hpp"
#include "engine/render/Pictures.hpp"
#include "games/props/GameBar.hpp"

namespace tovalune::games {
namespace {

constexpr std::array<Color, 5> kBackgroundColors{
    {{195, 215, 226}, {235, 196, 186}, {236, 208, 120}, {255, 196, 140}, {177, 201, 149}}};

constexpr ByEachPlatform<std::string_view> kGameBar{.pad = "gamebar2048.png",
                                                    .phone1136 = "gamebar1136.png",
                                                    .phone1024 = "gamebar1024640.png",
                                                    .phone960 = "gamebar960.png"};

constexpr LayoutPoint kBackPlace{25, 295, {.pad = {16, 112}}};
// Above the turns, which are added at 100.
constexpr int kMenuZ = 900;

}  // namespace

// canvas_ is a reference, so `setCanvas` has to run in this list. No turn is dealt here, since
// `dealTurn` is still pure at this point.
QuizScene::QuizScene(SceneId id, std::string_view music,
                     std::initializer_list<std::string_view> sheets, ColorOrder colorOrder)
    : CommonS(id), music_(music), canvas_(setCanvas()), colorOrder_(colorOrder) {
  for (const std::string_view sheet : sheets) pictures().addSheet(sheet);
  displayBackground();
  displayMainMenu();
}

bool QuizScene::touchBegan(const Touch& touch) {
  if (touch.id != 0) return false;
  if (!turn_->answerLocked()) turn_->press(touch.point);
  return true;
}

void QuizScene::touchEnded(const Touch& touch) {
  // Asked again, since the lock may have changed between press and lift.
  if (!turn_->answerLocked()) turn_->tap(touch.point);
}

void QuizScene::setGame() {
  turn_.remove();
  correctStamp_.remove();
  // Raised before the colour and the deal, which both count from 1.
  ++turnCounter_;
  resetCanvasColor();
  turn_.replace(dealTurn(turnCounter_));
  // Only now, so that the sheets which both turns use aren't loaded again.
  pictures().purgeUnusedTextures();
}

// It is all of one colour, so one stretched pixel will do.
RenderTarget& QuizScene::setCanvas() {
  const auto [width, height] = kDesignArea.get().size();
  auto& canvas = add<RenderTarget>({.anchor = {0, 0}}, 1, 1);
  canvas.setScale({width, height});
  canvas.setFilter(Filter::nearest);
  return canvas;
}

void QuizScene::resetCanvasColor() {
  // Turn 1 takes step 0, and turn 6 comes back to it. On turn 2, forwards gives the second colour
  // of the table and backwards the fourth.
  const std::size_t step = (turnCounter_ - 1) % kBackgroundColors.size();
  canvas_.clear(colorOrder_ == ColorOrder::forwards ? kBackgroundColors[step]
                                                    : kBackgroundColors.rbegin()[step]);
}

void QuizScene::displayBackground() {
  add<Sprite>({.z = 1, .position = onGameBar()}, kGameBar.get());
}

void QuizScene::displayMainMenu() {
  addRoundButton(addSceneMenu(kMenuZ), kBackButton, kBackPlace, moveToHome);
}

void QuizScene::moveToHome() {
  playButtonSound();
  leaveFor(SceneGameSelect);
}

}  // namespace tovalune::games

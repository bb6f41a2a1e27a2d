/*
 * Sends the player home, but on certain presses asks for a review first. moveToHome counts the
 * presses and either opens the popup or leaves; both answers close it through reviewlater. While
 * it is open the scene's menu is off.
 */
#include "app/shared/ReviewPrompt.hpp"

#include <algorithm>
#include <array>

#include "app/GameStatus.hpp"
#include "app/Sound.hpp"
#include "app/host/Host.hpp"
#include "app/shared/Buttons.hpp"
#include "engine/render/Pictures.hpp"

namespace tovalune {
namespace {

constexpr std::array kPromptingPresses{2, 9, 19};

constexpr ButtonFaces kNowButton{"btnnow.png", "btnnowdown.png"};
constexpr ButtonFaces kLaterButton{"btnlater.png", "btnlaterdown.png"};

// Dims the scene, and takes the touches that would reach it.
class Overlay final : public Sprite {
 public:
  Overlay() : Sprite("bgtransblack.png", kDesignArea.get()) {}

  bool touchBegan(const Touch& /*touch*/) override { return true; }
};

}  // namespace

void ReviewPrompt::moveToHome() {
  playButtonSound();
  GameStatus& status = GameStatus::sharedInstance();
  if (!status.isReview.get()) {
    ++status.reviewCounter;
    // The second press opens the popup and stays in the scene; the third goes home. Once isReview
    // is set, presses are no longer counted.
    if (std::ranges::count(kPromptingPresses, status.reviewCounter) > 0) return showReviewPopup();
  }
  CommonS::leaveFor(SceneMenu);
}

void ReviewPrompt::showReviewPopup() {
  // The overlay takes touches, but the scene's own buttons are switched off separately.
  // reviewlater must switch them on again.
  scene_.sceneMenu().setEnabled(false);
  Node& overlay = popup_.replace(scene_.add<Overlay>({.z = z_, .anchor = {0, 0}}));
  Node& panel = overlay.add<Sprite>({.position = kScreenCentre.get(), .scale = 0.5f}, "review.png");
  Menu& menu = panel.add<Menu>({});
  addButton(menu, kNowButton, {.position = layoutVector(120, 65)}, [this] { reviewnow(); });
  addButton(menu, kLaterButton, {.position = layoutVector(300, 65)}, [this] { reviewlater(); });
}

void ReviewPrompt::reviewnow() {
  // Closes the popup first, so the scene is usable again when the host takes over.
  reviewlater();
  GameStatus::sharedInstance().isReview.set(true);
  host().sendReview();
}

void ReviewPrompt::reviewlater() {
  popup_.remove();
  // Only after the removal can the popup's pictures count as unused.
  pictures().purgeUnusedTextures();
  scene_.sceneMenu().setEnabled(true);
}

}  // namespace tovalune

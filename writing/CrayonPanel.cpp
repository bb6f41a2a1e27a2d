/*
 * Shows a case of crayons, stores the one picked and slides the whole panel in or out. Crayons are
 * numbered from 1 while their sprites are indexed from 0, and the chosen one sticks out to the
 * left. A tap goes from `pick` to `changeCrayon`, which stores the number, tells the owner and
 * restarts the timer that closes the panel.
 */
#include "writing/CrayonPanel.hpp"

#include "app/GameStatus.hpp"
#include "app/Layout.hpp"
#include "app/Sound.hpp"

namespace tovalune::writing {
namespace {

constexpr int kYellow = 3;

constexpr Offsets kPanelOffsets{{64, 128}, {176, 0}, {64, 0}};
constexpr LayoutPoint kCasePlace{568, 196, kPanelOffsets};
constexpr LayoutPoint kTopCrayonPlace{575, 292, kPanelOffsets};
constexpr Vec2 kCrayonStep = layoutVector(0, -32);
constexpr Vec2 kStickOut = layoutVector(-20, 0);
constexpr Vec2 kSlideIn = layoutVector(-175, 0);

constexpr float kSlideSeconds = 0.5f;
constexpr float kSwapSeconds = 0.2f;
constexpr float kCloseAfter = 1.0f;

}  // namespace

int chosenCrayon() {
  const int stored = GameStatus::sharedInstance().colorSetting.get();
  return stored >= 1 && stored <= kCrayonCount ? stored : kYellow;
}

CrayonPanel::CrayonPanel(std::function<void()> onPick) : onPick_(std::move(onPick)) {
  add<Sprite>({.position = kCasePlace.get()}, "case.png");
  for (int i = 0; i < kCrayonCount; ++i) {
    const Vec2 position = kTopCrayonPlace.get() + kCrayonStep * i;
    crayons_[i] = &add<Sprite>({.position = position}, kCrayons[i].picture);
  }
  Sprite& chosen = crayonSprite(chosenCrayon());
  chosen.setPosition(chosen.position() + kStickOut);
}

void CrayonPanel::moveCrayonLayer() {
  playButtonSound();
  // The timer calls this same toggle, so one left pending after a close by hand would open the
  // panel again.
  moveCrayonLayer2_.cancel();
  crayonPanelOpen_ = !crayonPanelOpen_;
  run(moveBy(kSlideSeconds, crayonPanelOpen_ ? kSlideIn : -kSlideIn));
}

void CrayonPanel::pick(Vec2 point) {
  for (int number = 1; number <= kCrayonCount; ++number) {
    if (number != chosenCrayon() && crayonSprite(number).contains(point)) {
      return changeCrayon(number);
    }
  }
}

void CrayonPanel::changeCrayon(int number) {
  playEffect("selectcolor.mp3");
  // Must come before the new number is stored, as `chosenCrayon` would then name the new crayon
  // and the old one would stay out.
  crayonSprite(chosenCrayon()).run(moveBy(kSwapSeconds, -kStickOut));
  crayonSprite(number).run(moveBy(kSwapSeconds, kStickOut));
  GameStatus::sharedInstance().colorSetting.set(number);
  onPick_();
  moveCrayonLayer2_.restart(kCloseAfter);
}

}  // namespace tovalune::writing

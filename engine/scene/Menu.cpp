/*
 * A touch is claimed by the first child button that would fire, follows that button as it moves,
 * and may fire it when lifted. `tracking_` is kept apart from `held_`, so other touches are
 * refused until the release even if the held button is gone.
 */
#include "engine/scene/Menu.hpp"

#include "engine/render/Pictures.hpp"

namespace tovalune {

Button::Button(std::string_view normal, std::string_view pressed, std::function<void()> onTap)
    : Sprite(normal),
      faces_{{{picture(), name()}, {pictures().find(pressed), std::string(pressed)}}},
      onTap_(std::move(onTap)) {}

bool Menu::touchBegan(const Touch& touch) {
  if (tracking_) return false;
  for (const auto& child : children()) {
    auto* button = dynamic_cast<Button*>(child.get());
    if (button == nullptr || !wouldFire(*button, touch.point)) continue;
    button->setHeld(true);
    held_ = NodeRef(*button);
    tracking_ = true;
    break;
  }
  return tracking_;
}

void Menu::touchMoved(const Touch& touch) {
  if (held_) held_->setHeld(wouldFire(*held_, touch.point));
}

void Menu::touchEnded(const Touch& touch) {
  Button* button = release();
  if (button == nullptr || !wouldFire(*button, touch.point)) return;
  button->willFire();
  // A copy, since the callback may destroy the button.
  const std::function<void()> onTap = button->onTap_;
  // Comes last, as the menu itself may be gone afterwards.
  onTap();
}

void Menu::touchCancelled(const Touch& /*touch*/) { release(); }

// Asked anew at each stage, so a button disabled or hidden during the touch doesn't fire.
bool Menu::wouldFire(const Button& button, Vec2 point) const {
  return enabled_ && button.isEnabled() && button.isVisible() && button.contains(point);
}

Button* Menu::release() {
  tracking_ = false;
  Button* button = std::exchange(held_, {}).get();
  if (button != nullptr) button->setHeld(false);
  return button;
}

}  // namespace tovalune

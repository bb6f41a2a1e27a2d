/*
 * Pairs the pictures of a button and adds buttons to a menu. addRoundButton turns a layout place
 * into a placement at the shared scale and passes it to addButton, which does the adding. Both
 * return the new button, so that a caller can run a motion on it, as MenuS does.
 */
#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "app/Layout.hpp"
#include "engine/scene/Menu.hpp"

namespace tovalune {

// Views, not copies: the names must outlive their use, as the literals below do.
struct ButtonFaces {
  std::string_view normal;
  std::string_view pressed;
};

inline constexpr ButtonFaces kHomeButton{"btnhome.png", "btnhomedown.png"};
inline constexpr ButtonFaces kBackButton{"btnback.png", "btnbackdown.png"};
inline constexpr ButtonFaces kResetButton{"btnreset.png", "btnresetdown.png"};
inline constexpr ButtonFaces kCrayonButton{"btncrayon.png", "btncrayondown.png"};
inline constexpr ButtonFaces kSoundButton{"btnsound.png", "btnsounddown.png"};

inline constexpr ByPlatform<float> kRoundButtonScale{.pad = 0.5f, .phone = 0.4f};

inline Button& addButton(Menu& menu, const ButtonFaces& faces, const Placement& placement,
                         std::function<void()> onTap) {
  return menu.add<Button>(placement, faces.normal, faces.pressed, std::move(onTap));
}

/// One of the round buttons at the edges of a scene, at the size that they all have.
inline Button& addRoundButton(Menu& menu, const ButtonFaces& faces, const LayoutPoint& place,
                              std::function<void()> onTap) {
  // The handler is moved along, since it is taken by value at each step.
  return addButton(menu, faces, {.position = place.get(), .scale = kRoundButtonScale.get()},
                   std::move(onTap));
}

}  // namespace tovalune

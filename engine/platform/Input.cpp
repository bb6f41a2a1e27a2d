/*
 * Takes events from SDL's queue and translates them one by one. Fingers and mouse meet in `touch`,
 * which takes positions as shares of the window and gives pixels. `down_` holds the pointers that
 * are pressed, and a pointer's place there is its touch id. Moves and releases count only for a
 * pointer whose press was seen.
 */
#include "engine/platform/Input.hpp"

#include <SDL_events.h>

#include <algorithm>

#include "engine/platform/Window.hpp"

namespace tovalune {

using Kind = InputEvent::Kind;

std::optional<InputEvent> Input::poll() {
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
    // Events that translate to nothing are dropped, and the loop goes on to the next.
    if (const std::optional<InputEvent> ours = translate(event)) return ours;
  }
  return std::nullopt;
}

// A signal to quit may reach another thread, and then doesn't wake this one.
void Input::wait() {
  constexpr int kLongestSleepMs = 250;
  SDL_WaitEventTimeout(nullptr, kLongestSleepMs);
}

std::optional<InputEvent> Input::translate(const SDL_Event& event) {
  const auto finger = [&](Kind kind) -> std::optional<InputEvent> {
    // SDL can also report the mouse as a finger; the mouse events already cover it.
    if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return std::nullopt;
    return touch(kind, {event.tfinger.touchId, event.tfinger.fingerId},
                 {event.tfinger.x, event.tfinger.y});
  };
  const auto button = [&](Kind kind) -> std::optional<InputEvent> {
    if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
    return mouse(kind, event.button.which, event.button.x, event.button.y);
  };

  switch (event.type) {
    case SDL_FINGERDOWN: return finger(Kind::down);
    case SDL_FINGERMOTION: return finger(Kind::move);
    case SDL_FINGERUP: return finger(Kind::up);
    case SDL_MOUSEBUTTONDOWN: return button(Kind::down);
    case SDL_MOUSEMOTION:
      // Without the button held, the mouse has no slot, and `touch` drops the move.
      return mouse(Kind::move, event.motion.which, event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONUP: return button(Kind::up);
    case SDL_WINDOWEVENT: return translateWindow(event.window.event);
    case SDL_QUIT: return InputEvent{Kind::quit};
    default: return std::nullopt;
  }
}

std::optional<InputEvent> Input::translateWindow(int what) {
  switch (what) {
    // Forgets all touches, so a release that comes later gives no event, and ids start at 0 again.
    case SDL_WINDOWEVENT_FOCUS_LOST: down_ = {}; return InputEvent{Kind::focusLost};
    case SDL_WINDOWEVENT_MINIMIZED: down_ = {}; return InputEvent{Kind::background};
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_FOCUS_GAINED: return InputEvent{Kind::foreground};
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_SIZE_CHANGED: return InputEvent{Kind::exposed};
    default: return std::nullopt;
  }
}

std::optional<InputEvent> Input::mouse(Kind kind, std::uint32_t which, int x, int y) {
  // SDL repeats the first finger as a mouse.
  if (which == SDL_TOUCH_MOUSEID) return std::nullopt;
  const Size size = window_.sizeForMouse();
  // At 200 of 400 units the share is 0.5, which `touch` turns into pixel 400 where 800 are drawn.
  return touch(kind, {SDL_MOUSE_TOUCHID, 0}, {x / size.width, y / size.height});
}

std::optional<InputEvent> Input::touch(Kind kind, Pointer pointer, Vec2 shareOfWindow) {
  auto* slot = std::find(down_.begin(), down_.end(), pointer);
  if (slot == down_.end() && kind == Kind::down) {
    // The lowest free id: with 0, 1 and 2 down, lifting 1 lets the next touch be 1.
    slot = std::find(down_.begin(), down_.end(), std::nullopt);
  }
  // An eleventh finger finds no slot, so its moves and release are dropped too.
  if (slot == down_.end()) return std::nullopt;
  *slot = kind == Kind::up ? std::nullopt : std::optional(pointer);

  const Size size = window_.pixels().size();
  return InputEvent{kind,
                    static_cast<int>(slot - down_.begin()),
                    {shareOfWindow.x * size.width, shareOfWindow.y * size.height}};
}

}  // namespace tovalune

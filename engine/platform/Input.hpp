#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/Geometry.hpp"

union SDL_Event;

namespace tovalune {

class Window;

struct InputEvent {
  /// `exposed`: what the window shows has been lost, or its size has changed.
  enum class Kind { down, move, up, focusLost, background, foreground, exposed, quit };

  Kind kind;
  int touchId = 0;
  Vec2 pixel;  ///< from the window's top left corner
};

/// Turns the system's events into ours. Fingers and the left mouse button are all touches, and each
/// new touch takes the lowest id that is free.
class Input {
 public:
  explicit Input(const Window& window) : window_(window) {}

  /// The next event, if one is waiting.
  std::optional<InputEvent> poll();

  /// Sleeps until the system has something to tell, or a moment has passed.
  void wait();

 private:
  struct Pointer {
    std::int64_t device;
    std::int64_t finger;

    friend bool operator==(Pointer, Pointer) = default;
  };

  std::optional<InputEvent> translate(const SDL_Event& event);
  std::optional<InputEvent> translateWindow(int what);
  std::optional<InputEvent> mouse(InputEvent::Kind kind, std::uint32_t which, int x, int y);
  std::optional<InputEvent> touch(InputEvent::Kind kind, Pointer pointer, Vec2 shareOfWindow);

  const Window& window_;
  std::array<std::optional<Pointer>, 10> down_;
};

}  // namespace tovalune

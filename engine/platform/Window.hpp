#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>

#include "engine/Geometry.hpp"

struct SDL_Window;

namespace tovalune {

/// What an app asks of its window. The numbers are bits per pixel.
struct WindowStyle {
  std::string title;
  int redBits = 8;
  int greenBits = 8;
  int blueBits = 8;
  int alphaBits = 8;
  int depthBits = 0;
  int stencilBits = 0;
};

/// A resizable window with a current OpenGL ES 2 context.
class Window {
  struct Key {};

 public:
  /// Logs one line and gives nothing if there is no display or no context to be had.
  [[nodiscard]] static std::unique_ptr<Window> open(const WindowStyle& style, int width,
                                                    int height);

  explicit Window(Key /*onlyOpenHasIt*/) {}
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  /// All of the window, in the pixels that are drawn.
  PixelRect pixels() const;

  /// The window's size in the units of mouse positions, which on a dense display aren't pixels.
  Size sizeForMouse() const;

  /// Seconds from one refresh of the display to the next.
  double refreshPeriod() const;

  /// Whether what was drawn in the window stays there from one present to the next, so that only
  /// what changed need be drawn again before the next.
  bool keepsItsPixels() const { return static_cast<bool>(copyBlock_); }

  /// Shows what was drawn: the blocks, rows from the bottom, where the window keeps its pixels, and
  /// otherwise all of it.
  void present(std::span<const PixelRect> blocks = {});

 private:
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  std::function<void(PixelRect block)> copyBlock_;  // to the screen, where there is a way
};

}  // namespace tovalune

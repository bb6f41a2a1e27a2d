#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/render/Framebuffer.hpp"

namespace tovalune {

/// Brings frames to the window, and draws each again only where it differs from the one before.
///
/// The frame is kept in a framebuffer of the window's size and copied whole to the window, since
/// what a window holds once it has been presented is not to be relied on. A software renderer
/// rounds a little differently in a window than in a framebuffer, so every frame, the whole ones
/// too, is drawn in a framebuffer.
class Presenter {
 public:
  using Pass = std::function<void(const Surface& screen)>;

  /// Keeps what `pass` draws into the screen, a pass that begins with a clear, and draws what
  /// has changed since the last time. Then copies the frame to the window, unless nothing has
  /// changed: false then, and the window need not be presented.
  bool update(Renderer& renderer, PixelRect window, const Surface& screen, const Pass& pass);

  /// The next update draws everything: after the window was covered, for instance.
  void drawAllAgain() { all_ = true; }

  /// The frame as the last update left it, the window's bottom row first.
  Image read(Renderer& renderer) const;

  /// The frame as drawing all of it gives, apart from what is kept, the bottom row first.
  Image wholeFrame(Renderer& renderer, PixelRect window, const Surface& screen, const Pass& pass);

 private:
  static Framebuffer& fit(std::optional<Framebuffer>& framebuffer, PixelRect window);
  static Surface drawingInto(const Framebuffer& framebuffer, const Surface& screen);
  void copyToWindow(Renderer& renderer, PixelRect window) const;

  std::optional<Framebuffer> kept_;
  std::optional<Framebuffer> scratch_;  // for whole frames, made when first asked for
  Surface keptScreen_;
  std::vector<DrawItem> before_;
  std::vector<DrawItem> now_;
  bool all_ = true;
};

}  // namespace tovalune

#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Framebuffer.hpp"

namespace tovalune {

/// Brings frames to the window, and draws each again only where it differs from the one before.
///
/// The frame is kept in a framebuffer of the window's size and copied to the window: whole, since
/// what a window holds once it has been presented is not to be relied on, unless the window
/// keeps its pixels, and then only where it changed. A software renderer
/// rounds a little differently in a window than in a framebuffer, so every frame, the whole ones
/// too, is drawn in a framebuffer.
class Presenter {
 public:
  using Pass = std::function<void(const Surface& screen)>;

  /// Keeps what `pass` draws into the screen, a pass that begins with a clear, and draws what
  /// has changed since the last time. Then copies the frame to the window, unless nothing has
  /// changed: false then, and the window need not be presented. Where the window keeps what was
  /// copied to it, from one present to the next, only what changed is copied.
  bool update(Renderer& renderer, PixelRect window, const Surface& screen, const Pass& pass,
              bool windowKeepsPixels = false);

  /// The blocks of the window that the last update copied to, rows from the bottom.
  std::span<const PixelRect> copied() const { return copied_; }

  /// The next update draws everything: after the window was covered, for instance.
  void drawAllAgain() { all_ = true; }

  /// The frame as the last update left it, the window's bottom row first.
  Image read(Renderer& renderer) const;

  /// The frame as drawing all of it gives, apart from what is kept, the bottom row first.
  Image wholeFrame(Renderer& renderer, PixelRect window, const Surface& screen, const Pass& pass);

 private:
  static Framebuffer& fit(std::optional<Framebuffer>& framebuffer, PixelRect window);
  static Surface drawingInto(const Framebuffer& framebuffer, const Surface& screen);
  void copyToWindow(Renderer& renderer, PixelRect window);

  std::optional<Framebuffer> kept_;
  std::optional<Framebuffer> scratch_;  // for whole frames, made when first asked for
  Surface keptScreen_;
  std::vector<DrawItem> before_;
  std::vector<DrawItem> now_;
  std::vector<DrawItem> copy_;  // the kept frame, drawn over the window
  std::vector<PixelRect> copied_;
  bool all_ = true;
};

}  // namespace tovalune

#include "engine/render/Presenter.hpp"

#include <utility>

namespace tovalune {

bool Presenter::update(Renderer& renderer, PixelRect window, const Surface& screen,
                       const Pass& pass, bool windowKeepsPixels) {
  if (!kept_ || kept_->picture().area != window) all_ = true;
  if (screen.viewport != keptScreen_.viewport || screen.size != keptScreen_.size) all_ = true;
  const Framebuffer& kept = fit(kept_, window);
  keptScreen_ = screen;

  now_.clear();
  Surface recording = screen;
  recording.record = &now_;
  pass(recording);

  Damage damage = damageBetween(before_, now_, window);
  if (std::exchange(all_, false)) damage.addAll();
  copied_.clear();
  if (!damage.empty()) {
    renderer.begin(drawingInto(kept, screen));
    for (const PixelRect& block : damage.blocks()) renderer.redraw(now_, block);
    renderer.end();
    // What the window kept is the frame before, which differs from this one only in the damage.
    if (windowKeepsPixels) {
      copied_.assign(damage.blocks().begin(), damage.blocks().end());
    } else {
      copied_.push_back(window);
    }
    copyToWindow(renderer, window);
  }
  // The textures are borrowed no longer than this, and only their content is compared later.
  std::swap(before_, now_);
  return !damage.empty();
}

Image Presenter::read(Renderer& renderer) const {
  renderer.begin(drawingInto(*kept_, keptScreen_));
  Image image = renderer.read(kept_->picture().area);
  renderer.end();
  return image;
}

Image Presenter::wholeFrame(Renderer& renderer, PixelRect window, const Surface& screen,
                            const Pass& pass) {
  pass(drawingInto(fit(scratch_, window), screen));
  // From the framebuffer that the pass ended in, and without a pass of its own, which would count
  // its draw calls anew.
  return renderer.read(window);
}

Framebuffer& Presenter::fit(std::optional<Framebuffer>& framebuffer, PixelRect window) {
  if (!framebuffer || framebuffer->picture().area != window) {
    framebuffer.emplace(window.width, window.height);
  }
  return *framebuffer;
}

// The screen's viewport, and rows from the bottom as in the window.
Surface Presenter::drawingInto(const Framebuffer& framebuffer, const Surface& screen) {
  Surface into = framebuffer.surface();
  into.viewport = screen.viewport;
  into.size = screen.size;
  into.likeWindow = true;
  return into;
}

// The same quad in every block, so that each pixel is as copying the whole would have left it.
void Presenter::copyToWindow(Renderer& renderer, PixelRect window) {
  const auto [width, height] = window.size();
  const Surface intoWindow{.viewport = window, .size = window.size()};
  Surface recording = intoWindow;
  copy_.clear();
  recording.record = &copy_;
  renderer.begin(recording);
  // Both keep the bottom row first, where a texture is drawn with its top row first.
  renderer.draw(kept_->picture(), Corners{{{0, height}, {width, height}, {0, 0}, {width, 0}}},
                {.blend = Blend::replace, .filter = Filter::nearest});
  renderer.end();
  renderer.begin(intoWindow);
  for (const PixelRect& block : copied_) renderer.redraw(copy_, block);
  renderer.end();
}

}  // namespace tovalune

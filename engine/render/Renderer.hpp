#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/Color.hpp"
#include "engine/Geometry.hpp"
#include "engine/render/Damage.hpp"
#include "engine/render/Texture.hpp"

namespace tovalune {

enum class Filter { linear, nearest };

enum class Blend {
  replace,   ///< one, zero
  over,      ///< one, one minus source alpha
  add,       ///< one, one
  saturate,  ///< source alpha saturate, one: colour is added only where the target is still clear
};

/// How a picture is laid onto what is there. The tint multiplies it, and is premultiplied itself.
struct Ink {
  Color tint = kWhite;
  Blend blend = Blend::over;
  Filter filter = Filter::linear;
};

/// Somewhere to draw: the units from (0, 0) to `size`, y up, fill the viewport.
struct Surface {
  unsigned framebuffer = 0;  ///< 0 is the window
  PixelRect viewport;        ///< as GL counts: the window's rows run from the bottom
  Size size;
  Texture* texture = nullptr;  ///< what the framebuffer draws into, if it isn't the window
  bool likeWindow = false;     ///< its rows run from the bottom too, as a window's do
  /// If given, the pass is kept there instead of being drawn.
  std::vector<DrawItem>* record = nullptr;
};

/// Draws textured quads. Those that follow one another with the same texture, blend and filter go
/// out in one call.
class Renderer {
 public:
  Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;
  ~Renderer();

  /// A pass runs from `begin` to `end`. Passes don't nest, and the textures drawn must outlive it.
  void begin(const Surface& surface);
  void end();

  /// Fills the whole framebuffer, also outside the viewport.
  void clear(Color premultiplied);

  /// The picture, one unit to a pixel with its bottom left corner at the origin, then mapped.
  void draw(const Picture& picture, const Transform& toSurface, const Ink& ink = {});
  void draw(const Picture& picture, const Corners& corners, const Ink& ink = {});

  /// Draws again, within the block, those items of a recorded pass that reach into it.
  void redraw(std::span<const DrawItem> items, PixelRect block);

  /// The bytes of a block of the framebuffer, in the order of its rows. Waits for the drawing.
  Image read(PixelRect block);

  /// Draw calls since the pass began.
  int drawCalls() const { return drawCalls_; }

 private:
  struct Vertex {
    Vec2 position;
    Vec2 texel;
    Color tint;
  };

  Sampling samplingFor(const Transform& toSurface) const;
  void queue(const Picture& picture, const Corners& corners, const Ink& ink, Sampling needed);
  void add(const Corners& corners, const Corners& texels, Color tint);
  void fill(Color premultiplied);
  PixelRect boxOf(const Corners& corners) const;
  std::size_t waiting() const;
  void flush();

  unsigned program_ = 0;
  int projectionUniform_ = 0;
  float pixelsPerUnit_ = 1;
  Surface surface_;
  std::size_t batchStart_ = 0;  // while recording, the first item of the batch under way
  std::vector<Vertex> vertices_;
  Texture* texture_ = nullptr;
  Blend blend_ = Blend::over;
  Filter filter_ = Filter::linear;
  Sampling sampling_ = Sampling::nearest;  // the dearest that any of the waiting quads needs
  int drawCalls_ = 0;
};

/// The running engine's renderer.
Renderer& renderer();

}  // namespace tovalune

#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/Color.hpp"
#include "engine/Geometry.hpp"
#include "engine/render/Texture.hpp"

namespace tovalune {

enum class Blend;
/// Where a picture's corners go: bottom left, bottom right, top left, top right.
using Corners = std::array<Vec2, 4>;

/// One quad of a pass as it was drawn, or a clear: enough to draw it again, and to tell whether it
/// would come out the same.
struct DrawItem {
  Texture* texture = nullptr;  ///< borrowed until the pass is drawn; none for a clear
  std::uint64_t content = 0;   ///< the texture's, as it was drawn
  Corners corners;             ///< in the units of the pass
  Corners texels;
  Color tint;  ///< for a clear, the colour
  Blend blend{};
  Sampling sampling = Sampling::nearest;
  bool clears = false;
  PixelRect box;  ///< every pixel that it may touch, as GL counts them: rows from the bottom

  /// Whether the two lay the same pixels in the same places. Compares no pointers, since the
  /// texture of an earlier frame may be gone.
  friend bool sameLook(const DrawItem& a, const DrawItem& b);
};

/// Disjoint blocks of pixels, as GL counts them, that are to be drawn again. Nearby blocks are
/// joined, so there are only ever a few.
class Damage {
 public:
  static constexpr int kMostBlocks = 8;

  /// Within the whole of a framebuffer.
  explicit Damage(PixelRect all) : all_(all) {}

  void add(PixelRect block);
  void addAll() { add(all_); }

  bool empty() const { return blocks_.empty(); }
  std::span<const PixelRect> blocks() const { return blocks_; }
  int pixels() const;

 private:
  PixelRect all_;
  std::vector<PixelRect> blocks_;
};

/// Where two passes, each begun with a clear, differ. A pixel is left out only if the same items
/// cover it in both, in the same order: so it is at least every box of an item that came, went,
/// changed, or changed places with another.
Damage damageBetween(std::span<const DrawItem> before, std::span<const DrawItem> now,
                     PixelRect all);

}  // namespace tovalune

#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/Geometry.hpp"
#include "engine/io/Image.hpp"

namespace tovalune {

/// How a texture is read, from the cheapest to the dearest. Mipmaps are for a picture shown at less
/// than half its size, where plain filtering would skip pixels and leave edges ragged.
enum class Sampling { nearest, linear, mipmaps };

/// Premultiplied pixels on the graphics side. The first row is the top one.
class Texture {
 public:
  static constexpr int kLargestSide = 2048;

  /// Whether a picture's mipmaps are made with it, where they come out as the graphics driver's
  /// would, or only by the driver, once they are wanted. Early ones suit a picture from a file, and
  /// not one that is made anew in every frame.
  enum class EarlyMipmaps { never, whereExact };

  /// Takes the bytes as they are: premultiplying is the caller's business.
  explicit Texture(const Image& premultiplied, EarlyMipmaps early = EarlyMipmaps::never);
  /// A texture to be drawn into. What it holds at first is undefined.
  Texture(int width, int height);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  PixelRect area() const { return area_; }
  unsigned id() const { return id_; }

  /// Whether nothing shows through it, so that it can be drawn without blending. Whoever draws into
  /// a texture has to say.
  bool isOpaque() const { return opaque_; }
  void setOpaque(bool opaque) { opaque_ = opaque; }

  /// Makes this the texture that is drawn with.
  void bind(Sampling sampling);

  /// A number that changes whenever what the texture holds may have changed. No two textures ever
  /// share one, so it tells whether a picture still looks as it did.
  std::uint64_t content() const { return content_; }
  void contentChanged() { content_ = ++lastContent_; }

  static int liveCount() { return liveCount_; }

 private:
  enum class Mipmaps { notYet, made, never };

  Texture(PixelRect area, const Color* pixels, Mipmaps mipmaps);
  bool makeMipmaps();

  static inline int liveCount_ = 0;
  static inline std::uint64_t lastContent_ = 0;

  unsigned id_ = 0;
  PixelRect area_;
  Mipmaps mipmaps_;
  bool opaque_ = false;
  std::optional<Sampling> sampling_;
  std::uint64_t content_ = ++lastContent_;
};

/// A part of a texture. Without a texture it shows nothing and has no size.
struct Picture {
  std::shared_ptr<Texture> texture;
  PixelRect area;

  /// All of the texture, if there is one.
  static Picture of(std::shared_ptr<Texture> texture);
  /// A new texture of the bytes as they are.
  static Picture of(const Image& premultiplied);

  /// The given part of this picture, counted from its top left corner.
  Picture cut(PixelRect part) const;

  explicit operator bool() const { return texture != nullptr; }
};

}  // namespace tovalune

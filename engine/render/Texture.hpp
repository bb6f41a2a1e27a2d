#pragma once

#include <memory>

#include "engine/Geometry.hpp"
#include "engine/io/Image.hpp"

namespace tovalune {

enum class Filter { linear, nearest };

/// Premultiplied pixels on the graphics side. The first row is the top one.
class Texture {
 public:
  static constexpr int kLargestSide = 2048;

  /// Takes the bytes as they are: premultiplying is the caller's business.
  explicit Texture(const Image& premultiplied);
  /// A texture to be drawn into. What it holds at first is undefined.
  Texture(int width, int height);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  /// Gives the texture another size and content.
  void replace(const Image& premultiplied);

  PixelRect area() const { return area_; }
  unsigned id() const { return id_; }

  /// Announces that the texture is about to be shown at less than half its size, where plain
  /// filtering would skip pixels and leave edges ragged.
  void prepareToShrink();

  /// Makes this the texture that is drawn with.
  void bind(Filter filter);

  static int liveCount() { return liveCount_; }

 private:
  enum class Mipmaps { notYet, made, never };

  void upload(int width, int height, const Color* pixels);

  static inline int liveCount_ = 0;

  unsigned id_ = 0;
  PixelRect area_;
  Mipmaps mipmaps_ = Mipmaps::notYet;
  int minifyMode_ = 0;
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

#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "engine/Color.hpp"
#include "engine/Geometry.hpp"
#include "engine/io/Bytes.hpp"

namespace tovalune {

/// RGBA pixels in memory, row by row from the top.
class Image {
 public:
  Image() = default;
  Image(int width, int height, Color fill = kTransparent);

  /// The pixels of a PNG file as they are stored: no gamma, no premultiplying. Nothing if the file
  /// is cut off, malformed or absurdly large.
  [[nodiscard]] static std::optional<Image> decodePng(ByteView file);

  /// `quick` suits a child who is waiting, `small` a file that is shipped.
  enum class Packing { quick, small };

  /// A PNG file with an alpha channel. Nothing if the image is empty.
  [[nodiscard]] std::optional<Bytes> encodePng(Packing packing = Packing::quick) const;

  int width() const { return width_; }
  int height() const { return height_; }
  PixelRect area() const { return {0, 0, width_, height_}; }

  /// False for an image from a file without transparency; its pixels are all opaque.
  bool hasAlpha() const { return hasAlpha_; }

  Color& at(int column, int row) { return pixels_[indexOf(column, row)]; }
  const Color& at(int column, int row) const { return pixels_[indexOf(column, row)]; }
  std::span<Color> pixels() { return pixels_; }
  std::span<const Color> pixels() const { return pixels_; }

  void premultiply();
  void unpremultiply();

  friend bool operator==(const Image& a, const Image& b) {
    return a.width_ == b.width_ && a.pixels_ == b.pixels_;
  }

 private:
  /// Nothing unless the file is of the kind that `encodePng` makes, whole and sound.
  static std::optional<Image> decodePlainPng(ByteView file);

  std::size_t indexOf(int column, int row) const {
    return static_cast<std::size_t>(row) * width_ + column;
  }

  int width_ = 0;
  int height_ = 0;
  bool hasAlpha_ = true;
  std::vector<Color> pixels_;
};

}  // namespace tovalune

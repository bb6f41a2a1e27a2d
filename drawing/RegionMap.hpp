#pragma once

#include <span>
#include <vector>

#include "engine/Color.hpp"
#include "engine/io/Image.hpp"
#include "engine/io/PropertyList.hpp"

namespace tovalune::drawing {

/// Line art is a square of this many pixels on every platform type.
inline constexpr int kLineArtSide = 768;

/// The side of the canvas, and so of its map, on the pad and on the phones.
inline constexpr int kPadMapSide = 768;
inline constexpr int kPhoneMapSide = 640;

/// Only this very pixel is a line. Black and the lines' soft edges are open.
inline constexpr Color kLineColor{1, 1, 1, 255};

/// Whether the image has the size and the alpha channel that line art must have.
bool isLineArt(const Image& image);

/// A place in the line art, in pixels from its top left corner, and the label of the area there.
struct Seed {
  int label = 0;
  Vec2 position;
};

/// The seeds of a list, in order, but for those that lack a label or a position:
///
///     objects   an array of dictionaries, each with
///       where   the label
///       pos     "{x,y}"
std::vector<Seed> seedsOf(const PropertyList& list);

/// Says of each canvas pixel whether it is a line, or else to which region it belongs.
class RegionMap {
 public:
  static constexpr int kLine = 0;
  static constexpr int kUnnumbered = 255;

  /// A map without lines. The side is `kPadMapSide` or `kPhoneMapSide`.
  explicit RegionMap(int side);

  /// The lines of the art, with every open pixel unnumbered. An image that is no line art has none.
  RegionMap(int side, const Image& lineArt);

  /// The same, numbered from a seed list.
  RegionMap(int side, const Image& lineArt, const PropertyList& seedList);

  /// Gives each seed's label to the area in which it lies, in order. One off the map is skipped.
  void setFloodRect(std::span<const Seed> seeds);

  /// Gives a new label to the pixel and to all like it that can be reached without a diagonal step.
  void floodfill(int column, int row, int newLabel);

  int side() const { return side_; }
  PixelRect area() const { return {0, 0, side_, side_}; }

  /// Rows count from the top. The pixel must lie on the map.
  int at(int column, int row) const { return cells_[column + row * side_]; }

 private:
  int& cell(int column, int row) { return cells_[column + row * side_]; }

  void getImageDataPad(const Image& lineArt);
  void getImageDataPhone(const Image& lineArt);

  int side_;
  std::vector<int> cells_;
};

}  // namespace tovalune::drawing

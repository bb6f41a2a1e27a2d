#pragma once

#include <string_view>
#include <vector>

#include "assets/builder/core/Files.hpp"
#include "assets/builder/svg/Polyline.hpp"

namespace tovalune::builder {

/// A character's strokes in the order, and each in the direction, in which they are written.
using Strokes = std::vector<Polyline>;

/// The side of the square in which one character is written.
inline constexpr float kStrokeBox = 109;

/// Splits UTF-8 text into its characters.
std::vector<std::string_view> charactersOf(std::string_view text);

/// How kana and digits are written.
class StrokeSet {
 public:
  struct Lettering {
    Strokes strokes;
    float width = kStrokeBox;
  };

  /// `folder` holds one SVG file a character, named after its code point.
  explicit StrokeSet(Path folder) : folder_(std::move(folder)) {}

  Strokes character(std::string_view character) const;

  /// Characters in a row, one box high; a space leaves a character's room empty. The two digits
  /// of a number share one box.
  Lettering lettering(std::string_view text) const;

 private:
  Path folder_;
};

}  // namespace tovalune::builder

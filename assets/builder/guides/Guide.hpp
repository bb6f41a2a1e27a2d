#pragma once

#include <string_view>

#include "assets/builder/svg/StrokeSet.hpp"

namespace tovalune::builder {

/// Where the strokes lie in the pair of pictures that a child writes over. All in the pictures'
/// pixels, from the top left.
struct Guide {
  int width = 0;
  int height = 0;
  float channelWidth = 0;
  float unit = 1;  ///< a unit of the stroke box
  Strokes strokes;
};

/// `kana` is one hiragana or katakana.
Guide kanaGuide(const StrokeSet& strokeSet, std::string_view kana);

/// 0..20. The strokes of the tens come first.
Guide numberGuide(const StrokeSet& strokeSet, int number);

}  // namespace tovalune::builder

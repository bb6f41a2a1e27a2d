#pragma once

#include <vector>

#include "app/Platform.hpp"
#include "assets/builder/svg/StrokeSet.hpp"
#include "writing/rules/Item.hpp"

namespace tovalune::builder {

/// All that there is to write in a script, in order.
std::vector<writing::Item> itemsOf(writing::Script script);

/// The middle lines of the item's guide as its scene shows it: in design units, y upwards.
struct ShownStrokes {
  Strokes strokes;
  float unit = 1;  ///< a unit of the stroke box
};

ShownStrokes shownStrokes(const StrokeSet& strokeSet, writing::Item item, PlatformType type);

}  // namespace tovalune::builder

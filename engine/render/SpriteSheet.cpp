/*
 * Builds a sheet's frame table from a property list, and gives nothing at all if one frame is bad
 * or the sheet is empty.
 */
#include "engine/render/SpriteSheet.hpp"

#include <algorithm>

#include "engine/render/Texture.hpp"

namespace tovalune {

std::optional<SpriteSheet> SpriteSheet::from(const PropertyList& list) {
  SpriteSheet sheet{list["texture"].text()};
  for (const PropertyList& frame : list["frames"].items()) {
    const std::vector<float> box = frame.numbers();
    // NaN fails both comparisons too, so the casts below stay in range.
    const auto fits = [](float pixels) { return 0 <= pixels && pixels <= Texture::kLargestSide; };
    if (box.size() != 4 || !std::ranges::all_of(box, fits)) return std::nullopt;
    sheet.frames[frame.key()] = {static_cast<int>(box[0]), static_cast<int>(box[1]),
                                 static_cast<int>(box[2]), static_cast<int>(box[3])};
  }
  if (sheet.texture.empty() || sheet.frames.empty()) return std::nullopt;
  return sheet;
}

}  // namespace tovalune

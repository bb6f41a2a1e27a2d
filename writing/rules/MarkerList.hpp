#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Platform.hpp"
#include "engine/io/PropertyList.hpp"
#include "writing/rules/Item.hpp"

// A marker list is a dictionary with an array for each item. Each element is one marker:
//
//     <dict><key>sequence</key><string>1</string>
//           <key>position</key><string>{100,150}</string></dict>

namespace tovalune::writing {

/// The phones share their lists, and hiragana and katakana share theirs.
std::string_view markerListFile(Script script, PlatformType type);

/// The key of the item's array in its list.
std::string markerKey(Item item);

/// The box, in design units, of a marker listed at that position.
Rect markerBox(Vec2 listed, Script script, PlatformType type);

/// The boxes of the item's markers, in writing order. Nothing if the item isn't in the list, a
/// position is malformed, or the markers aren't numbered from 1 without gaps or repeats.
[[nodiscard]] std::optional<std::vector<Rect>> readMarkers(const PropertyList& list, Item item,
                                                           PlatformType type);

}  // namespace tovalune::writing

/*
 * Finds an item's array in a marker list and turns the listed positions into boxes in design
 * units. readMarkers looks the array up by markerKey, checks each entry and has markerBox place
 * and size it. The script decides the file, the scale and the origin together, so all three come
 * from one MarkerStyle.
 */
#include "writing/rules/MarkerList.hpp"

#include <fmt/core.h>

#include "app/Layout.hpp"

namespace tovalune::writing {
namespace {

struct MarkerStyle {
  ByPlatform<std::string_view> file;
  ByPlatform<float> scale;
  LayoutPoint origin;  // where a marker listed at (0, 0) stands
};

constexpr Size kMarkerCell{28, 60};

constexpr MarkerStyle kKanaMarkers{
    .file = {.pad = "ganapad.plist", .phone = "ganaphonefull.plist"},
    .scale = {.pad = 2.0f, .phone = 1.5f},
    .origin = {0, 0},
};

constexpr MarkerStyle kNumberMarkers{
    .file = {.pad = "numberpad.plist", .phone = "numberphone.plist"},
    .scale = {.pad = 1.8f, .phone = 1.6f},
    .origin = {0, -20, {{32, 104}, {88, 0}, {32, 0}}},
};

const MarkerStyle& styleOf(Script script) {
  return script == Script::numbers ? kNumberMarkers : kKanaMarkers;
}

// Keys count from 1, so the number 0 has key 1 and 20 has key 21. Katakana follow the 46 hiragana
// in the shared list, so the first of them has key 47.
int listNumber(Item item) {
  if (item.script == Script::numbers) return item.number + 1;
  return item.script == Script::katakana ? kKanaCount + item.number : item.number;
}

}  // namespace

std::string_view markerListFile(Script script, PlatformType type) {
  return styleOf(script).file.on(type);
}

std::string markerKey(Item item) { return fmt::format("character - {}", listNumber(item)); }

Rect markerBox(Vec2 listed, Script script, PlatformType type) {
  const MarkerStyle& style = styleOf(script);
  const float scale = style.scale.on(type);
  return Rect::around(style.origin.on(type) + layoutVector(listed.x, listed.y),
                      {kMarkerCell.width * scale, kMarkerCell.height * scale});
}

std::optional<std::vector<Rect>> readMarkers(const PropertyList& list, Item item,
                                             PlatformType type) {
  const PropertyList& entries = list[markerKey(item)];
  if (!entries.isArray()) return std::nullopt;

  // An empty Rect marks a place not yet filled, which works because a real marker has a size. With
  // as many places as entries, the checks below rule out gaps too: 1, 2, 2 fails as a repeat and
  // 1, 2, 4 as out of range. An empty array gives an empty vector, not nullopt.
  std::vector<Rect> markers(entries.items().size());
  for (const PropertyList& entry : entries.items()) {
    const int sequence = entry["sequence"].integer();
    const std::optional<Vec2> position = entry["position"].point();
    if (!position || sequence < 1 || sequence > std::ssize(markers)) return std::nullopt;
    Rect& marker = markers[sequence - 1];
    if (marker != Rect{}) return std::nullopt;
    marker = markerBox(*position, item.script, type);
  }
  return markers;
}

}  // namespace tovalune::writing

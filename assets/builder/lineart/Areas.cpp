#include "assets/builder/lineart/Areas.hpp"

#include <algorithm>
#include <array>
#include <map>

#include "assets/builder/core/Fail.hpp"

namespace tovalune::builder {

namespace {

using drawing::RegionMap;

/// An area is a sliver unless a square of this many pixels a side fits into it.
constexpr int kLeastRoom = 6;

/// The largest square of open pixels in an area.
struct Room {
  int side = 0;
  int column = 0;  ///< Of its centre.
  int row = 0;
};

/// Numbers the areas, with labels beyond those that have a meaning, and finds the room in each.
std::map<int, Room> survey(RegionMap& map) {
  std::map<int, Room> rooms;
  int nextLabel = RegionMap::kUnnumbered + 1;
  // The side of the largest square that ends at each pixel of a row, after one for the margin.
  std::vector<int> above(map.side() + 1);
  std::vector<int> sides(map.side() + 1);
  for (int y = 0; y < map.side(); ++y, std::swap(above, sides)) {
    for (int x = 0; x < map.side(); ++x) {
      sides[x + 1] = 0;
      if (map.at(x, y) == RegionMap::kLine) continue;
      if (map.at(x, y) == RegionMap::kUnnumbered) map.floodfill(x, y, nextLabel++);
      const int side = sides[x + 1] = 1 + std::min({sides[x], above[x], above[x + 1]});
      Room& room = rooms[map.at(x, y)];
      if (side > room.side) room = {side, x - side / 2, y - side / 2};
    }
  }
  return rooms;
}

/// A position that falls on the room's centre on the phones' map and on an open pixel on the pad's.
/// One cell of the first overlaps four pixels of the second, and at least one of those is open.
Vec2 seedPosition(const Room& room, const RegionMap& pad) {
  constexpr float kCell = float{drawing::kPadMapSide} / drawing::kPhoneMapSide;
  constexpr std::array kNearEdges{0.1f, kCell - 0.1f};
  for (const float down : kNearEdges) {
    for (const float across : kNearEdges) {
      const Vec2 position{room.column * kCell + across, room.row * kCell + down};
      if (pad.at(static_cast<int>(position.x), static_cast<int>(position.y)) != RegionMap::kLine) {
        return position;
      }
    }
  }
  fail("no seed fits the area at {}, {}", room.column, room.row);
}

}  // namespace

void inkSlivers(Image& lineArt) {
  RegionMap map(drawing::kPadMapSide, lineArt);
  const std::map<int, Room> rooms = survey(map);
  for (int y = 0; y < map.side(); ++y) {
    for (int x = 0; x < map.side(); ++x) {
      const int label = map.at(x, y);
      if (label != RegionMap::kLine && rooms.at(label).side < kLeastRoom) {
        lineArt.at(x, y) = drawing::kLineColor;
      }
    }
  }
}

std::vector<drawing::Seed> findSeeds(const Image& lineArt) {
  RegionMap pad(drawing::kPadMapSide, lineArt);
  RegionMap phone(drawing::kPhoneMapSide, lineArt);
  if (std::ssize(survey(pad)) >= RegionMap::kUnnumbered) fail("more areas than there are labels");

  std::vector<drawing::Seed> seeds;
  for (const auto& [piece, room] : survey(phone)) {
    const Vec2 position = seedPosition(room, pad);
    const int area = pad.at(static_cast<int>(position.x), static_cast<int>(position.y));
    seeds.push_back({area - RegionMap::kUnnumbered, position});
  }
  return seeds;
}

}  // namespace tovalune::builder

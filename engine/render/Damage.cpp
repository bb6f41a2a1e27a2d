#include "engine/render/Damage.hpp"

#include <algorithm>
#include <cstring>
#include <functional>
#include <unordered_map>

namespace tovalune {
namespace {

// Joining two blocks may add this much that needn't be drawn, for one block fewer to draw.
constexpr int kSlack = 64 * 64;

int area(const PixelRect& block) { return block.empty() ? 0 : block.width * block.height; }

bool touches(const PixelRect& a, const PixelRect& b) { return !overlap(a, b).empty(); }

// What joining them would draw that neither needs.
int waste(const PixelRect& a, const PixelRect& b) {
  return area(enclosing(a, b)) - area(a) - area(b);
}

std::size_t hashOf(const DrawItem& item) {
  std::size_t hash = std::hash<std::uint64_t>{}(item.content);
  const auto mix = [&](float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    hash = hash * 1099511628211u ^ bits;
  };
  for (const Vec2 corner : item.corners) {
    mix(corner.x);
    mix(corner.y);
  }
  return hash;
}

// The positions of the longest run of rising numbers, in order.
std::vector<std::size_t> longestRise(const std::vector<std::size_t>& numbers) {
  std::vector<std::size_t> ends;  // ends[k]: where the lowest end of a run of k + 1 lies
  std::vector<std::size_t> before(numbers.size());
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    const auto slot =
        std::ranges::lower_bound(ends, numbers[i], {}, [&](std::size_t at) { return numbers[at]; });
    before[i] = slot == ends.begin() ? numbers.size() : *(slot - 1);
    if (slot == ends.end()) {
      ends.push_back(i);
    } else {
      *slot = i;
    }
  }
  std::vector<std::size_t> run;
  for (std::size_t at = ends.empty() ? numbers.size() : ends.back(); at != numbers.size();
       at = before[at]) {
    run.push_back(at);
  }
  std::ranges::reverse(run);
  return run;
}

}  // namespace

bool sameLook(const DrawItem& a, const DrawItem& b) {
  return a.clears == b.clears && a.content == b.content && a.corners == b.corners &&
         a.texels == b.texels && a.tint == b.tint && a.blend == b.blend && a.sampling == b.sampling;
}

void Damage::add(PixelRect block) {
  block = overlap(block, all_);
  if (block.empty()) return;
  // Blocks never overlap, so that none is drawn twice.
  for (auto joined = blocks_.begin(); joined != blocks_.end();) {
    if (touches(*joined, block) || waste(*joined, block) <= kSlack) {
      block = enclosing(*joined, block);
      blocks_.erase(joined);
      joined = blocks_.begin();
    } else {
      ++joined;
    }
  }
  if (std::ssize(blocks_) < kMostBlocks) return blocks_.push_back(block);
  // Too many: this one goes into the block that it wastes least with.
  const auto nearest = std::ranges::min_element(
      blocks_, {}, [&](const PixelRect& other) { return waste(other, block); });
  const PixelRect both = enclosing(*nearest, block);
  blocks_.erase(nearest);
  add(both);
}

int Damage::pixels() const {
  int sum = 0;
  for (const PixelRect& block : blocks_) sum += area(block);
  return sum;
}

Damage damageBetween(std::span<const DrawItem> before, std::span<const DrawItem> now,
                     PixelRect all) {
  Damage damage(all);
  if (before.empty() || now.empty() || !before.front().clears || !now.front().clears) {
    damage.addAll();
    return damage;
  }
  // Mostly, all but a few in the middle stay as they were.
  std::size_t first = 0;
  while (first < before.size() && first < now.size() && sameLook(before[first], now[first])) {
    ++first;
  }
  std::size_t lastBefore = before.size();
  std::size_t lastNow = now.size();
  while (lastBefore > first && lastNow > first &&
         sameLook(before[lastBefore - 1], now[lastNow - 1])) {
    --lastBefore;
    --lastNow;
  }
  const std::span<const DrawItem> was = before.subspan(first, lastBefore - first);
  const std::span<const DrawItem> is = now.subspan(first, lastNow - first);

  // Pairs of items that look the same, the earliest free one for each. Of those, the ones that
  // keep their order stay; every other item is damage where it was, and where it is.
  std::unordered_multimap<std::size_t, std::size_t> unpaired;
  for (std::size_t i = 0; i < was.size(); ++i) unpaired.emplace(hashOf(was[i]), i);
  std::vector<std::size_t> pairedWith;  // for each item of `is`, one of `was`, or none
  for (const DrawItem& item : is) {
    auto [from, to] = unpaired.equal_range(hashOf(item));
    auto best = unpaired.end();
    for (auto candidate = from; candidate != to; ++candidate) {
      if (sameLook(was[candidate->second], item) &&
          (best == unpaired.end() || candidate->second < best->second)) {
        best = candidate;
      }
    }
    pairedWith.push_back(best == unpaired.end() ? was.size() : best->second);
    if (best != unpaired.end()) unpaired.erase(best);
  }
  std::vector<std::size_t> pairedOrder;  // positions in `is` of the paired ones
  std::vector<std::size_t> partners;
  for (std::size_t i = 0; i < is.size(); ++i) {
    if (pairedWith[i] == was.size()) continue;
    pairedOrder.push_back(i);
    partners.push_back(pairedWith[i]);
  }
  std::vector<bool> wasKept(was.size(), false);
  std::vector<bool> isKept(is.size(), false);
  for (const std::size_t at : longestRise(partners)) {
    wasKept[partners[at]] = true;
    isKept[pairedOrder[at]] = true;
  }
  for (std::size_t i = 0; i < was.size(); ++i) {
    if (!wasKept[i]) damage.add(was[i].box);
  }
  for (std::size_t i = 0; i < is.size(); ++i) {
    if (!isKept[i]) damage.add(is[i].box);
  }
  return damage;
}

}  // namespace tovalune

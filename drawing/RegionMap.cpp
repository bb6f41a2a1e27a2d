#include "drawing/RegionMap.hpp"

#include <algorithm>
#include <optional>

namespace tovalune::drawing {
namespace {

constexpr double kPhoneSeedScale = 0.833333333;
constexpr int kLeastOpenValue = 200;

/// The pixels from which a fill has still to go on. There is one for each thread, so that a fill
/// allocates nothing.
class FillStack {
 public:
  struct Pixel {
    int column;
    int row;
  };

  void push(Pixel pixel) { stack_[stackPointer_++] = pixel.column * kPadMapSide + pixel.row; }

  std::optional<Pixel> pop() {
    if (stackPointer_ == 0) return std::nullopt;
    const int entry = stack_[--stackPointer_];
    return Pixel{entry / kPadMapSide, entry % kPadMapSide};
  }

 private:
  // Of two pixels side by side only the one filled first pushes the other, and only once: a fill
  // never pushes more entries than the map has pixels.
  static constexpr int kCapacity = 700'000;
  static_assert(kCapacity > kPadMapSide * kPadMapSide);

  std::vector<int> stack_ = std::vector<int>(kCapacity);
  int stackPointer_ = 0;
};

int classify(Color pixel) {
  return pixel == kLineColor ? RegionMap::kLine : RegionMap::kUnnumbered;
}

}  // namespace

bool isLineArt(const Image& image) {
  return image.area() == PixelRect{0, 0, kLineArtSide, kLineArtSide} && image.hasAlpha();
}

std::vector<Seed> seedsOf(const PropertyList& list) {
  std::vector<Seed> seeds;
  for (const PropertyList& object : list["objects"].items()) {
    const std::optional<Vec2> position = object["pos"].point();
    if (object["where"] && position) seeds.push_back({object["where"].integer(), *position});
  }
  return seeds;
}

RegionMap::RegionMap(int side) : side_(side), cells_(side * side, kUnnumbered) {}

RegionMap::RegionMap(int side, const Image& lineArt) : RegionMap(side) {
  if (!isLineArt(lineArt)) return;
  if (side == kLineArtSide) {
    getImageDataPad(lineArt);
  } else {
    getImageDataPhone(lineArt);
  }
}

RegionMap::RegionMap(int side, const Image& lineArt, const PropertyList& seedList)
    : RegionMap(side, lineArt) {
  setFloodRect(seedsOf(seedList));
}

void RegionMap::getImageDataPad(const Image& lineArt) {
  std::ranges::transform(lineArt.pixels(), cells_.begin(), classify);
}

// A cell stays open only where the lines weigh little in it, so shrinking opens no gap in them.
void RegionMap::getImageDataPhone(const Image& lineArt) {
  const float ratio = static_cast<float>(kLineArtSide) / side_;
  for (int row = 0; row < side_; ++row) {
    const int y = static_cast<int>(row * ratio);
    const float fy = row * ratio - y;
    for (int column = 0; column < side_; ++column) {
      const int x = static_cast<int>(column * ratio);
      const float fx = column * ratio - x;
      const float value = classify(lineArt.at(x, y)) * (1 - fx) * (1 - fy) +
                          classify(lineArt.at(x + 1, y)) * fx * (1 - fy) +
                          classify(lineArt.at(x, y + 1)) * fy * (1 - fx) +
                          classify(lineArt.at(x + 1, y + 1)) * (fx * fy);
      cell(column, row) = value >= kLeastOpenValue ? kUnnumbered : kLine;
    }
  }
}

void RegionMap::setFloodRect(std::span<const Seed> seeds) {
  const double scale = side_ == kLineArtSide ? 1 : kPhoneSeedScale;
  const auto onMap = [this](float coordinate) { return coordinate > -1 && coordinate < side_; };
  for (const Seed& seed : seeds) {
    const auto x = static_cast<float>(seed.position.x * scale);
    const auto y = static_cast<float>(seed.position.y * scale);
    if (onMap(x) && onMap(y)) floodfill(static_cast<int>(x), static_cast<int>(y), seed.label);
  }
}

// Fills one column's run at a time, and notes each run that it passes in the columns beside it.
void RegionMap::floodfill(int column, int row, int newLabel) {
  const int oldLabel = at(column, row);
  if (newLabel == oldLabel) return;

  thread_local FillStack pending;
  const auto lookBeside = [&](int x, int y, bool& inRun) {
    const bool fillable = x >= 0 && x < side_ && at(x, y) == oldLabel;
    if (fillable && !inRun) pending.push({x, y});
    inRun = fillable;
  };

  pending.push({column, row});
  while (const std::optional<FillStack::Pixel> start = pending.pop()) {
    auto [x, y] = *start;
    if (at(x, y) != oldLabel) continue;
    while (y > 0 && at(x, y - 1) == oldLabel) --y;

    bool spanLeft = false;
    bool spanRight = false;
    for (; y < side_ && at(x, y) == oldLabel; ++y) {
      cell(x, y) = newLabel;
      lookBeside(x - 1, y, spanLeft);
      lookBeside(x + 1, y, spanRight);
    }
  }
}

}  // namespace tovalune::drawing

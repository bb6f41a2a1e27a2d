#include "engine/render/Mipmaps.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tovalune {
namespace {

// Where a pixel of the smaller side samples the larger one.
struct Tap {
  int first;
  int second;
  int weight;  ///< of the second, in 256ths
};

std::vector<Tap> tapsFor(int larger, int smaller) {
  std::vector<Tap> taps(smaller);
  for (int index = 0; index < smaller; ++index) {
    const double at = (index + 0.5) * larger / smaller - 0.5;
    const double first = std::floor(at);
    const int weight = static_cast<int>(std::lround((at - first) * 256));
    const int start = std::clamp(static_cast<int>(first), 0, larger - 1);
    taps[index] = {start, std::min(static_cast<int>(first) + 1, larger - 1), weight};
  }
  return taps;
}

int mix(int from, int to, int weight) { return from + (((to - from) * weight + 128) >> 8); }

Image halved(const Image& picture) {
  const int width = std::max(1, picture.width() / 2);
  const int height = std::max(1, picture.height() / 2);
  const std::vector<Tap> across = tapsFor(picture.width(), width);
  const std::vector<Tap> down = tapsFor(picture.height(), height);
  Image half(width, height);
  const auto channel = [](Color pixel, int index) {
    return static_cast<int>(index == 0   ? pixel.r
                            : index == 1 ? pixel.g
                            : index == 2 ? pixel.b
                                         : pixel.a);
  };
  for (int row = 0; row < height; ++row) {
    const Tap& y = down[row];
    for (int column = 0; column < width; ++column) {
      const Tap& x = across[column];
      const Color corners[4] = {picture.at(x.first, y.first), picture.at(x.second, y.first),
                                picture.at(x.first, y.second), picture.at(x.second, y.second)};
      std::uint8_t mixed[4];
      for (int index = 0; index < 4; ++index) {
        const int upper = mix(channel(corners[0], index), channel(corners[1], index), x.weight);
        const int lower = mix(channel(corners[2], index), channel(corners[3], index), x.weight);
        mixed[index] = static_cast<std::uint8_t>(mix(upper, lower, y.weight));
      }
      half.at(column, row) = {mixed[0], mixed[1], mixed[2], mixed[3]};
    }
  }
  return half;
}

}  // namespace

std::vector<Image> mipmapsOf(const Image& picture) {
  std::vector<Image> levels;
  levels.reserve(16);  // enough for any side below 65536, so `larger` stays put
  for (const Image* larger = &picture; larger->width() > 1 || larger->height() > 1;
       larger = &levels.back()) {
    levels.push_back(halved(*larger));
  }
  return levels;
}

}  // namespace tovalune

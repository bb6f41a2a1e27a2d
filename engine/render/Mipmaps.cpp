/*
 * Builds a picture's chain of mipmaps, each level filtered from the one before. For every level
 * the sampling positions are worked out once per column and once per row, then each channel is
 * mixed across two rows and between them, in whole numbers.
 */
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

// Pixel centres are lined up, so going from 5 to 2 the first pixel samples at 0.5 * 5 / 2 - 0.5 =
// 0.75: pixels 0 and 1, with weight 192. From 4 to 2 it is 0.5, an even mix. The clamps keep a
// side of 1 reading pixel 0 twice.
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

// Adding 128 rounds to the nearest: from 10 to 20 at weight 128 is 10 + (1408 >> 8) = 15. Weights
// 0 and 256 give exactly `from` and `to`.
int mix(int from, int to, int weight) { return from + (((to - from) * weight + 128) >> 8); }

Image halved(const Image& picture) {
  const int width = std::max(1, picture.width() / 2);
  const int height = std::max(1, picture.height() / 2);
  const std::vector<Tap> across = tapsFor(picture.width(), width);
  const std::vector<Tap> down = tapsFor(picture.height(), height);
  Image half(width, height);
  constexpr int kChannels = 4;
  for (int row = 0; row < height; ++row) {
    const Tap& y = down[row];
    const auto* upper = reinterpret_cast<const std::uint8_t*>(&picture.at(0, y.first));
    const auto* lower = reinterpret_cast<const std::uint8_t*>(&picture.at(0, y.second));
    auto* out = reinterpret_cast<std::uint8_t*>(&half.at(0, row));
    for (const Tap& x : across) {
      const int left = x.first * kChannels;
      const int right = x.second * kChannels;
      for (int channel = 0; channel < kChannels; ++channel) {
        const int top = mix(upper[left + channel], upper[right + channel], x.weight);
        const int bottom = mix(lower[left + channel], lower[right + channel], x.weight);
        *out++ = static_cast<std::uint8_t>(mix(top, bottom, y.weight));
      }
    }
  }
  return half;
}

}  // namespace

std::vector<Image> mipmapsOf(const Image& picture) {
  std::vector<Image> levels;
  levels.reserve(16);  // enough for any side below 65536, so `larger` stays put
  // A side that reaches 1 stays there while the other shrinks: 5 by 2 gives 2 by 1, then 1 by 1. A
  // single pixel gives no levels.
  for (const Image* larger = &picture; larger->width() > 1 || larger->height() > 1;
       larger = &levels.back()) {
    levels.push_back(halved(*larger));
  }
  return levels;
}

}  // namespace tovalune

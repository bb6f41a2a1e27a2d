#include "assets/builder/markers/Wobble.hpp"

#include <algorithm>
#include <complex>
#include <numbers>

namespace tovalune::builder {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

/// The sway is the sum of this many circling motions, none of which comes round sooner than that.
constexpr int kWaves = 4;
constexpr float kShortestWave = 160;

}  // namespace

Polyline wobbled(Polyline line, float amplitude, Random& random) {
  const float spacing = distance(line[0], line[1]);
  Polyline sway(line.size());
  for (int wave = 0; wave < kWaves; ++wave) {
    const std::complex turn = std::polar(1.0f, random.spread() * 2 * kPi * spacing / kShortestWave);
    std::complex arm{random.spread(), random.spread()};
    for (Vec2& offset : sway) {
      offset += {arm.real(), arm.imag()};
      arm *= turn;
    }
  }
  const float scale = amplitude / length(std::ranges::max(sway, {}, length));
  for (std::size_t i = 0; i < line.size(); ++i) line[i] += sway[i] * scale;
  return line;
}

}  // namespace tovalune::builder

#pragma once

#include <cstdint>

namespace tovalune {

/// One pixel, laid out as it is in an image: red, green, blue, alpha.
struct Color {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 255;

  friend constexpr bool operator==(Color, Color) = default;
};
static_assert(sizeof(Color) == 4);

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kTransparent{0, 0, 0, 0};

constexpr Color withAlpha(Color color, std::uint8_t alpha) {
  return {color.r, color.g, color.b, alpha};
}

/// The colour with each channel weighted by its alpha, as textures hold it.
constexpr Color premultiplied(Color color) {
  const auto weigh = [&](int channel) {
    return static_cast<std::uint8_t>((channel * color.a + 127) / 255);
  };
  return {weigh(color.r), weigh(color.g), weigh(color.b), color.a};
}

/// Undoes `premultiplied`. Premultiplying the result gives the same pixel again.
constexpr Color unpremultiplied(Color color) {
  if (color.a == 0) return kTransparent;
  const auto restore = [&](int channel) {
    return static_cast<std::uint8_t>(channel >= color.a ? 255
                                                        : (channel * 255 + color.a / 2) / color.a);
  };
  return {restore(color.r), restore(color.g), restore(color.b), color.a};
}

}  // namespace tovalune

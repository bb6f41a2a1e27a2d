#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/Color.hpp"

namespace tovalune::drawing {

/// The values of `drawTool`.
enum class Tool { brush = 1, crayon = 2, spray = 3 };

/// What follows from a dot size.
struct DotSize {
  int stampRadius;
  int previewRadius;
  int crayonSpacingRange;
  int crayonSpacingBase;
  std::string_view sprayImage;
  std::string_view crayonImage;
};

inline constexpr std::array<DotSize, 3> kDotSizes{{
    {20, 10, 14, 6, "dotgray40.png", "dotcrayon40.png"},
    {30, 16, 22, 10, "dotgray60.png", "dotcrayon60.png"},
    {40, 24, 30, 14, "dotgray80.png", "dotcrayon80.png"},
}};

/// The dot size numbered 1..3, as `dotParam` counts them.
constexpr const DotSize& dotSize(int dotParam) { return kDotSizes.at(dotParam - 1); }

/// A channel may exceed 255: the sparkles take it whole, the paint only its low eight bits.
struct PaintColor {
  int red;
  int green;
  int blue;

  constexpr Color pixel() const {
    return {static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green),
            static_cast<std::uint8_t>(blue)};
  }
};

inline constexpr int kCrayonCount = 24;

inline constexpr std::array<PaintColor, kCrayonCount> kPaintColors{{
    {255, 255, 255}, {237, 28, 36},   {247, 79, 79},   {252, 162, 162}, {232, 122, 17},
    {244, 190, 113}, {255, 221, 0},   {254, 233, 131}, {46, 137, 41},   {187, 237, 41},
    {114, 165, 81},  {0, 114, 188},   {143, 193, 249}, {62, 130, 165},  {188, 228, 247},
    {116, 94, 157},  {156, 138, 214}, {146, 39, 143},  {191, 81, 424},  {178, 139, 216},
    {236, 0, 140},   {237, 162, 203}, {107, 83, 68},   {172, 146, 103},
}};

}  // namespace tovalune::drawing

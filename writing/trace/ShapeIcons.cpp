/*
 * Lines up one icon for each shape, enlarges the chosen one and finds the icon under a point. The
 * icons are kept only as child nodes, and icon(n) is child n - 1, so they must be added in order
 * of shape, with no other child before them.
 */
#include "writing/trace/ShapeIcons.hpp"

#include <fmt/core.h>

#include "engine/scene/Sprite.hpp"
#include "writing/trace/Shapes.hpp"

namespace tovalune::writing {
namespace {

struct IconRow {
  float firstX;  // these three in layout units
  float gap;
  float y;
  float iconScale;
  float highlight;
};

constexpr ByEachPlatform<IconRow> kIconRow{.pad = {73, 40, 318, 0.88f, 0.2f},
                                           .phone1136 = {48, 43, 296, 0.82f, 0.18f},
                                           .phone1024 = {73, 39, 298, 0.77f, 0.18f},
                                           .phone960 = {82, 37, 298, 0.77f, 0.12f}};

}  // namespace

ShapeIcons::ShapeIcons() {
  const IconRow& row = kIconRow.get();
  for (int shape = 1; shape <= kShapeCount; ++shape) {
    add<Sprite>({.position = uccp(row.firstX + (shape - 1) * row.gap, row.y)},
                fmt::format("ti{:02}.png", shape));
  }
}

void ShapeIcons::setMenuSize(int shapeNumber) {
  const IconRow& row = kIconRow.get();
  for (int shape = 1; shape <= kShapeCount; ++shape) {
    // Every icon is set, so the one chosen before shrinks back. On the pad the chosen icon gets
    // 0.88 + 0.2 = 1.08.
    icon(shape).setScale(row.iconScale + (shape == shapeNumber ? row.highlight : 0));
  }
}

std::optional<int> ShapeIcons::shapeAt(Vec2 point) const {
  for (int shape = 1; shape <= kShapeCount; ++shape) {
    if (icon(shape).contains(point)) return shape;
  }
  return std::nullopt;
}

}  // namespace tovalune::writing

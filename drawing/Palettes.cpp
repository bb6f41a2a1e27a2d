/*
 * Builds two crayon trays beyond the sides of the screen, finds the crayon under a point and marks
 * the chosen one. setCrayon builds a tray as one layer and appends its crayons to crayons_, whose
 * order is the crayon index used by crayonAt and the selection. The indicator is not part of
 * either layer, so showSelection has to place it on the chosen crayon and slide has to move it
 * along with that crayon's palette.
 */
#include "drawing/Palettes.hpp"

#include <fmt/core.h>

#include "app/Layout.hpp"
#include "drawing/Depth.hpp"

namespace tovalune::drawing {
namespace {

constexpr int kCrayonsPerPalette = kCrayonCount / 2;
constexpr int kColumns = 2;
constexpr float kIndicatorScale = 0.5f;

/// How far the left palette slides in. The right one comes the other way.
constexpr Vec2 kLeftSlide = layoutVector(160, 0);

struct Look {
  std::string_view tray;
  Vec2 trayScale;
  std::string_view side;
};

constexpr ByEachPlatform<Look> kLook{
    .pad = {"p15361280.png", {1, 1}, "side256.png"},
    .phone1136 = {"p1136520.png", {0.9f, 0.84f}, "side248.png"},
    .phone1024 = {"p1136520.png", {0.76f, 0.84f}, "side248.png"},
    .phone960 = {"p960520.png", {0.99f, 0.84f}, "side160.png"},
};

constexpr ByPlatform<std::string_view> kCrayonPrefix{.pad = "pc", .phone = "c"};
constexpr ByPlatform<float> kCrayonScale{.pad = 0.8f, .phone = 1.1f};

/// Where the crayons stand in the layout grid once they have slid in.
struct CrayonGrid {
  float leftX;
  float rightX;
  float columnStep;
  float topY;
  float rowStep;
};

constexpr ByEachPlatform<CrayonGrid> kCrayonGrid{
    .pad = {0, 450, 32, 244, 43},
    .phone1136 = {-11, 443, 53, 206, 36},
    .phone1024 = {7, 427, 49, 206, 36},
    .phone960 = {23, 423, 37, 206, 36},
};
constexpr Offsets kCrayonOffsets{{32, 35}, {88, 0}, {32, 0}};

struct Palette {
  int z;
  int firstCrayon;
  Vec2 slide;
  LayoutPoint tray;
  LayoutPoint side;
};

constexpr Palette kLeft{.z = depth::kLeftPalette,
                        .firstCrayon = 0,
                        .slide = kLeftSlide,
                        .tray = {-120, 117, {{-18, 74}, {34, 0}, {12, 0}}},
                        .side = {-120, 160, {{-16, 74}, {44, 0}, {16, 0}}}};
// Mirrors the left palette: its slide is negated, so it enters from the other side, and its
// crayons carry on the numbering where the left ones stop.
constexpr Palette kRight{.z = depth::kRightPalette,
                         .firstCrayon = kCrayonsPerPalette,
                         .slide = -kLeftSlide,
                         .tray = {600, 117, {{82, 74}, {142, 0}, {52, 0}}},
                         .side = {600, 160, {{80, 74}, {132, 0}, {48, 0}}}};

}  // namespace

// The member order matters here. crayons_ exists before setCrayon appends to it, and the left
// palette is built before the right, which puts the left crayons first in the index order.
Palettes::Palettes(Node& scene, const Selection& selection)
    : selection_(selection),
      leftPalette_(setCrayon(scene, Side::left)),
      rightPalette_(setCrayon(scene, Side::right)),
      indicator_(scene.add<Sprite>({.z = depth::kMarkers, .scale = kIndicatorScale}, Picture{})) {
  showSelection();
}

Node& Palettes::setCrayon(Node& scene, Side side) {
  const Palette& palette = side == Side::left ? kLeft : kRight;
  const Look& look = kLook.get();
  Node& layer = scene.add({.z = palette.z});
  layer.add<Sprite>({.position = palette.side.get()}, look.side);
  layer.add<Sprite>({.position = palette.tray.get()}, look.tray).setScale(look.trayScale);

  const CrayonGrid& grid = kCrayonGrid.get();
  const float firstX = side == Side::left ? grid.leftX : grid.rightX;
  for (int k = 0; k < kCrayonsPerPalette; ++k) {
    const int column = k % kColumns;
    const int row = k / kColumns;
    // Crayons fill the grid row by row from the top. On the pad's left palette, k = 5 is column 1,
    // row 2, which gives x = 0 + 32 = 32 and y = 244 - 2 * 43 = 158 before the conversion from the
    // layout grid.
    const Vec2 shown =
        upccp(firstX + column * grid.columnStep, grid.topY - row * grid.rowStep, kCrayonOffsets);
    // Placed short of the final position by the whole slide, so that moving the layer by
    // palette.slide brings the crayon to where it should be shown.
    crayons_.push_back(&layer.add<Sprite>(
        {.position = shown - palette.slide, .scale = kCrayonScale.get()},
        fmt::format("{}{:02}.png", kCrayonPrefix.get(), palette.firstCrayon + k)));
  }
  return layer;
}

std::optional<int> Palettes::crayonAt(Vec2 point) const {
  for (int index = 0; index < kCrayonCount; ++index) {
    if (crayons_[index]->contains(point)) return index;
  }
  return std::nullopt;
}

void Palettes::showSelection() {
  const Sprite& crayon = *crayons_.at(selection_.crayonIndex());
  indicator_.show(selection_.toolIcon());
  // A crayon's position is relative to its layer, so the layer's own is added to get a place in
  // the scene. During a slide the sum would be out of date a frame later.
  indicator_.setPosition(crayon.parent()->position() + crayon.position());
}

void Palettes::slide(Slide slide) {
  // The index alone tells the side: those below kCrayonsPerPalette lie on the left. The indicator
  // needs the same slide as its palette to stay on its crayon.
  const Palette& chosen = selection_.crayonIndex() < kCrayonsPerPalette ? kLeft : kRight;
  leftPalette_.run(sliding(slide, kLeft.slide));
  rightPalette_.run(sliding(slide, kRight.slide));
  indicator_.run(sliding(slide, chosen.slide));
}

}  // namespace tovalune::drawing

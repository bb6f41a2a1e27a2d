#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <vector>

#include "app/GameStatus.hpp"
#include "drawing/Dimensions.hpp"
#include "drawing/Tools.hpp"
#include "engine/io/Assets.hpp"
#include "engine/scene/Director.hpp"
#include "engine/scene/RenderTarget.hpp"
#include "tests/support/Harness.hpp"

namespace tovalune::test {

/// The harness, in the colouring book.
class Book : public Harness {
 public:
  static constexpr double kZoom = 0.35;

  explicit Book(Launch launch = {}) : Harness(std::move(launch)) { enter(SceneDrawing); }
  explicit Book(PlatformType type) : Book(Launch{.screen = screenOf(type)}) {}

  void restartBook() {
    restart();
    enter(SceneDrawing);
  }

  /// Pages forward to the picture, and taps it.
  void tapPicture(int picture) {
    while (GameStatus::sharedInstance().drawPage.get() < (picture - 1) / 6) {
      tap("btnnext*");
      wait(1);
    }
    tap(findAll("frame*").at(picture - 1)->screenBox().centre());
  }

  void open(int picture) {
    tapPicture(picture);
    wait(kZoom);
  }

  void close() {
    tap("btncheck*");
    wait(kZoom);
  }

  void choose(drawing::Tool tool) {
    while (GameStatus::sharedInstance().drawTool.get() != static_cast<int>(tool)) tap("btntool*");
  }

  void pickCrayon(int index) { tap(fmt::format("*c{:02}.png", index)); }

  void tapWithSecondFinger(std::string_view name) {
    const Vec2 point = centreOf(name);
    down(point, 1);
    up(point, 1);
  }

  /// Keeps the finger on the camera until the export is over.
  void holdCamera() {
    down(centreOf("btncamera*"));
    wait(3);
    up(centreOf("btncamera*"));
  }

  /// The middle of a canvas pixel, in design units.
  static Vec2 over(int column, int row) {
    const drawing::CanvasPlace place = drawing::kCanvasPlace.get();
    return {place.canvasLeft + column + 0.5f, place.canvasTop - row - 0.5f};
  }

  /// The middle of an open pixel in the nth area of the picture, counting round.
  static Vec2 inArea(int picture, std::size_t n) {
    const std::vector<drawing::Seed> seeds = drawing::seedsOf(seedList(picture));
    const float scale =
        static_cast<float>(drawing::kCanvasPlace.get().side) / drawing::kLineArtSide;
    const Vec2 seed = seeds.at(n % seeds.size()).position * scale;
    return over(static_cast<int>(seed.x), static_cast<int>(seed.y));
  }

  static drawing::RegionMap regionMap(int picture) {
    return {drawing::kCanvasPlace.get().side,
            assets().image(fmt::format("hiral_{:02}.png", picture)).value(), seedList(picture)};
  }

  /// From the start, to and fro over the whole canvas and beyond its edges; then waits for the
  /// crayon's merge.
  void scribble(Vec2 start) {
    const int side = drawing::kCanvasPlace.get().side;
    std::vector<Vec2> points{start};
    for (int row = -32; row <= side + 64; row += 64) {
      points.insert(points.end(), {over(-60, row), over(side + 60, row), over(side + 60, row + 32),
                                   over(-60, row + 32)});
    }
    drag(points);
    wait(0.1);
  }

  /// 0 is the painting and 1 the crayon stroke above it.
  static const RenderTarget& canvas(int fromBack) {
    for (const auto& child : director().scene()->children()) {
      const auto* target = dynamic_cast<const RenderTarget*>(child.get());
      if (target != nullptr && fromBack-- == 0) return *target;
    }
    throw std::runtime_error("no such canvas");
  }

  static Image painting() { return canvas(0).read(); }
  static Image crayonStroke() { return canvas(1).read(); }

 private:
  static PropertyList seedList(int picture) {
    return assets().propertyList(fmt::format("dict{}.plist", picture)).value();
  }
};

inline bool isAll(const Image& image, Color color) {
  return image == Image(image.width(), image.height(), color);
}

}  // namespace tovalune::test

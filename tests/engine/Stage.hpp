#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/Random.hpp"
#include "engine/io/FileSystem.hpp"
#include "engine/scene/Director.hpp"
#include "engine/scene/Sprite.hpp"
#include "tests/support/TempFolder.hpp"

namespace tovalune {

inline void PrintTo(Vec2 v, std::ostream* out) { *out << '(' << v.x << ", " << v.y << ')'; }
inline void PrintTo(Color c, std::ostream* out) {
  *out << "rgba(" << +c.r << ", " << +c.g << ", " << +c.b << ", " << +c.a << ')';
}

namespace test {

inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kGreen{0, 255, 0};
inline constexpr Color kBlue{0, 0, 255};

/// Whether two pixels differ by no more than blending may round.
inline bool alike(Color a, Color b) {
  return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2 &&
         std::abs(a.a - b.a) <= 2;
}

/// Steps a director at 60 frames a second.
inline void play(Director& director, double seconds) {
  for (long frame = std::lround(seconds * 60); frame > 0; --frame) director.step(1.0 / 60);
}

/// A real engine with an empty 160 x 120 scene in a 200 x 120 window, so with a bar of 20 pixels on
/// each side. Its assets are what the test puts in `folder`.
class Stage : public testing::Test, private Application {
 protected:
  static constexpr int kBar = 20;
  static constexpr Size kDesign{160, 120};

  void SetUp() override {
    engine = Engine::start(
        *this, {.windowWidth = 200,
                .windowHeight = 120,
                .assetFolder = folder.path(),
                .writableFolder = folder.path(),
                .standInFont = TOVALUNE_ASSETS "/fonts/kgb.ttf",
                .random = &random_,
                .onUnusableAsset = [this](std::string_view name) { unusable.emplace_back(name); }});
    ASSERT_TRUE(engine);
  }

  static Node& scene() { return *director().scene(); }

  static Picture block(int width, int height, Color color) {
    return Picture::of(Image(width, height, premultiplied(color)));
  }

  void put(std::string_view name, ByteView bytes) {
    ASSERT_TRUE(fileSystem().save(folder / name, bytes));
  }
  void put(std::string_view name, const Image& image) { put(name, *image.encodePng()); }
  void putPropertyList(std::string_view name, const std::string& entries) {
    put(name, asBytes("<plist><dict>" + entries + "</dict></plist>"));
  }

  /// The pixel whose bottom left corner is that design point.
  Color shownAt(int x, int y) { return engine->screenshot().at(kBar + x, 119 - y); }

 private:
  WindowStyle windowStyle() const override { return {}; }
  void launch() override {
    director().setDesignSize(kDesign);
    director().replaceScene(std::make_unique<Node>());
  }

  SeededRandom random_{1};

 protected:
  TempFolder folder;
  std::vector<std::string> unusable;
  std::unique_ptr<Engine> engine;
};

}  // namespace test
}  // namespace tovalune

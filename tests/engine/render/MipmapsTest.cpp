/*
 * Checks the engine's own mipmaps in two ways: by drawing shrunken pictures with them and with the
 * driver's and comparing the screenshots, and by looking at the sizes and colours of the levels
 * themselves.
 */
#include <memory>

#include "engine/Random.hpp"
#include "engine/render/Mipmaps.hpp"
#include "tests/engine/Stage.hpp"

namespace tovalune::test {
namespace {

using Mipmaps = Stage;

Image noise(int width, int height, SeededRandom& random) {
  Image image(width, height);
  for (Color& pixel : image.pixels()) {
    const auto alpha = static_cast<std::uint8_t>(random.below(256));
    // No channel exceeds alpha, as premultiplied colours require. The braces below evaluate the
    // calls from left to right, so a seed gives the same picture every time.
    const auto channel = [&] { return static_cast<std::uint8_t>(random.below(alpha + 1)); };
    pixel = {channel(), channel(), channel(), alpha};
  }
  return image;
}

// Each shrunken picture is shown as it would be with the driver's own mipmaps, down to one pixel.
TEST_F(Mipmaps, OursLookLikeTheGraphicsDriversAtEveryScale) {
  SeededRandom random(7);
  // Odd and narrow sizes are included because their sides do not halve evenly, or reach one pixel
  // at different levels.
  for (const auto& [width, height] : {std::pair{440, 440}, {199, 37}, {100, 100}, {7, 3}, {1, 9}}) {
    const Image image = noise(width, height, random);
    const auto shot = [&](Texture::EarlyMipmaps early) {
      const Picture picture = Picture::of(std::make_shared<Texture>(image, early));
      Node& shown = scene().add({});
      // Laid out so that the largest picture does not overlap itself: 440 * 0.25 = 110 ends before
      // 115, and 115 + 44 = 159 still fits the width of 160.
      constexpr std::pair<float, Vec2> kPlaces[] = {{0.25f, {0, 0}},
                                                    {0.1f, {115, 0}},
                                                    {0.04f, {115, 50}},
                                                    {0.015f, {115, 75}},
                                                    {0.004f, {115, 90}}};
      for (const auto& [scale, place] : kPlaces) {
        shown.add<Sprite>({.position = place, .scale = scale, .anchor = {0, 0}}, picture);
      }
      const Image pixels = engine->screenshot();
      // Leaves the scene empty for the second shot, which must differ only in how the mipmaps are
      // made.
      shown.removeFromParent();
      return pixels;
    };
    EXPECT_TRUE(shot(Texture::EarlyMipmaps::whereExact) == shot(Texture::EarlyMipmaps::never))
        << width << " x " << height;
  }
}

TEST(MipmapLevels, HalveEachSideDownToOnePixel) {
  // 5 x 2 becomes 2 x 1 and then 1 x 1: halves are rounded down but stay at least 1. The full size
  // is not among the levels.
  const std::vector<Image> levels = mipmapsOf(Image(5, 2, kRed));
  ASSERT_EQ(levels.size(), 2u);
  EXPECT_EQ(levels[0], Image(2, 1, kRed));
  EXPECT_EQ(levels[1], Image(1, 1, kRed));
  EXPECT_TRUE(mipmapsOf(Image(1, 1)).empty());
}

}  // namespace
}  // namespace tovalune::test

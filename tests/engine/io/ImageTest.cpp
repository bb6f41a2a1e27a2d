#include <gtest/gtest.h>

#include <vector>

#include "engine/io/Image.hpp"

namespace tovalune {
namespace {

TEST(Image, ComesBackFromAPngByteForByteButNotFromADamagedOne) {
  Image image(3, 2);
  image.at(0, 0) = {1, 1, 1, 255};
  image.at(2, 1) = {200, 100, 50, 3};
  const Bytes file = *image.encodePng();
  EXPECT_EQ(Image::decodePng(file), image);

  for (std::size_t size = 0; size < file.size(); ++size) {
    EXPECT_FALSE(Image::decodePng(ByteView(file).first(size))) << "cut off at " << size;
  }
  Bytes flipped = file;
  flipped[flipped.size() - 20] ^= 0x10;
  EXPECT_FALSE(Image::decodePng(flipped));
  EXPECT_FALSE(Image().encodePng());
}

// Two rows of two pixels without alpha, the first row filtered by the difference to the left and
// the second by the difference to the row above: not the kind that is written here.
constexpr std::uint8_t kFilteredRgb[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
    0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x02, 0x00, 0x00, 0x00, 0xfd,
    0xd4, 0x9a, 0x73, 0x00, 0x00, 0x00, 0x11, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xe4,
    0x12, 0x91, 0x03, 0x02, 0x26, 0x1b, 0x30, 0x00, 0x00, 0x0a, 0xfc, 0x02, 0x02, 0x62, 0x9d,
    0xee, 0x70, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

TEST(Image, ReadsAnyOtherKindOfPngToo) {
  const std::optional<Image> image = Image::decodePng(kFilteredRgb);
  ASSERT_TRUE(image);
  EXPECT_FALSE(image->hasAlpha());
  const std::vector<Color> expected{
      {10, 20, 30, 255}, {40, 50, 60, 255}, {70, 80, 90, 255}, {100, 110, 120, 255}};
  EXPECT_EQ(std::vector(image->pixels().begin(), image->pixels().end()), expected);
}

TEST(Image, PremultipliesEveryPixelAsAPixelIsPremultiplied) {
  Image image(256, 256);
  for (int alpha = 0; alpha < 256; ++alpha) {
    for (int red = 0; red < 256; ++red) {
      image.at(red, alpha) = {static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(255 - red),
                              static_cast<std::uint8_t>(red ^ 0x5a),
                              static_cast<std::uint8_t>(alpha)};
    }
  }
  Image expected = image;
  for (Color& pixel : expected.pixels()) pixel = premultiplied(pixel);
  image.premultiply();
  EXPECT_TRUE(image == expected);
}

// This is what lets a painting be saved and loaded any number of times without fading.
TEST(Color, APremultipliedPixelSurvivesBeingStoredStraight) {
  for (int alpha = 0; alpha <= 255; ++alpha) {
    for (int red = 0; red <= alpha; ++red) {
      const Color pixel{static_cast<std::uint8_t>(red), 0, 0, static_cast<std::uint8_t>(alpha)};
      ASSERT_EQ(premultiplied(unpremultiplied(pixel)), pixel) << red << " of " << alpha;
    }
  }
}

}  // namespace
}  // namespace tovalune

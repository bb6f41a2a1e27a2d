#include <gtest/gtest.h>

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

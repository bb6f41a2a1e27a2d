/*
 * Packs made-up frames with packSheet(), reads the property list back through the engine's own
 * SpriteSheet, and compares pixels of the packed texture with the pictures that went in. A second
 * test packs too many frames and expects an exception. Both take their input from one generator of
 * large frames, each in a single colour.
 */
#include <gtest/gtest.h>

#include "assets/builder/core/Sheet.hpp"
#include "engine/render/SpriteSheet.hpp"

namespace tovalune::builder {
namespace {

FramePictures plainFrames(int count) {
  FramePictures frames;
  for (int i = 0; i < count; ++i) {
    // Frame 4, say, is 396 x 300 with a red of 4, so a frame looked up in another's place shows
    // the wrong colour.
    frames["f" + std::to_string(i)] =
        Image(400 - i, 200 + i % 3 * 100, {static_cast<std::uint8_t>(i), 0, 0});
  }
  return frames;
}

TEST(Sheet, TheEngineFindsEachFrameWholeAndWithClearPixelsAroundIt) {
  const FramePictures frames = plainFrames(12);
  const Sheet packed = packSheet(frames, "sheet.png");
  const SpriteSheet sheet =
      SpriteSheet::from(PropertyList::parse(asBytes(packed.propertyList)).value()).value();

  EXPECT_EQ(sheet.texture, "sheet.png");
  for (const auto& [name, picture] : frames) {
    const auto [left, top, width, height] = sheet.frames.at(name);
    EXPECT_EQ(packed.texture.at(left, top), picture.at(0, 0));
    EXPECT_EQ(packed.texture.at(left + width - 1, top + height - 1), picture.at(0, 0));
    EXPECT_EQ(packed.texture.at(left - 2, top), kTransparent);
    EXPECT_EQ(packed.texture.at(left, top - 2), kTransparent);
    EXPECT_EQ(packed.texture.at(left + width, top), kTransparent);
    EXPECT_EQ(packed.texture.at(left, top + height), kTransparent);
  }
}

TEST(Sheet, RefusesMoreThanOneTextureHolds) {
  EXPECT_THROW(packSheet(plainFrames(40), "sheet.png"), std::runtime_error);
}

}  // namespace
}  // namespace tovalune::builder

/*
 * Draws on a coloring picture in the real program, exports it with the camera button and compares
 * what was said, what was written and what the picture shows. Each step waits until the screen or
 * the output proves the one before.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

#include "tests/desktop/Desktop.hpp"

namespace tovalune::test {
namespace {

constexpr Vec2 kBookButton{900, 330};  // where the picture list has nothing to tap
constexpr Vec2 kFirstPicture{244, 540};
constexpr Vec2 kCamera{64, 662};

bool hasRedPaint(const Image& image) {
  // White doesn't count as red, since 255 is not more than 255 + 100.
  return std::ranges::any_of(image.pixels(), [](Color pixel) { return pixel.r > pixel.g + 100; });
}

TEST(Export, ReachesThePicturesFolderAndTheJavaHost) {
  Desktop desktop;
  Process app = desktop.play();
  ASSERT_TRUE(eventually([&] { return desktop.showsBackground("mainbg2048.png"); }))
      << app.output();
  ASSERT_TRUE(desktop.clickUntil(
      kBookButton, [&] { return desktop.likeness("lf_01.png", kFirstPicture) > 0.99f; }));
  ASSERT_TRUE(desktop.clickUntil(
      kFirstPicture, [&] { return desktop.likeness("btncamera2048.png", kCamera) > 0.99f; }));

  // Some of these may fall on a line, but not all.
  for (const float x : {200.0f, 330.0f, 512.0f}) desktop.click({x, 384});
  desktop.press(kCamera);
  ASSERT_TRUE(eventually([&] { return app.hasSaid("Exported "); })) << app.output();
  // The button stays down until the export has been reported, so the press can't be too short to
  // be noticed.
  desktop.release();
  desktop.closeWindow();
  EXPECT_EQ(app.exitStatus(), 0);

  const std::string file =
      std::filesystem::directory_iterator(desktop.picturesFolder() + "/Velkarin")->path();
  EXPECT_THAT(file, testing::ContainsRegex("/zqscreenshot[0-9]{6,8}0001\\.png$"));
  EXPECT_THAT(app.output(), testing::HasSubstr("Exported " + file + "\n"));
  EXPECT_THAT(app.output(), testing::Not(testing::ContainsRegex("ERROR|WARNING.*(JNI|native)")));

  const std::string bytes = contentsOf(file);
  // Compared inside EXPECT_TRUE so that a failure doesn't print two whole PNG files.
  EXPECT_TRUE(bytes == contentsOf(desktop.dataFolder() + "/zqscreenshot.png"));
  const Image exported = Image::decodePng(asBytes(bytes)).value();
  EXPECT_EQ(exported.width(), 768);
  EXPECT_TRUE(hasRedPaint(exported));
}

}  // namespace
}  // namespace tovalune::test

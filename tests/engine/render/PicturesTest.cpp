/*
 * Checks how pictures, fonts, sheets and particle recipes are loaded, shared and let go, in a real
 * engine with files that each test writes itself. Screenshots show what was drawn, and the count
 * of live textures shows what is still held. Several tests replace a file on disk after its first
 * use to tell a remembered result from a fresh read.
 */
#include <gmock/gmock.h>

#include "engine/render/Pictures.hpp"
#include "engine/scene/Label.hpp"
#include "engine/scene/ParticleSystem.hpp"
#include "tests/engine/Stage.hpp"

namespace tovalune::test {
namespace {

using Loading = Stage;

TEST_F(Loading, FramesOfOneSheetGoOutInOneCallAndTheSheetStaysWhileOneIsShown) {
  (void)shownAt(0, 0);  // the engine's own frame is drawn into a texture
  // Taken after a first frame, so that the engine's own texture is not mistaken for one that
  // leaked.
  const int framesOwn = Texture::liveCount();
  Image sheet(8, 8, kRed);
  // 32 pixels from the start of row 4 are the last four rows of eight, so the lower frame is blue.
  std::fill_n(&sheet.at(0, 4), 32, kBlue);
  put("sheet.png", sheet);
  putPropertyList("sheet.plist", R"(<key>texture</key><string>sheet.png</string>
    <key>frames</key><dict><key>upper</key><string>{{0,0},{8,4}}</string>
                           <key>lower</key><string>{{0,4},{8,4}}</string></dict>)");
  ASSERT_TRUE(pictures().addSheet("sheet.plist"));
  scene().add<Sprite>({.position = {10, 10}}, "upper");
  scene().add<Sprite>({.position = {30, 10}}, "lower");
  EXPECT_EQ(shownAt(10, 10), kRed);
  EXPECT_EQ(shownAt(30, 10), kBlue);
  EXPECT_EQ(renderer().drawCalls(), 1);

  // Both frames are still shown by sprites, so this must keep them.
  pictures().purgeUnusedFrames();
  EXPECT_TRUE(pictures().find("upper"));
  scene().removeAllChildren();
  // Drops the sheet's texture but not the names of its frames, which go only with
  // purgeUnusedFrames().
  pictures().purgeUnusedTextures();
  EXPECT_EQ(Texture::liveCount(), framesOwn);
  EXPECT_TRUE(pictures().find("upper"));
  pictures().purgeUnusedFrames();
  EXPECT_FALSE(pictures().find("upper"));
}

TEST_F(Loading, AFileIsReadOnceUntilItIsReloadedOrPurged) {
  put("a.png", Image(2, 2));
  const Sprite& shown = scene().add<Sprite>({}, "a.png");
  put("a.png", Image(4, 4));
  // The sprite still uses the texture, so the purge spares it and find() keeps giving the old
  // picture although the file has changed.
  pictures().purgeUnusedTextures();
  EXPECT_EQ(pictures().find("a.png").texture, shown.picture().texture);
  EXPECT_EQ(pictures().reload("a.png").area.width, 4);
  EXPECT_EQ(pictures().find("a.png").area.width, 4);

  scene().removeAllChildren();
  pictures().purgeUnusedTextures();
  // Zero is right only because this test takes no screenshot, which would add the engine's own
  // texture.
  EXPECT_EQ(Texture::liveCount(), 0);
}

TEST_F(Loading, BadFilesGiveEmptyNodesAndOneLogLineEach) {
  put("cut.png", ByteView(*Image(9, 9).encodePng()).first(50));
  put("wide.png", Image(Texture::kLargestSide + 1, 1));
  put("noise.ttf", asBytes("not a font"));
  putPropertyList("empty.plist", "");

  testing::internal::CaptureStderr();
  // The second round asks for the same bad files again and must add nothing to the log, hence six
  // lines for twelve attempts.
  for (int twice = 0; twice < 2; ++twice) {
    for (const char* name : {"absent.png", "cut.png", "wide.png"}) {
      EXPECT_FALSE(scene().add<Sprite>({}, name).picture());
    }
    EXPECT_FALSE(scene().add<Label>({}, "a", TextStyle{"noise.ttf", 20}).picture());
    EXPECT_FALSE(pictures().addSheet("empty.plist"));
    scene().add<ParticleSystem>({}, particleRecipes().find("absent.plist"));
  }
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::ranges::count(log, '\n'), 6) << log;
  for (const char* name :
       {"absent.png", "cut.png", "wide.png", "noise.ttf", "empty.plist", "absent.plist"}) {
    EXPECT_THAT(log, testing::HasSubstr(name));
    EXPECT_THAT(unusable, testing::Contains(name));
  }
  // Nodes left without a picture must still step and draw without harm.
  play(director(), 0.1);
  EXPECT_EQ(shownAt(0, 0), kBlack);
}

TEST_F(Loading, ParticlesFlyWithClampedColoursAndTheirSystemRemovesItself) {
  put("dot.png", Image(4, 4, kWhite));
  putPropertyList("spark.plist", R"(
    <key>texture</key><string>dot.png</string> <key>count</key><integer>3</integer>
    <key>angle</key><real>0</real>             <key>angleVariance</key><real>0</real>
    <key>speed</key><real>100</real>           <key>gravity</key><string>{0,-80}</string>
    <key>endSize</key><real>12</real>          <key>startColor</key><string>{0,-1,1.66,1}</string>)");
  ParticleRecipe recipe = particleRecipes().find("spark.plist");
  // With equal start and end the colour stays the same throughout, and -1 and 1.66 clamp to 0 and
  // 1, which gives pure blue.
  recipe.endColor = recipe.startColor;
  scene().add<ParticleSystem>({.position = {10, 60}}, recipe);

  play(director(), 0.5);
  // After half a second x is 10 + 100 * 0.5 = 60, and y is 60 - 80 * 0.5 * 0.5 / 2 = 50.
  EXPECT_EQ(shownAt(60, 50), kBlue);
  EXPECT_EQ(shownAt(64, 50), kBlack);
  play(director(), 0.55);
  EXPECT_TRUE(scene().children().empty());

  // The file can no longer be parsed, so a count of 3 can only come from the recipe kept earlier.
  put("spark.plist", asBytes("parsed only once"));
  EXPECT_EQ(particleRecipes().find("spark.plist").count, 3);
}

}  // namespace
}  // namespace tovalune::test

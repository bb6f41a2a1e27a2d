/*
 * Covers the start of the app: the choice of layout from the screen report, the splash, the stored
 * settings, and the pause in the background. The first tests call the layout functions directly,
 * and the others run the whole app in the harness, restarting it where something must outlive a
 * run.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "app/GameStatus.hpp"
#include "app/Layout.hpp"
#include "engine/scene/Director.hpp"
#include "tests/support/OnEachPlatform.hpp"

namespace tovalune::test {
namespace {

using testing::ElementsAre;

TEST(PlatformChoice, ThePhoneTypePicksThePairAndTheShapePicksWithinIt) {
  // For type 1 the border lies at a ratio of 1.6, which 1280 by 800 just reaches and 1279 misses.
  // For type 0 it lies at 1.7, or 1360 by 800. The type -5 counts like 1, and a screen of no size
  // gets the narrower layout of its pair.
  const std::vector<std::pair<ScreenReport, PlatformType>> cases{
      {{1280, 800, 1}, Platform1024x640},   {{1279, 800, 1}, Platform1024x768},
      {{1360, 800, 0}, Platform1136x640},   {{1359, 800, 0}, Platform960x640},
      {{1920, 1080, -5}, Platform1024x640}, {{1920, 1080, 0}, Platform1136x640},
      {{0, 0, 0}, Platform960x640},         {{0, 0, 1}, Platform1024x768},
  };
  for (const auto& [screen, type] : cases) {
    EXPECT_EQ(choosePlatformType(screen), type) << screen.swidth << 'x' << screen.sheight;
  }
}

TEST(Layout, EachTypeTakesItsOwnOffset) {
  // Grid points are doubled before the offset is added, so x on 1024x768 is 10 * 2 + 1 = 21. The
  // 960x640 layout has no offset, and an unknown type is treated the same way.
  constexpr LayoutPoint kPoint{10, 20, {{1, 2}, {3, 4}, {5, 6}}};
  EXPECT_EQ(kPoint.on(Platform1024x768), (Vec2{21, 42}));
  EXPECT_EQ(kPoint.on(Platform1136x640), (Vec2{23, 44}));
  EXPECT_EQ(kPoint.on(Platform1024x640), (Vec2{25, 46}));
  EXPECT_EQ(kPoint.on(Platform960x640), (Vec2{20, 40}));
  EXPECT_EQ(kPoint.on(PlatformType{9}), (Vec2{20, 40}));
}

using Launching = OnEachPlatform;
INSTANTIATE_TEST_SUITE_P(, Launching, kEachPlatform, platformName);

TEST_P(Launching, SetsTheDesignSizeAndCentresTheGridInIt) {
  const GameStatus& status = GameStatus::sharedInstance();
  const Size design = director().designSize();
  EXPECT_EQ(status.getPlatformType(), GetParam());
  EXPECT_EQ(design, (PixelRect{0, 0, status.designWidth, status.designHeight}.size()));
  EXPECT_EQ(uccp(240, 160), (Vec2{design.width / 2, design.height / 2}));
  // The points that sccp takes are twice as fine as those of uccp, so both calls name the centre.
  EXPECT_EQ(sccp(480, 320, kStandardOffsets), uccp(240, 160));
}

TEST(Launch, WithoutAScreenReportOpensTheSmallestLayout) {
  Harness app({.screen = {}});
  EXPECT_EQ(app.screenshot().area(), kDesignArea.phone960);
}

TEST(Splash, StandsThenFadesThenGivesWayToTheMenuAtOnce) {
  Harness app;
  app.wait(2.5);
  // A tap must not cut the splash short: it is still opaque here and ends on time.
  app.tap(Vec2{844, 548});
  EXPECT_EQ(app.find("Default1024.png").opacity(), 255);
  // The fade runs from 2.5 to 3.5 seconds, so half way through the opacity is about 255 / 2.
  app.wait(0.5);
  EXPECT_NEAR(app.find("Default1024.png").opacity(), 128, 1);

  ASSERT_TRUE(app.waitUntil([&] { return app.shows("mainbg2048.png"); }));
  EXPECT_DOUBLE_EQ(app.time(), 3.5);
  EXPECT_FALSE(director().transitionStyle());
  EXPECT_THAT(app.host().adStatuses, ElementsAre(0, 0));
}

TEST(GameStatus, KeepsItsSettingsButNotItsCountersForTheNextStart) {
  Harness app;
  // Asks for the instance at each call, so that after a restart it reads the new run's values.
  const auto stored = [] {
    const GameStatus& status = GameStatus::sharedInstance();
    return std::vector<int>{status.bgmSetting.get(), status.colorSetting.get(),
                            status.dotParam.get(),   status.drawPage.get(),
                            status.drawTool.get(),   status.isReview.get()};
  };
  EXPECT_THAT(stored(), ElementsAre(1, 3, 3, 0, 2, false));

  GameStatus& status = GameStatus::sharedInstance();
  status.bgmSetting.set(2);
  status.colorSetting.set(7);
  status.dotParam.set(1);
  status.drawPage.set(5);
  status.drawTool.set(3);
  status.isReview.set(true);
  status.reviewCounter = 4;
  app.restart();
  EXPECT_THAT(stored(), ElementsAre(2, 7, 1, 5, 3, true));
  EXPECT_EQ(GameStatus::sharedInstance().reviewCounter, 0);

  // The temporary stream closes at the end of this statement, so the damaged file is on disk
  // before the restart. The app must then start with all six defaults.
  std::ofstream(app.dataFolder() + "/settings.xml") << "<cut off";
  app.restart();
  EXPECT_THAT(stored(), ElementsAre(1, 3, 3, 0, 2, false));
}

TEST(Background, PausesTheEffectsAndWhateverMusicPlays) {
  Harness app;
  // Tells whether the music was paused while the app was away. The state is copied, because coming
  // back changes it.
  const auto pausesMusic = [&] {
    app.background();
    const RecordingAudio::State away = app.sound();
    app.foreground();
    EXPECT_TRUE(away.effectsPaused);
    EXPECT_FALSE(app.sound().effectsPaused || app.sound().musicPaused);
    return away.musicPaused;
  };

  app.enter(SceneMenu);
  EXPECT_TRUE(pausesMusic());
  app.enter(SceneGameSelect);
  // The game selection plays no music, so there is nothing to pause.
  EXPECT_FALSE(pausesMusic());
  app.enter(SceneMenu);
  app.tap("btnsoundon.png");
  EXPECT_FALSE(pausesMusic());
}

}  // namespace
}  // namespace tovalune::test

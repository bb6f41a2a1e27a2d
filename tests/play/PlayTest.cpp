/*
 * Starts the play script as a player would and judges it by screen, sound, output and exit status.
 * Most tests drive a window on the test desktop. The others check the script's options, its
 * failure without a display and the symbols of the built library. The settings test needs two runs
 * on one desktop, the second starting only after the first has ended.
 */
#include <gmock/gmock.h>

#include <csignal>

#include "tests/desktop/Tour.hpp"

namespace tovalune::test {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

constexpr Vec2 kGamesButton{844, 548};
constexpr Vec2 kHomeButton{78, 688};
constexpr Vec2 kMoreAppsButton{705, 68};
constexpr Vec2 kMusicSwitch{964, 708};

class Play : public testing::Test {
 protected:
  // Gives a condition for `eventually` and `clickUntil` to ask repeatedly. The name is captured by
  // copy because the condition outlives this call.
  auto showing(const std::string& background) {
    return [this, background] { return desktop.showsBackground(background); };
  }

  // Takes whichever picture the switch resembles more, so no fixed threshold is needed.
  bool switchShowsOff() const {
    return desktop.likeness("btnsoundoff.png", kMusicSwitch, 0.4f) >
           desktop.likeness("btnsoundon.png", kMusicSwitch, 0.4f);
  }

  Desktop desktop;
};

TEST_F(Play, GoesThroughTheMenusAndRemembersThatTheMusicIsOff) {
  Process first = desktop.play();
  ASSERT_TRUE(eventually(showing("Default1024.png"))) << first.output();
  ASSERT_TRUE(eventually(showing("mainbg2048.png")));
  // Nothing has been clicked, so this is no effect.
  EXPECT_TRUE(eventually([&] { return desktop.loudestSound() > 0.02f; }));
  EXPECT_FALSE(switchShowsOff());

  ASSERT_TRUE(desktop.clickUntil(kGamesButton, showing("gameselectbg2048.png")));
  ASSERT_TRUE(desktop.clickUntil(kHomeButton, showing("mainbg2048.png")));
  // Once the host has answered, the menu takes clicks, and the switch needs exactly one.
  ASSERT_TRUE(desktop.clickUntil(kMoreAppsButton, [&] { return first.hasSaid("other apps"); }));
  desktop.click(kMusicSwitch);
  ASSERT_TRUE(eventually([&] { return switchShowsOff(); }));
  // Waiting for the exit status below makes sure that the first run is over before its settings
  // file is read.
  desktop.closeWindow();
  EXPECT_EQ(first.exitStatus(), 0);
  EXPECT_THAT(first.output(), HasSubstr("main: startHook"));
  EXPECT_THAT(first.output(), Not(testing::ContainsRegex("ERROR|WARNING.*(JNI|native)")));
  EXPECT_THAT(contentsOf(desktop.dataFolder() + "/settings.xml"), HasSubstr("zqbgm"));

  Process second = desktop.play();
  ASSERT_TRUE(eventually(showing("mainbg2048.png"))) << second.output();
  EXPECT_TRUE(switchShowsOff());
  const double menuBegan = desktop.secondsOfSound();
  // Silence proves something only while sound is being put out, so more than a second of it has to
  // pass first.
  ASSERT_TRUE(eventually([&] { return desktop.secondsOfSound() > menuBegan + 1; }));
  EXPECT_EQ(desktop.loudestSound(), 0);
  // The first run ended with its window, this one ends with a signal, and both must give status 0.
  second.signal(SIGTERM);
  EXPECT_EQ(second.exitStatus(), 0);
}

TEST_F(Play, EntersAndLeavesEveryActivity) {
  Process app = desktop.play();
  EXPECT_EQ(tourEveryScene(desktop), std::nullopt);
  desktop.closeWindow();
  EXPECT_EQ(app.exitStatus(), 0);
  EXPECT_THAT(app.output(), Not(testing::ContainsRegex("ERROR|WARNING.*(JNI|native)")));
}

TEST(PlayScript, ExplainsItselfAndRefusesBadOptions) {
  Process help("scripts/play --help");
  EXPECT_EQ(help.exitStatus(), 0);
  EXPECT_THAT(help.output(), HasSubstr("--phone-type"));

  // An unknown option, a missing value, a size without a height, a width of zero and an unknown
  // phone type.
  for (const std::string options :
       {"--loud", "--screen", "--screen 1024", "--screen 0x768", "--phone-type pad"}) {
    Process refused("scripts/play " + options);
    EXPECT_EQ(refused.exitStatus(), 2) << options;
    EXPECT_THAT(refused.output(), StartsWith("usage: ")) << options;
  }
}

TEST(PlayScript, FailsPlainlyWithoutADisplay) {
  // Naming the x11 driver keeps SDL from falling back on one that needs no display.
  Process app("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 scripts/play");
  EXPECT_EQ(app.exitStatus(), 1);
  EXPECT_THAT(app.output(), HasSubstr("there is no display"));
}

TEST(Library, ExportsOnlyTheHostsNativeMethods) {
  Process symbols("nm --dynamic --defined-only --just-symbols build/release/entry/libtovalune.so");
  ASSERT_EQ(symbols.exitStatus(), 0);
  // The whole output is compared, so any further exported symbol fails the test. nm sorts by name,
  // which fixes the order of the two lines.
  EXPECT_EQ(symbols.output(),
            "Java_com_lanternfox_Tovalune_Tovalune_runEngine\n"
            "Java_com_lanternfox_Tovalune_Tovalune_sendScreenSize\n");
}

}  // namespace
}  // namespace tovalune::test

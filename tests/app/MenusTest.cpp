/*
 * Tests the main menu, the game selection and the loading screen that lies between any two scenes
 * reached by a button. The first tests look at what each menu shows and where its buttons lead,
 * the next at the switches for music and effects, and the last at how the loading screen picks a
 * transition and cleans up after itself. Most of them drive the app by tapping and then read what
 * the harness recorded.
 */
#include <gmock/gmock.h>

#include "app/GameStatus.hpp"
#include "app/scenes/LoadS.hpp"
#include "engine/scene/Director.hpp"
#include "tests/support/OnEachPlatform.hpp"

namespace tovalune::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum TransitionStyle;

using Menus = OnEachPlatform;
INSTANTIATE_TEST_SUITE_P(, Menus, kEachPlatform, platformName);

TEST_P(Menus, FillTheScreenAndKeepTheirButtonsOnIt) {
  const Size design = director().designSize();
  const Rect screen{0, 0, design.width, design.height};
  const auto check = [&](std::string_view background, std::size_t buttons) {
    EXPECT_EQ(app.find(background).screenBox(), screen) << background;
    // The pattern has a star at both ends because drawingbtn.png has its btn at the end. The main
    // menu's seven are the five doors, the music switch and the button for more apps.
    const auto shown = app.findAll("*btn*");
    EXPECT_EQ(shown.size(), buttons) << background;
    for (const Sprite* button : shown) {
      const Rect box = button->screenBox();
      EXPECT_TRUE(screen.contains({box.left(), box.bottom()}) &&
                  screen.contains({box.right(), box.top()}))
          << button->name();
    }
  };

  check("Default*", 0);
  app.enter(SceneMenu);
  check("mainbg*", 7);
  app.tap("btngame.png");
  app.step();
  check("loading*", 0);
  app.waitForScene();
  check("gameselectbg*", 3);
  EXPECT_THAT(app.missing(), IsEmpty());
}

TEST_P(Menus, EachButtonSoundsAndLeavesInSilenceForItsScene) {
  struct Door {
    SceneId menu;
    std::string_view button;
    SceneId target;
  };
  // Naming the type of the first element lets the compiler deduce the list, so the rest can be
  // bare braces. The numbers cross: btn2up.png leads to SceneGameOne and btn1up.png to
  // SceneGameTwo.
  for (const Door door : {Door{SceneMenu, "btntrace.png", SceneTrace},
                          {SceneMenu, "btnwriting.png", SceneWriteGana},
                          {SceneMenu, "btn123.png", SceneWrite123},
                          {SceneMenu, "drawingbtn.png", SceneDrawing},
                          {SceneMenu, "btngame.png", SceneGameSelect},
                          {SceneGameSelect, "btn2up.png", SceneGameOne},
                          {SceneGameSelect, "btn1up.png", SceneGameTwo},
                          {SceneGameSelect, "btnhome.png", SceneMenu}}) {
    SCOPED_TRACE(door.button);
    app.enter(door.menu);
    app.tap(door.button);
    app.step();
    EXPECT_TRUE(app.shows("loading*"));
    EXPECT_THAT(app.takeEffects(), ElementsAre("button.mp3"));
    // By the time the loading screen shows, the old scene's music has stopped and its preloaded
    // effects are released.
    EXPECT_EQ(app.sound().music, "");
    EXPECT_THAT(app.sound().preloaded, IsEmpty());
    // Turning back here spares building the activity.
    EXPECT_EQ(std::exchange(GameStatus::sharedInstance().nextSceneId, SceneMenu), door.target);
  }
}

TEST(MainMenu, TheMusicSwitchTakesEffectAtOnceAndIsRemembered) {
  Harness app;
  app.enter(SceneMenu);
  EXPECT_EQ(app.sound().music, "bgm.mp3");
  app.tap("btnsoundon.png");
  EXPECT_EQ(app.sound().music, "");
  EXPECT_TRUE(app.shows("btnsoundoff.png"));

  // Two restarts follow, one after switching off and one after switching on, so both values are
  // shown to be stored.
  app.restart();
  app.enter(SceneMenu);
  EXPECT_EQ(app.sound().music, "");
  app.tap("btnsoundoff.png");
  EXPECT_EQ(app.sound().music, "bgm.mp3");
  EXPECT_EQ(app.sound().musicVolume, 0.45f);

  app.restart();
  app.enter(SceneMenu);
  EXPECT_TRUE(app.shows("btnsoundon.png"));
}

TEST(MainMenu, MoreAppsAsksTheHostAndStays) {
  Harness app;
  app.enter(SceneMenu);
  // Drops the events of entering the menu. Since each take removes what it returns, the empty list
  // at the end proves that the tap caused nothing but its sound and the call to the host.
  app.takeEvents();
  app.tap("btnmoreapp*");
  app.wait(1);
  EXPECT_THAT(app.takeEffects(), ElementsAre("button.mp3"));
  EXPECT_THAT(app.take(Event::Kind::host), ElementsAre("Native_moreApps"));
  EXPECT_THAT(app.takeEvents(), IsEmpty());
}

TEST(MainMenu, WithEffectsOffNoneIsLoadedOrPlayed) {
  Harness app;
  // Must come before the menu is entered, or its effects would already be loaded.
  GameStatus::sharedInstance().effectSetting = GameStatus::kOff;
  app.enter(SceneMenu);
  app.tap("oni*");
  app.tap("btnmoreapp*");
  EXPECT_THAT(app.sound().preloaded, IsEmpty());
  EXPECT_THAT(app.takeEffects(), IsEmpty());
}

TEST(Loading, ChoosesTheTransitionByTheWayAndTheVisit) {
  struct Move {
    SceneId from;
    SceneId to;
    TransitionStyle odd;
    TransitionStyle even;
  };
  // Moves away from the main menu send the tiles to the top right, and moves towards it send them
  // to the bottom left. Where the game selection is one of the two scenes, an even visit flips
  // instead; elsewhere the visit makes no difference.
  for (const Move move : {Move{SceneMenu, SceneTrace, tilesToTopRight, tilesToTopRight},
                          {SceneMenu, SceneDrawing, tilesToTopRight, tilesToTopRight},
                          {SceneWriteGana, SceneMenu, tilesToBottomLeft, tilesToBottomLeft},
                          {SceneMenu, SceneGameSelect, tilesToTopRight, verticalFlip},
                          {SceneGameSelect, SceneGameOne, tilesToTopRight, verticalFlip},
                          {SceneGameSelect, SceneGameTwo, tilesToTopRight, verticalFlip},
                          {SceneGameOne, SceneGameSelect, tilesToBottomLeft, verticalFlip},
                          {SceneGameTwo, SceneGameSelect, tilesToBottomLeft, verticalFlip},
                          {SceneGameSelect, SceneMenu, tilesToBottomLeft, verticalFlip}}) {
    SCOPED_TRACE(fmt::format("{} to {}", int{move.from}, int{move.to}));
    EXPECT_EQ(transitionBetween(move.from, move.to, 1), move.odd);
    EXPECT_EQ(transitionBetween(move.from, move.to, 2), move.even);
  }
}

TEST(Loading, VisitsToTheQuizzesAlternateAndLeaveNothingBehind) {
  Harness app;
  app.enter(SceneMenu);
  // Counted in the menu, where the two round trips below also end, so the numbers can be compared.
  const int nodes = Node::liveCount();
  app.host().adStatuses.clear();

  std::vector<std::optional<TransitionStyle>> styles;
  for (const auto* button : {"btngame.png", "btnhome.png", "btngame.png", "btnhome.png"}) {
    app.tap(button);
    // The transition is still running 0.4 seconds after the tap and is over 0.05 seconds later.
    app.wait(0.4);
    styles.push_back(director().transitionStyle());
    app.wait(0.05);
    EXPECT_FALSE(director().transitionStyle());
  }

  EXPECT_THAT(styles, ElementsAre(tilesToTopRight, tilesToBottomLeft, verticalFlip, verticalFlip));
  // Round brackets make eight zeros, two for each of the four moves; braces would make a list of 8
  // and 0.
  EXPECT_EQ(app.host().adStatuses, std::vector(8, 0));
  EXPECT_EQ(Node::liveCount(), nodes);
}

TEST(Loading, AnUnknownSceneFadesToTheMenu) {
  Harness app;
  app.enter(SceneGameSelect);
  CommonS::leaveFor(SceneId{8});
  // After 0.2 seconds the menu is already the current scene, though the fade is still running.
  app.wait(0.2);
  EXPECT_EQ(director().transitionStyle(), throughBlack);
  EXPECT_EQ(app.scene(), SceneMenu);
  EXPECT_TRUE(app.shows("mainbg*"));
}

}  // namespace
}  // namespace tovalune::test

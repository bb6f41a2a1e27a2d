/*
 * Builds a screen with a home button and two quiz buttons over a background, and leaves it when
 * one of them is tapped. The constructor adds the picture and then the menu, where each button
 * carries its own target. Every tap ends in moveTo, which plays the button sound and hands the
 * target to leaveFor. The scene keeps no state, and gameSelectCounter stays as MenuS set it.
 */
#include "app/scenes/GameSelectS.hpp"

#include <array>

#include "app/Sound.hpp"
#include "app/shared/Buttons.hpp"
#include "app/shared/Motions.hpp"

namespace tovalune {
namespace {

constexpr ByEachPlatform<std::string_view> kBackground{.pad = "gameselectbg2048.png",
                                                       .phone1136 = "gameselectbg1136.png",
                                                       .phone1024 = "gameselectbg1024640.png",
                                                       .phone960 = "gameselectbg960.png"};

constexpr LayoutPoint kHomePlace{31, 288, {{16, 112}, {10, -10}, {10, -10}}};

struct QuizButton {
  SceneId target;
  ButtonFaces faces;
  LayoutPoint place;
};

constexpr std::array<QuizButton, 2> kQuizButtons{{
    {SceneGameOne, {"btn2up.png", "btn2down.png"}, {95, 140, {{32, 24}, {44, -6}, {28, -6}}}},
    {SceneGameTwo, {"btn1up.png", "btn1down.png"}, {390, 140, {{42, 24}, {122, -6}, {32, -6}}}},
}};
constexpr ByPlatform<float> kQuizScale{.pad = 0.65f, .phone = 0.6f};
// The wobble swaps this with the resting scale between width and height: on the pad a button goes
// from 0.7 by 0.65 to 0.65 by 0.7.
constexpr ByPlatform<float> kQuizPeakScale{.pad = 0.7f, .phone = 0.65f};

}  // namespace

GameSelectS::GameSelectS() : CommonS(SceneGameSelect) {
  displayBackground();
  displayMainMenu();
}

void GameSelectS::displayBackground() {
  add<Sprite>({.position = kScreenCentre.get()}, kBackground.get());
}

void GameSelectS::displayMainMenu() {
  Menu& menu = addSceneMenu(900);
  addRoundButton(menu, kHomeButton, kHomePlace, [] { moveTo(SceneMenu); });
  for (const QuizButton& quiz : kQuizButtons) {
    // The handler copies the target, so it doesn't depend on the loop variable.
    MenuAction(addButton(menu, quiz.faces,
                         {.position = quiz.place.get(), .scale = kQuizScale.get()},
                         [target = quiz.target] { moveTo(target); }));
  }
}

void GameSelectS::MenuAction(Button& item) {
  item.run(wobble(0.5f, kQuizScale.get(), kQuizPeakScale.get()));
}

void GameSelectS::moveTo(SceneId target) {
  playButtonSound();
  leaveFor(target);
}

}  // namespace tovalune

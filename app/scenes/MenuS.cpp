/*
 * Builds the main menu: rocking activity buttons, a wobbling drawing button, a button for more
 * apps, a music switch and the touchable decorations. Taps on activities go through moveTo, which
 * silences the music before leaving; the other two handlers stay in the scene. Touches that reach
 * the scene itself are passed on to the decorations. GameStatus holds what must outlast the scene:
 * the music setting and the count of visits to the quizzes.
 */
#include "app/scenes/MenuS.hpp"

#include <array>

#include "app/GameStatus.hpp"
#include "app/host/Host.hpp"
#include "app/scenes/Decorations.hpp"
#include "app/shared/Buttons.hpp"
#include "app/shared/Motions.hpp"
#include "engine/audio/Audio.hpp"

namespace tovalune {
namespace {

constexpr ByEachPlatform<std::string_view> kBackground{.pad = "mainbg2048.png",
                                                       .phone1136 = "mainbg1136.png",
                                                       .phone1024 = "mainbg1024640.png",
                                                       .phone960 = "mainbg960.png"};

struct RockingButton {
  SceneId target;
  ButtonFaces faces;
  LayoutPoint place;
  float seconds;
  // The sign decides which way a button turns first, so neighbours in the table start in opposite
  // directions. One way takes 1.5 or 2 seconds, a full round 3 or 4, so they only meet in the
  // starting pose every 12 seconds.
  float degrees;
};

// clang-format off
constexpr std::array<RockingButton, 4> kRockingButtons{{
  {SceneTrace,      {"btntrace.png",   "btntracedown.png"},   { 65, 146, {{36, 60}, {88, 0}, {32, 0}}}, 1.5f,  10},
  {SceneWriteGana,  {"btnwriting.png", "btnwritingdown.png"}, {172, 152, {{64, 48}, {88, 0}, {32, 0}}}, 2.0f, -11},
  {SceneWrite123,   {"btn123.png",     "btn123down.png"},     {280, 198, {{64, 68}, {88, 0}, {32, 0}}}, 1.5f,  10},
  {SceneGameSelect, {"btngame.png",    "btngamedown.png"},    {390, 240, {{64, 68}, {88, 0}, {32, 0}}}, 2.0f, -11},
}};
// clang-format on
constexpr ByPlatform<float> kActivityScale{.pad = 0.45f, .phone = 0.4f};

constexpr ButtonFaces kDrawingButton{"drawingbtn.png", "drawingbtndown.png"};
constexpr LayoutPoint kDrawingPlace{415, 130, {{58, 60}, {108, 0}, {32, 0}}};
constexpr ByPlatform<float> kDrawingScale{.pad = 0.45f, .phone = 0.38f};
constexpr ByPlatform<float> kDrawingNarrowScale{.pad = 0.43f, .phone = 0.38f};

constexpr ByPlatform<ButtonFaces> kMoreAppsButton{
    .pad = {"btnmoreapp2048.png", "btnmoreappdown2048.png"},
    .phone = {"btnmoreapp.png", "btnmoreappdown.png"}};
constexpr LayoutPoint kMoreAppsPlace{330, 34, {{45, 0}, {170, 0}, {58, 0}}};
constexpr ByPlatform<float> kMoreAppsScale{.pad = 0.75f, .phone = 0.55f};

constexpr LayoutPoint kMusicSwitchPlace{454, 294, {{56, 120}, {168, -10}, {52, -10}}};

void playMenuMusic() { playMusic("bgm.mp3", 0.45f); }

}  // namespace

// The menu and the decorations are held as references, so they have to be added here and not in
// the body. displayMainMenu then fills a menu that already exists.
MenuS::MenuS()
    : CommonS(SceneMenu),
      effects_{"chip01.mp3", "chip02.mp3", "chip03.mp3", "bow.mp3", "h27.mp3", "h39.mp3",
               "ga.mp3",     "h21.mp3",    "01.mp3",     "02.mp3",  "03.mp3"},
      mainMenu_(add<Menu>({.z = 1})),
      decorations_(add<Decorations>({.z = 900})) {
  playMenuMusic();
  audio().setEffectsVolume(1);
  displayBackground();
  displayMainMenu();
}

void MenuS::displayBackground() {
  add<Sprite>({.position = kScreenCentre.get()}, kBackground.get());
}

void MenuS::displayMainMenu() {
  for (const RockingButton& button : kRockingButtons) {
    addButton(mainMenu_, button.faces,
              {.position = button.place.get(), .scale = kActivityScale.get()},
              [target = button.target] { moveTo(target); })
        .run(rock(button.seconds, button.degrees));
  }
  // Unlike the buttons above, this one changes its shape instead of its angle.
  MenuAction(addButton(mainMenu_, kDrawingButton,
                       {.position = kDrawingPlace.get(), .scale = kDrawingScale.get()},
                       [] { moveTo(SceneDrawing); }));
  addButton(mainMenu_, kMoreAppsButton.get(),
            {.position = kMoreAppsPlace.get(), .scale = kMoreAppsScale.get()}, moveToMoreApps);
  // The choice follows the order of the pictures: 0 shows the first, for music on, and 1 the
  // second. It is set from the current setting, so the switch is right from the start.
  mainMenu_
      .add<Toggle>({.position = kMusicSwitchPlace.get(), .scale = 0.4f}, "btnsoundon.png",
                   "btnsoundoff.png", musicToggle)
      .select(isMusicOn() ? 0 : 1);
}

void MenuS::MenuAction(Button& item) {
  // The smaller scale is the rest and the larger the peak. The pad button starts at 0.45 both
  // ways, so its first move, to 0.45 by 0.43, only lowers it; the phone button starts at 0.38 and
  // first widens to 0.4.
  item.run(wobble(1, kDrawingNarrowScale.get(), kActivityScale.get()));
}

void MenuS::moveTo(SceneId target) {
  // Counted before leaving, because LoadS reads whether the number is odd or even on the way. It
  // isn't raised again inside the quizzes, so one visit keeps one style.
  if (target == SceneGameSelect) ++GameStatus::sharedInstance().gameSelectCounter;
  playButtonSound();
  audio().stopMusic();
  leaveFor(target);
}

void MenuS::moveToMoreApps() {
  playButtonSound();
  host().moreApps();
}

void MenuS::musicToggle() {
  Stored<int>& bgmSetting = GameStatus::sharedInstance().bgmSetting;
  // A setting that is neither on nor off is left as it is, and the music with it.
  if (bgmSetting.get() == GameStatus::kOff) {
    bgmSetting.set(GameStatus::kOn);
    playMenuMusic();
  } else if (bgmSetting.get() == GameStatus::kOn) {
    bgmSetting.set(GameStatus::kOff);
    audio().stopMusic();
  }
}

bool MenuS::touchBegan(const Touch& touch) {
  // Only the touch with id 0 is taken, because the decorations remember the targets of a single
  // finger.
  if (touch.id != 0) return false;
  decorations_.startImageAction(touch.point);
  return true;
}

void MenuS::touchEnded(const Touch& /*touch*/) { decorations_.endImageAction(); }

void MenuS::touchCancelled(const Touch& /*touch*/) { decorations_.cancelImageAction(); }

}  // namespace tovalune

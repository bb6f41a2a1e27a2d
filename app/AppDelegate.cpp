/*
 * Connects the engine's life-cycle calls to the app: sizes the window, picks the layout, opens the
 * first scene and pauses or resumes sound. The constructor publishes the delegate through a
 * file-level pointer, by which host() and sceneTable() reach what it holds. Both may therefore be
 * called only between its construction and its destruction.
 */
#include "app/AppDelegate.hpp"

#include "app/GameStatus.hpp"
#include "app/Sound.hpp"
#include "app/scenes/IntroS.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/scene/Director.hpp"

namespace tovalune {
namespace {

AppDelegate* running = nullptr;

bool sceneHasMusic() {
  return GameStatus::sharedInstance().currentSceneId != SceneGameSelect && isMusicOn();
}

}  // namespace

Host& host() { return running->host_; }
SceneTable sceneTable() { return running->scenes_; }

AppDelegate::AppDelegate(const ScreenReport& screen, Host& host, SceneTable scenes)
    : screen_(screen), host_(host), scenes_(scenes) {
  running = this;
}

AppDelegate::~AppDelegate() {
  GameStatus::forget();
  running = nullptr;
}

EngineConfig AppDelegate::engineConfig(std::string assetFolder, std::string writableFolder) const {
  PixelRect window{0, 0, static_cast<int>(screen_.swidth), static_cast<int>(screen_.sheight)};
  // For a report of 0 x 0 the ratio is not a number and fails both comparisons, so phone type 0
  // gets 960 x 640 and any other 1024 x 768.
  if (window.empty()) window = kDesignArea.on(choosePlatformType(screen_));
  return {.windowWidth = window.width,
          .windowHeight = window.height,
          .assetFolder = std::move(assetFolder),
          .writableFolder = std::move(writableFolder),
          .standInFont = "fonts/kgb.ttf"};
}

WindowStyle AppDelegate::windowStyle() const {
  return {.title = "My Game", .depthBits = 24, .stencilBits = 8};
}

void AppDelegate::launch() {
  GameStatus& status = GameStatus::sharedInstance();
  // Must come before kDesignArea.get(), which reads the type back from the status and would
  // otherwise find its default.
  status.platformType = choosePlatformType(screen_);
  const PixelRect design = kDesignArea.get();
  director().setDesignSize(design.size());
  status.designWidth = design.width;
  status.designHeight = design.height;
  director().replaceScene(IntroS::scene());
}

void AppDelegate::didEnterBackground() {
  if (sceneHasMusic()) audio().pauseMusic();
  audio().pauseEffects();
}

void AppDelegate::willEnterForeground() {
  if (sceneHasMusic()) audio().resumeMusic();
  audio().resumeEffects();
}

}  // namespace tovalune

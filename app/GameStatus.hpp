#pragma once

#include <memory>

#include "app/Platform.hpp"
#include "app/SceneId.hpp"
#include "app/Stored.hpp"

namespace tovalune {

/// What all scenes share. Stored values are taken as they are, without a range check.
class GameStatus {
 public:
  /// The values of the two sound switches.
  static constexpr int kOn = 1;
  static constexpr int kOff = 2;

  /// Made on first use, which is when the stored settings are read.
  static GameStatus& sharedInstance();

  /// Ends the app's life within a process that goes on, as a test's does.
  static void forget() { instance.reset(); }

  PlatformType getPlatformType() const { return platformType; }

  // Chosen at launch.
  PlatformType platformType = Platform1136x640;
  int designWidth = 0;
  int designHeight = 0;

  SceneId currentSceneId = SceneMenu;
  SceneId nextSceneId = SceneMenu;  ///< where the loading scene leads
  int gameSelectCounter = 0;        ///< how often the main menu has opened the game-select menu

  int effectSetting = kOn;
  Stored<int> bgmSetting{"zqbgm", kOn};

  Stored<bool> isReview{"isreview", false};  ///< the review prompt was accepted
  int reviewCounter = 0;                     ///< presses of the home buttons that have the prompt

  // The kana and number writing scenes.
  Stored<int> colorSetting{"zqcolor", 3};  ///< crayon 1..7
  int backgroundVariant = 1;               ///< 1..4

  // The colouring book.
  Stored<int> dotParam{"zqdotparam", 3};  ///< dot size 1..3
  Stored<int> drawPage{"zqdrawpage", 0};  ///< 0..7
  Stored<int> drawTool{"zqdrawtool", 2};  ///< 1 brush, 2 crayon, 3 spray

 private:
  static std::unique_ptr<GameStatus> instance;
};

}  // namespace tovalune

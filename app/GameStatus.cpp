/*
 * Makes the shared status when it is first asked for, or first asked for after forget().
 */
#include "app/GameStatus.hpp"

namespace tovalune {

std::unique_ptr<GameStatus> GameStatus::instance;

GameStatus& GameStatus::sharedInstance() {
  if (!instance) instance = std::make_unique<GameStatus>();
  return *instance;
}

PlatformType platformType() { return GameStatus::sharedInstance().getPlatformType(); }

}  // namespace tovalune

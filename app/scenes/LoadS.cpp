/*
 * Reads where to go from GameStatus, records it as the current scene, and replaces itself with the
 * scene that the table lists for that id. transitionBetween picks the effect from the two ids and
 * the visit counter, which MenuS raises.
 */
#include "app/scenes/LoadS.hpp"

#include <algorithm>
#include <utility>

#include "app/GameStatus.hpp"
#include "app/SceneTable.hpp"
#include "app/scenes/MenuS.hpp"
#include "engine/scene/Director.hpp"

namespace tovalune {
namespace {

constexpr ByEachPlatform<std::string_view> kPicture{.pad = "loading2048.png",
                                                    .phone1136 = "loading1136.png",
                                                    .phone1024 = "loading1024640.png",
                                                    .phone960 = "loading960.png"};
constexpr float kTransitionSeconds = 0.4f;

bool isQuiz(SceneId id) { return id == SceneGameOne || id == SceneGameTwo; }

}  // namespace

TransitionStyle transitionBetween(SceneId from, SceneId to, int gameSelectCounter) {
  const bool amongQuizzes =
      to == SceneGameSelect || isQuiz(to) || (to == SceneMenu && from == SceneGameSelect);
  // With a counter of 2, going from the menu to the choice of quizzes is a flip; with 3 it falls
  // through to the tiles.
  if (amongQuizzes && gameSelectCounter % 2 == 0) return TransitionStyle::verticalFlip;
  const bool comingBack = to == SceneMenu || (to == SceneGameSelect && isQuiz(from));
  return comingBack ? TransitionStyle::tilesToBottomLeft : TransitionStyle::tilesToTopRight;
}

LoadS::LoadS() {
  add<Sprite>({.z = 1, .anchor = {0, 0}}, kPicture.get());
  // Run as an action, so that the replacement doesn't happen inside the constructor, before this
  // scene has been handed to the director.
  run(call(moveToNextScene));
}

void LoadS::moveToNextScene() {
  GameStatus& status = GameStatus::sharedInstance();
  const SceneId to = status.nextSceneId;
  // The exchange keeps the old id, which transitionBetween still needs.
  const SceneId from = std::exchange(status.currentSceneId, to);

  const SceneTable table = sceneTable();
  const auto target = std::ranges::find(table, to, &SceneEntry::id);
  // An id that the table doesn't list leads to the main menu, through black.
  if (target == table.end()) {
    director().replaceScene(MenuS::scene(), TransitionStyle::throughBlack, kTransitionSeconds);
    return;
  }
  director().replaceScene(target->scene(), transitionBetween(from, to, status.gameSelectCounter),
                          kTransitionSeconds);
}

}  // namespace tovalune

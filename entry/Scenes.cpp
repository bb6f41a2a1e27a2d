/*
 * Ties each scene's id to the function that makes it. `allScenes` hands the whole table to the app
 * delegate when the app starts.
 */
#include "entry/Scenes.hpp"

#include <array>

#include "app/scenes/GameSelectS.hpp"
#include "app/scenes/MenuS.hpp"
#include "drawing/HDrawing.hpp"
#include "games/GameOne.hpp"
#include "games/GameTwo.hpp"
#include "writing/kana/WRITEGANA.hpp"
#include "writing/numbers/Write123.hpp"
#include "writing/trace/TRACE.hpp"

namespace tovalune {
namespace {

// The length comes from the rows themselves, so adding a scene takes one more row and no change to
// a count.
constexpr auto kScenes = std::to_array<SceneEntry>({
    {SceneMenu, MenuS::scene},
    {SceneTrace, writing::TRACE::scene},
    {SceneWriteGana, writing::WRITEGANA::scene},
    {SceneWrite123, writing::Write123::scene},
    {SceneDrawing, drawing::HDrawing::scene},
    {SceneGameSelect, GameSelectS::scene},
    {SceneGameOne, games::GameOne::scene},
    {SceneGameTwo, games::GameTwo::scene},
});

}  // namespace

SceneTable allScenes() { return kScenes; }

}  // namespace tovalune

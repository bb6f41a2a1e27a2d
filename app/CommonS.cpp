#include "app/CommonS.hpp"

#include "app/GameStatus.hpp"
#include "app/host/Host.hpp"
#include "app/scenes/LoadS.hpp"
#include "engine/render/Pictures.hpp"
#include "engine/scene/Director.hpp"

namespace tovalune {

CommonS::CommonS() { adstatus(); }

CommonS::CommonS(SceneId id) : CommonS() {
  hasId_ = true;
  GameStatus::sharedInstance().currentSceneId = id;
}

// The loading scene ends after the next one is built, whose sheets a purge would take away.
CommonS::~CommonS() {
  if (hasId_) releasePictures();
}

void CommonS::leaveFor(SceneId target) {
  GameStatus::sharedInstance().nextSceneId = target;
  director().replaceScene(LoadS::scene());
}

Menu& CommonS::addSceneMenu(int z) {
  sceneMenu_ = &add<Menu>({.z = z});
  return *sceneMenu_;
}

void CommonS::releasePictures() {
  removeAllChildren();
  pictures().purgeUnusedFrames();
  pictures().purgeUnusedTextures();
}

// No scene shows advertising.
void CommonS::adstatus() { host().adstatus(0); }

}  // namespace tovalune

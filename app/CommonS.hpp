#pragma once

#include "app/SceneId.hpp"
#include "engine/scene/Menu.hpp"
#include "engine/scene/Node.hpp"

namespace tovalune {

/// The base of every scene. A scene is built by its constructor, and offers a
/// `static std::unique_ptr<Node> scene()` for the scene table.
class CommonS : public Node {
 public:
  /// A scene with an id frees the pictures and sheets that only it was using.
  ~CommonS() override;

  /// The scene's buttons, once `addSceneMenu` has been called.
  Menu& sceneMenu() { return *sceneMenu_; }

  /// Goes to another scene by way of the loading scene, when this frame ends.
  static void leaveFor(SceneId target);

 protected:
  /// Reports the advertising status to the host.
  CommonS();
  /// Also records the id as the current one.
  explicit CommonS(SceneId id);

  Menu& addSceneMenu(int z);

  void releasePictures();

 private:
  static void adstatus();

  Menu* sceneMenu_ = nullptr;
  bool hasId_ = false;
};

}  // namespace tovalune

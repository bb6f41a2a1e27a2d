#pragma once

namespace tovalune {

/// The splash and the loading scene have no id.
enum SceneId : int {
  SceneMenu,
  SceneTrace,
  SceneWriteGana,
  SceneWrite123,
  SceneDrawing,
  SceneGameSelect,
  SceneGameOne,
  SceneGameTwo,
};

}  // namespace tovalune

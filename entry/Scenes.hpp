#pragma once

#include "app/SceneTable.hpp"

namespace tovalune {

/// Every scene that has an id.
SceneTable allScenes();

}  // namespace tovalune

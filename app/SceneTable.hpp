#pragma once

#include <memory>
#include <span>

#include "app/SceneId.hpp"

namespace tovalune {

class Node;

struct SceneEntry {
  SceneId id;
  std::unique_ptr<Node> (*scene)();
};

/// How the loading scene reaches the activities without knowing them.
using SceneTable = std::span<const SceneEntry>;

/// The running app's table.
SceneTable sceneTable();

}  // namespace tovalune

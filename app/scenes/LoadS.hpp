#pragma once

#include <memory>

#include "app/CommonS.hpp"

namespace tovalune {

/// Stands between any two scenes for one frame, so that the old one is gone before the new one is
/// built. It leads to `nextSceneId`.
class LoadS final : public CommonS {
 public:
  static std::unique_ptr<Node> scene() { return std::make_unique<LoadS>(); }

  LoadS();

 private:
  static void moveToNextScene();
};

}  // namespace tovalune

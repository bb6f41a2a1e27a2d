#pragma once

#include <memory>

#include "app/CommonS.hpp"

namespace tovalune {

/// The splash: it stands, fades, and gives way to the main menu.
class IntroS final : public CommonS {
 public:
  static std::unique_ptr<Node> scene() { return std::make_unique<IntroS>(); }

  IntroS();
  ~IntroS() override { releasePictures(); }

 private:
  static void moveToMenuScene();
};

}  // namespace tovalune

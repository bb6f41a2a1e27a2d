#pragma once

#include <memory>

#include "app/CommonS.hpp"

namespace tovalune {

/// The choice between the two quizzes; the only scene without music.
class GameSelectS final : public CommonS {
 public:
  static std::unique_ptr<Node> scene() { return std::make_unique<GameSelectS>(); }

  GameSelectS();

 private:
  void displayBackground();
  void displayMainMenu();
  /// Makes a button breathe.
  static void MenuAction(Button& item);
  static void moveTo(SceneId target);
};

}  // namespace tovalune

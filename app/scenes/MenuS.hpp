#pragma once

#include <memory>

#include "app/CommonS.hpp"
#include "app/Sound.hpp"

namespace tovalune {

class Decorations;

/// The main menu: five activities, the music switch, and things that play along when touched.
class MenuS final : public CommonS {
 public:
  static std::unique_ptr<Node> scene() { return std::make_unique<MenuS>(); }

  MenuS();

  // What the buttons leave goes to the decorations, although those are drawn in front.
  bool touchBegan(const Touch& touch) override;
  void touchEnded(const Touch& touch) override;
  void touchCancelled(const Touch& touch) override;

 private:
  void displayBackground();
  void displayMainMenu();
  /// Makes a button breathe.
  static void MenuAction(Button& item);

  static void moveTo(SceneId target);
  static void moveToMoreApps();
  static void musicToggle();

  PreloadedEffects effects_;
  Menu& mainMenu_;
  Decorations& decorations_;
};

}  // namespace tovalune

#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Sprite.hpp"

namespace tovalune {

/// A picture to tap, as a child of a `Menu`:
///
///     menu.add<Button>({.position = corner}, "home.png", "homedown.png", [this] { goHome(); });
///
/// The callback may do anything, even remove the menu.
class Button : public Sprite {
 public:
  Button(std::string_view normal, std::string_view pressed, std::function<void()> onTap);

  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }

 protected:
  /// Shows the first picture or the second.
  void showFace(int face) { show(faces_[face].picture, faces_[face].name); }

 private:
  friend class Menu;

  struct Face {
    Picture picture;
    std::string name;
  };

  virtual void setHeld(bool held) { showFace(held ? 1 : 0); }
  virtual void willFire() {}

  std::array<Face, 2> faces_;
  std::function<void()> onTap_;
  bool enabled_ = true;
};

/// A button that changes to its other picture at each tap, before its callback.
class Toggle final : public Button {
 public:
  using Button::Button;

  /// 0 while the first picture shows, 1 for the second.
  int selected() const { return selected_; }
  void select(int face) { showFace(selected_ = face); }

 private:
  void setHeld(bool /*held*/) override {}
  void willFire() override { select(1 - selected_); }

  int selected_ = 0;
};

/// Serves the buttons among its children, one touch at a time. A button fires when a touch that
/// began on it is lifted on it; where buttons overlap, the one added first is taken.
class Menu final : public Node {
 public:
  /// A disabled menu claims no touch, and fires for none that it had claimed.
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }

  bool touchBegan(const Touch& touch) override;
  void touchMoved(const Touch& touch) override;
  void touchEnded(const Touch& touch) override;
  void touchCancelled(const Touch& touch) override;

 private:
  bool wouldFire(const Button& button, Vec2 point) const;
  Button* release();

  NodeRef<Button> held_;
  bool tracking_ = false;
  bool enabled_ = true;
};

}  // namespace tovalune

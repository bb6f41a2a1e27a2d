#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Sprite.hpp"
#include "engine/scene/Timer.hpp"
#include "writing/rules/Item.hpp"

namespace tovalune::writing {

/// Says the item's name, which is the same in hiragana and katakana.
void speak(Item item);

/// What follows a judged try: a sound and a stamp, and in time the next item or another try.
class Result {
 public:
  Result(Node& scene, std::function<void()> afterSuccess, std::function<void()> reloadWrite);

  void showSuccess(Item item);
  void showFailure(Item item);

  /// A try is judged once: this holds from either result until `flagReset` or `cancel`.
  bool resultShown() const { return resultShown_; }
  void flagReset() { resultShown_ = false; }

  /// Takes away the stamps and all that was still to come.
  void cancel();

 private:
  Sprite& addStamp(std::string_view picture, Vec2 position);
  void removeSuccessStamp() { goodStamp_.remove(); }
  void removeFailStamps();

  Node& scene_;
  Item item_;
  bool resultShown_ = false;
  NodeRef<Sprite> goodStamp_;
  // Each wrong try has its own, which may still show when the next try goes wrong.
  std::vector<NodeRef<Sprite>> tryStamps_;
  // A well-written item is spoken twice.
  Timer playSound1_{[this] { speak(item_); }};
  Timer playSound2_{[this] { speak(item_); }};
  Timer afterSuccess_;
  Timer reloadWrite_;
};

}  // namespace tovalune::writing

#pragma once

#include <functional>
#include <vector>

#include "app/shared/Bursts.hpp"
#include "engine/scene/Timer.hpp"
#include "writing/numbers/CountCaption.hpp"

namespace tovalune::writing {

/// From 1 to 20 animals of one kind, to be counted a tap at a time. After the last one the view
/// celebrates, leaves the screen and removes itself.
class CountingView final : public Node {
 public:
  /// `onLeaving` is called when the celebration is over, a little before the exit starts.
  CountingView(int number, int animalKind, std::function<void()> onLeaving);

  void countingTap(Vec2 point);

 private:
  struct Animal {
    Sprite& picture;
    int countOrder = 0;  // the count that it received, or 0
    NodeRef<Sprite> countedPicture;
    Sprite* countBadge = nullptr;
  };

  int number() const { return static_cast<int>(animals_.size()); }

  /// An animal breathes except while it is marked as counted.
  Action iconAction() const;
  void countAnimal(Animal& animal);
  void tapCaption();
  /// Stars at the finger, for each animal under it.
  void setParticle4(Vec2 point);
  void addBurst(const Animal& animal, Vec2 position, CountingMoment moment);
  /// Speaks the count.
  void playSound3() const;

  /// Stars over every animal, and the badges go.
  void setParticle3();
  /// The caption swells and is spoken.
  void animationone();
  void moveWrite();
  /// The exit.
  void resetAnimalLayer();
  void removeAnimalLayer() { removeFromParent(); }

  int animalKind_;
  float animalScale_;
  std::function<void()> onLeaving_;
  std::vector<Animal> animals_;
  int count_ = 0;
  NodeRef<CountCaption> countCaption_;

  Timer speech_{[this] { playSound3(); }};
  Timer bursts_{[this] { setParticle3(); }};
  Timer encore_{[this] { animationone(); }};
  Timer leave_{[this] { moveWrite(); }};
  Timer exit_{[this] { resetAnimalLayer(); }};
};

}  // namespace tovalune::writing

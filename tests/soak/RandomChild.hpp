#pragma once

#include <map>
#include <string>

#include "tests/writing/Pupil.hpp"

namespace tovalune::test {

/// Does to the app whatever a small child might, and now and then the right thing, so as to get
/// further in. The same seed gives the same play.
class RandomChild {
 public:
  RandomChild(Pupil& app, std::uint64_t seed) : app_(app), random_(seed) {}

  /// Plays for about that long, or until her taps have led her out of the scene.
  void play(double seconds);

  /// Takes the obvious way out of whatever is on the screen. False if the main menu doesn't come.
  [[nodiscard]] bool goHome();

  /// How often each sign of progress was seen or heard, as "scene id/name".
  const std::map<std::string, int>& reached() const { return reached_; }

 private:
  void doSomething();
  void tapSomething();
  void tapAnywhere();
  void scribble();
  void hold();
  void mash();
  void useTwoFingers();
  void wanderOff();
  void tryProperly();
  void playMemory();

  void pause(double longest);
  void takeNote();
  float between(float low, float high);
  bool oneIn(int odds) { return random_.below(odds) == 0; }
  Vec2 anywhere();
  Vec2 onSomething() { return onOneOf("*"); }
  Vec2 onOneOf(std::string_view pattern);
  bool shiesFrom(Vec2 point);
  Vec2 within(const Rect& box);

  Pupil& app_;
  SeededRandom random_;
  std::map<std::string, int> reached_;
};

}  // namespace tovalune::test

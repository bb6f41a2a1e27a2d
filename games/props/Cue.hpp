#pragma once

#include <string>
#include <utility>

#include "app/Sound.hpp"
#include "engine/scene/Timer.hpp"

namespace tovalune::games {

/// A sound that is yet to come. A later one takes its place.
class Cue {
 public:
  /// 0 seconds means the next frame.
  void play(std::string sound, float seconds = 0) {
    sound_ = std::move(sound);
    timer_.restart(seconds);
  }

  void cancel() { timer_.cancel(); }

 private:
  std::string sound_;
  Timer timer_{[this] { playEffect(sound_); }};
};

}  // namespace tovalune::games

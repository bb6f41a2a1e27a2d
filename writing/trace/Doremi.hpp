#pragma once

#include "app/Sound.hpp"

namespace tovalune::writing {

/// The scale that the dots play. After its highest note it starts over.
class Doremi {
 public:
  static constexpr int kNotes = 23;

  Doremi();

  /// Back to before the lowest note.
  void reset() { noteIndex_ = 0; }

  /// Plays the next note up.
  void setDoremi();
  /// Retraces the notes, starting with the last one played.
  void setDoremi2();

 private:
  PreloadedEffects preloaded_;
  int noteIndex_ = 0;
};

}  // namespace tovalune::writing

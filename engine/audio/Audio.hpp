#pragma once

#include <string_view>

namespace tovalune {

/// One looped piece of music and any number of effects, by asset name. Volumes run from 0 to 1.
/// The calls that load a file say whether it could be loaded.
class Audio {
 public:
  virtual ~Audio() = default;

  /// Loops the piece from its start, in place of any other.
  virtual bool playMusic(std::string_view name) = 0;
  virtual void stopMusic() = 0;
  virtual void pauseMusic() = 0;
  virtual void resumeMusic() = 0;
  virtual void setMusicVolume(float volume) = 0;

  virtual bool playEffect(std::string_view name) = 0;
  /// Keeps the effect ready until it is unloaded.
  virtual bool preloadEffect(std::string_view name) = 0;
  virtual void unloadEffect(std::string_view name) = 0;
  virtual void pauseEffects() = 0;
  virtual void resumeEffects() = 0;
  virtual void setEffectsVolume(float volume) = 0;
};

/// The running engine's sound.
Audio& audio();

}  // namespace tovalune

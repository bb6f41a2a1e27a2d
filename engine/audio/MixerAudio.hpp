/*
 * Plays one looped piece and any number of effects through SDL_mixer. `load` decodes an effect on
 * first use and keeps it in `effects_`; after each play, `forgetIdleEffects` drops those that are
 * neither preloaded nor playing.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/audio/Audio.hpp"
#include "engine/io/Bytes.hpp"

struct Mix_Chunk;

namespace tovalune {

class Assets;

/// MP3 files on the system's audio device. Without a device it is silent, and nothing fails.
class MixerAudio final : public Audio {
 public:
  explicit MixerAudio(Assets& assets);
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;
  ~MixerAudio() override;

  bool playMusic(std::string_view name) override;
  void stopMusic() override;
  void pauseMusic() override;
  void resumeMusic() override;
  void setMusicVolume(float volume) override;

  bool playEffect(std::string_view name) override;
  bool preloadEffect(std::string_view name) override;
  void unloadEffect(std::string_view name) override;
  void pauseEffects() override;
  void resumeEffects() override;
  void setEffectsVolume(float volume) override;

 private:
  struct Music;
  struct Effect {
    // The deleter is `Mix_FreeChunk`, so erasing an entry also ends its sound.
    std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> samples;
    bool preloaded = false;
  };

  Effect* load(std::string_view name);
  void forgetIdleEffects();

  Assets& assets_;
  // If false, the calls that load a file report success without looking for it.
  bool hasDevice_ = false;
  // Kept here because `playEffect` may add a channel, which must be given this volume too.
  float effectsVolume_ = 1;
  std::unique_ptr<Music> music_;
  std::map<std::string, Effect, std::less<>> effects_;
};

}  // namespace tovalune

#include "engine/audio/MixerAudio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/io/Assets.hpp"

namespace tovalune {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kEveryChannel = -1;
constexpr int kForever = -1;

int mixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

// A decoder plays as much of an MP3 as it finds. The encoder's tag in the first frame tells how
// much there should be: four letters, then flags, frame count and byte count, four bytes each.
bool isCutOff(ByteView file) {
  constexpr std::size_t kTagWithin = 64;
  constexpr std::size_t kTagSize = 16;
  const std::string_view start = asText(file).substr(0, kTagWithin);
  const std::size_t tag = std::min(start.find("Info"), start.find("Xing"));
  if (tag == std::string_view::npos) return false;
  if (file.size() < tag + kTagSize) return true;

  const auto field = [&](std::size_t index) {
    std::size_t value = 0;
    for (const std::uint8_t byte : file.subspan(tag + 4 * index, 4)) value = value << 8 | byte;
    return value;
  };
  constexpr std::size_t kHasBothCounts = 0b11;
  return (field(1) & kHasBothCounts) == kHasBothCounts && file.size() < field(3);
}

SDL_RWops* streamOf(const Bytes& file) {
  return isCutOff(file) ? nullptr : SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
}

int channelCount() { return Mix_AllocateChannels(-1); }

// There is always one: a quick run of notes must drop none.
int freeChannel() {
  const int idle = Mix_GroupAvailable(kEveryChannel);
  return idle >= 0 ? idle : Mix_AllocateChannels(channelCount() + 1) - 1;
}

bool isPlaying(const Mix_Chunk* samples) {
  for (int channel = channelCount(); channel-- > 0;) {
    if (Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == samples) return true;
  }
  return false;
}

}  // namespace

// Music is decoded as it plays, so its file stays in memory.
struct MixerAudio::Music {
  Bytes file;
  std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> decoder{nullptr, Mix_FreeMusic};
};

MixerAudio::MixerAudio(Assets& assets) : assets_(assets) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  // Allowing the device no other format leaves any resampling to SDL, once, after the mix.
  hasDevice_ = Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) == 0;
  if (!hasDevice_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

MixerAudio::~MixerAudio() {
  if (!hasDevice_) return;
  music_.reset();
  effects_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudio::playMusic(std::string_view name) {
  if (!hasDevice_) return true;
  stopMusic();
  std::optional<Bytes> file = assets_.bytes(name);
  if (!file) return false;

  music_ = std::make_unique<Music>();
  music_->file = std::move(*file);
  music_->decoder.reset(Mix_LoadMUSType_RW(streamOf(music_->file), MUS_MP3, SDL_TRUE));
  if (music_->decoder && Mix_PlayMusic(music_->decoder.get(), kForever) == 0) return true;
  music_.reset();
  assets_.reportUnusable(name);
  return false;
}

void MixerAudio::stopMusic() { music_.reset(); }

void MixerAudio::pauseMusic() {
  if (music_) Mix_PauseMusic();
}

void MixerAudio::resumeMusic() {
  if (music_) Mix_ResumeMusic();
}

void MixerAudio::setMusicVolume(float volume) {
  if (hasDevice_) Mix_VolumeMusic(mixerVolume(volume));
}

bool MixerAudio::playEffect(std::string_view name) {
  if (!hasDevice_) return true;
  const Effect* effect = load(name);
  if (effect == nullptr) return false;

  const int channel = freeChannel();
  Mix_Volume(channel, mixerVolume(effectsVolume_));
  Mix_PlayChannel(channel, effect->samples.get(), 0);
  forgetIdleEffects();
  return true;
}

bool MixerAudio::preloadEffect(std::string_view name) {
  if (!hasDevice_) return true;
  Effect* effect = load(name);
  if (effect != nullptr) effect->preloaded = true;
  return effect != nullptr;
}

void MixerAudio::unloadEffect(std::string_view name) {
  if (const auto found = effects_.find(name); found != effects_.end()) effects_.erase(found);
}

void MixerAudio::pauseEffects() {
  if (hasDevice_) Mix_Pause(kEveryChannel);
}

void MixerAudio::resumeEffects() {
  if (hasDevice_) Mix_Resume(kEveryChannel);
}

void MixerAudio::setEffectsVolume(float volume) {
  effectsVolume_ = volume;
  if (hasDevice_) Mix_Volume(kEveryChannel, mixerVolume(volume));
}

MixerAudio::Effect* MixerAudio::load(std::string_view name) {
  if (const auto found = effects_.find(name); found != effects_.end()) return &found->second;
  const std::optional<Bytes> file = assets_.bytes(name);
  if (!file) return nullptr;

  Effect effect{{Mix_LoadWAV_RW(streamOf(*file), SDL_TRUE), Mix_FreeChunk}};
  if (!effect.samples) {
    assets_.reportUnusable(name);
    return nullptr;
  }
  return &effects_.emplace(name, std::move(effect)).first->second;
}

// A clip decodes in a millisecond or two; keeping every word ever spoken would cost megabytes.
void MixerAudio::forgetIdleEffects() {
  std::erase_if(effects_, [](const auto& entry) {
    return !entry.second.preloaded && !isPlaying(entry.second.samples.get());
  });
}

}  // namespace tovalune

/*
 * Plays effects and music through the engine's audio, after asking the shared settings whether
 * that kind of sound is on. The spoken sounds build a file name from a number and pass it to
 * playEffect. The two classes tie sound to their own lifetime: the constructor starts or loads it,
 * the destructor stops or unloads it.
 */
#include "app/Sound.hpp"

#include <fmt/core.h>

#include "app/GameStatus.hpp"
#include "engine/audio/Audio.hpp"

namespace tovalune {
namespace {

constexpr float kActivityMusicVolume = 0.4f;

bool areEffectsOn() { return GameStatus::sharedInstance().effectSetting == GameStatus::kOn; }

}  // namespace

void playEffect(std::string_view name) {
  if (areEffectsOn()) audio().playEffect(name);
}

void playButtonSound() { playEffect("button.mp3"); }
void speakKana(int kanaNumber) { playEffect(kanaSound(kanaNumber)); }
void speakWord(int kanaNumber) { playEffect(wordSound(kanaNumber)); }
void speakNumber(int number) { playEffect(numberSound(number)); }

// The number is padded to two digits, so 7 gives h07.mp3.
std::string kanaSound(int kanaNumber) { return fmt::format("h{:02}.mp3", kanaNumber); }
std::string wordSound(int kanaNumber) { return fmt::format("hw{:02}.mp3", kanaNumber); }
std::string numberSound(int number) { return fmt::format("{:02}.mp3", number); }

bool isMusicOn() { return GameStatus::sharedInstance().bgmSetting.get() == GameStatus::kOn; }

void playMusic(std::string_view name, float volume) {
  if (!isMusicOn()) return;
  audio().playMusic(name);
  audio().setMusicVolume(volume);
}

SceneMusic::SceneMusic(std::string_view name) { playMusic(name, kActivityMusicVolume); }

SceneMusic::~SceneMusic() {
  if (isMusicOn()) audio().stopMusic();
}

PreloadedEffects::PreloadedEffects(std::vector<std::string> names) {
  // With effects off the list stays empty, so the destructor unloads just what was loaded here,
  // even if the switch has changed since.
  if (areEffectsOn()) names_ = std::move(names);
  for (const std::string& name : names_) audio().preloadEffect(name);
}

PreloadedEffects::~PreloadedEffects() {
  for (const std::string& name : names_) audio().unloadEffect(name);
}

}  // namespace tovalune

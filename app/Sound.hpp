#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tovalune {

/// Plays an effect once, unless effects are off. So do the four that follow.
void playEffect(std::string_view name);
void playButtonSound();
void speakKana(int kanaNumber);
void speakWord(int kanaNumber);
void speakNumber(int number);

// The files that those three play.
std::string kanaSound(int kanaNumber);
std::string wordSound(int kanaNumber);
std::string numberSound(int number);

bool isMusicOn();

/// Loops a piece, unless the music is off.
void playMusic(std::string_view name, float volume);

/// An activity's music, which plays for as long as this lives, unless the music is off.
class SceneMusic {
 public:
  explicit SceneMusic(std::string_view name);
  SceneMusic(const SceneMusic&) = delete;
  SceneMusic& operator=(const SceneMusic&) = delete;
  ~SceneMusic();
};

/// Keeps effects ready for as long as it lives, unless effects are off:
///
///     PreloadedEffects effects_{"shutter.mp3", "selectcolor.mp3"};
class PreloadedEffects {
 public:
  explicit PreloadedEffects(std::vector<std::string> names);
  PreloadedEffects(std::initializer_list<std::string_view> names)
      : PreloadedEffects(std::vector<std::string>(names.begin(), names.end())) {}
  PreloadedEffects(const PreloadedEffects&) = delete;
  PreloadedEffects& operator=(const PreloadedEffects&) = delete;
  ~PreloadedEffects();

 private:
  std::vector<std::string> names_;
};

}  // namespace tovalune

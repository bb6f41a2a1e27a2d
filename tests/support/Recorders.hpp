#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/host/Host.hpp"
#include "engine/audio/Audio.hpp"

namespace tovalune::test {

/// Something that the app did which can't be seen on the screen.
struct Event {
  enum class Kind { effect, music, musicStop, host, missing };

  double time;
  Kind kind;
  std::string name;
};

/// The virtual clock, and the events in their order.
struct Journal {
  static constexpr int kFramesPerSecond = 60;

  long frames = 0;
  std::vector<Event> events;

  double time() const { return static_cast<double>(frames) / kFramesPerSecond; }
  void note(Event::Kind kind, std::string_view name) {
    events.push_back({time(), kind, std::string(name)});
  }
};

/// Plays nothing, but notices a sound that isn't among the assets.
class RecordingAudio final : public Audio {
 public:
  RecordingAudio(Journal& journal, std::string assetFolder)
      : journal_(journal), assetFolder_(std::move(assetFolder)) {}

  struct State {
    std::string music;  ///< empty in silence
    float musicVolume = 1;
    float effectsVolume = 1;
    bool musicPaused = false;
    bool effectsPaused = false;
    std::set<std::string, std::less<>> preloaded;
  };
  State state;

  bool playMusic(std::string_view name) override;
  void stopMusic() override;
  void pauseMusic() override { state.musicPaused = true; }
  void resumeMusic() override { state.musicPaused = false; }
  void setMusicVolume(float volume) override { state.musicVolume = volume; }

  bool playEffect(std::string_view name) override;
  bool preloadEffect(std::string_view name) override;
  void unloadEffect(std::string_view name) override { state.preloaded.erase(std::string(name)); }
  void pauseEffects() override { state.effectsPaused = true; }
  void resumeEffects() override { state.effectsPaused = false; }
  void setEffectsVolume(float volume) override { state.effectsVolume = volume; }

 private:
  bool check(std::string_view name) const;

  Journal& journal_;
  std::string assetFolder_;
};

/// Notes each call of an instance method, under its Java name.
class RecordingHost final : public Host {
 public:
  explicit RecordingHost(Journal& journal) : journal_(journal) {}

  std::optional<std::string> exportFolder;  ///< what `getPath` answers
  std::vector<std::string> exported;        ///< what `getFilePath` was told
  std::vector<int> adStatuses;

  void adstatus(int status) override;
  void moreApps() override { note("Native_moreApps"); }
  void sendReview() override { note("Native_sendReview"); }
  void showCritterpalette() override { note("Native_showCritterpalette"); }
  std::optional<std::string> getPath() override { return exportFolder; }
  void getFilePath(const std::string& path) override;

 private:
  void note(std::string_view method) { journal_.note(Event::Kind::host, method); }

  Journal& journal_;
};

}  // namespace tovalune::test

/*
 * Takes the place of sound and host in tests: calls are kept in public fields, most of them also
 * as journal events at the virtual time, and a sound's name is only looked up in the asset folder.
 */
#include "tests/support/Recorders.hpp"

#include <filesystem>
#include <utility>

#include "engine/io/Assets.hpp"

namespace tovalune::test {

bool RecordingAudio::playMusic(std::string_view name) {
  journal_.note(Event::Kind::music, name);
  state.music = name;
  state.musicPaused = false;
  return check(name);
}

void RecordingAudio::stopMusic() {
  // The event bears the name of the music that was on, or an empty one in silence.
  journal_.note(Event::Kind::musicStop, std::exchange(state.music, {}));
}

bool RecordingAudio::playEffect(std::string_view name) {
  journal_.note(Event::Kind::effect, name);
  return check(name);
}

bool RecordingAudio::preloadEffect(std::string_view name) {
  // Kept even if the file turns out not to exist.
  state.preloaded.emplace(name);
  return check(name);
}

bool RecordingAudio::check(std::string_view name) const {
  const bool found = std::filesystem::exists(std::filesystem::path(assetFolder_) / name);
  if (!found) assets().reportUnusable(name);
  return found;
}

void RecordingHost::adstatus(int status) {
  note("Native_adstatus");
  adStatuses.push_back(status);
}

void RecordingHost::getFilePath(const std::string& path) {
  note("Native_getFilePath");
  exported.push_back(path);
}

}  // namespace tovalune::test

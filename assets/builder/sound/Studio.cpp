/*
 * Runs abc2midi, FluidSynth and SoX and turns the raw floats they produce into Audio. Scores go
 * through a MIDI file and come out in stereo, while whatever passes through SoX is mono. Output is
 * requested at the builder's own sample rate, so the results can be mixed without another
 * conversion.
 */
#include "assets/builder/sound/Studio.hpp"

#include <cstring>
#include <numeric>

#include "assets/builder/core/Fail.hpp"
#include "assets/builder/core/Process.hpp"

namespace tovalune::builder {

namespace {

using Words = std::vector<std::string>;

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// Copied bytewise, since a string's bytes needn't be aligned for floats. Having no samples at all
// counts as a failure of the program.
Audio audioFrom(std::string_view floats, int channels) {
  Audio audio{channels, std::vector<float>(floats.size() / sizeof(float))};
  if (audio.samples.empty()) fail("no sound came out");
  std::memcpy(audio.samples.data(), floats.data(), audio.samples.size() * sizeof(float));
  return audio;
}

// SoX applies options to the file named after them, so `source` must end with its input: "-n" for
// none or "-" for `input`. The effects have to follow the output.
Audio runSox(const Words& source, const Words& effects, std::string_view input = {}) {
  // -R seeds the noise, and -D leaves out the dither.
  Words command{"sox", "-R", "-D", "-c", "1"};
  command.insert(command.end(), source.begin(), source.end());
  command.insert(command.end(), {"-t", "f32", "-r", std::to_string(kSampleRate), "-"});
  command.insert(command.end(), effects.begin(), effects.end());
  return audioFrom(runProgram(command, input), 1);
}

}  // namespace

Audio playScore(const Path& score) {
  if (!exists(Path(kSoundFont))) fail("the package timgm6mb-soundfont is missing");
  const ScratchFolder scratch;
  const Path midi = scratch / "score.mid";
  const Path samples = scratch / "score.raw";

  // It reports mistakes and carries on.
  const std::string report = runProgram({"abc2midi", score, "-o", midi});
  // Errors are looked for first, so a warning is shown only if there are none. The message is cut
  // at the end of its line.
  for (const char* complaint : {"Error", "Warning"}) {
    if (const auto at = report.find(complaint); at != std::string::npos) {
      fail("{}: {}", score.string(), report.substr(at, report.find('\n', at) - at));
    }
  }

  // The empty command file keeps the user's own settings out.
  runProgram({"fluidsynth", "--no-midi-in", "--no-shell", "--quiet", "--load-config=/dev/null",
              "--chorus=0", "-osynth.cpu-cores=1", "-osynth.lock-memory=0",
              "-osynth.dynamic-sample-loading=1", "-osynth.reverb.room-size=0.45",
              fmt::format("--sample-rate={}", kSampleRate), "--audio-file-type=raw",
              "--audio-file-format=float", "--fast-render=" + samples.string(), kSoundFont, midi});
  return audioFrom(readFile(samples), 2);
}

// All layers start at time zero, so one that is to sound later has to bring its own silence. A
// recipe without lines gives an empty sound.
Audio playRecipe(const Path& recipe) {
  Audio audio;
  for (const Words& effects : readTable(recipe)) {
    mixInto(audio, runSox({"-r", std::to_string(kSampleRate), "-n"}, effects));
  }
  return audio;
}

Audio resampleSpeech(std::span<const float> samples, std::size_t rate) {
  return runSox({"-t", "f32", "-r", std::to_string(rate), "-"}, {"highpass", "100"},
                {reinterpret_cast<const char*>(samples.data()), samples.size_bytes()});
}

// Expects exactly two channels. The mean can't be louder than the louder side: 0.6 and 0.2 give
// 0.4.
Audio toMono(const Audio& stereo) {
  Audio mono{1, std::vector<float>(stereo.frames())};
  for (std::size_t i = 0; i < mono.samples.size(); ++i) {
    mono.samples[i] = std::midpoint(stereo.samples[2 * i], stereo.samples[2 * i + 1]);
  }
  return mono;
}

}  // namespace tovalune::builder

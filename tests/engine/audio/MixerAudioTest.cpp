/*
 * Plays through a real MixerAudio whose output SDL writes to a file, and judges the sound by the
 * peaks in that file. The fixture makes the tone with the command line tools sox and lame and sets
 * SDL's environment variables, which are read when the device is opened, so each test creates its
 * mixer only afterwards. Output keeps growing in the background while a test waits for it.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstring>
#include <thread>

#include "engine/audio/MixerAudio.hpp"
#include "engine/io/Assets.hpp"
#include "tests/support/TempFolder.hpp"

namespace tovalune::test {
namespace {

// Quiet enough that 30 tones at once reach 30 * 512 = 15360, well below the 16 bit limit of 32767
// where they would be clipped.
constexpr int kToneLevel = 512;
// 44100 samples a second, in two channels of two bytes each.
constexpr std::size_t kBytesPerSecond = 44100 * 2 * 2;

// Plays into a file through SDL's disk driver. "tone.mp3" is a tenth of a second of whole waves.
class Mixer : public testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    // Milliseconds to wait between buffers, in place of the time they would take to play.
    setenv("SDL_DISKAUDIODELAY", "2", 1);
    const std::string command = fmt::format(
        "sox -D -n -r 44100 -b 16 -c 1 '{0}.wav' synth 0.1 sine 440 vol {1} && "
        "lame --quiet -b 128 '{0}.wav' '{0}.mp3'",
        folder / "tone", kToneLevel / 32768.0);
    ASSERT_EQ(std::system(command.c_str()), 0);
  }
  // The variable belongs to the whole process, so later tests would inherit the driver set here.
  void TearDown() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }

  // The loudest sample of each hundredth of a second that has come out since that byte.
  std::vector<int> peaksFrom(std::size_t from) {
    // 1764 bytes are 441 samples of both channels, or 4.41 waves at 440 Hz, so each span of a
    // steady tone holds a full crest. The start must be a multiple of 4 to keep samples whole, and
    // an incomplete span at the end is left out.
    constexpr std::size_t kSpan = kBytesPerSecond / 100;
    const Bytes heard = *files.read(output);
    std::vector<int> peaks;
    for (; from + kSpan <= heard.size(); from += kSpan) {
      std::array<std::int16_t, kSpan / 2> samples;
      std::memcpy(samples.data(), &heard[from], kSpan);
      peaks.push_back(std::ranges::max(samples));
    }
    return peaks;
  }

  // The peaks of half a second or more, from when what was mixed already has come out.
  std::vector<int> listen() {
    // Rounds down to a whole pair of samples, then skips half a second for what was already on its
    // way.
    const std::size_t from = std::filesystem::file_size(output) / 4 * 4 + kBytesPerSecond / 2;
    while (std::filesystem::file_size(output) < from + kBytesPerSecond / 2) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return peaksFrom(from);
  }

  // Leaves room for what MP3 coding does to the level.
  static auto about(double level) {
    return testing::AllOf(testing::Gt(0.8 * level), testing::Lt(1.25 * level));
  }

  TempFolder folder;
  std::string output = folder / "heard.raw";
  FileSystem files;
  std::vector<std::string> unusable;
  Assets assets{files, folder.path(), [this](auto name) { unusable.emplace_back(name); }};
};

TEST_F(Mixer, LoopsMusicWithoutAGapAtItsVolumeAndPausesIt) {
  MixerAudio mixer(assets);
  ASSERT_TRUE(mixer.playMusic("tone.mp3"));
  mixer.setMusicVolume(0.5f);
  // Half a second holds about five rounds of the tone, so a gap between rounds would show as a low
  // peak.
  EXPECT_THAT(listen(), testing::Each(about(kToneLevel / 2.0)));
  mixer.pauseMusic();
  EXPECT_THAT(listen(), testing::Each(0));
  mixer.resumeMusic();
  EXPECT_THAT(listen(), testing::Each(about(kToneLevel / 2.0)));
  mixer.stopMusic();
  EXPECT_THAT(listen(), testing::Each(0));
}

TEST_F(Mixer, DropsNoneOfARunOfEffects) {
  constexpr int kNotes = 30;
  MixerAudio mixer(assets);
  // Paused as they come, they all need a channel at once. A note may slip out before its pause.
  for (int note = 0; note < kNotes; ++note) {
    ASSERT_TRUE(mixer.playEffect("tone.mp3"));
    mixer.pauseEffects();
  }
  EXPECT_THAT(listen(), testing::Each(0));
  mixer.resumeEffects();
  // Called only to wait. The notes last a tenth of a second and are over within the part listen()
  // skips, so the whole file is searched instead.
  listen();
  EXPECT_THAT(peaksFrom(0), testing::Contains(about(kNotes * kToneLevel)));
}

TEST_F(Mixer, ReportsFilesThatAreMissingCutOffOrNoise) {
  const Bytes tone = *files.read(folder / "tone.mp3");
  ASSERT_TRUE(files.save(folder / "cut.mp3", ByteView(tone).first(tone.size() - 300)));
  ASSERT_TRUE(files.save(folder / "noise.mp3", asBytes(std::string(3000, 'n'))));
  ASSERT_TRUE(files.save(folder / "empty.mp3", {}));

  MixerAudio mixer(assets);
  for (const char* name : {"absent.mp3", "cut.mp3", "noise.mp3", "empty.mp3"}) {
    EXPECT_FALSE(mixer.playEffect(name)) << name;
    EXPECT_FALSE(mixer.preloadEffect(name)) << name;
    EXPECT_FALSE(mixer.playMusic(name)) << name;
    // Each of the three calls must report the file anew. The exchange empties the list for the
    // next name.
    EXPECT_THAT(std::exchange(unusable, {}), testing::ElementsAre(name, name, name));
  }
}

TEST_F(Mixer, WithoutADeviceIsSilentAndNothingFails) {
  // No driver has this name, so no device opens. The calls still succeed because the file itself
  // is good.
  setenv("SDL_AUDIODRIVER", "there is none", 1);
  MixerAudio mixer(assets);
  EXPECT_TRUE(mixer.playMusic("tone.mp3"));
  EXPECT_TRUE(mixer.playEffect("tone.mp3"));
  mixer.pauseEffects();
  mixer.pauseMusic();
  EXPECT_THAT(unusable, testing::IsEmpty());
}

}  // namespace
}  // namespace tovalune::test

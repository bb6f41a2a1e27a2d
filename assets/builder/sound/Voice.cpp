#include "assets/builder/sound/Voice.hpp"

#include <HTS_engine.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <span>

#include "assets/builder/core/Fail.hpp"
#include "assets/builder/sound/Studio.hpp"

// Open JTalk's own command has one speed for a whole text. Slowed down enough for a lone vowel, its
// consonants drag, its pitch wanders and ん is still a click. So we drive its engine ourselves and
// give each phoneme its length.
namespace tovalune::builder {

namespace {

// The engine speaks a phoneme as five states, each for a whole number of 5 ms steps.
constexpr std::size_t kStates = 5;
using Steps = std::span<std::size_t, kStates>;

constexpr std::array<std::size_t, kStates> kSilence{2, 2, 2, 2, 2};
constexpr std::array<std::size_t, kStates> kHeldVowel{4, 36, 26, 10, 6};
constexpr std::array<std::size_t, kStates> kHeldHum{4, 6, 44, 28, 8};
// The shorter the word, the more time each of its vowels gets.
constexpr std::size_t kShortestVowel = 17;
constexpr std::size_t kShortestVowelsTogether = 62;
constexpr std::size_t kShortestFinalVowel = 46;
constexpr std::size_t kShortestHum = 22;
constexpr std::size_t kShortestFinalHum = 38;

constexpr double kSpeed = 0.82;
constexpr double kHeldStartHertz = 340;
constexpr double kHeldEndHertz = 255;

// The engine widens the pitch to the range of a whole sentence, which is too much for one word.
constexpr double kPitchRangeWeight = 0.7;
constexpr std::size_t kPitchStream = 1;

// It works in 16-bit units and overshoots them; this leaves ample room.
constexpr double kFullScale = 8 * 32768.0;

bool isVowel(std::string_view phoneme) {
  return phoneme.size() == 1 && std::string_view("aiueo").find(phoneme) != std::string_view::npos;
}

/// Every mora has one vowel, voiced or whispered, or else is ん.
std::size_t moraCount(const Labels& labels) {
  return std::ranges::count_if(labels, [](const std::string& label) {
    const std::string_view phoneme = phonemeOf(label);
    return isVowel(phoneme) || phoneme == "I" || phoneme == "U" || phoneme == "N";
  });
}

/// Draws out the steady middle states.
void lengthen(Steps steps, std::size_t shortest) {
  for (auto total = std::reduce(steps.begin(), steps.end()); total < shortest; ++total) {
    ++steps[1 + total % 3];
  }
}

/// The end of a last phoneme is mere breath, which would hiss when drawn out.
void keepVoiced(HTS_SStreamSet& states, std::size_t phoneme) {
  double* voicing = states.sstream[kPitchStream].msd + phoneme * kStates;
  std::fill(voicing + 1, voicing + kStates, 1.0);
}

void letPitchFall(HTS_PStream& logPitch) {
  for (std::size_t step = 0; step < logPitch.length; ++step) {
    const double share = static_cast<double>(step) / logPitch.length;
    logPitch.par[step][0] = std::log(std::lerp(kHeldStartHertz, kHeldEndHertz, share * share));
  }
}

void pace(HTS_SStreamSet& states, const Labels& labels) {
  const std::size_t moras = moraCount(labels);
  const std::size_t shortestVowel = std::max(kShortestVowel, kShortestVowelsTogether / moras);
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const Steps steps(states.duration + i * kStates, kStates);
    const std::string_view phoneme = phonemeOf(labels[i]);
    const bool last = i + 2 == labels.size();
    if (phoneme == "sil") {
      std::ranges::copy(kSilence, steps.begin());
    } else if (last && moras == 1) {
      std::ranges::copy(phoneme == "N" ? kHeldHum : kHeldVowel, steps.begin());
      keepVoiced(states, i);
    } else if (phoneme == "N") {
      lengthen(steps, last ? kShortestFinalHum : kShortestHum);
      keepVoiced(states, i);
    } else if (isVowel(phoneme)) {
      // The second half of a long vowel needs no more time than the first.
      const bool ending = last && !isVowel(phonemeOf(labels[i - 1]));
      lengthen(steps, ending ? kShortestFinalVowel : shortestVowel);
      if (ending) keepVoiced(states, i);
    }
  }
  states.total_frame = std::reduce(states.duration, states.duration + states.total_state);
}

class Synthesiser {
 public:
  explicit Synthesiser(const Path& voice) {
    HTS_Engine_initialize(&engine_);
    std::string file = voice;
    char* name = file.data();
    if (!HTS_Engine_load(&engine_, &name, 1) || HTS_Engine_get_nstate(&engine_) != kStates) {
      HTS_Engine_clear(&engine_);
      fail("can't use the voice {}", file);
    }
    HTS_Engine_set_speed(&engine_, kSpeed);
    HTS_Engine_set_gv_weight(&engine_, kPitchStream, kPitchRangeWeight);
  }
  ~Synthesiser() { HTS_Engine_clear(&engine_); }
  Synthesiser(const Synthesiser&) = delete;
  Synthesiser& operator=(const Synthesiser&) = delete;

  Audio speak(Labels& labels) {
    std::vector<char*> lines;
    for (std::string& label : labels) lines.push_back(label.data());
    check(HTS_Engine_generate_state_sequence_from_strings(&engine_, lines.data(), lines.size()));
    pace(engine_.sss, labels);
    check(HTS_Engine_generate_parameter_sequence(&engine_));
    if (moraCount(labels) == 1) letPitchFall(engine_.pss.pstream[kPitchStream]);
    check(HTS_Engine_generate_sample_sequence(&engine_));

    std::vector<float> samples(HTS_Engine_get_nsamples(&engine_));
    for (std::size_t i = 0; i < samples.size(); ++i) {
      samples[i] = HTS_Engine_get_generated_speech(&engine_, i) / kFullScale;
    }
    return resampleSpeech(samples, HTS_Engine_get_sampling_frequency(&engine_));
  }

 private:
  static void check(bool succeeded) {
    if (!succeeded) fail("the speech synthesiser failed");
  }

  HTS_Engine engine_{};
};

}  // namespace

Audio speak(Labels labels, const Path& voice) { return Synthesiser(voice).speak(labels); }

}  // namespace tovalune::builder

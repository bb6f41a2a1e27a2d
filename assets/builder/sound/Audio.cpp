/*
 * Measures and reshapes interleaved samples in memory. Levels are worked out in decibels and
 * turned into plain factors just before they are applied. Cuts are made at whole frames, since a
 * shift by one sample would swap the channels of stereo sound.
 */
#include "assets/builder/sound/Audio.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <span>

#include "assets/builder/core/Fail.hpp"

namespace tovalune::builder {

namespace {

constexpr double kHighestPeak = -2.5;   // dB
constexpr double kSilenceBelow = -46;   // dB from the peak; the breath of ふ is a little above it
constexpr double kPauseBelow = -15;     // dB from the loudest block
constexpr double kBlockSeconds = 0.03;  // over which power is measured
constexpr double kFadeInSeconds = 0.002;
constexpr double kFadeOutSeconds = 0.015;
constexpr double kExcerptFadeShare = 0.4;

double amplitudeOf(double decibels) { return std::pow(10, decibels / 20); }

/// Raises the samples from silence, over as many as lie between the iterators.
void ramp(auto quiet, auto loud) {
  // The first sample becomes 0 and the last stays just short of full: four samples are scaled by
  // 0, 0.25, 0.5 and 0.75.
  const auto length = static_cast<float>(loud - quiet);
  for (auto sample = quiet; sample != loud; ++sample) *sample *= (sample - quiet) / length;
}

// Capped at the sound's length, so that iterators built from it stay in range.
std::size_t samplesIn(const Audio& audio, double seconds) {
  return std::min(framesIn(seconds) * audio.channels, audio.samples.size());
}

// Reverse iterators make the ramp rise from the last sample backwards.
void fadeOut(Audio& audio, double seconds) {
  ramp(audio.samples.rbegin(), audio.samples.rbegin() + samplesIn(audio, seconds));
}

// The mean square of each whole block; a shorter rest is dropped. A sound shorter than a block
// counts as one block, and an empty one gives none.
std::vector<double> blockPowers(const Audio& audio) {
  const std::size_t size = samplesIn(audio, kBlockSeconds);
  std::vector<double> powers;
  for (std::span rest(audio.samples); size > 0 && rest.size() >= size; rest = rest.subspan(size)) {
    powers.push_back(std::inner_product(rest.begin(), rest.begin() + size, rest.begin(), 0.0) /
                     size);
  }
  return powers;
}

}  // namespace

std::size_t framesIn(double seconds) { return std::lround(seconds * kSampleRate); }

double peak(const Audio& audio) {
  float largest = 0;
  for (const float sample : audio.samples) largest = std::max(largest, std::abs(sample));
  if (largest == 0) fail("the sound is silent");
  return 20 * std::log10(largest);
}

double loudness(const Audio& audio) {
  std::vector<double> powers = blockPowers(audio);
  if (powers.empty()) fail("the sound is empty");
  // Powers take 10 where amplitudes take 20, so -15 dB is about a thirty-second of the loudest
  // block. That block always passes its own gate.
  const double gate = std::ranges::max(powers) * std::pow(10, kPauseBelow / 10);
  std::erase_if(powers, [gate](double power) { return power < gate; });
  return 10 * std::log10(std::accumulate(powers.begin(), powers.end(), 0.0) / powers.size());
}

// The smaller gain wins. For a target of -18, a loudness of -24 and a peak of -6, 6 dB are wanted
// but 3.5 allowed, so the sound ends at -20.5.
void level(Audio& audio, double targetLoudness) {
  const double gain =
      amplitudeOf(std::min(targetLoudness - loudness(audio), kHighestPeak - peak(audio)));
  for (float& sample : audio.samples) sample *= gain;
}

void trim(Audio& audio) {
  std::vector<float>& samples = audio.samples;
  const auto heard = [threshold = amplitudeOf(peak(audio) + kSilenceBelow)](float sample) {
    return std::abs(sample) > threshold;
  };
  const std::size_t first = std::ranges::find_if(samples, heard) - samples.begin();
  const std::size_t last = samples.rend() - std::find_if(samples.rbegin(), samples.rend(), heard);

  // The fade in goes before the first sound, so that it can't blunt an attack.
  const std::size_t lead = samplesIn(audio, kFadeInSeconds);
  // The tail goes first, while `last` still counts from the old start. In mono the lead is 88
  // samples: a first sound at 100 moves to 188, and erasing 100 puts it at 88, right behind the
  // ramp.
  samples.resize(last - last % audio.channels);
  samples.insert(samples.begin(), lead, 0.0f);
  samples.erase(samples.begin(), samples.begin() + (first - first % audio.channels));
  ramp(samples.begin(), samples.begin() + lead);
  fadeOut(audio, kFadeOutSeconds);
}

// A start beyond the end gives an empty part. The fade is a share of the length asked for: 0.28 s
// of 0.7 s.
Audio excerpt(const Audio& audio, double start, double seconds) {
  const auto begin = audio.samples.begin() + samplesIn(audio, start);
  const auto end = audio.samples.begin() + samplesIn(audio, start + seconds);
  Audio part{audio.channels, {begin, end}};
  if (end != audio.samples.end()) fadeOut(part, seconds * kExcerptFadeShare);
  return part;
}

// Sums may pass full scale; nothing is clipped here.
void mixInto(Audio& audio, const Audio& layer) {
  audio.samples.resize(std::max(audio.samples.size(), layer.samples.size()));
  std::ranges::transform(layer.samples, audio.samples, audio.samples.begin(), std::plus{});
}

Audio foldIntoLoop(const Audio& audio, double seconds) {
  Audio loop{audio.channels, std::vector<float>(framesIn(seconds) * audio.channels)};
  for (std::size_t i = 0; i < audio.samples.size(); ++i) {
    // In a loop of 10 s, what sounds at 12 s is added at 2 s.
    loop.samples[i % loop.samples.size()] += audio.samples[i];
  }
  return loop;
}

}  // namespace tovalune::builder

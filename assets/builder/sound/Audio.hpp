#pragma once

#include <cstddef>
#include <vector>

namespace tovalune::builder {

/// The audio device's rate, so that the app has nothing to resample.
inline constexpr int kSampleRate = 44100;

/// Sound at `kSampleRate`. A frame is one sample of each channel; full scale is 1.
struct Audio {
  int channels = 1;
  std::vector<float> samples;

  std::size_t frames() const { return samples.size() / channels; }
  double seconds() const { return static_cast<double>(frames()) / kSampleRate; }
};

std::size_t framesIn(double seconds);

/// The largest sample, in decibels of full scale.
double peak(const Audio& audio);

/// The mean power, in decibels of full scale, leaving out pauses and faint tails.
double loudness(const Audio& audio);

/// Brings the sound to a loudness, or as near as it can come with room left for the overshoot of
/// MP3 and for the music under it.
void level(Audio& audio, double targetLoudness);

/// Cuts off the silence before and after, leaving edges that don't click.
void trim(Audio& audio);

/// The part from `start` that lasts at most `seconds`; if that cuts it short, it fades out.
Audio excerpt(const Audio& audio, double start, double seconds);

/// Adds a layer with as many channels, lengthening `audio` if need be.
void mixInto(Audio& audio, const Audio& layer);

/// What one round sounds like when `audio` is started again every `seconds`: all that rings on past
/// the end is heard at the start.
Audio foldIntoLoop(const Audio& audio, double seconds);

}  // namespace tovalune::builder

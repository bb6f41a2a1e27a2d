#pragma once

#include <string>
#include <vector>

#include "assets/builder/core/Job.hpp"
#include "assets/builder/core/Sources.hpp"

namespace tovalune::builder {

/// The loudness of every spoken clip, in decibels of full scale. All else is set against it.
inline constexpr double kVoiceLoudness = -18;

struct Utterance {
  std::string file;
  std::string text;      ///< What the synthesiser is given to read.
  std::string phonemes;  ///< What it must make of that.
};

/// All that the voice says: kana, picture words, numbers and animals.
std::vector<Utterance> utterances();

Jobs speechJobs(const Sources& sources);

}  // namespace tovalune::builder

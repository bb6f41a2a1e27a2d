#pragma once

#include <string>

#include "assets/builder/sound/Audio.hpp"

namespace tovalune::builder {

/// The bytes of an MP3 file. Its tag tells a decoder how much padding to drop, so that it gets back
/// exactly as many frames as `audio` has.
std::string encodeMp3(const Audio& audio);

/// The same for sound whose end leads into its start.
std::string encodeMp3Loop(const Audio& loop);

}  // namespace tovalune::builder
